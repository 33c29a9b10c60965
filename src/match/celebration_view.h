// CelebrationView: what the match director asks of the winner's celebration (presentation layer).
// The director activates its object before Init and deactivates it 5 s later.
#pragma once

#include "platform/core/component.h"

class User;

class CelebrationView : public Component {
 public:
  virtual void Init(const User& winner, bool phoneUser) = 0;
};
