/*
 * Translates the SDK's calls into requests to the simulated network and the network's answers into
 * the SDK's events. Flags in one static State record what is loading or ready; they turn repeated
 * loads into no-ops and decide whether a show may go ahead. Callbacks fetch the state again
 * through Current instead of capturing it, because a new network resets it. Banners use a
 * generation number in place of flags, since a later load or destroy must cancel an earlier
 * answer.
 */
#include "platform/sdk/level_play_sdk.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/simulated_ad_network.h"

namespace LevelPlay {

namespace {
// The SDK's own state belongs to one network (one app): a new network starts it afresh.
struct State {
  SimulatedAdNetwork* network = nullptr;
  long serial = 0;
  std::map<std::string, std::string> metaData;
  std::optional<bool> consent;
  std::string appKey;
  bool initializing = false, initialized = false;
  int bannerGeneration = 0;  // a destroy makes answers to earlier banner loads void
  bool interstitialLoading = false, interstitialReady = false;
  bool rewardedLoading = false, rewardedAvailable = false;
};
// Returns the one State, first resetting it when the network's serial differs from the remembered
// one. The reset happens in place, so references taken earlier then see the fresh values.
State& Current() {
  static State state;
  SimulatedAdNetwork* network = &SimulatedAdNetwork::Instance();
  if (state.serial != network->serial()) {
    state = State();
    state.network = network;
    state.serial = network->serial();
  }
  return state;
}

ImpressionData Impression(SimulatedAdKind kind, const char* unit) {
  // The network draws the revenue in millionths, so 12500 becomes 0.0125 dollars. Each call makes
  // a new draw, so build one record per impression.
  return {unit, "simulated", kind == SimulatedAdKind::Rewarded ? "DefaultRewardedVideo" : "",
          static_cast<double>(Current().network->DrawRevenueMicros(kind)) / 1e6, "RATE"};
}

ErrorInfo ErrorOf(const SimulatedAdNetwork::LoadAnswer& answer) {
  // rfind with position 0 tests for a prefix: an error that begins with "No fill" gets 509, any
  // other text 520.
  return {answer.error.rfind("No fill", 0) == 0 ? 509 : 520, answer.error};
}

std::string SizeName(BannerSize size) {
  switch (size) {
    case BannerSize::BANNER:
      return "BANNER";
    case BannerSize::LARGE:
      return "LARGE";
    case BannerSize::RECTANGLE:
      return "RECTANGLE";
    case BannerSize::SMART:
      return "SMART";
  }
  return "SMART";
}
}  // namespace

void Sdk::SetMetaData(const std::string& key, const std::string& value) {
  Current().metaData[key] = value;
}
void Sdk::SetConsent(bool consent) { Current().consent = consent; }
const std::map<std::string, std::string>& Sdk::MetaData() { return Current().metaData; }
std::optional<bool> Sdk::Consent() { return Current().consent; }
const std::string& Sdk::AppKey() { return Current().appKey; }
bool Sdk::initialized() { return Current().initialized; }
std::string Sdk::PluginVersion() { return "simulated-8.0.0"; }

void Sdk::Init(const std::string& appKey) {
  State& state = Current();
  // The key is stored even when start-up is already running or done; only the start-up itself is
  // not repeated.
  state.appKey = appKey;
  if (state.initializing || state.initialized) return;
  state.initializing = true;
  state.network->StartUp([] {
    State& s = Current();
    // Both flags are settled before the event, so a handler that asks initialized() gets true.
    s.initialized = true;
    s.initializing = false;
    OnInitCompleted.Raise();
  });
}

void Sdk::ValidateIntegration() {
  Log::Info("LevelPlay (simulated): integration valid, app key \"" + Current().appKey + "\"");
}

int Sdk::BannerHeightDp(BannerSize size) {
  switch (size) {
    case BannerSize::BANNER:
      return 50;
    case BannerSize::LARGE:
      return 90;
    case BannerSize::RECTANGLE:
      return 250;
    case BannerSize::SMART:
      break;
  }
  // At 420 dpi, 2.625 rounds to 3 and the limit is 2160, so a height of 1920 gives 50. At 400 dpi,
  // 2.5 rounds to 2 and the limit is 1440, so the same height gives 90. A dpi of 0 makes the limit
  // 0, and any positive height gives 90.
  const double k = std::nearbyint(DeviceScreen::Dpi() / 160.0);  // halves to the even neighbour
  return DeviceScreen::Height() > 720.0 * k ? 90 : 50;
}

void Sdk::LoadBanner(BannerSize size, BannerPosition position) {
  State& state = Current();
  // Every load takes a new number too. If load 1 is still pending when load 2 starts, the answer
  // to load 1 is dropped without an event.
  const int generation = ++state.bannerGeneration;
  state.network->Load(SimulatedAdKind::Banner,
                      [generation, size, position](const SimulatedAdNetwork::LoadAnswer& answer) {
                        State& s = Current();
                        if (s.bannerGeneration != generation) return;  // destroyed meanwhile
                        if (!answer.filled) {
                          OnBannerLoadFailed.Raise(ErrorOf(answer));
                          return;
                        }
                        const float width = size == BannerSize::RECTANGLE ? 300.0f
                                            : size == BannerSize::SMART   ? 0
                                                                          : 320;
                        // The banner goes up before the loaded event, so a handler that calls
                        // DestroyBanner has a banner to hide. The height is worked out now, from
                        // the screen figures at the time of the answer.
                        s.network->ShowBanner(width, static_cast<float>(BannerHeightDp(size)),
                                              position == BannerPosition::TOP, SizeName(size),
                                              [] { OnBannerClicked.Raise(); });
                        OnBannerLoaded.Raise();
                        OnImpressionDataReady.Raise(Impression(SimulatedAdKind::Banner, "banner"));
                      });
}

void Sdk::DestroyBanner() {
  State& state = Current();
  // Raising the number voids a load still on its way; HideBanner alone would let its answer bring
  // a banner up later.
  ++state.bannerGeneration;
  state.network->HideBanner();
}

// ---------------------------------------------------------------------------------------------

void Sdk::LoadInterstitial() {
  State& state = Current();
  // One interstitial is held at a time: a call while one is loading or ready does nothing and
  // raises no event.
  if (state.interstitialLoading || state.interstitialReady) return;
  state.interstitialLoading = true;
  state.network->Load(SimulatedAdKind::Interstitial, [](const SimulatedAdNetwork::LoadAnswer& a) {
    State& s = Current();
    // The flags change before the events, so a failure handler can call LoadInterstitial again and
    // a ready handler can show the ad straight away.
    s.interstitialLoading = false;
    s.interstitialReady = a.filled;
    if (a.filled)
      OnInterstitialReady.Raise();
    else
      OnInterstitialLoadFailed.Raise(ErrorOf(a));
  });
}

bool Sdk::IsInterstitialReady() { return Current().interstitialReady; }

void Sdk::ShowInterstitial() {
  State& state = Current();
  // The failure is raised inside this call. When another ad is in the way the ready flag stays
  // set, so this ad can still be shown later.
  if (!state.interstitialReady || state.network->fullScreenShowing()) {
    OnInterstitialShowFailed.Raise(
        {509, state.interstitialReady ? "Another full-screen ad is showing" : "No ads to show"});
    return;
  }
  // The ad is used up before the network is called, so a handler of the opened event can already
  // load the next one.
  state.interstitialReady = false;
  SimulatedAdNetwork::ShowCallbacks callbacks;
  callbacks.opened = [] {
    OnInterstitialOpened.Raise();
    OnInterstitialShowSucceeded.Raise();
  };
  callbacks.impression = [] {
    OnImpressionDataReady.Raise(Impression(SimulatedAdKind::Interstitial, "interstitial"));
  };
  callbacks.clicked = [] { OnInterstitialClicked.Raise(); };
  callbacks.closed = [] { OnInterstitialClosed.Raise(); };
  state.network->ShowFullScreen(SimulatedAdKind::Interstitial, std::move(callbacks));
}

// ---------------------------------------------------------------------------------------------

void Sdk::LoadRewardedVideo() {
  State& state = Current();
  if (state.rewardedLoading || state.rewardedAvailable) return;
  state.rewardedLoading = true;
  state.network->Load(SimulatedAdKind::Rewarded, [](const SimulatedAdNetwork::LoadAnswer& a) {
    State& s = Current();
    s.rewardedLoading = false;
    // An unfilled answer leaves the flag false, which allows another load; the unavailable event
    // carries no error details.
    s.rewardedAvailable = a.filled;
    if (a.filled)
      OnRewardedVideoAvailable.Raise();
    else
      OnRewardedVideoUnavailable.Raise();
  });
}

bool Sdk::IsRewardedVideoAvailable() { return Current().rewardedAvailable; }

void Sdk::ShowRewardedVideo() {
  State& state = Current();
  if (!state.rewardedAvailable || state.network->fullScreenShowing()) {
    OnRewardedVideoShowFailed.Raise(
        {509, state.rewardedAvailable ? "Another full-screen ad is showing" : "No ads to show"});
    return;
  }
  state.rewardedAvailable = false;
  SimulatedAdNetwork::ShowCallbacks callbacks;
  callbacks.opened = [] { OnRewardedVideoOpened.Raise(); };
  callbacks.impression = [] {
    OnImpressionDataReady.Raise(Impression(SimulatedAdKind::Rewarded, "rewarded_video"));
  };
  // The reward has its own callback, separate from closing, so a closed event alone does not mean
  // that one was earned. The default Placement is passed: 1 "coins".
  callbacks.earned = [] { OnRewardedVideoRewarded.Raise(Placement{}); };
  callbacks.clicked = [] { OnRewardedVideoClicked.Raise(); };
  callbacks.closed = [] { OnRewardedVideoClosed.Raise(); };
  state.network->ShowFullScreen(SimulatedAdKind::Rewarded, std::move(callbacks));
}

}  // namespace LevelPlay
