// TweenManager: advances the top-level tweens of one App in its tween step (after routines,
// before LateUpdate). Made and installed by Tweens on first use; it lives as long as that App.
//
// Guarantees:
// - A tween made during frame N first advances in the tween step of frame N+1, by that frame's
//   delta; its elapsed time is then always "clock now - clock when it was made", the same rule
//   as a routine's WaitForSeconds. So a 0.25 s tween made in frame N completes in the tween step
//   of the first frame whose clock has reached its making time + 0.25 s (frame N+15 at 60 Hz).
// - Tweens advance in the order they were made; callbacks run inside the step.
// - Game-time tweens stand still while the app is paused; real-time tweens keep moving.
// - A tween whose target is destroyed dies silently in the next step, without callbacks.
// - A step with nothing to start or finish does not allocate.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class GameObject;
class TweenNode;

class TweenManager {
 public:
  void Add(std::shared_ptr<TweenNode> node);
  void Step();
  // Kills the top-level tweens and sequences bound to `target` (not tweens nested in
  // sequences: those belong to their sequence). Returns how many.
  int KillTweensOf(const GameObject* target, bool complete);
  size_t ActiveCount() const;

 private:
  void Advance(TweenNode& node, bool paused) const;

  std::vector<std::shared_ptr<TweenNode>> _tweens;
};
