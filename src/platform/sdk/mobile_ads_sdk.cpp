/*
 * Turns ad calls into requests to the simulated network, and its answers into events and callbacks
 * on the ad objects. A load is recorded, sent and answered later through a closure; showing a
 * full-screen ad hands the network a set of closures that raise its events. Those closures hold a
 * Ref to the ad and test it first, since the ad may be gone by then. Shared state is reached
 * through Current(), which starts it afresh for a new network.
 */
#include "platform/sdk/mobile_ads_sdk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/simulated_ad_network.h"

namespace MobileAds {

namespace {
// The SDK's own state belongs to one network (one app): a new network starts it afresh.
struct State {
  SimulatedAdNetwork* network = nullptr;
  long serial = 0;
  TagForChildDirectedTreatment tag = TagForChildDirectedTreatment::Unspecified;
  Ref<BannerView> onScreen;  // the banner view the strip shows
  std::vector<Sdk::LoadRecord> loads;
};
// Fetch the state through here each time: a changed network wipes the tag, the load records and
// the banner on screen. Comparing serials also notices a new network built at the old one's
// address. The state starts with serial 0, so a network's serial must not be 0, or the pointer
// would stay null.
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
SimulatedAdNetwork& Network() { return *Current().network; }

AdValue Paid(SimulatedAdKind kind) {
  return {Network().DrawRevenueMicros(kind), "USD", AdValue::PrecisionType::Estimated};
}

std::string Describe(const AdSize& size) {
  return size.adaptive
             ? "adaptive " + std::to_string(size.width) + " x " + std::to_string(size.height)
             : std::to_string(size.width) + " x " + std::to_string(size.height);
}

const char* FormatName(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Banner:
      return "banner";
    case SimulatedAdKind::Interstitial:
      return "interstitial";
    case SimulatedAdKind::Rewarded:
      return "rewarded";
    case SimulatedAdKind::RewardedInterstitial:
      return "rewarded interstitial";
    case SimulatedAdKind::AppOpen:
      return "app-open";
  }
  return "";
}

// The closure's shared pointer keeps the ad alive until the network answers; on a refusal the
// caller gets null and the ad goes with the closure.
template <class Ad>
void LoadFullScreen(SimulatedAdKind kind, std::shared_ptr<Ad> ad, LoadCallback<Ad> done) {
  // The record copies from the ad, so it must come before the move into the closure.
  Current().loads.push_back({FormatName(kind), ad->adUnitId(), ad->request()});
  Network().Load(kind, [ad = std::move(ad),
                        done = std::move(done)](const SimulatedAdNetwork::LoadAnswer& answer) {
    if (!done) return;
    if (answer.filled) {
      done(ad, nullptr);
    } else {
      // The error lives in this call only: the callback must copy what it wants to keep.
      AdError error{answer.error};
      done(nullptr, &error);
    }
  });
}
}  // namespace

int AdSize::FullWidthDp() {
  // One point is one pixel at 160 dpi, which is also assumed when the screen reports none. 1080
  // pixels at 420 dpi give 411.4, rounded to 411 points.
  const float dpi = DeviceScreen::Dpi() > 0 ? DeviceScreen::Dpi() : 160;
  return static_cast<int>(std::lround(DeviceScreen::Width() * 160.0f / dpi));
}

// Takes 15% of the width: 411 points give 61.65, so 62; 320 give 48, raised to 50; 728 give 109,
// cut to 90.
AdSize AdSize::AnchoredAdaptive(int widthDp) {
  // A banner a little taller on wider screens, never below a standard one nor above 90 points.
  return {widthDp, std::clamp(static_cast<int>(std::lround(widthDp * 0.15)), 50, 90), true};
}

void Sdk::SetRequestConfiguration(TagForChildDirectedTreatment tag) { Current().tag = tag; }
TagForChildDirectedTreatment Sdk::RequestConfiguration() { return Current().tag; }
void Sdk::SetiOSAppPauseOnBackground(bool) {}

void Sdk::Initialize(std::function<void()> done) { Network().StartUp(std::move(done)); }

std::string Sdk::Version() { return "simulated-1.0.0"; }

void Sdk::RaiseOnMainThread(std::function<void()> action) { Network().Post(std::move(action)); }

const std::vector<Sdk::LoadRecord>& Sdk::Loads() { return Current().loads; }

// ---------------------------------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : _unitId(std::move(adUnitId)), _size(size), _position(position) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) {
  if (_destroyed) return;
  _request = request;
  Current().loads.push_back({"banner", _unitId, request});
  Ref<BannerView> self(this);
  Network().Load(SimulatedAdKind::Banner, [self](const SimulatedAdNetwork::LoadAnswer& answer) {
    BannerView* view = self.get();
    // Destroy() leaves the object in place, so a live Ref is not enough; the flag must be tested
    // as well.
    if (!view || view->_destroyed) return;
    // A failed reload clears the flag, and Show() then does nothing until a later load fills.
    view->_loaded = answer.filled;
    if (answer.filled)
      view->OnBannerAdLoaded.Raise();
    else
      view->OnBannerAdLoadFailed.Raise(AdError{answer.error});
  });
}

void BannerView::Show() {
  if (_destroyed || !_loaded) return;
  State& state = Current();
  // The strip holds one banner. The other view must hide before onScreen changes, because Hide()
  // acts only for the view recorded there.
  if (BannerView* other = state.onScreen.get(); other && other != this) other->Hide();
  state.onScreen = this;
  const bool top = _position == AdPosition::Top || _position == AdPosition::TopLeft ||
                   _position == AdPosition::TopRight;
  Ref<BannerView> self(this);
  state.network->ShowBanner(_size.adaptive ? 0.0f : static_cast<float>(_size.width),
                            static_cast<float>(_size.height), top, Describe(_size), [self] {
                              if (BannerView* view = self.get()) view->OnAdClicked.Raise();
                            });
  // Showing the view again after Hide() raises no second impression or payment.
  if (!_shown) {
    _shown = true;
    OnAdImpressionRecorded.Raise();
    OnAdPaid.Raise(Paid(SimulatedAdKind::Banner));
  }
}

void BannerView::Hide() {
  State& state = Current();
  if (state.onScreen.get() == this) {
    state.network->HideBanner();
    state.onScreen.reset();
  }
}

void BannerView::Destroy() {
  if (_destroyed) return;
  // Hide() goes through Current(), which asks for the network's instance, so it is skipped when
  // Find() returns none.
  if (SimulatedAdNetwork::Find()) Hide();
  _destroyed = true;
  _loaded = false;
}

// ---------------------------------------------------------------------------------------------

void FullScreenAd::Present(std::function<void(Reward)> onReward) {
  SimulatedAdNetwork& network = Network();
  Ref<FullScreenAd> self(this);
  // A refusal is posted, so the failure event comes after Show() has returned. The ad's own state
  // is tested first: a used ad gets that reason even while another ad is showing.
  if (!CanShowAd() || network.fullScreenShowing()) {
    const std::string why = !CanShowAd() ? "The ad has already been shown or was destroyed"
                                         : "Another full-screen ad is showing";
    network.Post([self, why] {
      if (FullScreenAd* ad = self.get()) ad->OnAdFullScreenContentFailed.Raise(AdError{why});
    });
    return;
  }
  // Set before the network is called, since the opened and impression events run inside
  // ShowFullScreen and their handlers must already see CanShowAd() as false.
  _used = true;
  const auto kind = static_cast<SimulatedAdKind>(_kind);
  SimulatedAdNetwork::ShowCallbacks callbacks;
  callbacks.opened = [self] {
    if (FullScreenAd* ad = self.get()) ad->OnAdFullScreenContentOpened.Raise();
  };
  callbacks.impression = [self, kind] {
    if (FullScreenAd* ad = self.get()) {
      ad->OnAdImpressionRecorded.Raise();
      ad->OnAdPaid.Raise(Paid(kind));
    }
  };
  // The reward goes to the caller's function, not to an event; interstitial and app-open ads pass
  // null, so it is tested.
  callbacks.earned = [self, onReward] {
    if (self.get() && onReward) onReward(Reward{"coins", 1});
  };
  callbacks.clicked = [self] {
    if (FullScreenAd* ad = self.get()) ad->OnAdClicked.Raise();
  };
  callbacks.closed = [self] {
    if (FullScreenAd* ad = self.get()) ad->OnAdFullScreenContentClosed.Raise();
  };
  network.ShowFullScreen(kind, std::move(callbacks));
}

InterstitialAd::InterstitialAd(std::string unitId, AdRequest request)
    : FullScreenAd(static_cast<int>(SimulatedAdKind::Interstitial), std::move(unitId),
                   std::move(request)) {}
RewardedAd::RewardedAd(std::string unitId, AdRequest request)
    : FullScreenAd(static_cast<int>(SimulatedAdKind::Rewarded), std::move(unitId),
                   std::move(request)) {}
RewardedInterstitialAd::RewardedInterstitialAd(std::string unitId, AdRequest request)
    : FullScreenAd(static_cast<int>(SimulatedAdKind::RewardedInterstitial), std::move(unitId),
                   std::move(request)) {}
AppOpenAd::AppOpenAd(std::string unitId, AdRequest request)
    : FullScreenAd(static_cast<int>(SimulatedAdKind::AppOpen), std::move(unitId),
                   std::move(request)) {}

void InterstitialAd::Load(std::string adUnitId, AdRequest request,
                          LoadCallback<InterstitialAd> done) {
  LoadFullScreen(SimulatedAdKind::Interstitial,
                 std::make_shared<InterstitialAd>(std::move(adUnitId), std::move(request)),
                 std::move(done));
}

void RewardedAd::Load(std::string adUnitId, AdRequest request, LoadCallback<RewardedAd> done) {
  LoadFullScreen(SimulatedAdKind::Rewarded,
                 std::make_shared<RewardedAd>(std::move(adUnitId), std::move(request)),
                 std::move(done));
}

void RewardedInterstitialAd::Load(std::string adUnitId, AdRequest request,
                                  LoadCallback<RewardedInterstitialAd> done) {
  LoadFullScreen(SimulatedAdKind::RewardedInterstitial,
                 std::make_shared<RewardedInterstitialAd>(std::move(adUnitId), std::move(request)),
                 std::move(done));
}

void AppOpenAd::Load(std::string adUnitId, ScreenOrientation orientation, AdRequest request,
                     LoadCallback<AppOpenAd> done) {
  auto ad = std::make_shared<AppOpenAd>(std::move(adUnitId), std::move(request));
  // Must come before the move below gives the pointer away.
  ad->orientation = orientation;
  LoadFullScreen(SimulatedAdKind::AppOpen, std::move(ad), std::move(done));
}

}  // namespace MobileAds
