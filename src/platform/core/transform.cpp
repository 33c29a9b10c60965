/*
 * Converts points, scales and rotations between an object's own space and the world by walking its
 * chain of parents. Nothing is cached, so a changed local value shows in the next query. Points
 * turn in the plane only; z is simply added up along the chain.
 */
#include "platform/core/transform.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
// then (5, 2).
Vec2 Local(const Transform& t, Vec2 p) {  // own scale, rotation, translation
  float c = std::cos(t.localRotation * kDegToRad), s = std::sin(t.localRotation * kDegToRad);
  Vec2 q{p.x * t.localScale.x, p.y * t.localScale.y};
  return {q.x * c - q.y * s + t.localPosition.x, q.x * s + q.y * c + t.localPosition.y};
}

// Undoes Local's steps in reverse order; an axis of zero scale cannot be inverted and gives 0.
Vec2 InverseLocal(const Transform& t, Vec2 p) {
  float c = std::cos(t.localRotation * kDegToRad), s = std::sin(t.localRotation * kDegToRad);
  Vec2 q{p.x - t.localPosition.x, p.y - t.localPosition.y};
  Vec2 r{q.x * c + q.y * s, -q.x * s + q.y * c};
  return {t.localScale.x != 0 ? r.x / t.localScale.x : 0, t.localScale.y != 0 ? r.y / t.localScale.y : 0};
}
}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p = Local(*this, local);
  for (GameObject* o = _owner->parent(); o; o = o->parent()) p = Local(o->transform, p);
  return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  GameObject* parent = _owner->parent();
  // The outermost parent is undone first, the reverse of TransformPoint's walk.
  Vec2 p = parent ? parent->transform.InverseTransformPoint(world) : world;
  return InverseLocal(*this, p);
}

Vec3 Transform::position() const {
  GameObject* parent = _owner->parent();
  if (!parent) return localPosition;
  Vec2 p = parent->transform.TransformPoint(localPosition.xy());
  return {p.x, p.y, parent->transform.position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
  GameObject* parent = _owner->parent();
  if (!parent) {
    localPosition = world;
    return;
  }
  Vec2 p = parent->transform.InverseTransformPoint(world.xy());
  localPosition = {p.x, p.y, world.z - parent->transform.position().z};
}

// A plain product per axis, which leaves out any rotation between the levels.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (GameObject* o = _owner->parent(); o; o = o->parent()) {
    s.x *= o->transform.localScale.x;
    s.y *= o->transform.localScale.y;
    s.z *= o->transform.localScale.z;
  }
  return s;
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
  float r = localRotation;
  for (GameObject* o = _owner->parent(); o; o = o->parent()) r += o->transform.localRotation;
  return r;
}
