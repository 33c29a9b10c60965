// ScoreRank: scrolls a list that is taller than its window slowly down and back up again, with a
// pause at each end, for as long as the scene runs.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"

class RectTransform;

class ScoreRank : public Component {
 public:
  Ref<RectTransform> _content;
  float _pause = 2;     // seconds at each end
  float _movement = 3;  // seconds for each way
  float _endPos = 0;    // anchored y at the far end

  void Start() override;

 private:
  Sequence _loop;
};
