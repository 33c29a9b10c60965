#include "platform/ui/text.h"

#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_draw_context.h"

namespace {
// Text is rasterised per pixel size; a scale animation would make a new texture every frame.
// Steps of about 5 % keep the cache small and the letters sharp.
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

const TextLayout& Text::LayoutFor(float width) {
  Key key{text, fontSize, wrap ? width : 0, lineSpacing, bold, wrap, richText, &TheFont()};
  if (_hasLayout && key == _key) return _layout;
  TextLayout::Settings s;
  s.size = fontSize;
  s.bold = bold;
  s.wrap = wrap;
  s.maxWidth = width;
  s.lineSpacing = lineSpacing;
  _layout =
      TextLayout::Build(richText ? RichText::Parse(text) : RichText::Plain(text), s, TheFont());
  _key = std::move(key);
  _hasLayout = true;
  return _layout;
}

const TextLayout& Text::layout() { return LayoutFor(rectTransform().rect().w); }
float Text::preferredWidth() { return LayoutFor(1e9f).width; }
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
  const TextLayout& l = LayoutFor(r.w);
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
  const TextLayout& l = LayoutFor(r.w);
  const float pixelScale = QuantisedScale(ctx.pixelsPerUnit());
  static thread_local DrawList scratch;
  scratch.Clear();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Vec2 origin = LineOrigin(i, r);
    for (const TextPiece& p : l.lines[i].pieces) {
      const Color c = p.color ? p.color->WithAlpha(p.color->a * color.a) : color;
      TheFont().DrawLine(scratch, p.text, {origin.x + p.x, origin.y}, fontSize, c, bold || p.bold,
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
  const TextLayout& l = LayoutFor(r.w);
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
