// AutoplayAdWatcher: the robot's eyes and thumb for ads under --autoplay, for the whole run. It
// closes an interstitial or app-open ad once it has looked at it for a moment, watches a rewarded
// ad until its countdown has run out and only then closes it, always by tapping the ad's close
// button as a finger would. Each ad shown goes into the report as one line:
//
//   Ad: Interstitial on ADMOB, reward: none
//   Ad: Rewarded on ADMOB, reward: earned
//   Ad: Banner on ADMOB
//
// A full-screen ad pauses the app, so the watcher runs on a real-time tween (which moves while
// paused) rather than in Update. In headless runs real time is the fixed frame step: the same
// seed closes the same ads at the same frames.
#pragma once

#include <ostream>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"

class AutoplayAdWatcher : public Component {
 public:
  static constexpr float kLookSeconds = 1.5f;  // before closing an ad that pays nothing
  static constexpr const char* kCloseButton = "Ad Close";
  static inline std::ostream* sink = nullptr;  // nullptr: standard output

  // Made once a run on an object kept across scene loads.
  static void Ensure();

  int adsSeen() const { return _adsSeen; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Watch();
  void Report(const std::string& format, const char* reward);
  static std::string NetworkName();

  bool _onScreen = false;
  bool _tapped = false;
  bool _rewardKind = false;
  std::string _format;
  float _shownAt = 0, _tappedAt = 0;
  int _adsSeen = 0;
  Subscription _bannerShown;
};
