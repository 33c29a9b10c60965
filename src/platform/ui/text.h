// Text: a label, with rich text, wrapping, alignment and emoji beside the letters.
//
// richText false shows the text exactly as written, tags and all: use it for anything a player
// typed. Colours from <color> tags replace the label's colour but keep its alpha, so fading a label
// fades every part of it. With autoHeight the rectangle's height follows the wrapped text (set in
// LateUpdate, and by Refresh()); the width stays as laid out.
#pragma once

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

class Font;

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  std::string text;
  float fontSize = 48;
  bool bold = false;
  Align alignment = Align::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  bool wrap = true;
  bool autoHeight = false;
  float lineSpacing = 1;  // times the font's own line height
  bool richText = true;
  Font* font = nullptr;  // the game's font when not set

  Text() { color = Color(0, 0, 0, 1); }

  void SetText(std::string value) { text = std::move(value); }
  void SetAlignment(Align horizontal, VerticalAlign vertical);

  // The link target under a canvas point, or empty.
  std::string LinkAt(Vec2 canvasPoint);
  // The lines as they are laid out in the current rectangle.
  const TextLayout& layout();
  float preferredWidth();   // the widest line
  float preferredHeight();  // all lines at the current width
  // Applies autoHeight now (the frame does it in LateUpdate).
  void Refresh();

  void Draw(UiDrawContext& context) override;
  void LateUpdate() override;

  // Where line `index` has its baseline and left end, in the element's own space.
  Vec2 LineOrigin(size_t index, Rect rect);

 private:
  Font& TheFont() const;
  struct Key {
    std::string text;
    float size = 0, width = 0, lineSpacing = 0;
    bool bold = false, wrap = false, rich = false;
    const Font* font = nullptr;
    bool operator==(const Key&) const = default;
  };
  const TextLayout& LayoutFor(float width);

  Key _key;
  bool _hasLayout = false;
  TextLayout _layout;
};
