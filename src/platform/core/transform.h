// Transform: position, rotation (degrees about z) and scale of a world object, relative to its parent.
#pragma once

#include "platform/core/math.h"

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : _owner(owner) {}

  Vec3 localPosition{0, 0, 0};
  float localRotation = 0;  // degrees, counter-clockwise
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;  // world
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;
  float rotation() const;  // world, degrees
  Vec2 TransformPoint(Vec2 local) const;         // local -> world
  Vec2 InverseTransformPoint(Vec2 world) const;  // world -> local

  GameObject& gameObject() const { return *_owner; }

 private:
  GameObject* _owner;
};
