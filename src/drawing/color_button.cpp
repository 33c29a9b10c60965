#include "drawing/color_button.h"

#include "drawing/whiteboard.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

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
  Image* ring = _selector.get();
  if (!board || !ring) return;
  ring->color =
      board->currentStrokeColorIndex() == paletteIndex() ? _selectorColor : _selectorColorBase;
}

void ColorButton::Deselect() {
  if (Image* ring = _selector.get()) ring->color = _selectorColorBase;
}
