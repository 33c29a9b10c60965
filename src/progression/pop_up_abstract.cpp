/*
 * Animates the panels in and out and shares one back-key route among them. `_open` is static and
 * kept in the order of showing, so its last entry is the topmost pop-up; `_hiddenTakers` holds
 * those that want the key while hidden. Show and Hide update `_open`, Prune removes entries that
 * left without a Hide, and BackPressed walks both lists, asking OnBackKey of those that listen.
 */
#include "progression/pop_up_abstract.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "progression/pop_ups_manager.h"

float PopUpAbstract::FadeTime() {
  const PopUpsManager* manager = PopUpsManager::Instance.get();
  return manager ? manager->FadeTime : kDefaultFadeTime;
}

CanvasGroup* PopUpAbstract::_CanvasGroup() const { return canvasGroup.get(); }

void PopUpAbstract::_CanvasGroup(CanvasGroup* group) { canvasGroup = group; }

// The object must be active already: Show does not activate it, and the next Prune would drop an
// inactive pop-up from `_open`.
void PopUpAbstract::Show() {
  const float fade = FadeTime();
  if (CanvasGroup* background = _Background.get()) {
    // A quick close and reopen must not leave the closing fade fighting the opening one.
    Tweens::KillTweensOf(&background->gameObject());
    UiTweens::Fade(*background, 1, fade).From(0.0f).SetRealTime();
  }
  if (RectTransform* area = _SafeArea.get()) {
    Tweens::KillTweensOf(&area->gameObject());
    Tweens::Scale(&area->gameObject(), 1.0f, fade)
        .From(Vec3{0, 0, 0})
        .SetEase(Ease::OutSine)
        .SetRealTime();
  }
  SetGroup(true);
  Prune();
  // Erasing first keeps one entry per pop-up and moves a reshown one to the top: with A, B open,
  // showing A again gives B, A.
  std::erase(_open, Ref<PopUpAbstract>(this));
  _open.push_back(this);
  if (openedOrClosed.HasListeners()) openedOrClosed.Raise();
}

void PopUpAbstract::Hide() {
  if (CanvasGroup* background = _Background.get()) {
    Tweens::KillTweensOf(&background->gameObject());
    UiTweens::Fade(*background, 0, FadeTime()).From(1.0f).SetRealTime();
  }
  SetGroup(false);
  _shown = false;
  std::erase(_open, Ref<PopUpAbstract>(this));
  gameObject().SetActive(false);
  // Raised last, so a listener that asks isOpen or Topmost sees the list without this pop-up.
  if (openedOrClosed.HasListeners()) openedOrClosed.Raise();
}

bool PopUpAbstract::isOpen() const {
  // Being listed is not enough: a pop-up switched off without Hide stays in `_open` until the next
  // Prune.
  return gameObject().activeInHierarchy() &&
         std::any_of(_open.begin(), _open.end(), [this](const auto& p) { return p.get() == this; });
}

PopUpAbstract* PopUpAbstract::Topmost() {
  Prune();
  return _open.empty() ? nullptr : _open.back().get();
}

void PopUpAbstract::ListenToBackKey(bool alsoHidden) {
  _backKey = true;
  if (alsoHidden && std::find(_hiddenTakers.begin(), _hiddenTakers.end(),
                              Ref<PopUpAbstract>(this)) == _hiddenTakers.end())
    _hiddenTakers.push_back(this);
  EventSystem* events = EventSystem::current();
  // The flag and the list entry above stand even without an event system; the router is then set
  // up by a later call that finds one.
  if (!events) return;
  // One router per event system, however many pop-ups listen.
  if (_router.active() && _routedEvents == events) return;
  _routedEvents = events;
  _router = events->backPressed.Subscribe([] { BackPressed(); });
}

void PopUpAbstract::StopListeningToBackKey() {
  // The shared router stays, as other pop-ups may need it; the cleared flag is what makes
  // BackPressed skip this one.
  _backKey = false;
  std::erase(_hiddenTakers, Ref<PopUpAbstract>(this));
}

void PopUpAbstract::BackPressed() {
  Prune();
  // Works on a copy, because OnBackKey may call Hide, which erases from `_open` during the walk.
  // With A then B shown and C waiting hidden, the order is B, A, C.
  std::vector<Ref<PopUpAbstract>> order(_open.rbegin(), _open.rend());
  for (const Ref<PopUpAbstract>& p : _hiddenTakers)
    if (std::find(order.begin(), order.end(), p) == order.end()) order.push_back(p);
  for (const Ref<PopUpAbstract>& ref : order) {
    PopUpAbstract* p = ref.get();
    if (p && p->_backKey && p->OnBackKey()) return;
  }
}

// Drops pop-ups that are gone, or were switched off without a Hide.
void PopUpAbstract::Prune() {
  std::erase_if(_open, [](const Ref<PopUpAbstract>& p) {
    return !p || !p->gameObject().activeInHierarchy();
  });
  // Inactive takers are kept here, since waiting while hidden is what they are listed for.
  std::erase_if(_hiddenTakers, [](const Ref<PopUpAbstract>& p) { return !p; });
}

void PopUpAbstract::SetGroup(bool visible) {
  if (CanvasGroup* group = _CanvasGroup()) group->SetVisible(visible);
}
