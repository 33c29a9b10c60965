#include "progression/pop_up_abstract.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "progression/pop_ups_manager.h"

float PopUpAbstract::FadeTime() {
  const PopUpsManager* manager = PopUpsManager::Instance.get();
  return manager ? manager->FadeTime : kDefaultFadeTime;
}

CanvasGroup* PopUpAbstract::_CanvasGroup() const { return canvasGroup.get(); }

void PopUpAbstract::_CanvasGroup(CanvasGroup* group) { canvasGroup = group; }

void PopUpAbstract::Show() {
  const float fade = FadeTime();
  if (CanvasGroup* background = _Background.get()) {
    // A quick close and reopen must not leave the closing fade fighting the opening one.
    Tweens::KillTweensOf(&background->gameObject());
    UiTweens::Fade(*background, 1, fade).From(0.0f);
  }
  if (RectTransform* area = _SafeArea.get()) {
    Tweens::KillTweensOf(&area->gameObject());
    Tweens::Scale(&area->gameObject(), 1.0f, fade).From(Vec3{0, 0, 0}).SetEase(Ease::OutSine);
  }
  SetGroup(true);
}

void PopUpAbstract::Hide() {
  if (CanvasGroup* background = _Background.get()) {
    Tweens::KillTweensOf(&background->gameObject());
    UiTweens::Fade(*background, 0, FadeTime()).From(1.0f);
  }
  SetGroup(false);
  _shown = false;
  gameObject().SetActive(false);
}

void PopUpAbstract::SetGroup(bool visible) {
  if (CanvasGroup* group = _CanvasGroup()) group->SetVisible(visible);
}
