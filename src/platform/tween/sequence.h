// Sequence: a handle to a timeline of tweens and callbacks, itself a tween (loops, delay,
// callbacks, Kill, Complete).
//
//   Sequence s = Tweens::NewSequence(gameObject);
//   s.AppendInterval(0.1f)
//       .Append(Tweens::LocalMove(slot, {0, -500, 0}, 0.25f).SetEase(Ease::OutBack))
//       .AppendCallback([this] { ShowSticker(); })
//       .AppendInterval(2)
//       .Append(Tweens::LocalMove(slot, {0, 0, 0}, 0.25f).SetEase(Ease::InBack))
//       .Join(Tweens::Scale(badge, 0.0f, 0.25f).OnStart([badge] { badge->SetActive(true); }));
//
// Build it in the frame it is made: it first plays in the next tween step, and from then on
// takes nothing more. Give each tween its options before adding it (its place depends on its
// delay and loops). A nested tween is driven by the sequence only: its delay counts as part of its
// place on the timeline, endless loops become one, and Pause/Play/Complete on its own handle do
// nothing (Kill makes the sequence skip it). Adding an unfit tween (already nested, playing or
// killed) is refused with a warning.
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/tween.h"

class SequenceNode;

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceNode> node);

  Sequence& Append(const Tween& tween);  // at the end
  Sequence& Join(const Tween& tween);    // at the start of the last tween added
  Sequence& Insert(float time, const Tween& tween);
  Sequence& Prepend(const Tween& tween);  // at the start, moving everything later
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  SequenceNode* sequence() const;
};
