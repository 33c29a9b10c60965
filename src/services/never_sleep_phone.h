// NeverSleepPhone: the screen stays on while the game runs (a drawing or a guess takes a while
// without a touch).
#pragma once

#include "platform/core/component.h"

class NeverSleepPhone : public Component {
 public:
  void Start() override;
};
