// DDOL: keeps its object (the root it belongs to, with everything below it) for the whole run.
#pragma once

#include "platform/core/component.h"

class DDOL : public Component {
 public:
  void Start() override;
};
