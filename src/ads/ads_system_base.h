// AdsSystemBase: the rules every ad system applies, whatever its network: the one request slot,
// the per-frame request loop, the counters, the log, and the common banner, interstitial and
// rewarded flows. A network's system derives from it (and from AdsSystemEvents<itself>), supplies
// the SDK calls through the hooks below, and calls the Handle... steps from its SDK callbacks.
//
// Guarantees the hooks rely on:
// - "now" is game time (Time::time()); every recorded time is game seconds.
// - At most one load is in flight, for all formats together: a request takes the slot with its
//   format; only a load result of that same format frees it.
// - A load result must never arrive inside the Load... hook that asked for it: SDK callbacks come
//   on the main thread in a later frame, and the Handle... steps assume the slot is already taken.
// - Settings come from the AdsManager on the same object; without one nothing is in use.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_format.h"
#include "ads/ad_log_context.h"
#include "ads/ads_system_events.h"
#include "ads/i_ads_system.h"
#include "ads/metrics.h"
#include "platform/core/routine.h"
#include "platform/ui/callback_list.h"

namespace Orvalis {

class AdsManager;

class AdsSystemBase : public IAdsSystem {
 public:
  bool IsSDKInitialized() const override { return m_isSDKInitialized; }
  bool IsBannerShowing() const override { return m_isBannerShowing; }
  void ShowBanner(bool collapsible) override;
  void HideBanner() override { DestroyBanner(); }
  void DestroyBanner() override;
  bool WillInterstitialBeShown() const override;
  void ShowInterstitialAd() override;
  void ShowRewarded() override;

  // The manager's format flags; false without a manager.
  bool IsUsingAdFormat(AdFormat format) const;
  // Wind a format's request time back so the loop requests it again in the next frame.
  void ForceRequestInterstitial();
  void ForceRequestRewardedAd();

  void AddMetric(AdFormat format, Metrics::AdMetric metric);
  const Metrics& GetMetrics(AdFormat format) const { return m_metrics[static_cast<size_t>(format)]; }
  void Log(const std::string& text, AdLogContext context);

  std::optional<AdFormat> CurrentRequest() const { return m_currentRequest; }

  // Per frame: once the SDK is initialised and the slot is free, RequestDueAds().
  void Update() override;

 protected:
  explicit AdsSystemBase(AdEventRefs events) : m_events(events) {}

  // --- hooks: the network's SDK ---
  virtual void RecordBannerWish(bool collapsible) = 0;
  virtual void ClearBannerWish() = 0;
  // Load a banner through the SDK; its result comes back through HandleBannerLoaded or
  // HandleBannerFailedToLoad. The base then takes the slot and counts the request.
  virtual void LoadBannerAd() = 0;
  // After the common "banner loaded" steps: make the banner visible the network's way (AdMob
  // shows it after its checks, LevelPlay's SDK shows it itself); call MarkBannerShown() then.
  virtual void ShowLoadedBannerAd() = 0;
  // Remove the SDK's banner (if any).
  virtual void DestroyBannerAd() = 0;
  // Request interstitial / rewarded: destroy any previous object, choose the unit, load.
  virtual void LoadInterstitialAd() = 0;
  virtual void LoadRewardedAd() = 0;
  // Show the loaded ad through the SDK.
  virtual void PresentInterstitial() = 0;
  virtual void PresentRewarded() = 0;
  // Just before a full-screen show, after the checks passed (AdMob notes its own pause here).
  virtual void BeforeInterstitialShow() {}
  virtual void BeforeRewardedShow() {}
  // The per-frame loop's body, in the network's order: for each format,
  //   if (IsRequestDue(format, lastRequested, interval, loaded, showing)) Request...();
  virtual void RequestDueAds() = 0;

  // --- the common flows ---
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewarded();
  // In use, now - lastRequested > interval, the slot free, nothing loaded, nothing showing.
  bool IsRequestDue(AdFormat format, float lastRequested, float interval, bool loaded,
                    bool showing) const;

  // Initialisation helpers: recorded times at minus their intervals (full-screen gap,
  // interstitial, rewarded; a network adds its own formats), and every format unavailable.
  void ResetCommonRequestTimes();
  void RaiseAllFormatsUnavailable();

  // SDK results. `tag` is the network's event tag, logged as it stands ("[Interstitial.OnLoadedEvent]");
  // failures log tag + error. An empty tag logs nothing.
  void HandleBannerLoaded();
  void HandleBannerFailedToLoad(const std::string& error);
  void MarkBannerShown();  // m_isBannerShowing, OnBannerShown
  void HandleInterstitialLoaded(std::string_view tag);
  void HandleInterstitialFailedToLoad(std::string_view tag, const std::string& error);
  void HandleInterstitialOpened(std::string_view tag);
  void HandleInterstitialFailedToShow(std::string_view tag, const std::string& error);
  void HandleInterstitialClosed(std::string_view tag);  // no forced request: the network decides
  void HandleInterstitialClicked(std::string_view tag);
  void HandleRewardedLoaded(std::string_view tag);
  void HandleRewardedFailedToLoad(std::string_view tag, const std::string& error);
  void HandleRewardedOpened(std::string_view tag);
  void HandleRewardedFailedToShow(std::string_view tag, const std::string& error);
  void HandleRewardEarned(std::string_view tag);
  void HandleRewardedClosed(std::string_view tag);  // forces a new rewarded request
  void HandleRewardedClicked(std::string_view tag);

  void TakeSlot(AdFormat format) { m_currentRequest = format; }
  void FreeSlot(AdFormat format) {
    if (m_currentRequest == format) m_currentRequest.reset();
  }

  AdsManager* Manager() const;  // the manager on this object, or nullptr
  float Now() const;
  const AdEventRefs& events() const { return m_events; }

  // State every ad system keeps.
  bool m_isSDKInitialized = false;
  std::optional<AdFormat> m_currentRequest;
  float m_lastTimeFullScreenAdShown = 0;
  float m_lastTimeInterAdRequested = 0;
  float m_lastTimeRewardedAdRequested = 0;
  bool m_interstitialShowing = false;
  bool m_rewardedShowing = false;
  bool m_isBannerSystemRunning = false;
  bool m_isBannerLoaded = false;
  bool m_isBannerShowing = false;
  RoutineHandle m_bannerRequest;
  std::array<Metrics, kAdFormatCount> m_metrics{};
  CallbackList<>* m_mediatedNetworksUserConsent = nullptr;  // the consent hook; may be unset

 private:
  Routine BannerRetry();

  AdEventRefs m_events;
};

}  // namespace Orvalis
