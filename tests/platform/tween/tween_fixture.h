// A fresh App with one target object and a float to animate, stepped on a fixed 0.05 s frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.05;

  App app;
  GameObject* go = GameObject::Create("target");
  float value = 0;
  std::vector<float> writes;  // every value the setter received
  std::vector<std::string> log;

  Tween Float(float end, float duration, GameObject* target = nullptr) {
    return Tweens::To(
        target ? target : go, [this] { return value; },
        [this](float v) {
          value = v;
          writes.push_back(v);
        },
        end, duration);
  }
  Tween Linear(float end, float duration) { return Float(end, duration).SetEase(Ease::Linear); }

  // A callback that logs `what@frame`.
  auto Note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
  void Frames(int n) { app.Run(n, kStep); }
};
