/*
 * On late update, refits the label when its text has changed, starting again from the first size
 * so that a shorter text can grow back.
 */
#include "app/scenes/fit_line.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scenes {
void FitLine::LateUpdate() {
  Text* t = GetComponent<Text>();
  if (!t || t->text == _fitted) return;
  _fitted = t->text;
  if (_size == 0) _size = t->fontSize;
  t->fontSize = _size;
  const float width = t->rectTransform().size().x;
  while (t->fontSize > minSize && t->preferredWidth() > width) t->fontSize -= 1;
}
}  // namespace scenes
