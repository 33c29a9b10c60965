// Time: the two clocks of the game.
//
// Game time stops while the app is paused or in the background; real time does not. Both advance
// once per frame, at the frame's start, so every reader within a frame sees the same values.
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
  static bool paused() { return _paused; }

  // Driven by the frame loop only.
  static void Reset();
  static void BeginFrame(double realDelta);
  static void SetPaused(bool paused) { _paused = paused; }

 private:
  static inline double _time = 0, _deltaTime = 0, _realTime = 0, _realDelta = 0;
  static inline long _frameCount = 0;
  static inline bool _paused = false;
};
