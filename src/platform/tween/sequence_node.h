// SequenceNode: a timeline of nested tweens and callbacks, each placed at a time.
//
// Its timeline is fixed when it first plays; later additions are refused. Moving forward it
// visits what it passes in time order (ties in the order they were added), so within one frame a
// tween that ends at t completes before a callback or tween placed at t starts, and that before
// one placed later. A restart loop rewinds the nested tweens to their start values and replays
// them with their callbacks; the way back of a yoyo loop only applies values.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

class SequenceNode : public TweenNode {
 public:
  explicit SequenceNode(GameObject* target);
  ~SequenceNode() override;

  // Each returns false (and changes nothing) when the sequence has begun or the tween can't be
  // nested: already nested, killed, already playing, or an ancestor of this sequence.
  bool Append(const std::shared_ptr<TweenNode>& tween);
  bool Join(const std::shared_ptr<TweenNode>& tween);  // at the start of the last tween added
  bool Insert(double time, const std::shared_ptr<TweenNode>& tween);
  bool Prepend(const std::shared_ptr<TweenNode>& tween);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double time, std::function<void()> callback);

  void ResetPass() override;

 protected:
  void Capture() override;
  void Play(double fromElapsed, double toElapsed, bool forward) override;
  void OnKilled() override;

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenNode> tween;  // or else a callback
    std::function<void()> callback;
    bool done = false;  // reached its end in this pass
  };

  bool CanTake(const std::shared_ptr<TweenNode>& tween) const;
  bool Editable() const;
  void Place(double start, const std::shared_ptr<TweenNode>& tween);
  void Shift(double seconds);
  double Inner(double elapsed) const;  // time on the timeline, after loops and yoyo
  bool PassForward(int64_t loop) const;
  void BeginPass();
  void PlayPass(int64_t loop, double fromInner, double toInner);
  void SweepTo(double time);
  void JumpTo(double time);  // applies values only
  void JumpItem(Item& item, double time);

  std::vector<Item> _items;
  std::vector<double> _marks;  // every start and end on the timeline, sorted
  double _lastTweenStart = 0;
};
