// PointerHandler: what an interface component implements to receive pointer events.
//
// The EventSystem finds the topmost raycast target under the pointer and hands each event to the
// nearest component on it or above it that handles that kind of event (its `events` mask):
//   Down   on press
//   Up     on release, to whoever took the press, wherever the pointer is then
//   Click  on release over the same handler that took the press, if no drag began
//   Drag   once the press has moved beyond the drag threshold: BeginDrag, Drag..., EndDrag; and
//          PotentialDrag at the press (a moving list stops under the finger)
// When a drag begins on a handler other than the one that took the press (a button inside a
// scrolling list), the press is given up: the press handler gets Up and no Click follows.
// Positions are canvas units (1080 x 1920, origin lower left, y up).
#pragma once

#include "platform/core/math.h"

class GameObject;

struct PointerEvent {
  int pointerId = -1;         // -1: the mouse; 0, 1, ...: fingers
  Vec2 position;              // now
  Vec2 pressPosition;         // where the press began
  Vec2 delta;                 // since the previous event of this pointer
  GameObject* hit = nullptr;  // the raycast target under the pointer now (may be null)
};

class PointerHandler {
 public:
  enum Events : unsigned { kDown = 1, kUp = 2, kClick = 4, kDrag = 8 };

  explicit PointerHandler(unsigned events) : _events(events) {}
  virtual ~PointerHandler() = default;
  unsigned handledEvents() const { return _events; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 private:
  unsigned _events;
};
