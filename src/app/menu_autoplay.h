// MenuAutoplay: the robot's hands in the menu (--autoplay). It accepts the data-use notice when it is
// shown and presses Play, both by tapping the buttons through the event system as a finger would;
// when the menu opens again after the match it reports the coins and the score and ends the run.
#pragma once

#include "platform/core/component.h"

class MenuAutoplay : public Component {
 public:
  static constexpr const char* kPlayButton = "Play button";
  static constexpr const char* kAcceptButton = "Accept button";

  void Start() override;

 private:
  Routine Run();
  static void Report(const char* when);
  static inline int _visits = 0;  // menu openings in this run
};
