// MenuAutoplay: the robot's hands in the menu (--autoplay). It accepts the data-use notice and puts
// off the rate prompt when they are shown, and presses Play, all by tapping the buttons through the
// event system as a finger would; when the menu opens again after the match it reports the coins
// and the score, visits the store to buy what the coins afford (saying what and for how much),
// and ends the run. A Play that starts no match ends the run as a failure, never a
// wait.
#pragma once

#include "platform/core/component.h"

class MenuAutoplay : public Component {
 public:
  static constexpr const char* kPlayButton = "Play button";
  static constexpr const char* kAcceptButton = "Accept button";
  static constexpr const char* kNotNowButton = "Not now button";  // the rate prompt's
  static constexpr const char* kGuideSkipButton = "Guide skip button";  // the first-match guide's
  static constexpr float kPlayTimeout = 10;  // seconds for Play to leave the menu

  void Start() override;
  // A new run counts its menu openings from none.
  static void NewRun() { _visits = 0; }

 private:
  Routine Run();
  Routine Shop();
  static void Report(const char* when);
  static inline int _visits = 0;  // menu openings in this run
};
