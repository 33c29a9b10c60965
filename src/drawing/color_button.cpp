#include "drawing/color_button.h"

#include "drawing/whiteboard.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"

int ColorButton::paletteIndex() const {
  const GameObject* parent = gameObject().parent();
  return parent ? parent->siblingIndex() : 0;
}

// At start rather than on creation, so the board's palette is there whatever the building order.
void ColorButton::Start() {
  if (Whiteboard* board = Whiteboard::Instance) _color = board->GetStrokeColor(paletteIndex());
  if (Image* image = _image.get()) image->color = _color;
  if (!_button) _button = GetComponent<Button>();
  if (Button* button = _button.get()) button->onClick.AddListener([this] { SetColor(); });
}

void ColorButton::SetColor() {
  if (Image* ring = _selector.get()) ring->color = _selectorColor;
  if (Whiteboard* board = Whiteboard::Instance) board->SetColorStroke(_color, paletteIndex(), this);
}

// The ring shows the pen's colour, however it changed: a press, the reset to the first colour at
// a new turn, or a bot's stroke colours.
void ColorButton::LateUpdate() {
  const Whiteboard* board = Whiteboard::Instance;
  if (!board) return;
  const bool chosen = board->currentStrokeColorIndex() == paletteIndex();
  if (Image* ring = _selector.get()) ring->color = chosen ? _selectorColor : _selectorColorBase;
  ShowName(chosen);
}

// Looked up again when the language changes.
void ColorButton::ShowName(bool chosen) {
  Text* label = _nameLabel.get();
  if (!label) return;
  if (label->gameObject().activeSelf() != chosen) label->gameObject().SetActive(chosen);
  const LocalizationManager* texts = LocalizationManager::Instance;
  if (!chosen || !texts) return;
  if (_named && _namedIn == texts->GetActualLanguage()) return;
  label->SetText(NameText());
  _named = true;
  _namedIn = texts->GetActualLanguage();
}

std::string ColorButton::NameText() const {
  const LocalizationManager* texts = LocalizationManager::Instance;
  if (!texts || _nameCode.empty()) return {};
  std::string line = texts->GetLocalizedValue("colourChosen");
  const std::string name = texts->GetLocalizedValue(_nameCode);
  if (const size_t at = line.find("{0}"); at != std::string::npos)
    line.replace(at, 3, name);
  else
    line = name;
  return line;
}

void ColorButton::Deselect() {
  if (Image* ring = _selector.get()) ring->color = _selectorColorBase;
}
