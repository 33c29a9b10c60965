/*
 * Turns a pixel rectangle of a shared texture into a size in world units and the uv corners a
 * renderer samples.
 */
#include "platform/render/sprite.h"

#include <utility>

#include "platform/render/texture.h"

Sprite::Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot)
    : _texture(std::move(texture)), _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {
  if (_texture)
    _rect = {0, 0, static_cast<float>(_texture->width()), static_cast<float>(_texture->height())};
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit, Vec2 pivot)
    : _texture(std::move(texture)),
      _rect(pixelRect),
      _pixelsPerUnit(pixelsPerUnit),
      _pivot(pivot) {}

// A failed load passes on as nullptr, so no sprite is made without its texture.
std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit) {
  auto texture = Texture::LoadPNG(path);
  return texture ? std::make_shared<Sprite>(std::move(texture), pixelsPerUnit) : nullptr;
}

// 200 by 100 pixels at 100 pixels per unit give 2 by 1; a density of zero or less gives a zero
// size instead of a division by zero.
Vec2 Sprite::size() const {
  return _pixelsPerUnit > 0 ? Vec2{_rect.w / _pixelsPerUnit, _rect.h / _pixelsPerUnit} : Vec2{};
}

Vec2 Sprite::uvMin() const {
  if (!_texture || _texture->width() == 0 || _texture->height() == 0) return {0, 0};
  return {_rect.x / static_cast<float>(_texture->width()),
          _rect.y / static_cast<float>(_texture->height())};
}

// With a 256 pixel wide texture and a rect at x 64, 32 wide, u runs from 0.25 to 0.375.
Vec2 Sprite::uvMax() const {
  if (!_texture || _texture->width() == 0 || _texture->height() == 0) return {1, 1};
  return {(_rect.x + _rect.w) / static_cast<float>(_texture->width()),
          (_rect.y + _rect.h) / static_cast<float>(_texture->height())};
}
