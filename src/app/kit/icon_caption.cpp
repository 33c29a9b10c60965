#include "app/kit/icon_caption.h"

#include <algorithm>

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
  // The caption fits itself into all the room there is, then the pair closes up about the middle.
  const float room = parent->size().x - i->sizeDelta.x - gap - 2 * margin;
  t->rectTransform().sizeDelta.x = room;
  const float width = std::min(t->layout().width, room);
  const float left = (parent->size().x - (i->sizeDelta.x + gap + width)) / 2;
  i->anchoredPosition.x = left;
  t->rectTransform().anchoredPosition.x = left + i->sizeDelta.x + gap;
  t->rectTransform().sizeDelta.x = width + 4;
}

}  // namespace scenes
