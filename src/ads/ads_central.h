// AdsCentral: the game's one door to the ads library. Screens call AdsCentral::instance, never the
// ads manager: the banner during matches, interstitials at screen changes (never the first chance
// of a run), rewarded ads with the caller's reward action, the news that a rewarded ad is ready,
// the match's pause around a rewarded ad, and pauses the app causes itself.
//
// A rewarded ad raises OnApplicationPause twice when it pays (before it shows, when the reward
// comes) and once when it does not: listeners toggle on each raise.
// Without a manager every forwarding call does nothing and IsRewardedReady() is false.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

class AdsCentral : public Component {
 public:
  static inline Ref<AdsCentral> instance;

  std::function<void()> _rewardAction;  // replaced by every ShowRewarded, kept after it ran
  bool _showInterstitials = true;
  bool _firstInterstitial = true;

  // Raised only when someone listens.
  static inline Event<> OnRewardedLoaded;
  static inline Event<> OnApplicationPause;

  void ShowBanner();  // always an ordinary, non-collapsible banner
  void DestroyBanner();
  // The first call of a run shows nothing; `forced` changes nothing.
  void ShowInterstitial(bool forced);
  void AllowInterstitials() { _showInterstitials = true; }
  bool IsRewardedReady() const;
  void ShowRewarded(std::function<void()> callback);
  // The coming pause is the app's own (an address it opens): no app-open ad on return.
  void PauseInternally();
  void SetReward();             // the manager's OnRewardEarned
  void RewardedLoadedInvoke();  // the manager's OnRewardedLoaded

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void RaiseApplicationPause();

  Subscription _rewardEarned, _rewardedLoaded;
};
