// PopUpNameInput: asks for the player's name. `_text` is the label of the name field: it holds the
// typed name exactly as typed and shows it as plain text, so tags in a name stay visible letters.
// Show focuses the field, so the player can type at once.
#pragma once

#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class Text;

class PopUpNameInput : public PopUpAbstract {
 public:
  Ref<Text> _text;

  void Show() override;
  // Hands the name to the menu and closes.
  void Confirm();
};
