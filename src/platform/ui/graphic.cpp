/*
 * Gives a graphic its RectTransform on waking, adding one if the object has none, and remembers
 * it.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

RectTransform& Graphic::rectTransform() {
  if (!_rect) {
    RectTransform* rt = GetComponent<RectTransform>();
    _rect = rt ? rt : &gameObject().AddComponent<RectTransform>();
  }
  return *_rect;
}

void Graphic::Awake() { rectTransform(); }
