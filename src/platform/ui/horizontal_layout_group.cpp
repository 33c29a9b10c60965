#include "platform/ui/horizontal_layout_group.h"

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
  float w = 0;
  int n = 0;
  ForEachInRow(gameObject(), [&](const RectTransform& c) { w += c.rect().w, ++n; });
  return n > 1 ? w + spacing * static_cast<float>(n - 1) : w;
}

void HorizontalLayoutGroup::Apply() {
  RectTransform* self = RectTransform::Of(&gameObject());
  if (!self) return;
  const float row = RowWidth();
  if (fitWidthToChildren)
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                    row + padding.left + padding.right);
  const Rect r = self->rect();
  const float innerW = r.w - padding.left - padding.right;
  const float innerH = r.h - padding.top - padding.bottom;
  float x = padding.left + (innerW - row) * AlignX(childAlignment);
  ForEachInRow(gameObject(), [&](RectTransform& c) {
    const Vec2 size = c.size();
    c.anchorMin = c.anchorMax = {0, 1};
    c.sizeDelta = size;
    const float fromTop = padding.top + (innerH - size.y) * AlignFromTop(childAlignment);
    c.anchoredPosition = {x + size.x * c.pivot.x, -(fromTop + size.y * (1 - c.pivot.y))};
    x += size.x + spacing;
  });
}

void HorizontalLayoutGroup::OnEnable() { Apply(); }
void HorizontalLayoutGroup::LateUpdate() { Apply(); }
