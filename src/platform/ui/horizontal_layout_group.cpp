#include "platform/ui/horizontal_layout_group.h"

#include <optional>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {
// Calls fn(RectTransform&) for each child in the row: active, with a RectTransform. (No list is
// built: the layout runs every frame.)
template <class F>
void ForEachInRow(const GameObject& o, F&& fn) {
  for (size_t i = 0; i < o.childCount(); ++i)
    if (GameObject* c = o.child(i); c->activeSelf())
      if (RectTransform* rt = RectTransform::Of(c)) fn(*rt);
}

float AlignX(HorizontalLayoutGroup::Alignment a) {
  return static_cast<float>(static_cast<int>(a) % 3) / 2;
}
float AlignFromTop(HorizontalLayoutGroup::Alignment a) {
  return static_cast<float>(static_cast<int>(a) / 3) / 2;
}
}  // namespace

float HorizontalLayoutGroup::RowWidth() const {
  const RectTransform* self = RectTransform::Of(&gameObject());
  return self ? RowWidthIn(self->rect()) : RowWidthIn(std::nullopt);
}

// The children's rectangles come from the group's own: this is each child's parent rectangle,
// computed once instead of up the whole chain for every child.
float HorizontalLayoutGroup::RowWidthIn(std::optional<Rect> selfRect) const {
  float w = 0;
  int n = 0;
  ForEachInRow(gameObject(), [&](const RectTransform& c) {
    w += (selfRect ? c.RectIn(*selfRect) : c.rect()).w, ++n;
  });
  return n > 1 ? w + spacing * static_cast<float>(n - 1) : w;
}

void HorizontalLayoutGroup::Apply() {
  RectTransform* self = RectTransform::Of(&gameObject());
  if (!self) return;
  const float row = RowWidthIn(self->rect());
  if (fitWidthToChildren)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                    row + padding.left + padding.right);
  const Rect r = self->rect();
  const float innerW = r.w - padding.left - padding.right;
  const float innerH = r.h - padding.top - padding.bottom;
  float x = padding.left + (innerW - row) * AlignX(childAlignment);
  ForEachInRow(gameObject(), [&](RectTransform& c) {
    const Rect own = c.RectIn(r);
    const Vec2 size{own.w, own.h};
    c.anchorMin = c.anchorMax = {0, 1};
    c.sizeDelta = size;
    const float fromTop = padding.top + (innerH - size.y) * AlignFromTop(childAlignment);
    c.anchoredPosition = {x + size.x * c.pivot.x, -(fromTop + size.y * (1 - c.pivot.y))};
    x += size.x + spacing;
  });
}

void HorizontalLayoutGroup::OnEnable() { Apply(); }
void HorizontalLayoutGroup::LateUpdate() { Apply(); }
