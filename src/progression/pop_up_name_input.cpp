/*
 * Show focuses the input field found above the label in the hierarchy; Confirm passes on the
 * label's text.
 */
#include "progression/pop_up_name_input.h"

#include "platform/core/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "progression/menu_manager.h"

void PopUpNameInput::Show() {
  PopUpAbstract::Show();
  if (Text* label = _text.get()) {
    label->richText = false;
    if (auto* field = label->gameObject().GetComponentInParent<InputField>())
      field->ActivateInputField();
  }
}

void PopUpNameInput::Confirm() {
  if (Text* label = _text.get())
    if (MenuManager* menu = MenuManager::instance.get()) menu->SelectName(label->text);
  // Closes even when the label or the menu is missing, in which case no name is passed on.
  Hide();
}
