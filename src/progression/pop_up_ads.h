// PopUpAds: what the pop-ups and the options ask of the ads facade: a rewarded ad with the action
// its reward runs, and the notice that the coming pause is the app's own (an address about to
// open), so no app-open ad greets the player on return.
//
// Both go to the ads facade (AdsCentral::instance); a test may set a hook in its place. With
// neither, nothing happens: no ad shows and the reward never runs, as when no ad is available.
#pragma once

#include <functional>

class PopUpAds {
 public:
  static inline std::function<void(std::function<void()> reward)> showRewarded;
  static inline std::function<void()> pauseInternally;

  static void ShowRewarded(std::function<void()> reward);
  static void PauseInternally();
};
