/*
 * Slides the content by changing its anchoredPosition, with distances measured in the viewport's
 * own space. A drag places the content from where the press began and samples its motion; the
 * release turns those samples into a velocity. With snapping on, that velocity picks an item to
 * animate to, otherwise Update lets the content glide until it slows down or meets an end. These
 * paths finish in NotifyAtRest, which reports the centred item only if it changed.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr float kProjection = 0.12f;    // seconds of glide a release "throws" the content ahead
constexpr float kStopSpeed = 5;         // canvas units a second: slower than this is at rest
constexpr float kReleaseWindow = 0.1f;  // the release speed is the motion of the drag's last 0.1 s

// Fast at first, then slowing: half of the time (t = 0.5) already covers 1 - 0.125 = 0.875 of the
// way.
float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}
}  // namespace

RectTransform& ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return *v;
  RectTransform* own = GetComponent<RectTransform>();
  return own ? *own : gameObject().AddComponent<RectTransform>();
}

Vec2 ScrollRect::ViewPoint(Vec2 canvas) const { return View().CanvasToLocal(canvas); }

// Only active children with a RectTransform count, and ItemCenter must filter the same way. Hiding
// a child therefore lowers the index of those after it.
int ScrollRect::itemCount() const {
  const RectTransform* c = content.get();
  if (!c) return 0;
  int n = 0;
  for (size_t i = 0; i < c->gameObject().childCount(); ++i)
    if (GameObject* o = c->gameObject().child(i); o->activeSelf() && RectTransform::Of(o)) ++n;
  return n;
}

Vec2 ScrollRect::ItemCenter(int index) const {
  const RectTransform* c = content.get();
  int n = 0;
  for (size_t i = 0; c && i < c->gameObject().childCount(); ++i) {
    GameObject* o = c->gameObject().child(i);
    const RectTransform* rt = o->activeSelf() ? RectTransform::Of(o) : nullptr;
    if (!rt) continue;
    if (n++ == index) return ViewPoint(rt->canvasCenter());
  }
  return {0, 0};
}

Vec2 ScrollRect::ShiftToCenter(int index) const {
  return Axes(View().rect().center() - ItemCenter(index));
}

// The strict comparison gives a tie to the lower index.
int ScrollRect::NearestTo(Vec2 shift) const {
  const Vec2 center = View().rect().center();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < itemCount(); ++i) {
    const float d = (Axes(ItemCenter(i) + shift - center)).Length();
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

int ScrollRect::currentIndex() const { return NearestTo({0, 0}); }

void ScrollRect::ShiftRange(Vec2& lo, Vec2& hi) const {
  lo = hi = {0, 0};
  const RectTransform* c = content.get();
  if (!c) return;
  // With snapping, the ends are the shifts that centre the first and last items. With centres at
  // 50, 150 and 250 and the viewport's at 50, those are 0 and -200. Min and max are needed because
  // items may run in either direction.
  if (snapping && itemCount() > 0) {
    const Vec2 first = ShiftToCenter(0), last = ShiftToCenter(itemCount() - 1);
    lo = {std::min(first.x, last.x), std::min(first.y, last.y)};
    hi = {std::max(first.x, last.x), std::max(first.y, last.y)};
    return;
  }
  // Without snapping, the content's edges may not come inside the viewport's. For a viewport from
  // 0 to 100 and content from -50 to 250, x may shift between 100 - 250 = -150 and 0 + 50 = 50.
  const Rect v = View().rect();
  const Rect b = c->canvasRect();
  const Vec2 bMin = ViewPoint({b.x, b.y}), bMax = ViewPoint({b.x + b.w, b.y + b.h});
  // Content smaller than the viewport stays at its left (or top) edge.
  lo = {std::min(v.x + v.w - bMax.x, v.x - bMin.x), v.y + v.h - bMax.y};
  hi = {v.x - bMin.x, std::max(v.y - bMin.y, v.y + v.h - bMax.y)};
  lo = Axes(lo), hi = Axes(hi);
}

// The part of a shift that fits the range. If the content is already out of bounds, even a zero
// shift comes back as the move that brings it in.
Vec2 ScrollRect::Clamped(Vec2 shift) const {
  Vec2 lo, hi;
  ShiftRange(lo, hi);
  return {std::clamp(shift.x, lo.x, hi.x), std::clamp(shift.y, lo.y, hi.y)};
}

void ScrollRect::MoveBy(Vec2 shift) {
  if (RectTransform* c = content.get()) c->anchoredPosition += Axes(shift);
}

void ScrollRect::SnapTo(int index, bool animate) {
  RectTransform* c = content.get();
  // Leaving on an empty list also protects the clamp below, which is undefined when its upper
  // bound is -1.
  if (!c || itemCount() == 0) return;
  index = std::clamp(index, 0, itemCount() - 1);
  _velocity = {0, 0};
  const Vec2 target = c->anchoredPosition + ShiftToCenter(index);
  if (!animate || snapDuration <= 0) {
    _animating = false;
    c->anchoredPosition = target;
    // Must follow the move, since the index is worked out from where the content now is.
    NotifyAtRest();
    return;
  }
  _animating = true;
  _animFrom = c->anchoredPosition;
  _animTo = target;
  _animTime = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
  _velocity = {0, 0};
  _animating = false;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  _dragging = true;
  _animating = false;
  _velocity = {0, 0};
  // From the press, not from where the drag was recognised: the content stays under the finger.
  _dragStartPointer = ViewPoint(e.pressPosition);
  _dragStartContent = content->anchoredPosition;
  _dragStartIndex = currentIndex();
  _samples.clear();
  // Catches up at once with the movement since the press, and takes the first sample.
  OnDrag(e);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.get();
  if (!_dragging || !c) return;
  // Worked out from the start of the drag rather than from the last event, so a finger that
  // overshoots an end must come back the same distance before the content follows again.
  const Vec2 wanted = _dragStartContent + Axes(ViewPoint(e.position) - _dragStartPointer);
  c->anchoredPosition += Clamped(wanted - c->anchoredPosition);
  Sample();
}

void ScrollRect::Sample() {
  const float now = Time::unscaledTime();
  _samples.push_back({now, content->anchoredPosition});
  // Drops the oldest sample while the next one is already outside the window. With samples at 0,
  // 0.05, 0.12 and 0.2 s, only the first goes.
  while (_samples.size() > 2 && now - _samples[1].time >= kReleaseWindow)
    _samples.erase(_samples.begin());
}

// Samples keep one point from before the window, so this spans at least the window's length.
Vec2 ScrollRect::ReleaseVelocity() const {
  if (_samples.size() < 2) return {0, 0};
  const DragSample& from = _samples.front();
  const DragSample& to = _samples.back();
  const float dt = to.time - from.time;
  return dt > 0 ? (to.position - from.position) / dt : Vec2{0, 0};
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  if (!_dragging || !content) return;
  _dragging = false;
  // One more sample at release: after a pause longer than the window, the two left hold the same
  // position and the speed is zero.
  Sample();
  // Snapping needs the velocity even without inertia, to choose its target.
  _velocity = inertia || snapping ? Axes(ReleaseVelocity()) : Vec2{0, 0};
  if (snapping) SettleOnSnap();
  if (_velocity == Vec2{0, 0} && !_animating) NotifyAtRest();
}

void ScrollRect::SettleOnSnap() {
  const float speed = horizontal ? _velocity.x : _velocity.y;
  // Looks ahead by the projected glide: at 600 units a second, the item nearest after another 72
  // units.
  int target = NearestTo(_velocity * kProjection);
  if (std::fabs(speed) > flickSpeed && _dragStartIndex >= 0) {
    // A flick moves on by one from where the drag began; content moving left (or down) brings
    // the next item in.
    const int step = horizontal ? (speed < 0 ? 1 : -1) : (speed > 0 ? 1 : -1);
    target = _dragStartIndex + step;
  }
  SnapTo(target, true);
}

// Takes the starting item as known, so coming to rest on it again reports nothing.
void ScrollRect::Start() { _restIndex = currentIndex(); }

void ScrollRect::Update() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::unscaledDeltaTime();
  if (_dragging) return;
  if (_animating) {
    _animTime += dt;
    const float t = snapDuration > 0 ? Clamp01(_animTime / snapDuration) : 1;
    c->anchoredPosition = Vec2::Lerp(_animFrom, _animTo, EaseOutCubic(t));
    if (t >= 1) {
      _animating = false;
      NotifyAtRest();
    }
    return;
  }
  Glide(dt);
}

void ScrollRect::Glide(float dt) {
  if (_velocity == Vec2{0, 0}) return;
  if (!inertia) {
    _velocity = {0, 0};
    return NotifyAtRest();
  }
  const Vec2 wanted = _velocity * dt;
  const Vec2 moved = Clamped(wanted);
  MoveBy(moved);
  // The power of dt makes the slowdown independent of the frame rate: two half-second steps leave
  // the same fraction as one whole second.
  _velocity = _velocity * std::pow(decelerationRate, dt);
  // Exact comparison is right here, because clamping returns an in-range value unchanged.
  if (moved.x != wanted.x) _velocity.x = 0;  // reached an end
  if (moved.y != wanted.y) _velocity.y = 0;
  if (_velocity.Length() < kStopSpeed) {
    _velocity = {0, 0};
    NotifyAtRest();
  }
}

void ScrollRect::NotifyAtRest() {
  const int index = currentIndex();
  if (index == _restIndex) return;
  // Stored before the callbacks run, so one that calls SnapTo on this same item doesn't set them
  // off again.
  _restIndex = index;
  onIndexChanged.Invoke(index);
}
