/*
 * Remembers which pointer holds a control down and works out its state from that whenever asked,
 * along with the control's groups and the pointer's position. LateUpdate eases the scale towards
 * what the state calls for.
 */
#include "platform/ui/selectable.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr float kScaleTime = 0.06f;  // seconds for the pressed look to settle most of the way
}

RectTransform& Selectable::rectTransform() const {
  RectTransform* rt = GetComponent<RectTransform>();
  return rt ? *rt : gameObject().AddComponent<RectTransform>();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The list of groups is gathered again only when the object trees change shape; whether they
  // allow interaction is asked on every call.
  if (_groupsVersion != GameObject::shapeVersion()) {
    CanvasGroup::CollectAbove(&gameObject(), _groups);
    _groupsVersion = GameObject::shapeVersion();
  }
  return CanvasGroup::InteractableAt(_groups);
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (!pressed()) return State::Normal;
  const EventSystem* events = EventSystem::current();
  if (events && !rectTransform().ContainsCanvasPoint(events->PointerPosition(_pointer)))
    return State::Normal;  // slid off: letting go here will not click
  return State::Pressed;
}

Color Selectable::StateTint() const {
  switch (state()) {
    case State::Pressed:
      return pressedTint;
    case State::Disabled:
      return disabledTint;
    case State::Normal:
      break;
  }
  return Color::white();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
  if (IsInteractable()) _pointer = e.pointerId;
}

void Selectable::OnPointerUp(const PointerEvent& e) {
  // A later press replaces the holder, so the earlier pointer's release is ignored.
  if (e.pointerId == _pointer) _pointer = kNone;
}

void Selectable::LateUpdate() {
  RectTransform& rt = rectTransform();
  const float target = state() == State::Pressed ? pressedScale : 1.0f;
  // Closes the same share of the gap in equal time at any frame rate: about 63% in 0.06 s.
  const float k = 1 - std::exp(-Time::unscaledDeltaTime() / kScaleTime);
  rt.feedbackScale += (target - rt.feedbackScale) * k;
  // The easing alone only creeps closer, so the last thousandth is jumped.
  if (std::fabs(rt.feedbackScale - target) < 1e-3f) rt.feedbackScale = target;
}

void Selectable::OnDisable() {
  _pointer = kNone;
  rectTransform().feedbackScale = 1;
}
