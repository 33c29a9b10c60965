/*
 * Opens the scene's pop-ups, the ordinary ones through Open, which activates the object and then
 * calls Show. The avatar pop-up gets its button first, while the prize screen is activated here
 * and handed to the `_showPrize` callback.
 */
#include "progression/pop_ups_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "progression/options_manager.h"
#include "progression/pop_up_abstract.h"
#include "progression/pop_up_avatar_unlock.h"
#include "progression/pop_up_rate.h"

void PopUpsManager::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void PopUpsManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void PopUpsManager::Open(PopUpAbstract* popUp) {
  if (!popUp) {
    Log::Warning("PopUpsManager: the pop-up asked for is not set up in this scene");
    return;
  }
  // Hide left the object inactive, and Show's entry among the open pop-ups lasts only while it is
  // active.
  popUp->gameObject().SetActive(true);
  popUp->Show();
}

void PopUpsManager::OpenPopUpRate() { Open(_PopUpRate.get()); }

void PopUpsManager::OpenOptions() { Open(_PopUpOptions.get()); }

void PopUpsManager::OpenPopUpAvatarUnlock(PopUpAvatarButton& button) {
  PopUpAvatarUnlock* popUp = _PopUpAvatarUnlock.get();
  // A missing pop-up skips Init and still goes to Open, which logs it.
  if (popUp) popUp->Init(button);
  Open(popUp);
}

void PopUpsManager::OpenPopUpPrize(int coins, int prize, float delay) {
  PopUpAbstract* screen = _prizeScreen.get();
  if (!screen || !_showPrize) {
    Log::Warning("PopUpsManager: no prize screen in this scene");
    return;
  }
  screen->gameObject().SetActive(true);
  _showPrize(coins, prize, delay);
}

bool PopUpsManager::PrizeOnScreen() const {
  const PopUpAbstract* screen = _prizeScreen.get();
  // Active alone is not enough, since OpenPopUpPrize activates the screen before its callback
  // runs.
  return screen && screen->isActiveAndEnabled() && screen->shown();
}
