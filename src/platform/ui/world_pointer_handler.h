// WorldPointerHandler: a world-space object that takes the pointer (the whiteboard).
//
// A press that no interface element catches and that lands in a camera's viewport is turned into a
// world position through that camera; the first enabled handler whose HitWorld() accepts it takes
// the press, and then every event of that pointer until release, with the world position under the
// pointer each time (also when it has slid off the handler's area: `onTarget` tells).
// Handlers register themselves for their whole lifetime; only those on an active, enabled component
// receive events. The implementing class must also be a Component.
#pragma once

#include <vector>

#include "platform/core/math.h"

class Camera;

struct WorldPointerEvent {
  int pointerId = -1;
  Vec2 canvasPosition;
  Vec3 worldPosition;  // z = 0, the plane of the board
  Vec3 delta;          // world units since the previous event of this pointer
  bool onTarget = true;
  const Camera* camera = nullptr;
};

class WorldPointerHandler {
 public:
  WorldPointerHandler();
  virtual ~WorldPointerHandler();
  WorldPointerHandler(const WorldPointerHandler&) = delete;
  WorldPointerHandler& operator=(const WorldPointerHandler&) = delete;

  // Whether a world point is on this handler (the board's area).
  virtual bool HitWorld(Vec2 world) const = 0;
  virtual void OnWorldPointerDown(const WorldPointerEvent&) {}
  virtual void OnWorldBeginDrag(const WorldPointerEvent&) {}
  virtual void OnWorldDrag(const WorldPointerEvent&) {}
  virtual void OnWorldEndDrag(const WorldPointerEvent&) {}
  virtual void OnWorldPointerUp(const WorldPointerEvent&) {}

  // Every live handler, oldest first.
  static const std::vector<WorldPointerHandler*>& All() { return _all; }

 private:
  static inline std::vector<WorldPointerHandler*> _all;
};
