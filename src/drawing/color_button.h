// ColorButton: one swatch of the whiteboard's palette, with a ring that shows it is selected.
//
// Its palette index is the position of its parent among its siblings, so the palette lists at least
// as many colours as there are swatches, in the same order. The ring is on exactly while the
// board's pen has this swatch's colour. While it is on, the swatch's name label reads the colour's
// name in the current language ("Color: Blue"), so a colour is never told by its look alone.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "services/language_code.h"

class Button;
class Image;
class Text;

class ColorButton : public Component {
 public:
  // Scene values.
  Ref<Image> _image;     // the swatch
  Ref<Image> _selector;  // the ring
  Color _color;          // taken from the palette at start
  Color _selectorColor{0.1f, 0.1f, 0.1f, 1};
  Color _selectorColorBase{1, 1, 1, 0};
  Ref<Button> _button;  // the one on this object when not set
  std::string _nameCode;  // the colour's name: a text code
  Ref<Text> _nameLabel;   // shown, with the name, while this swatch is chosen

  int paletteIndex() const;
  // The swatch was pressed.
  void SetColor();
  void Deselect();
  // The label's text: the colour's name in the current language.
  std::string NameText() const;

  void Start() override;
  void LateUpdate() override;

 private:
  void ShowName(bool chosen);

  bool _named = false;  // the label holds the name in _namedIn
  LanguageCode _namedIn = LanguageCode::EN;
};
