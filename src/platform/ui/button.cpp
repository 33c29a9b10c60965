/*
 * Sends pointer clicks through Press, which ignores them while not interactable.
 */
#include "platform/ui/button.h"

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }
