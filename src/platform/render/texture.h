// Texture: an RGBA picture. Its pixels live in memory; a renderer uploads them when it first draws
// it, so textures can be made (and tested) with no renderer at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba);  // rows top to bottom, 4 bytes a pixel
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A render target: no pixels in memory; a renderer creates it on the GPU side and draws into it
  // (Renderer::DrawToTarget). Its content is lost with the renderer, so whoever draws into it must
  // be able to draw it again (see StrokeLayer).
  static std::shared_ptr<Texture> CreateTarget(int width, int height);
  bool isTarget() const { return _target; }

  int width() const { return _width; }
  int height() const { return _height; }
  const std::vector<uint8_t>& pixels() const { return _pixels; }
  void SetPixels(std::vector<uint8_t> rgba);  // same size; the renderer re-uploads
  bool linearFilter = true;
  // Drawn without blending: its pixels replace what is below (set before the first draw). Faster in
  // software; meant for textures whose every pixel has full alpha.
  bool opaque = false;
  uint64_t version() const { return _version; }

  // Renderer-private handle, owned by the first renderer that draws it (others keep own copies).
  void* backendHandle = nullptr;
  uint64_t backendVersion = 0;
  void (*releaseBackend)(void*) = nullptr;

  // A PNG from the data folder, or nullptr with a log line naming the file.
  static std::shared_ptr<Texture> LoadPNG(const std::string& path);
  // A copy of an SDL surface in any format (platform code only); nullptr on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

 private:
  int _width, _height;
  std::vector<uint8_t> _pixels;
  uint64_t _version = 1;
  bool _target = false;
};
