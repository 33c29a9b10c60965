/*
 * Passes the building calls of a sequence handle on to its SequenceNode and returns the handle, so
 * that calls chain. An empty handle ignores them. The node's true or false answer is dropped here,
 * so a refused addition leaves the chain running without it.
 */
#include "platform/tween/sequence.h"

#include <utility>

#include "platform/tween/sequence_node.h"

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : Tween(std::move(node)) {}

// The unchecked cast relies on the node being a SequenceNode or null, which both constructors
// ensure; a plain Tween's node must not be assigned into this handle.
SequenceNode* Sequence::sequence() const { return static_cast<SequenceNode*>(node()); }

Sequence& Sequence::Append(const Tween& tween) {
  if (sequence()) sequence()->Append(tween.shared());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (sequence()) sequence()->Join(tween.shared());
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (sequence()) sequence()->Insert(time, tween.shared());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (sequence()) sequence()->Prepend(tween.shared());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (sequence()) sequence()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (sequence()) sequence()->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (sequence()) sequence()->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (sequence()) sequence()->InsertCallback(time, std::move(callback));
  return *this;
}
