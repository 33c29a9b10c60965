/*
 * Advances both clocks once per frame and keeps their previous values so that a frame's step can
 * be undone.
 */
#include "platform/core/time.h"

void Time::Reset() {
  _time = _deltaTime = _realTime = _realDelta = _timeBefore = _realTimeBefore = 0;
  _frameCount = 0;
  _paused = _held = _holdWanted = false;
}

void Time::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  _held = _holdWanted;
  ++_frameCount;
  _timeBefore = _time;
  _realTimeBefore = _realTime;
  _realDelta = realDelta;
  if (!_held) _realTime += realDelta;
  // Paused but not held, a 0.02 s frame moves real time by 0.02 and game time by 0.
  _deltaTime = paused() ? 0 : realDelta;
  _time += _deltaTime;
}

void Time::HoldWholeFrame() {
  _held = _holdWanted = true;
  _time = _timeBefore;
  _realTime = _realTimeBefore;
  _deltaTime = 0;
}
