#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_context.h"

namespace {
// Text is rasterised per pixel size; a scale animation would make a new texture every frame.
// Steps of about 5 % keep the cache small and the letters sharp.
// More than any screen can show at the smallest text.
constexpr size_t kUnboundedBytes = 64 * 1024;

// The bytes of a text that a fitting label of this box could ever show (no glyph is narrower than
// a fifth of an em), with room for tags and long characters. What lies beyond is cut before the
// text is laid out, so a megabyte of text costs no more than a screenful.
size_t ShownBytes(float width, float height, float smallest) {
  if (height > 1e8f || smallest <= 0) return kUnboundedBytes;
  const double perLine = width / (0.2 * smallest) + 1;
  const double lines = height / smallest + 1;
  return std::min(kUnboundedBytes, static_cast<size_t>(perLine * lines) * 8 + 256);
}

// `text` cut to at most `bytes`, never inside a character.
std::string_view Prefix(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

std::string Excerpt(std::string_view text) {
  const std::string_view head = Prefix(text, 80);
  return std::string(head) + (head.size() < text.size() ? "…" : "");
}

float QuantisedScale(float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) return 1;
  constexpr float kStep = 0.04879f;  // ln 1.05
  return std::exp(std::round(std::log(pixelsPerUnit) / kStep) * kStep);
}
}  // namespace

Font& Text::TheFont() const { return font ? *font : Font::Default(); }

void Text::SetAlignment(Align horizontal, VerticalAlign vertical) {
  alignment = horizontal;
  verticalAlignment = vertical;
}

TextLayout Text::Build(std::string_view source, float size, bool wrapped, float width) const {
  TextLayout::Settings s;
  s.size = size;
  s.bold = bold;
  s.wrap = wrapped;
  s.maxWidth = width;
  s.lineSpacing = lineSpacing;
  s.breakWords = !fitToBox;
  return TextLayout::Build(richText ? RichText::Parse(source) : RichText::Plain(source), s, TheFont());
}

void Text::FitInto(float width, float height) {
  constexpr float kSlack = 0.5f;  // rounding in the font's measures
  auto inside = [&](const TextLayout& l) {
    return l.width <= width + kSlack && l.height() <= height + kSlack;
  };
  // Whole-unit steps from the label's size down to its floor; the font measures whole pixels.
  const float floorSize = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
  std::vector<float> sizes{fontSize};
  for (float s = std::ceil(fontSize) - 1; s > floorSize; s -= 1) sizes.push_back(s);
  if (sizes.back() != floorSize) sizes.push_back(floorSize);

  // The largest size at which the text fits, laid out one way; a smaller size never fits worse.
  auto largest = [&](bool wrapped) {
    TextLayout l = Build(_source, sizes.front(), wrapped, width);
    if (inside(l)) return std::optional<TextLayout>(std::move(l));
    if (sizes.size() == 1) return std::optional<TextLayout>();
    TextLayout best = Build(_source, sizes.back(), wrapped, width);
    if (!inside(best)) return std::optional<TextLayout>();
    size_t lo = 0, hi = sizes.size() - 1;  // lo does not fit, hi does
    while (hi - lo > 1) {
      const size_t mid = (lo + hi) / 2;
      TextLayout m = Build(_source, sizes[mid], wrapped, width);
      if (inside(m)) {
        hi = mid;
        best = std::move(m);
      } else {
        lo = mid;
      }
    }
    return std::optional<TextLayout>(std::move(best));
  };

  std::optional<TextLayout> fitted;
  if (!wrap) fitted = largest(false);  // a one-line label shrinks before it wraps
  if (!fitted) fitted = largest(true);
  if (fitted) {
    _layout = std::move(*fitted);
    _fit = {_layout.size, _layout.lines.size(), false, true};
    return;
  }
  // At the floor: as many lines as the height holds, the end cut with an ellipsis.
  Font& f = TheFont();
  const float one = f.Ascent(floorSize, bold) + f.Descent(floorSize, bold);
  const float step = f.LineHeight(floorSize, bold) * lineSpacing;
  size_t maxLines = 1;
  if (height > 1e8f)
    maxLines = SIZE_MAX;
  else if (height > one && step > 0)
    maxLines = 1 + static_cast<size_t>((height + kSlack - one) / step);
  _layout = Build(_source, floorSize, maxLines > 1, width);
  const bool cut = _layout.Truncate(maxLines, width, f);
  _fit = {floorSize, _layout.lines.size(), cut, inside(_layout)};
  if (cut && _logged != _source) {
    _logged = _source;
    Log::Warning("Text '" + gameObject().name() + "' needs room: \"" + Excerpt(text) + "\" is cut to fit " +
                 std::to_string(static_cast<int>(width)) + " x " +
                 std::to_string(static_cast<int>(height > 1e8f ? 0 : height)));
  }
}

const TextLayout& Text::LayoutFor(Rect r) {
  const bool fitting = fitToBox;
  const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
  const std::string_view shown =
      Prefix(text, fitting ? ShownBytes(r.w, autoHeight ? 1e9f : r.h, smallest) : kUnboundedBytes);
  Key key{std::string(shown),
          shown.size() < text.size(),
          fontSize,
          fitting ? minFontSize : 0,
          (wrap || fitting) ? r.w : 0,
          fitting && !autoHeight ? r.h : 0,
          lineSpacing,
          bold,
          wrap,
          richText,
          fitting,
          autoHeight,
          &TheFont()};
  if (_hasLayout && key == _key) return _layout;
  _source = key.clipped ? key.text + "…" : key.text;
  if (fitting) {
    FitInto(r.w, autoHeight ? 1e9f : r.h);
  } else {
    _layout = Build(_source, fontSize, wrap, r.w);
    _fit = {fontSize, _layout.lines.size(), false,
            _layout.width <= r.w + 0.5f && (autoHeight || _layout.height() <= r.h + 0.5f)};
  }
  if (key.clipped) _fit.ellipsised = true;
  _layout.ToVisualOrder(TheFont());
  _key = std::move(key);
  _hasLayout = true;
  return _layout;
}

const TextLayout& Text::layout() { return LayoutFor(rectTransform().rect()); }
const TextFit& Text::fit() {
  LayoutFor(rectTransform().rect());
  return _fit;
}
float Text::preferredWidth() { return Build(Prefix(text, kUnboundedBytes), fontSize, false, 1e9f).width; }
float Text::preferredHeight() { return layout().height(); }

void Text::Refresh() {
  if (!autoHeight) return;
  RectTransform& rt = rectTransform();
  const float h = preferredHeight();
  if (std::fabs(rt.rect().h - h) > 0.01f)
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
}

void Text::LateUpdate() { Refresh(); }

Vec2 Text::LineOrigin(size_t index, Rect r) {
  const TextLayout& l = LayoutFor(r);
  const float blockHeight = l.height();
  float top = r.y + r.h;  // VerticalAlign::Top
  if (verticalAlignment == VerticalAlign::Middle) top = r.y + (r.h + blockHeight) / 2;
  if (verticalAlignment == VerticalAlign::Bottom) top = r.y + blockHeight;
  const float lineWidth = index < l.lines.size() ? l.lines[index].width : 0;
  float x = r.x;
  if (alignment == Align::Center) x = r.x + (r.w - lineWidth) / 2;
  if (alignment == Align::Right) x = r.x + r.w - lineWidth;
  return {x, top - l.firstBaseline() - l.lineHeight * static_cast<float>(index)};
}

void Text::Draw(UiDrawContext& ctx) {
  const Rect r = ctx.rect();
  const TextLayout& l = LayoutFor(r);
  const float pixelScale = QuantisedScale(ctx.pixelsPerUnit());
  static thread_local DrawList scratch;
  scratch.Clear();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Vec2 origin = LineOrigin(i, r);
    for (const TextPiece& p : l.lines[i].pieces) {
      const Color c = p.color ? p.color->WithAlpha(p.color->a * color.a) : color;
      TheFont().DrawLine(scratch, p.text, {origin.x + p.x, origin.y}, l.size, c, bold || p.bold,
                         pixelScale);
    }
  }
  ctx.Append(scratch);
}

std::string Text::LinkAt(Vec2 canvasPoint) {
  if (!richText) return {};
  RectTransform& rt = rectTransform();
  const Vec2 p = rt.CanvasToLocal(canvasPoint);
  const Rect r = rt.rect();
  const TextLayout& l = LayoutFor(r);
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Vec2 origin = LineOrigin(i, r);
    // Each line owns the band from half a gap above its letters to half a gap below them.
    const float top = origin.y + l.ascent + (l.lineHeight - l.ascent - l.descent) / 2;
    const float bottom = top - l.lineHeight;
    if (p.y > top || p.y < bottom) continue;
    for (const TextPiece& piece : l.lines[i].pieces) {
      if (piece.link < 0 || piece.link >= static_cast<int>(l.links.size())) continue;
      if (p.x >= origin.x + piece.x && p.x <= origin.x + piece.x + piece.width)
        return l.links[static_cast<size_t>(piece.link)];
    }
  }
  return {};
}
