// Button: a control that runs its onClick listeners when tapped.
//
// A tap is a press and a release over the button with no drag in between (a drag that begins on a
// scrolling list under the button cancels it). Nothing happens while it is not interactable.
#pragma once

#include "platform/ui/callback_list.h"
#include "platform/ui/selectable.h"

class Button : public Selectable {
 public:
  CallbackList<> onClick;

  Button() : Selectable(kDown | kUp | kClick) {}

  // What a tap does (also for the autoplay robot and tests that skip the pointer).
  void Press();

  void OnPointerClick(const PointerEvent& e) override;
};
