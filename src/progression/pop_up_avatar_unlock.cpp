/*
 * Plays the celebration as a chain: Show starts the shrink, its completion calls Reveal, and
 * Reveal builds the sequence that calls Climax and then Finish, which hides the pop-up. Init comes
 * before Show, since it sets the picture and the button that Climax uses. The tween callbacks hold
 * Refs and check them when they run, so a step whose target has gone does nothing.
 */
#include "progression/pop_up_avatar_unlock.h"

#include "match/picture_sprites.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "progression/pop_up_avatar_button.h"
#include "progression/skin_manager.h"
#include "services/audio_manager.h"

void PopUpAvatarUnlock::Awake() {
  if (instance && instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
  // Recorded before this pop-up's shakes move anything, so that StopAnimation can put back a part
  // caught in mid-shake.
  if (RectTransform* circle = _Circle.get()) _circleRest = circle->anchoredPosition;
  if (RectTransform* parent = _CircleParent.get()) _parentRest = parent->anchoredPosition;
}

void PopUpAvatarUnlock::OnDestroy() {
  // `instance` is a plain pointer here and would dangle if it were not cleared; the test keeps a
  // duplicate from clearing the survivor's.
  if (instance == this) instance = nullptr;
}

void PopUpAvatarUnlock::Init(PopUpAvatarButton& button) {
  _activeButton = &button;
  // The button interface says nothing about lifetime, so the cast looks for an engine Object
  // behind it, whose token later tells whether it still lives. Without one the pointer is used as
  // it is, and the caller must keep the button alive until the climax.
  const auto* object = dynamic_cast<const Object*>(&button);
  _buttonHasLife = object != nullptr;
  _activeButtonLife = object ? object->LifeToken() : std::weak_ptr<void>();

  Image* image = _SkinImage.get();
  const SkinManager* skins = SkinManager::instance.get();
  const int id = button.AvatarId();
  if (!image || !skins) return;
  // Valid ids run from 0 to size - 1. A bad one leaves the old sprite in place, but the button is
  // already stored, so the climax still reaches it.
  if (id < 0 || static_cast<size_t>(id) >= skins->Skins().size()) {
    Log::Warning("PopUpAvatarUnlock: no avatar at position " + std::to_string(id));
    return;
  }
  image->sprite = PictureSprites::Of(skins->Skins()[static_cast<size_t>(id)]._skin);
}

PopUpAvatarButton* PopUpAvatarUnlock::ActiveButton() const {
  if (_buttonHasLife && _activeButtonLife.expired()) return nullptr;
  return _activeButton;
}

void PopUpAvatarUnlock::Show() {
  // Comes first, so that steps left from an earlier run cannot fire Climax or Finish into the new
  // one.
  StopAnimation();
  PopUpAbstract::Show();
  if (AudioManager* audio = AudioManager::instance) audio->MenuMusicLow(kMusicLow);
  RectTransform* circle = _Circle.get();
  if (!circle) return;
  Ref<PopUpAvatarUnlock> self(this);
  Ref<RectTransform> parent = _CircleParent;
  // The parent's shake starts with the shrink but outlasts it: 2.5 s against 1.5 s, so it ends
  // 0.35 s after the climax at 2.15 s.
  Tweens::Scale(&circle->gameObject(), kShrinkScale, kShrinkTime)
      .SetEase(Ease::OutQuart)
      .OnStart([parent] {
        if (RectTransform* p = parent.get())
          UiTweens::ShakeAnchorPos(*p, kParentShakeTime, kParentShakeStrength, kShakeVibrato,
                                   kShakeRandomness, false, true);
      })
      .OnComplete([self] {
        if (PopUpAvatarUnlock* p = self.get()) p->Reveal();
      });
}

void PopUpAvatarUnlock::Reveal() {
  if (Component* spin = _BackgroundRotate.get()) spin->SetEnabled(true);
  Ref<PopUpAvatarUnlock> self(this);
  // Turns a member function into a callback that runs it only if the pop-up still exists.
  auto step = [self](void (PopUpAvatarUnlock::*fn)()) {
    return [self, fn] {
      if (PopUpAvatarUnlock* p = self.get()) (p->*fn)();
    };
  };
  // Tied to the pop-up's own object, which is where StopAnimation kills it.
  Sequence s = Tweens::NewSequence(&gameObject());
  s.AppendInterval(kPause);
  // If the circle has gone since Show, the climax follows the pause directly, at 2.0 s instead of
  // 2.15 s.
  if (RectTransform* circle = _Circle.get())
    s.Append(Tweens::Scale(&circle->gameObject(), kPopScale, kPopTime)
                 .SetEase(Ease::OutBack)
                 .OnComplete(step(&PopUpAvatarUnlock::Climax)));
  else
    s.AppendCallback(step(&PopUpAvatarUnlock::Climax));
  // Reached at the climax, so it grows from whatever scale the background has then.
  if (Component* background = _BackgroundRotate.get())
    s.Append(Tweens::Scale(&background->gameObject(), 1.0f, kBackgroundGrowTime));
  else
    s.AppendInterval(kBackgroundGrowTime);
  // A missing background was replaced by an equal interval, so the close comes at 2.15 + 0.5 + 3 =
  // 5.65 s either way.
  s.AppendInterval(kHold);
  s.AppendCallback(step(&PopUpAvatarUnlock::Finish));
}

void PopUpAvatarUnlock::Climax() {
  if (AudioManager* audio = AudioManager::instance)
    audio->PlaySound(SoundEnum::personajeDesbloqueado);
  if (RectTransform* circle = _Circle.get())
    UiTweens::ShakeAnchorPos(*circle, kCircleShakeTime, kCircleShakeStrength, kShakeVibrato,
                             kShakeRandomness, false, true);
  if (Component* particles = _ParticleSpawner.get()) particles->gameObject().SetActive(true);
  if (Image* hidden = _Hidden.get()) hidden->fillAmount = 0;
  if (PopUpAvatarButton* button = ActiveButton()) button->ClearSkinIcon();
  // The button is needed just once, so all three fields are cleared together and ActiveButton
  // gives null until the next Init.
  _activeButton = nullptr;
  _activeButtonLife.reset();
  _buttonHasLife = false;
}

void PopUpAvatarUnlock::Finish() {
  // The pop left the circle at 1.1.
  if (RectTransform* circle = _Circle.get()) circle->localScale() = Vec3::one();
  if (Component* background = _BackgroundRotate.get()) {
    background->gameObject().transform.localScale = {0, 0, 0};
    background->SetEnabled(false);
  }
  if (Image* hidden = _Hidden.get()) {
    Ref<Image> cover(hidden);
    Tweens::NewSequence(&hidden->gameObject()).AppendInterval(kCoverReturn).AppendCallback([cover] {
      if (Image* h = cover.get()) h->fillAmount = 1;
    });
  }
  Hide();
}

void PopUpAvatarUnlock::Hide() {
  PopUpAbstract::Hide();
  if (Component* particles = _ParticleSpawner.get()) particles->gameObject().SetActive(false);
}

// A new celebration while one still runs starts over from the resting picture.
void PopUpAvatarUnlock::StopAnimation() {
  // Tweens are killed by object, so each object that carries part of the animation needs its own
  // call. Each kill comes before the reset beside it, or a running tween could overwrite the
  // restored value.
  Tweens::KillTweensOf(&gameObject());
  if (RectTransform* circle = _Circle.get()) {
    Tweens::KillTweensOf(&circle->gameObject());
    circle->localScale() = Vec3::one();
    circle->anchoredPosition = _circleRest;
  }
  if (RectTransform* parent = _CircleParent.get()) {
    Tweens::KillTweensOf(&parent->gameObject());
    parent->anchoredPosition = _parentRest;
  }
  if (Component* background = _BackgroundRotate.get()) {
    Tweens::KillTweensOf(&background->gameObject());
    background->gameObject().transform.localScale = {0, 0, 0};
    background->SetEnabled(false);
  }
  if (Image* hidden = _Hidden.get()) {
    // Also cancels a cover return that Finish has scheduled but that has not run yet.
    Tweens::KillTweensOf(&hidden->gameObject());
    hidden->fillAmount = 1;
  }
}
