// TargetFramerate: the app aims at the refresh rate of the screen's current resolution.
#pragma once

#include "platform/core/component.h"

class TargetFramerate : public Component {
 public:
  void Awake() override;
};
