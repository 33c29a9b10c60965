// ColorButton: one swatch of the whiteboard's palette, with a ring that shows it is selected.
//
// Its palette index is the position of its parent among its siblings, so the palette lists at least
// as many colours as there are swatches, in the same order. The ring is on exactly while the
// board's pen has this swatch's colour.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Button;
class Image;

class ColorButton : public Component {
 public:
  // Scene values.
  Ref<Image> _image;     // the swatch
  Ref<Image> _selector;  // the ring
  Color _color;          // taken from the palette at start
  Color _selectorColor{0.1f, 0.1f, 0.1f, 1};
  Color _selectorColorBase{1, 1, 1, 0};
  Ref<Button> _button;  // the one on this object when not set

  int paletteIndex() const;
  // The swatch was pressed.
  void SetColor();
  void Deselect();

  void Start() override;
  void LateUpdate() override;
};
