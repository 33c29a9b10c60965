// MobileAds: the first ad network's SDK, as the AdMob ad system calls it: start-up, the
// main-thread executor, request configuration, ad requests with extras, a banner view and the
// full-screen ads (interstitial, rewarded, rewarded interstitial, app-open), each an object with
// its own events.
//
// Desktop backend: every call goes to the SimulatedAdNetwork (simulated_ad_network.h); a phone
// build would put the real SDK behind the same declarations. Everything comes on the main thread:
// start-up and load results from the network's Update, never inside the call that asked for them;
// a full-screen ad's opened and impression events inside its Show call, and its reward, click and
// close events from the overlay while the app is paused under the ad. An ad object that is
// destroyed (or released) gets no further callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"

namespace MobileAds {

enum class TagForChildDirectedTreatment : int32_t { Unspecified = -1, False = 0, True = 1 };
enum class AdPosition : int32_t {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};
enum class ScreenOrientation : int32_t {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

// Revenue of one impression.
struct AdValue {
  enum class PrecisionType : int32_t {
    Unknown = 0,
    Estimated = 1,
    PublisherProvided = 2,
    Precise = 3
  };
  int64_t valueMicros = 0;
  std::string currencyCode;
  PrecisionType precision = PrecisionType::Unknown;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// Sizes in density-independent points.
struct AdSize {
  int width = 0, height = 0;
  bool adaptive = false;
  static AdSize Banner() { return {320, 50, false}; }
  static AdSize Leaderboard() { return {728, 90, false}; }
  // The anchored adaptive banner for a width (the full screen width in the current orientation).
  static AdSize AnchoredAdaptive(int widthDp);
  static int FullWidthDp();  // the screen's width in points
};

class Sdk {
 public:
  static void SetRequestConfiguration(TagForChildDirectedTreatment tag);
  static TagForChildDirectedTreatment RequestConfiguration();
  static void SetiOSAppPauseOnBackground(bool pause);  // an iOS setting: kept, nothing else
  // `done` runs once start-up is complete.
  static void Initialize(std::function<void()> done);
  static std::string Version();
  // The main-thread executor: runs `action` on the main thread in a later frame.
  static void RaiseOnMainThread(std::function<void()> action);

  // Every load made since the network started, oldest first (tests and the log read it).
  struct LoadRecord {
    std::string
        format;  // "banner", "interstitial", "rewarded", "rewarded interstitial", "app-open"
    std::string adUnitId;
    AdRequest request;
  };
  static const std::vector<LoadRecord>& Loads();
};

class BannerView : public Object {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView() override;

  Event<> OnBannerAdLoaded;
  Event<AdError> OnBannerAdLoadFailed;
  Event<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened,
      OnAdFullScreenContentClosed;
  Event<AdValue> OnAdPaid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  const std::string& adUnitId() const { return _unitId; }
  AdSize size() const { return _size; }
  AdPosition position() const { return _position; }
  const AdRequest& lastRequest() const { return _request; }
  bool loaded() const { return _loaded; }

 private:
  std::string _unitId;
  AdSize _size;
  AdPosition _position;
  AdRequest _request;
  bool _loaded = false, _destroyed = false, _shown = false;
};

// What every full-screen ad has: its events, can-show, show, destroy.
class FullScreenAd : public Object {
 public:
  Event<> OnAdFullScreenContentOpened;
  Event<AdError> OnAdFullScreenContentFailed;
  Event<> OnAdFullScreenContentClosed, OnAdImpressionRecorded, OnAdClicked;
  Event<AdValue> OnAdPaid;

  // Loaded, not yet shown and not destroyed: an ad shows once.
  bool CanShowAd() const { return !_used && !_destroyed; }
  void Destroy() { _destroyed = true; }
  const std::string& adUnitId() const { return _unitId; }
  const AdRequest& request() const { return _request; }

 protected:
  FullScreenAd(int kind, std::string unitId, AdRequest request)
      : _kind(kind), _unitId(std::move(unitId)), _request(std::move(request)) {}
  void Present(std::function<void(Reward)> onReward);

 private:
  int _kind;  // SimulatedAdKind
  std::string _unitId;
  AdRequest _request;
  bool _used = false, _destroyed = false;
};

template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

class InterstitialAd : public FullScreenAd {
 public:
  static void Load(std::string adUnitId, AdRequest request, LoadCallback<InterstitialAd> done);
  void Show() { Present(nullptr); }
  InterstitialAd(std::string unitId, AdRequest request);
};

class RewardedAd : public FullScreenAd {
 public:
  static void Load(std::string adUnitId, AdRequest request, LoadCallback<RewardedAd> done);
  void Show(std::function<void(Reward)> onReward) { Present(std::move(onReward)); }
  RewardedAd(std::string unitId, AdRequest request);
};

class RewardedInterstitialAd : public FullScreenAd {
 public:
  static void Load(std::string adUnitId, AdRequest request,
                   LoadCallback<RewardedInterstitialAd> done);
  void Show(std::function<void(Reward)> onReward) { Present(std::move(onReward)); }
  RewardedInterstitialAd(std::string unitId, AdRequest request);
};

class AppOpenAd : public FullScreenAd {
 public:
  static void Load(std::string adUnitId, ScreenOrientation orientation, AdRequest request,
                   LoadCallback<AppOpenAd> done);
  void Show() { Present(nullptr); }
  AppOpenAd(std::string unitId, AdRequest request);
  ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace MobileAds
