// Sprite: a picture cut from a texture, with its size in world units and its pivot.
#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"

class Texture;

class Sprite {
 public:
  // The whole texture.
  explicit Sprite(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                  Vec2 pivot = {0.5f, 0.5f});
  // A part of it: rect in texture pixels, x right and y down from the top left corner.
  Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, float pixelsPerUnit = 100,
         Vec2 pivot = {0.5f, 0.5f});

  // A PNG as a whole-texture sprite, or nullptr (logged).
  static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100);

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  Rect rect() const { return _rect; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 pivot() const { return _pivot; }  // 0..1 from the lower left
  Vec2 size() const;                     // world units
  Vec2 uvMin() const;                    // uv of the top left corner
  Vec2 uvMax() const;                    // uv of the bottom right corner

 private:
  std::shared_ptr<Texture> _texture;
  Rect _rect;
  float _pixelsPerUnit;
  Vec2 _pivot;
};
