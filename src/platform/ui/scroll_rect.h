// ScrollRect: content that slides inside a viewport under the finger (the emoji keyboard, the
// language carousel).
//
// Dragging moves the content; on release it glides on (inertia) and stops at the content's ends.
// With snapping it instead settles with one item (a child of the content) centred in the
// viewport: the nearest to where the glide would end, or the next one after a quick flick.
// onIndexChanged runs when the list comes to rest on another item than before (after a drag or a
// SnapTo). Motion follows real time.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/pointer_handler.h"

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // own rectangle when not set
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after a second of gliding
  bool snapping = false;
  float snapDuration = 0.25f;
  float flickSpeed = 800;  // canvas units a second: a faster release moves on by one item
  CallbackList<int> onIndexChanged;

  ScrollRect() : PointerHandler(kDrag) {}

  int itemCount() const;
  // The item whose centre is nearest the viewport's centre (-1 with no items).
  int currentIndex() const;
  // Centres item `index` (clamped): gliding there over snapDuration, or at once.
  void SnapTo(int index, bool animate = true);
  bool moving() const { return _dragging || _animating || _velocity != Vec2{0, 0}; }
  Vec2 velocity() const { return _velocity; }

  void OnPotentialDrag(const PointerEvent& e) override;
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void Start() override;
  void Update() override;

 private:
  RectTransform& View() const;
  Vec2 ViewPoint(Vec2 canvas) const;
  Vec2 ItemCenter(int index) const;  // in the viewport's space
  // The content offset that centres an item.
  Vec2 ShiftToCenter(int index) const;
  // How far the content may still move: the shift range that keeps it in bounds.
  void ShiftRange(Vec2& lo, Vec2& hi) const;
  Vec2 Clamped(Vec2 shift) const;
  Vec2 Axes(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
  void MoveBy(Vec2 shift);
  int NearestTo(Vec2 shift) const;  // the item centred after moving the content by `shift`
  void SettleOnSnap();
  void Glide(float dt);
  void NotifyAtRest();
  void Sample();
  Vec2 ReleaseVelocity() const;

  struct DragSample {
    float time;
    Vec2 position;
  };
  bool _dragging = false;
  Vec2 _dragStartPointer, _dragStartContent;
  int _dragStartIndex = -1;
  std::vector<DragSample> _samples;  // the content's recent positions while dragged
  Vec2 _velocity{0, 0};
  bool _animating = false;
  Vec2 _animFrom, _animTo;
  float _animTime = 0;
  int _restIndex = -1;
};
