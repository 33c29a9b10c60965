// SpriteAnimation: a flip-book that shows its pictures in turn on a UI image and/or a world sprite.
//
// While enabled it runs one routine: a frame's pause, then for ever: wait until the list holds at
// least two pictures, show the current one, step on (wrapping), wait changeTime (game time). So a
// single picture is never shown by the flip-book itself: whoever gives it one shows it.
// Disabling stops the routine; enabling starts a fresh one from the current index.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Image;
class Sprite;
class SpriteRenderer;

class SpriteAnimation : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> _sprites;
  float changeTime = 1;                // seconds per picture
  Ref<Image> image;                    // the one on this object when not set
  Ref<SpriteRenderer> spriteRenderer;  // the one on this object when not set
  int currentSpriteIndex = 0;

  // changeTime takes animationSpeed unless that is -1; the list is replaced and the routine
  // restarted.
  void Init(std::vector<std::shared_ptr<Sprite>> sprites, float animationSpeed);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Animate();
  void Restart();
  void ShowCurrent();

  RoutineHandle _routine;
};
