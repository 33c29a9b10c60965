// MatchWidth: the camera shows exactly sceneWidth world units across, whatever the screen's shape.
#pragma once

#include "platform/core/component.h"

class Camera;

class MatchWidth : public Component {
 public:
  float sceneWidth = 13;

  // The orthographic half-height that fits `width` units across a screen of that size.
  static float HalfHeightFor(float width, float screenWidth, float screenHeight);

  void Start() override;
};
