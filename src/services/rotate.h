// Rotate: a spinner: turns its object about the depth axis at a steady speed.
#pragma once

#include "platform/core/component.h"

class Rotate : public Component {
 public:
  float _speed = 15;         // degrees a second
  float _initialSpeed = 50;  // taken by _speed when it starts

  void Start() override;
  void Update() override;
};
