// PlayerInput: the local player's finger on the whiteboard, on the board's own object.
//
// A press starts a stroke with the point twice (a tap leaves a dot), a drag start starts the pen
// sound, each drag step adds the point, the release finishes the stroke; Dragging is raised after
// each of these. Everything is dropped while the input is disabled. The stroke is smoothed as it
// is drawn (the board's steady hand) unless the player switched that off.
#pragma once

#include "drawing/local_draw_input.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/world_pointer_handler.h"

class Whiteboard;

class PlayerInput : public Component, public WorldPointerHandler, public LocalDrawInput {
 public:
  static inline PlayerInput* Instance = nullptr;

  bool _enabled = false;
  Event<> Dragging;
  // Where a press lands on the board, in world units; empty: the whiteboard's drawing area.
  Rect _area;

  bool Enabled() const { return _enabled; }
  // Switching off in the middle of a stroke finishes it, so the pen sound and the locked drawing
  // tools do not outlive the turn.
  void Enabled(bool enabled);

  bool InputEnabled() const override { return _enabled; }
  bool HitWorld(Vec2 world) const override;
  void OnWorldPointerDown(const WorldPointerEvent& e) override;
  void OnWorldBeginDrag(const WorldPointerEvent& e) override;
  void OnWorldDrag(const WorldPointerEvent& e) override;
  void OnWorldPointerUp(const WorldPointerEvent& e) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  Whiteboard* Board() const;

  Ref<Whiteboard> _board;
  bool _stroking = false;
};
