/*
 * Passes the game's ad requests to the AdsManager that exists at the moment of the call, and
 * listens to two of its events between OnEnable and OnDisable. ShowRewarded stores the caller's
 * action and SetReward runs it once the manager reports the reward, so _rewardAction links the
 * two.
 */
#include "ads/ads_central.h"

#include "ads/ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/sdk/device_screen.h"

using Orvalis::AdsManager;

void AdsCentral::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    // A duplicate removes its whole game object, and the first instance keeps its place.
    GameObject::Destroy(&gameObject());
  }
  DeviceScreen::SetSleepTimeout(DeviceScreen::kNeverSleep);
}

void AdsCentral::OnEnable() {
  _rewardEarned = AdsManager::OnRewardEarned.Subscribe([this] { SetReward(); });
  _rewardedLoaded = AdsManager::OnRewardedLoaded.Subscribe([this] { RewardedLoadedInvoke(); });
}

void AdsCentral::OnDisable() {
  _rewardEarned.Unsubscribe();
  _rewardedLoaded.Unsubscribe();
}

void AdsCentral::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the surviving instance.
  if (instance.get() == this) instance = Ref<AdsCentral>();
}

void AdsCentral::ShowBanner() {
  if (AdsManager* m = AdsManager::Instance) m->ShowBanner(false);
}

void AdsCentral::DestroyBanner() {
  if (AdsManager* m = AdsManager::Instance) m->DestroyBanner();
}

void AdsCentral::ShowInterstitial(bool /*forced*/) {
  // This flag is used up even while _showInterstitials is false, so the second call can already
  // show an ad if interstitials are allowed by then.
  if (_firstInterstitial) {
    _firstInterstitial = false;
    return;
  }
  if (!_showInterstitials) return;
  if (AdsManager* m = AdsManager::Instance) m->ShowInterstitialAd();
}

bool AdsCentral::IsRewardedReady() const {
  const AdsManager* m = AdsManager::Instance;
  return m && m->IsRewardedAdLoaded();
}

void AdsCentral::ShowRewarded(std::function<void()> callback) {
  RaiseApplicationPause();
  // Stored before the manager is asked, so the action is in place even if the reward arrives while
  // ShowRewarded is still running.
  _rewardAction = std::move(callback);
  if (AdsManager* m = AdsManager::Instance) m->ShowRewarded();
}

void AdsCentral::PauseInternally() {
  if (AdsManager* m = AdsManager::Instance) m->SetAppPausedInternally();
}

void AdsCentral::SetReward() {
  RaiseApplicationPause();
  if (_rewardAction) {
    std::function<void()> action = _rewardAction;  // the action may start another rewarded ad
    action();
  }
}

void AdsCentral::RewardedLoadedInvoke() {
  if (OnRewardedLoaded.HasListeners()) OnRewardedLoaded.Raise();
}

void AdsCentral::RaiseApplicationPause() {
  if (OnApplicationPause.HasListeners()) OnApplicationPause.Raise();
}
