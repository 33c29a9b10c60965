// PopUpAvatarUnlock: celebrates an avatar just bought in the store, and closes itself.
//
// Timeline from Show (game time):
//   0      the music drops for 5 s; the circle shrinks to 0.25 over 1.5 s while its parent shakes
//          for 2.5 s
//   1.5    the background starts spinning
//   2.0    the circle pops to 1.1 over 0.15 s
//   2.15   climax: the unlock sound, a short shake of the circle, the particles start, the avatar
//          is revealed and the store button drops its locked look; the background grows to full
//          size over 0.5 s
//   5.65   everything is put back as it started (the cover returns 0.1 s later) and the pop-up
//          hides, which also stops the particles
// One per scene: the first one created becomes instance, a later one destroys its object.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class Image;
class PopUpAvatarButton;
class RectTransform;

class PopUpAvatarUnlock : public PopUpAbstract {
 public:
  static constexpr float kMusicLow = 5;
  static constexpr float kShrinkScale = 0.25f, kShrinkTime = 1.5f;
  static constexpr float kParentShakeTime = 2.5f, kParentShakeStrength = 20;
  static constexpr float kPause = 0.5f;
  static constexpr float kPopScale = 1.1f, kPopTime = 0.15f;
  static constexpr float kCircleShakeTime = 0.5f, kCircleShakeStrength = 15;
  static constexpr int kShakeVibrato = 25;
  static constexpr float kShakeRandomness = 90;
  static constexpr float kBackgroundGrowTime = 0.5f;
  static constexpr float kHold = 3;
  static constexpr float kCoverReturn = 0.1f;
  // Show to climax, and Show to closing.
  static constexpr float kClimaxAt = kShrinkTime + kPause + kPopTime;
  static constexpr float kCloseAt = kClimaxAt + kBackgroundGrowTime + kHold;

  static inline PopUpAvatarUnlock* instance = nullptr;

  Ref<RectTransform> _CircleParent;
  Ref<RectTransform> _Circle;
  // The spinning background: enabled to spin, scaled with its object.
  Ref<Component> _BackgroundRotate;
  Ref<Image> _SkinImage;
  Ref<Image> _Hidden;
  // Activated at the climax, deactivated when the pop-up hides.
  Ref<Component> _ParticleSpawner;
  PopUpAvatarButton* _activeButton = nullptr;

  void Init(PopUpAvatarButton& button);
  void Show() override;
  void Hide() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  PopUpAvatarButton* ActiveButton() const;
  void StopAnimation();
  void Reveal();
  void Climax();
  void Finish();

  std::weak_ptr<void> _activeButtonLife;
  bool _buttonHasLife = false;
  Vec2 _circleRest, _parentRest;  // where the shakes leave them
};
