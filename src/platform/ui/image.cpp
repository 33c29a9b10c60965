/*
 * Turns an image's settings into a box or a triangle mesh for the renderer. Draw() first fits the
 * rectangle to the sprite's proportions, then offers it to DrawAsBox(), which takes plain rounded
 * or bordered boxes that stand upright. Everything else becomes triangles in _mesh, rebuilt on
 * each such call: Outline() gives the shape and FilledPart() cuts it down for a partial fill. Both
 * ways clamp radius and border to half the short side, so a change to one clamp belongs in the
 * other too.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/rounded_box.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_draw_context.h"

namespace {
// Degrees counterclockwise from the right, the start angle FilledPart() gives to Pie().
float OriginAngle(Image::FillOrigin origin) {
  switch (origin) {
    case Image::FillOrigin::Right:
      return 0;
    case Image::FillOrigin::Top:
      return 90;
    case Image::FillOrigin::Left:
      return 180;
    case Image::FillOrigin::Bottom:
      return 270;
  }
  return 90;
}
}  // namespace

void Image::SetRadial(FillOrigin origin, bool clockwise) {
  fillMethod = FillMethod::Radial360;
  fillOrigin = origin;
  fillClockwise = clockwise;
}

// Far above any real size: the clamp happens at drawing, so the ends stay round when the element
// is resized. An oblong rectangle gives a capsule.
void Image::SetCircle() { cornerRadius = 1e6f; }

Rect Image::DrawRect(Rect r) const {
  if (!preserveAspect || !sprite) return r;
  const Rect px = sprite->rect();
  if (px.w <= 0 || px.h <= 0 || r.w <= 0 || r.h <= 0) return r;
  const float aspect = px.w / px.h;
  // Too wide for the sprite, so the height is kept; otherwise the width is. A 200 x 100 sprite in
  // a 300 x 300 rectangle gets 300 x 150, moved up by 75.
  if (r.w / r.h > aspect) {
    const float w = r.h * aspect;
    return {r.x + (r.w - w) / 2, r.y, w, r.h};
  }
  const float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

std::vector<Vec2> Image::Outline(Rect r, float pixelsPerUnit) const {
  const float radius = std::min(cornerRadius, std::min(r.w, r.h) / 2);
  return ShapeMesh::RoundedRect(r, radius, ShapeMesh::SegmentsFor(radius, pixelsPerUnit));
}

std::vector<Vec2> Image::FilledPart(const std::vector<Vec2>& outline, Rect r, Vec2& center) const {
  const float f = Clamp01(fillAmount);
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // An origin other than Right counts as Left. The clip keeps points whose product with the
      // normal is at most the limit, so the right-hand case negates both: with x 0, width 200 and
      // a fill of 0.25 it keeps x from 150 up, and center.x is 175.
      const bool fromRight = fillOrigin == FillOrigin::Right;
      auto part = fromRight ? ShapeMesh::ClipHalfPlane(outline, {-1, 0}, -(r.x + r.w * (1 - f)))
                            : ShapeMesh::ClipHalfPlane(outline, {1, 0}, r.x + r.w * f);
      center = fromRight ? Vec2{r.x + r.w * (1 - f / 2), r.y + r.h / 2}
                         : Vec2{r.x + r.w * f / 2, r.y + r.h / 2};
      return part;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fillOrigin == FillOrigin::Top;
      auto part = fromTop ? ShapeMesh::ClipHalfPlane(outline, {0, -1}, -(r.y + r.h * (1 - f)))
                          : ShapeMesh::ClipHalfPlane(outline, {0, 1}, r.y + r.h * f);
      center = fromTop ? Vec2{r.x + r.w / 2, r.y + r.h * (1 - f / 2)}
                       : Vec2{r.x + r.w / 2, r.y + r.h * f / 2};
      return part;
    }
    case FillMethod::Radial360:
      center = r.center();
      // A negative sweep runs clockwise: a quarter fill from Top goes from 90 to 0 degrees, the
      // upper right quarter.
      return ShapeMesh::Pie(outline, center, OriginAngle(fillOrigin),
                            (fillClockwise ? -360.0f : 360.0f) * f);
  }
  return outline;
}

// A whole rounded or bordered box in plain colour, upright on the canvas and scaled alike on both
// axes, goes to the renderer in slices (see RoundedBox); false for anything else.
bool Image::DrawAsBox(UiDrawContext& ctx, Rect r) const {
  const Affine2& m = ctx.toCanvas();
  if (sprite || fillAmount < 1 || (cornerRadius <= 0 && borderWidth <= 0)) return false;
  if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || m.a <= 0 ||
      std::fabs(m.a - m.d) > 1e-4f * m.a)
    return false;
  // Nothing would show, but the answer is still true: false would send Draw() on to build a mesh.
  if (ctx.tint().a <= 0) return true;
  CanvasPixels px;
  if (const Renderer* renderer = Renderer::Active()) {
    const Rect c = renderer->canvasPixelRect();
    px = {c.w / DrawList::kCanvasWidth, c.x, c.y};
  }
  const Vec2 lo = m.Apply({r.x, r.y}), hi = m.Apply({r.x + r.w, r.y + r.h});
  const float ppu = px.scale * m.a;  // output pixels per own unit
  RoundedBox box;
  box.x0 = px.originX + lo.x * px.scale;
  box.x1 = px.originX + hi.x * px.scale;
  // Output y runs down while canvas y runs up, so the top edge comes from hi.y. On a canvas 1920
  // high, with scale 0.5 and no offset, y from 1800 to 1900 becomes 10 to 60.
  box.y0 = px.originY + (DrawList::kCanvasHeight - hi.y) * px.scale;
  box.y1 = px.originY + (DrawList::kCanvasHeight - lo.y) * px.scale;
  box.radius = std::min(cornerRadius, std::min(r.w, r.h) / 2) * ppu;
  box.border = std::min(borderWidth, std::min(r.w, r.h) / 2) * ppu;
  box.fill = color * ctx.tint();
  // The border fades with the image.
  box.borderColor = borderColor.WithAlpha(borderColor.a * color.a) * ctx.tint();
  RoundedBoxes::Append(ctx.list(), box, px);
  return true;
}

void Image::Draw(UiDrawContext& ctx) {
  const Rect r = DrawRect(ctx.rect());
  if (r.w <= 0 || r.h <= 0 || fillAmount <= 0) return;
  if (DrawAsBox(ctx, r)) return;
  // The floor keeps the division below from blowing up at a scale near zero. The feather is one
  // output pixel in own units: 0.5 at 2 pixels per unit.
  const float ppu = std::max(ctx.pixelsPerUnit(), 1e-3f);
  const float feather = 1.0f / ppu;
  _mesh.Clear();
  const Texture* texture = sprite ? sprite->texture().get() : nullptr;
  if (texture) _mesh.SetUvMapping(r, sprite->uvMin(), sprite->uvMax());
  const std::vector<Vec2> outline = Outline(r, ppu);
  if (fillAmount < 1) {
    Vec2 center;
    const std::vector<Vec2> part = FilledPart(outline, r, center);
    _mesh.Fill(part, center, color, feather);
  } else if (borderWidth > 0) {
    const float bw = std::min(borderWidth, std::min(r.w, r.h) / 2);
    const Rect in{r.x + bw, r.y + bw, r.w - 2 * bw, r.h - 2 * bw};
    const float radius = std::min(cornerRadius, std::min(r.w, r.h) / 2);
    // Counted from the outer radius, as in Outline(), so both outlines are asked for the same
    // number of steps per corner.
    const int segments = ShapeMesh::SegmentsFor(radius, ppu);
    const auto inner = ShapeMesh::RoundedRect(in, std::max(radius - bw, 0.0f), segments);
    // The border fades with the image.
    const Color border = borderColor.WithAlpha(borderColor.a * color.a);
    _mesh.FillWithBorder(outline, inner, r.center(), color, border, feather);
  } else {
    _mesh.Fill(outline, r.center(), color, feather);
  }
  ctx.AddTriangles(texture, _mesh.vertices.data(), static_cast<int>(_mesh.vertices.size()),
                   _mesh.indices.data(), static_cast<int>(_mesh.indices.size()));
}
