// IOSConditional: marks an object that belongs to the other mobile platform; it switches the
// object off when it starts.
#pragma once

#include "platform/core/component.h"

class IOSConditional : public Component {
 public:
  void Start() override;
};
