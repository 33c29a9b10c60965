/*
 * Builds a sprite's quad around its pivot, moves the corners through the object's transform and
 * the camera, and appends two triangles to the draw list.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

Vec2 SpriteRenderer::drawSize() const {
  if (size.x != 0 || size.y != 0) return size;
  return sprite ? sprite->size() : Vec2{};
}

void SpriteRenderer::AppendTo(DrawList& list, const Camera& camera) const {
  if (!sprite || !sprite->texture()) return;
  const Vec2 s = drawSize();
  // The pivot lands on the transform's origin: size 2 by 1 with pivot (0.5, 0.5) spans (-1, -0.5)
  // to (1, 0.5).
  const Vec2 lo{-sprite->pivot().x * s.x, -sprite->pivot().y * s.y};
  const Vec2 hi = lo + s;
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();  // top left, bottom right
  // Flipping swaps uvs, not corners, so the quad keeps its place even with an off-centre pivot.
  if (flipX) std::swap(uv0.x, uv1.x);
  if (flipY) std::swap(uv0.y, uv1.y);
  const Transform& t = transform();
  const auto at = [&](float x, float y) {
    return camera.WorldToScreenPoint(t.TransformPoint({x, y}));
  };
  // World y runs up but texture v runs down, so the lower corners take uv1.y.
  const Vertex v[4] = {{at(lo.x, lo.y), color, {uv0.x, uv1.y}},
                       {at(hi.x, lo.y), color, {uv1.x, uv1.y}},
                       {at(hi.x, hi.y), color, {uv1.x, uv0.y}},
                       {at(lo.x, hi.y), color, {uv0.x, uv0.y}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  list.AddTriangles(sprite->texture().get(), v, 4, idx, 6);
}

void SpriteRenderer::OnEnable() { _enabled.push_back(this); }

void SpriteRenderer::OnDisable() { std::erase(_enabled, this); }
