// LevelPlay: the second ad network's SDK, as the LevelPlay ad system calls it: metadata and
// consent before start-up, start-up with its completion event, one banner, an interstitial and a
// rewarded video, each with its events, and one impression record per impression.
//
// Desktop backend: every call goes to the SimulatedAdNetwork (simulated_ad_network.h). All events
// are raised on the main thread: start-up and load results from the network's Update (never
// inside the call that asked); a full-screen ad's opened and show-succeeded events inside its
// show call, its reward, click and close events from the overlay while the app is paused under
// the ad. A loaded banner shows itself.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/event.h"

namespace LevelPlay {

enum class BannerPosition : int { TOP = 1, BOTTOM = 2 };
enum class BannerSize : int { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };

struct ErrorInfo {
  int code = 0;
  std::string description;
};

struct Placement {
  std::string name = "DefaultRewardedVideo";
  std::string rewardName = "coins";
  int rewardAmount = 1;
};

// What one impression earned.
struct ImpressionData {
  std::string adUnit;     // "banner", "interstitial", "rewarded_video"
  std::string adNetwork;  // the network that filled it
  std::string placement;
  double revenue = 0;     // dollars
  std::string precision;  // "BID" or "RATE"
};

class Sdk {
 public:
  static void SetMetaData(const std::string& key, const std::string& value);
  static void SetConsent(bool consent);
  static void Init(const std::string& appKey);
  static bool initialized();
  static void ValidateIntegration();
  static std::string PluginVersion();

  static void LoadBanner(BannerSize size, BannerPosition position);
  static void DestroyBanner();
  // Height of a size in points; SMART is 90 on screens taller than 720 x round(dpi / 160) px.
  static int BannerHeightDp(BannerSize size);

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();

  static void LoadRewardedVideo();
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();

  // What was set (the metadata and consent the SDK received), for tests and the log.
  static const std::map<std::string, std::string>& MetaData();
  static std::optional<bool> Consent();
  static const std::string& AppKey();

  static inline Event<> OnInitCompleted;
  static inline Event<> OnBannerLoaded;
  static inline Event<ErrorInfo> OnBannerLoadFailed;
  static inline Event<> OnBannerClicked, OnBannerScreenPresented, OnBannerScreenDismissed,
      OnBannerLeftApplication;
  static inline Event<> OnInterstitialReady;
  static inline Event<ErrorInfo> OnInterstitialLoadFailed;
  static inline Event<> OnInterstitialOpened, OnInterstitialShowSucceeded;
  static inline Event<ErrorInfo> OnInterstitialShowFailed;
  static inline Event<> OnInterstitialClosed, OnInterstitialClicked;
  static inline Event<> OnRewardedVideoAvailable, OnRewardedVideoUnavailable, OnRewardedVideoOpened;
  static inline Event<ErrorInfo> OnRewardedVideoShowFailed;
  static inline Event<Placement> OnRewardedVideoRewarded;
  static inline Event<> OnRewardedVideoClosed, OnRewardedVideoClicked;
  static inline Event<ImpressionData> OnImpressionDataReady;
};

}  // namespace LevelPlay
