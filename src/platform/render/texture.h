// Texture: an RGBA picture. Its pixels live in memory; a renderer uploads them when it first draws it,
// so textures can be made (and tested) with no renderer at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba);  // rows top to bottom, 4 bytes a pixel
  ~Texture();

  int width() const { return _width; }
  int height() const { return _height; }
  const std::vector<uint8_t>& pixels() const { return _pixels; }
  void SetPixels(std::vector<uint8_t> rgba);  // same size; the renderer re-uploads
  bool linearFilter = true;
  uint64_t version() const { return _version; }

  // Renderer-private handle (one renderer at a time).
  void* backendHandle = nullptr;
  uint64_t backendVersion = 0;
  void (*releaseBackend)(void*) = nullptr;

  // A PNG from the data folder, or nullptr with a log line naming the file.
  static std::shared_ptr<Texture> LoadPNG(const std::string& path);

 private:
  int _width, _height;
  std::vector<uint8_t> _pixels;
  uint64_t _version = 1;
};
