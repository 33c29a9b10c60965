// MediatedNetworksUserConsent: passes the player's answer on data use to the networks the first
// ads SDK mediates. No game code calls it: the scene wires it to the manager's consent hook (run
// before the SDK starts) and to the data-use notice's accept button, each with the answer.
#pragma once

#include "platform/core/component.h"

class MediatedNetworksUserConsent : public Component {
 public:
  void CanCollectUserData(bool canCollectUserData);
};
