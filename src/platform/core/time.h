// Time: the two clocks of the game.
//
// Game time stops while the app is paused or in the background; real time does not. Both advance
// once per frame, at the frame's start, so every reader within a frame sees the same values.
//
// Held (a paused match): both clocks stand still, so every wait, timed tween and reading of either
// clock in the world goes on afterwards exactly where it stopped, as if the held frames had never
// been. Only unscaledDeltaTime still gives the frame's length, for what runs while paused (a
// pop-up's animation). A hold asked for takes effect at the next frame's start, or at once for the
// whole frame when nothing of the world has run in it yet (HoldWholeFrame).
#pragma once

class Time {
 public:
  static float time() { return static_cast<float>(_time); }                 // game seconds
  static double timeAsDouble() { return _time; }
  static float deltaTime() { return static_cast<float>(_deltaTime); }       // game, this frame
  static float unscaledTime() { return static_cast<float>(_realTime); }      // real seconds
  static double realtimeSinceStartup() { return _realTime; }
  static float unscaledDeltaTime() { return static_cast<float>(_realDelta); }  // real, this frame
  static long frameCount() { return _frameCount; }
  static bool paused() { return _paused || _held; }  // game time stands still this frame
  static bool held() { return _held; }

  // Driven by the frame loop only.
  static void Reset();
  static void BeginFrame(double realDelta);
  static void SetPaused(bool paused) { _paused = paused; }
  static void SetHeld(bool held) { _holdWanted = held; }
  // Takes back this frame's step of both clocks: the frame is held from its start.
  static void HoldWholeFrame();

 private:
  static inline double _time = 0, _deltaTime = 0, _realTime = 0, _realDelta = 0;
  static inline double _timeBefore = 0, _realTimeBefore = 0;  // at this frame's start
  static inline long _frameCount = 0;
  static inline bool _paused = false, _held = false, _holdWanted = false;
};
