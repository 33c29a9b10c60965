// SpriteRenderer: draws a sprite in the world at its object's transform.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class Camera;
class DrawList;
class Sprite;

class SpriteRenderer : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  Vec2 size{0, 0};  // world units before the transform's scale; zero: the sprite's own size
  bool flipX = false, flipY = false;
  int sortingOrder = 0;

  Vec2 drawSize() const;
  // Appends the sprite as the camera sees it (nothing without a sprite).
  void AppendTo(DrawList& list, const Camera& camera) const;

  static const std::vector<SpriteRenderer*>& All() { return _enabled; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<SpriteRenderer*> _enabled;
};
