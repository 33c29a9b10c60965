/*
 * Turns pointer events on the board into strokes. A press opens a stroke, drags feed it and the
 * release closes it, with _stroking remembering an open one so that Enabled(false) can close it.
 * Handlers do nothing while input is off or no board is found.
 */
#include "match/player_input.h"

#include "drawing/whiteboard.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

void PlayerInput::Enabled(bool enabled) {
  if (!enabled && _stroking) {
    // Cleared here because the release that follows arrives with input off and is dropped.
    _stroking = false;
    if (Whiteboard* board = Board()) board->FinishStroke();
  }
  _enabled = enabled;
}

bool PlayerInput::HitWorld(Vec2 world) const {
  // A zero or negative width or height counts as no area of its own.
  if (_area.w > 0 && _area.h > 0) return _area.Contains(world);
  const Whiteboard* board = Board();
  return board && board->BoardArea().Contains(world);
}

void PlayerInput::OnWorldPointerDown(const WorldPointerEvent& e) {
  Whiteboard* board = Board();
  if (!_enabled || !board) return;
  // The steady hand is on unless the stored preference is -1; a missing preference reads as 1.
  _stroking = true;
  // Read at each stroke, so switching it in the options applies to the next stroke.
  board->NewHandStroke(PlayerPrefs::GetInt(PreferenceKeys::kSteadyHand, 1) != -1);
  board->NewPoint(e.worldPosition);
  board->NewPoint(e.worldPosition);
  Dragging.Raise();
}

void PlayerInput::OnWorldBeginDrag(const WorldPointerEvent&) {
  Whiteboard* board = Board();
  if (!_enabled || !board) return;
  board->StartStroke();
}

void PlayerInput::OnWorldDrag(const WorldPointerEvent& e) {
  Whiteboard* board = Board();
  if (!_enabled || !board) return;
  board->NewPoint(e.worldPosition);
  Dragging.Raise();
}

void PlayerInput::OnWorldPointerUp(const WorldPointerEvent&) {
  Whiteboard* board = Board();
  if (!_enabled || !board) return;
  _stroking = false;
  board->FinishStroke();
  Dragging.Raise();
}

void PlayerInput::Awake() {
  if (Instance && Instance != this) {
    // The first instance stays; a later one removes its whole object.
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
  _board = GetComponent<Whiteboard>();
}

void PlayerInput::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Whiteboard* PlayerInput::Board() const {
  // The board on the same object wins; the shared one is the fallback.
  if (Whiteboard* own = _board.get()) return own;
  return Whiteboard::Instance;
}
