// Text: a label, with rich text, wrapping, alignment and emoji beside the letters.
//
// richText false shows the text exactly as written, tags and all: use it for anything a player
// typed. Colours from <color> tags replace the label's colour but keep its alpha, so fading a label
// fades every part of it. With autoHeight the rectangle's height follows the wrapped text (set in
// LateUpdate, and by Refresh()); the width stays as laid out.
//
// A label stays inside its rectangle (fitToBox): it first shrinks, from fontSize down to
// minFontSize in whole units, then wraps at spaces onto the lines its height holds, and only
// then cuts its end with an ellipsis, which it logs once per text (the layout needs room). A
// wrapping label (wrap) keeps to its size and wraps first, shrinking only when the lines do not
// fit its height. fit() tells what it did. An autoHeight label has the height it needs.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

class Font;

// How a label fitted its rectangle.
struct TextFit {
  float size = 0;  // the font size it is drawn at
  size_t lines = 0;
  bool ellipsised = false;  // its end was cut
  bool inside = true;       // every line within the rectangle's width and height
};

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  std::string text;
  float fontSize = 48;
  float minFontSize = 0;  // the smallest size it may shrink to; 0: it keeps fontSize
  bool fitToBox = true;   // off: lines run past the rectangle (a masked field that scrolls)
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
  // What fitting the current rectangle did.
  const TextFit& fit();
  float preferredWidth();   // the widest line at fontSize, unwrapped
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
    std::string text;  // what can be shown of it (see ShownBytes in text.cpp)
    bool clipped = false;
    float size = 0, minSize = 0, width = 0, height = 0, lineSpacing = 0;
    bool bold = false, wrap = false, rich = false, fitToBox = false, autoHeight = false;
    const Font* font = nullptr;
    bool operator==(const Key&) const = default;
  };
  const TextLayout& LayoutFor(Rect rect);
  TextLayout Build(std::string_view source, float size, bool wrap, float width) const;
  void FitInto(float width, float height);

  Key _key;
  bool _hasLayout = false;
  TextLayout _layout;
  TextFit _fit;
  std::string _source;  // the text laid out: the shown part, with "…" when clipped
  std::string _logged;  // the last text whose ellipsis was logged
};
