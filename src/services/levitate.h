// Levitate: a floating bob: the rectangle's height goes to one value and then the other, for ever.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class RectTransform;

class Levitate : public Component {
 public:
  Ref<RectTransform> _rect;  // the one on this object when not set
  float _moveTime = 1;       // seconds for each way
  Vec2 _endValue{0, 0};      // the two anchored heights

  void Awake() override;
};
