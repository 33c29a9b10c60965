#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tween_node.h"

void TweenManager::Add(std::shared_ptr<TweenNode> node) {
  node->SetBornFrame(Time::frameCount());
  _tweens.push_back(std::move(node));
}

// Indexed, not iterated: callbacks may add tweens (they wait for the next frame anyway).
void TweenManager::Step() {
  const bool paused = Time::paused();
  const size_t count = _tweens.size();
  bool finished = false;
  for (size_t i = 0; i < count; ++i) {
    TweenNode* node = _tweens[i].get();
    if (!node->killed() && !node->nested()) Advance(*node, paused);
    finished |= node->killed() || node->nested();
  }
  if (finished) {
    std::erase_if(_tweens, [](const auto& n) { return n->killed() || n->nested(); });
  }
}

void TweenManager::Advance(TweenNode& node, bool paused) const {
  if (node.paused || node.bornFrame() == Time::frameCount()) return;
  // A held world keeps even its real-time tweens still (one whose target is gone dies when the
  // world next runs, as it would have); what runs while paused lives through the frame, whichever
  // clock its tweens count.
  if (Time::held()) {
    if (const GameObject* t = node.target(); t && t->RunsWhilePaused())
      node.Advance(Time::unscaledDeltaTime());
    return;
  }
  if (paused && !node.realTime) return;
  if (!node.TargetAlive()) return node.Die();
  node.Advance(node.realTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

int TweenManager::KillTweensOf(const GameObject* target, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < _tweens.size(); ++i) {  // completing may add tweens
    TweenNode& node = *_tweens[i];
    if (node.killed() || node.nested() || node.target() != target || !target) continue;
    node.Kill(complete);
    ++killed;
  }
  return killed;
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(
      _tweens.begin(), _tweens.end(), [](const auto& n) { return !n->killed() && !n->nested(); }));
}
