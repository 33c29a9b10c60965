/*
 * Maps points between world and canvas units for an orthographic view and keeps one static list of
 * the enabled cameras. OnEnable and OnDisable alone change that list, and main and AllCameras read
 * it. The conversions take their scale from unitsPerWorld and put the transform's position at the
 * viewport's centre.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/game_object.h"

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : _enabled)
    if (!best || c->depth < best->depth) best = c;
  return best;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras = _enabled;
  // Stable, so cameras of equal depth stay in enabling order and the first entry is the one main()
  // returns.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

float Camera::unitsPerWorld() const {
  // The default viewport and size give 1920 / (2 * 5) = 192 canvas units per world unit.
  return orthographicSize > 0 ? viewport.h / (2 * orthographicSize) : 0;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Vec2 eye = transform().position().xy();
  const float u = unitsPerWorld();
  return {viewport.x + viewport.w / 2 + (world.x - eye.x) * u,
          viewport.y + viewport.h / 2 + (world.y - eye.y) * u};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 p = WorldToScreenPoint(world.xy());
  return {p.x, p.y, world.z - transform().position().z};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 canvas) const {
  const Vec2 eye = transform().position().xy();
  const float u = unitsPerWorld();
  // Without a scale every canvas point maps to the eye instead of dividing by zero, and
  // visibleWorldRect is then empty.
  if (u <= 0) return eye;
  return {eye.x + (canvas.x - viewport.x - viewport.w / 2) / u,
          eye.y + (canvas.y - viewport.y - viewport.h / 2) / u};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 canvas) const {
  const Vec2 p = ScreenToWorldPoint(Vec2{canvas.x, canvas.y});
  return {p.x, p.y, transform().position().z + canvas.z};
}

Rect Camera::visibleWorldRect() const {
  const Vec2 lo = ScreenToWorldPoint(Vec2{viewport.x, viewport.y});
  const Vec2 hi = ScreenToWorldPoint(Vec2{viewport.x + viewport.w, viewport.y + viewport.h});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Camera::OnEnable() { _enabled.push_back(this); }

void Camera::OnDisable() { std::erase(_enabled, this); }
