// AdsPauseNotice: the ads facade's pause notice, raised without arguments when a rewarded ad is
// about to cover the match and again when its reward is earned. Every bot listens while enabled.
//
// Nothing raises it until the ads facade exists; the facade is meant to raise this event from
// ShowRewarded and SetReward (or to own it as AdsCentral::OnApplicationPause, with the bots
// subscribing there instead).
#pragma once

#include "platform/core/event.h"

class AdsPauseNotice {
 public:
  static inline Event<> OnApplicationPause;
};
