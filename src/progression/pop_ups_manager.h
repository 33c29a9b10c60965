// PopUpsManager: opens the pop-ups other screens ask for. One per scene: the first one created
// becomes Instance, a later one destroys its object; Instance clears when its object goes, so the
// next scene's manager takes the place.
//
// The prize screen belongs to the match presentation; SetPrizeScreen takes any pop-up with a
// Show(coins, prize, delay) and keeps only a reference that empties when the screen goes.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"

class OptionsManager;
class PopUpAbstract;
class PopUpAvatarButton;
class PopUpAvatarUnlock;
class PopUpRate;

class PopUpsManager : public Component {
 public:
  static inline Ref<PopUpsManager> Instance;

  float FadeTime = 0.3f;
  Ref<PopUpRate> _PopUpRate;
  Ref<PopUpAvatarUnlock> _PopUpAvatarUnlock;
  Ref<OptionsManager> _PopUpOptions;
  Ref<PopUpAbstract> _prizeScreen;

  void OpenPopUpRate();
  void OpenOptions();
  void OpenPopUpAvatarUnlock(PopUpAvatarButton& button);
  void OpenPopUpPrize(int coins, int prize, float delay);
  // The prize screen is showing a prize or has one waiting.
  bool PrizeOnScreen() const;
  // Asked for by the store, the menu, the match and the bonus screen; it opens nothing.
  void OpenPopUpCoinsForReward() {}

  template <class PrizeScreen>
  void SetPrizeScreen(PrizeScreen& screen) {
    _prizeScreen = &screen;
    Ref<PrizeScreen> ref(&screen);
    _showPrize = [ref](int coins, int prize, float delay) {
      if (PrizeScreen* s = ref.get()) s->Show(coins, prize, delay);
    };
  }

  void Awake() override;
  void OnDestroy() override;

 private:
  static void Open(PopUpAbstract* popUp);

  std::function<void(int, int, float)> _showPrize;
};
