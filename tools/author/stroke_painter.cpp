/*
 * Draws soft-edged, round-ended lines and solid rectangles on a surface, both kept inside the
 * current clip. Segment computes each pixel's coverage and Blend mixes the colour into what is
 * already there, so later calls paint over earlier ones. Blend addresses bytes directly and needs
 * four-byte pixels stored as R, G, B, A.
 */
#include "stroke_painter.h"

#include <algorithm>
#include <cmath>

void StrokePainter::Segment(float ax, float ay, float bx, float by, float radius, SDL_Color color) {
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  const int x0 = std::max(_clip.x, static_cast<int>(std::floor(std::min(ax, bx) - radius - 1)));
  // The bounds are inclusive, hence the -1: a clip at x 10 with width 5 ends at pixel 14.
  const int x1 =
      std::min(_clip.x + _clip.w - 1, static_cast<int>(std::ceil(std::max(ax, bx) + radius + 1)));
  const int y0 = std::max(_clip.y, static_cast<int>(std::floor(std::min(ay, by) - radius - 1)));
  const int y1 =
      std::min(_clip.y + _clip.h - 1, static_cast<int>(std::ceil(std::max(ay, by) + radius + 1)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - ax, py = y + 0.5f - ay;
      const float u = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
      const float ex = px - u * dx, ey = py - u * dy;
      // One pixel of ramp across the edge.
      const float coverage = std::clamp(radius + 0.5f - std::sqrt(ex * ex + ey * ey), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, color, coverage);
    }
  }
}

void StrokePainter::FillRect(const SDL_Rect& rect, SDL_Color color) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&rect, &_clip, &r)) return;
  // Replaces the pixels, alpha included, without blending.
  SDL_FillRect(_surface, &r, SDL_MapRGBA(_surface->format, color.r, color.g, color.b, color.a));
}

void StrokePainter::Blend(int x, int y, SDL_Color color, float coverage) {
  auto* p = static_cast<uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
  const float a = coverage * color.a / 255.0f;
  const uint8_t src[3] = {color.r, color.g, color.b};
  // Half coverage of an opaque 20 over 255 gives 137.5, rounded to 138.
  for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(p[c] + (src[c] - p[c]) * a));
  p[3] = 255;
}
