/*
 * Follows the simulated network's full-screen ads frame by frame, taps their close button and
 * writes a line for each. Ensure makes the object and Start sets up the tween that calls Watch,
 * which notes a new ad, waits until it may be closed, taps, and reports once the network no longer
 * shows it. Banners skip that path: their line comes straight from the manager's event.
 */
#include "app/autoplay_ad_watcher.h"

#include <iostream>

#include "ads/ads_manager.h"
#include "ads/i_ads_system.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace {
const char* KindName(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Banner:
      return "Banner";
    case SimulatedAdKind::Interstitial:
      return "Interstitial";
    case SimulatedAdKind::Rewarded:
      return "Rewarded";
    case SimulatedAdKind::RewardedInterstitial:
      return "Rewarded interstitial";
    case SimulatedAdKind::AppOpen:
      return "App-open ad";
  }
  return "Ad";
}
}  // namespace

void AutoplayAdWatcher::Ensure() {
  constexpr const char* kName = "Autoplay ad watcher";
  // The object's name is the guard: a later call finds it and makes no second watcher.
  if (GameObject::Find(kName)) return;
  GameObject& object = *GameObject::Create(kName);
  GameObject::DontDestroyOnLoad(&object);
  object.AddComponent<AutoplayAdWatcher>();
}

void AutoplayAdWatcher::Start() {
  // An endless real-time tween of nothing: its update is the watcher's frame, paused app or not.
  auto value = std::make_shared<float>(0);
  Tweens::To(
      &gameObject(), [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
      .SetRealTime()
      .SetLoops(-1)
      .OnUpdate([this] { Watch(); });
}

void AutoplayAdWatcher::OnEnable() {
  _bannerShown =
      Orvalis::AdsManager::OnBannerShown.Subscribe([this] { Report("Banner", nullptr); });
}

// The handler holds this, so the subscription ends when the component is disabled.
void AutoplayAdWatcher::OnDisable() { _bannerShown.Unsubscribe(); }

void AutoplayAdWatcher::Watch() {
  SimulatedAdNetwork* network = SimulatedAdNetwork::Find();
  if (!network) return;
  const float now = Time::unscaledTime();
  if (network->fullScreenShowing() && !_onScreen) {
    _onScreen = true;
    _tapped = false;
    // The kind is noted while the ad shows, because the report is written after it has gone.
    _rewardKind = PaysReward(network->showingKind());
    _format = KindName(network->showingKind());
    _shownAt = now;
  }
  if (!_onScreen) return;
  if (!network->fullScreenShowing()) {
    _onScreen = false;
    // The reward is read after the ad has closed, so the network must still hold the result then.
    Report(_format, !_rewardKind ? "none" : network->rewardEarned() ? "earned" : "not earned");
    return;
  }
  // An ad that pays waits for its reward, however long that takes; another shown at 10.0 is ready
  // from 11.5. If tapped then, it is not tapped again before 12.5.
  const bool ready = _rewardKind ? network->rewardEarned() : now - _shownAt >= kLookSeconds;
  if (!ready || (_tapped && now - _tappedAt < 1)) return;
  GameObject* close = GameObject::Find(kCloseButton);
  EventSystem* events = EventSystem::current();
  if (!close || !events) return;
  events->InjectTap(RectTransform::Of(close)->canvasCenter());
  _tapped = true;  // the ad closes in the next input stage; tapped again a second later if not
  _tappedAt = now;
}

std::string AutoplayAdWatcher::NetworkName() {
  const Orvalis::AdsManager* m = Orvalis::AdsManager::Instance;
  const Orvalis::IAdsSystem* system = m ? m->AdsSystem() : nullptr;
  return system ? Orvalis::AdNetworkName(system->NetworkName()) : "no network";
}

void AutoplayAdWatcher::Report(const std::string& format, const char* reward) {
  ++_adsSeen;
  std::ostream& out = sink ? *sink : std::cout;
  out << "Ad: " << format << " on " << NetworkName();
  // Banners pass nullptr, so their line ends at the network's name.
  if (reward) out << ", reward: " << reward;
  out << '\n';
  out.flush();
}
