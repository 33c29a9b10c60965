// SimulatedAdNetwork: the desktop stand-in for an ad network, behind both ads SDKs
// (mobile_ads_sdk.h, level_play_sdk.h). No network traffic ever.
//
// What it does:
// - Starts after `init` seconds; answers each load after `latency` seconds, filled with the
//   chance `fill`, or failed with a network error with the chance `failure`. The outcome is drawn
//   from the shared Random when the load is made (failure first, then fill: two draws a load), so
//   a seed replays the same ads. Answers and posted actions run in the network's Update, never in
//   the frame they were made; they wait while the app is paused.
// - Draws its banner as a strip across the bottom (or top) of the screen, on a canvas above the
//   game (order 900); bannerHeightFraction() is its drawn height over the screen height.
// - Shows a full-screen ad as an overlay (order 1000) with an "Advertisement" card, a countdown in
//   digits and a large close button. Showing one pauses the app, as an ad activity does on a
//   phone, and closing it resumes the app. The countdown runs in real time. A rewarded kind earns
//   its reward only when the countdown has run out; closing earlier earns nothing.
//
// One per app, on a root object that survives scene loads. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/sdk/simulated_ad_settings.h"

class Text;

enum class SimulatedAdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
// The kinds that pay a reward once watched to the end.
inline bool PaysReward(SimulatedAdKind kind) {
  return kind == SimulatedAdKind::Rewarded || kind == SimulatedAdKind::RewardedInterstitial;
}

class SimulatedAdNetwork : public Component {
 public:
  struct LoadAnswer {
    bool filled = false;
    std::string error;  // empty when filled
  };
  // What a full-screen ad reports, each once, in this order: opened and impression when it shows,
  // earned (rewarded kinds, countdown over), clicked (any number of times), closed.
  struct ShowCallbacks {
    std::function<void()> opened, impression, earned, clicked, closed;
  };

  static constexpr int kBannerCanvasOrder = 900;
  static constexpr int kOverlayCanvasOrder = 1000;

  // The network of the current app, made with the default settings when there is none.
  static SimulatedAdNetwork& Instance();
  // Makes the network (or changes the settings of the one there is).
  static SimulatedAdNetwork& Install(const SimulatedAdSettings& settings);
  static SimulatedAdNetwork* Find();  // nullptr when none

  const SimulatedAdSettings& settings() const { return _settings; }
  void SetSettings(const SimulatedAdSettings& settings) { _settings = settings; }

  // SDK start-up: `done` runs once the start-up delay has passed (at once, next frame, after).
  void StartUp(std::function<void()> done);
  bool startedUp() const { return _startedUp; }
  // One load; `answer` runs after the latency with the outcome drawn now.
  void Load(SimulatedAdKind kind, std::function<void(const LoadAnswer&)> answer);
  // The SDK's main-thread executor: runs `action` in the network's next Update.
  void Post(std::function<void()> action);
  // Revenue of one impression of `kind`, in millionths of a dollar (drawn from Random).
  long long DrawRevenueMicros(SimulatedAdKind kind);
  int pendingLoads() const { return static_cast<int>(_due.size()); }
  // Differs for every network made in this process (a new app's network may reuse an address).
  long serial() const { return _serial; }

  // Banner strip: `heightDp` x `widthDp` density-independent points (widthDp <= 0: full width).
  void ShowBanner(float widthDp, float heightDp, bool top, std::string caption,
                  std::function<void()> clicked);
  void HideBanner();
  bool bannerVisible() const;
  float bannerHeightFraction() const;  // 0 when hidden

  // Full-screen ads. False (and nothing shown) when one is already on screen.
  bool ShowFullScreen(SimulatedAdKind kind, ShowCallbacks callbacks);
  bool fullScreenShowing() const { return _showing; }
  SimulatedAdKind showingKind() const { return _showingKind; }
  float secondsLeft() const { return _secondsLeft; }
  bool rewardEarned() const { return _earned; }
  void CloseFullScreen();  // the close button
  void TapAd();            // a tap on the ad itself

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Due {
    double at;
    long frame;  // never delivered in the frame it was made
    std::function<void()> action;
  };

  void BuildBanner(GameObject* root);
  void BuildOverlay(GameObject* root);
  void RefreshOverlay();
  void CountdownOver();
  static float DpToCanvas(float dp);

  SimulatedAdSettings _settings;
  bool _startedUp = false, _startingUp = false;
  std::vector<std::function<void()>> _startWaiters;
  std::vector<Due> _due;
  std::vector<std::function<void()>> _posted;

  Ref<GameObject> _banner;
  Ref<Text> _bannerCaption;
  std::function<void()> _bannerClicked;

  Ref<GameObject> _overlay;
  Ref<Text> _kindText, _countdownText, _noteText, _closeText;
  bool _showing = false, _earned = false, _countdownDone = false, _pausedApp = false;
  SimulatedAdKind _showingKind = SimulatedAdKind::Interstitial;
  float _secondsLeft = 0;
  ShowCallbacks _callbacks;

  long _serial = 0;
  static inline SimulatedAdNetwork* _instance = nullptr;
  static inline long _made = 0;
};
