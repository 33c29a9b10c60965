/*
 * Makes textures from raw bytes, SDL surfaces and PNG files, all ending as tightly packed RGBA
 * rows, and targets that have a size but no pixels.
 */
#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <utility>

#include "platform/core/log.h"

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {
  // Exactly width x height x 4 bytes: short input is padded with transparent black, longer input
  // is cut.
  _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Texture::~Texture() {
  if (releaseBackend && backendHandle) releaseBackend(backendHandle);
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
  // Built as 0 by 0 so the constructor allocates no pixels; the real size is set afterwards.
  auto t = std::make_shared<Texture>(0, 0, std::vector<uint8_t>{});
  t->_width = width;
  t->_height = height;
  t->_target = true;
  return t;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
  rgba.resize(_pixels.size(), 0);
  _pixels = std::move(rgba);
  // A changed version is how a renderer can tell that its uploaded copy is stale.
  ++_version;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  // Row by row, because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + row * static_cast<size_t>(y),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * y,
                row);
  auto t = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return t;
}

std::shared_ptr<Texture> Texture::LoadPNG(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("Cannot load picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto t = FromSurface(loaded);
  // FromSurface leaves its input to the caller, so it is freed here whether or not the conversion
  // worked.
  SDL_FreeSurface(loaded);
  if (!t) Log::Error("Cannot convert picture " + path + ": " + SDL_GetError());
  return t;
}
