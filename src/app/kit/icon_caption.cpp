#include "app/kit/icon_caption.h"

#include <algorithm>

#include "app/kit/label_style.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scenes {

void IconCaption::LateUpdate() {
  Text* t = caption.get();
  RectTransform* i = icon.get();
  RectTransform* parent = t ? t->rectTransform().parentRect() : nullptr;
  if (!t || !i || !parent || t->text == _laidOut) return;
  _laidOut = t->text;
  const LabelStyle* style = t->GetComponent<LabelStyle>();
  const float floor = style ? style->floor() : t->fontSize;
  const float room = parent->size().x - i->sizeDelta.x - gap - 2 * margin;
  t->fontSize = _size ? _size : (_size = t->fontSize);
  while (t->fontSize > floor && t->preferredWidth() > room) t->fontSize = std::max(floor, t->fontSize - 2);
  const float width = std::min(t->preferredWidth(), room);
  const float left = (parent->size().x - (i->sizeDelta.x + gap + width)) / 2;
  i->anchoredPosition.x = left;
  t->rectTransform().anchoredPosition.x = left + i->sizeDelta.x + gap;
  t->rectTransform().sizeDelta.x = width + 4;
}

}  // namespace scenes
