#include "platform/core/time.h"

void Time::Reset() {
  _time = _deltaTime = _realTime = _realDelta = 0;
  _frameCount = 0;
  _paused = false;
}

void Time::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++_frameCount;
  _realDelta = realDelta;
  _realTime += realDelta;
  _deltaTime = _paused ? 0 : realDelta;
  _time += _deltaTime;
}
