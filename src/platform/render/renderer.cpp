// SDL_Renderer backend: window or software renderer over a memory surface.
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace {

constexpr float kW = DrawList::kCanvasWidth, kH = DrawList::kCanvasHeight;

SDL_Color ToSdl(const Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

void SetDrawColor(SDL_Renderer* r, const Color& c) {
  SDL_SetRenderDrawColor(r, c.R8(), c.G8(), c.B8(), c.A8());
}

// Linear filtering for every texture created from here on (emoji and text are scaled).
void UseLinearFiltering() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

struct Letterbox {
  float scale, x, y;
};

Letterbox LetterboxFor(int width, int height) {
  const float s = Renderer::CanvasScaleFor(width, height);
  return {s, (static_cast<float>(width) - kW * s) / 2, (static_cast<float>(height) - kH * s) / 2};
}

// ---- The software rasteriser ----
// Two things about SDL 2.26's software renderer shape this path:
// - Its triangle filler overflows its fixed-point maths (and reads outside the texture) once
//   texture size x triangle area passes about 2^29: a board-sized layer drawn 1:1 crashes it.
// - Blending is slow (about 22 ms for a full 1080 x 1920 fill, even when opaque), and so is a
//   blended, scaled copy; an opaque fill or an unscaled copy costs well under a millisecond.
// So axis-aligned quads (text, emoji, layers, panels, most sprites) become fills and copies,
// opaque ones without blending and 1:1 ones snapped to whole pixels; other big textured triangles
// are split until they are safe.

constexpr double kSafeTriangle = 1 << 26;  // texture side x pixel area, a margin below the fault

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Triangles (a, b, c) and (a, c, d) of an axis-aligned rectangle with an axis-aligned uv mapping
// and one colour: the DrawList's own quad layout.
bool IsRectangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_Vertex& d,
                 bool textured) {
  const auto eq = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
  // a-b horizontal, or (the sides of a band around a shape) vertical.
  const bool across = eq(a.position.y, b.position.y);
  const auto x = [](const SDL_FPoint& p) { return p.x; };
  const auto y = [](const SDL_FPoint& p) { return p.y; };
  const auto same = [&](const SDL_FPoint& p, const SDL_FPoint& q, bool alongY) {
    return alongY ? eq(y(p), y(q)) : eq(x(p), x(q));
  };
  const bool sides = same(a.position, b.position, across) &&
                     same(b.position, c.position, !across) &&
                     same(c.position, d.position, across) && same(d.position, a.position, !across);
  const bool uvs =
      !textured ||
      (same(a.tex_coord, b.tex_coord, across) && same(b.tex_coord, c.tex_coord, !across) &&
       same(c.tex_coord, d.tex_coord, across) && same(d.tex_coord, a.tex_coord, !across));
  return sides && uvs && SameColor(a.color, b.color) && SameColor(a.color, c.color) &&
         SameColor(a.color, d.color);
}

// Each edge is rounded to a whole pixel on its own, as plain triangles' vertices are (Snapped),
// so rectangles tile with each other and with the triangles beside them without a seam (the
// segments of a straight stroke).
// The picture being drawn into, when the software renderer draws straight onto a surface we can
// reach (not a render target), and the clip in force.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Rect clip{};
};

void BlendRow(Uint32* __restrict p, int n, Uint32 keep, Uint32 addRB, Uint32 addAG) {
  for (int i = 0; i < n; ++i) {
    const Uint32 d = p[i];
    Uint32 rb = (d & 0x00FF00FFu) * keep + addRB;
    Uint32 ag = ((d >> 8) & 0x00FF00FFu) * keep + addAG;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    p[i] = rb | ag;
  }
}

// SDL's blended fill works a pixel at a time through its generic format code (about 20 ms for
// the whole 1080 x 1920 screen, as in a fade); this loop over bytes vectorises. Same blend:
// colour channels c * a + d * (1 - a), alpha a + d * (1 - a).
bool BlendDirect(SDL_Renderer* r, const Canvas& canvas, SDL_Rect rect, const SDL_Color& c) {
  SDL_Surface* s = canvas.surface;
  if (!s || s->format->BytesPerPixel != 4) return false;
  const SDL_Rect bounds{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&rect, &canvas.clip, &rect) || !SDL_IntersectRect(&rect, &bounds, &rect))
    return true;
  SDL_RenderFlush(r);  // what was asked before lands first
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  // Two channels at a time in 16-bit lanes: x / 255 as (x + 128 + (x + 128) / 256) / 256.
  const Uint32 src = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
  const Uint32 a = c.a, keep = 255 - a;
  const Uint32 addRB = (src & 0x00FF00FFu) * a + 0x00800080u;
  const Uint32 addAG = ((src >> 8) & 0x00FF00FFu) * a + 0x00800080u;
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    BlendRow(reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) +
                                       static_cast<size_t>(y) * static_cast<size_t>(s->pitch)) +
                 rect.x,
             rect.w, keep, addRB, addAG);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return true;
}

// Each edge is rounded to a whole pixel on its own, as plain triangles' vertices are (Snapped),
// so rectangles tile with each other and with the triangles beside them without a seam (the
// segments of a straight stroke).
void FillRectangle(SDL_Renderer* r, const SDL_Vertex& a, const SDL_Vertex& c,
                   const Canvas& canvas) {
  const auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
  const int x0 = edge(std::min(a.position.x, c.position.x));
  const int x1 = edge(std::max(a.position.x, c.position.x));
  const int y0 = edge(std::min(a.position.y, c.position.y));
  const int y1 = edge(std::max(a.position.y, c.position.y));
  const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  if (a.color.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  const bool opaque = a.color.a == 255;
  constexpr int kDirectArea = 4096;  // below this SDL's own fill is as quick
  if (!opaque && rect.w * rect.h >= kDirectArea && BlendDirect(r, canvas, rect, a.color)) return;
  if (opaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, a.color.r, a.color.g, a.color.b, a.color.a);
  SDL_RenderFillRect(r, &rect);
  if (opaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// The part of the texture a quad with opposite corners a and c shows, and how it is flipped.
struct Source {
  SDL_Rect rect;
  int flip = SDL_FLIP_NONE;
};

Source SourceOf(const Texture& texture, const SDL_Vertex& a, const SDL_Vertex& c) {
  // Which uv lands on the left and on the top decides the flips.
  const bool aLeft = a.position.x <= c.position.x, aTop = a.position.y <= c.position.y;
  const float uLeft = aLeft ? a.tex_coord.x : c.tex_coord.x,
              uRight = aLeft ? c.tex_coord.x : a.tex_coord.x;
  const float vTop = aTop ? a.tex_coord.y : c.tex_coord.y,
              vBottom = aTop ? c.tex_coord.y : a.tex_coord.y;
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  const float u0 = std::min(uLeft, uRight), u1 = std::max(uLeft, uRight);
  const float v0 = std::min(vTop, vBottom), v1 = std::max(vTop, vBottom);
  Source s;
  s.rect = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
            std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
            std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
  if (uLeft > uRight) s.flip |= SDL_FLIP_HORIZONTAL;
  if (vTop > vBottom) s.flip |= SDL_FLIP_VERTICAL;
  return s;
}

// `tinted`: the texture with the quad's colour already applied, or nullptr.
void CopyRectangle(SDL_Renderer* r, SDL_Texture* tex, SDL_Texture* tinted, const Texture& texture,
                   const SDL_Vertex& a, const SDL_Vertex& c) {
  const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
  const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  if (x1 - x0 <= 0 || y1 - y0 <= 0 || a.color.a == 0) return;
  const Source source = SourceOf(texture, a, c);
  const SDL_Rect& src = source.rect;
  const int flip = source.flip;
  // Opaque textures are made without blending; fading one needs it for the time of the copy.
  const bool fading = texture.opaque && a.color.a != 255;
  if (tinted) {
    tex = tinted;
  } else {
    SDL_SetTextureColorMod(tex, a.color.r, a.color.g, a.color.b);
    SDL_SetTextureAlphaMod(tex, a.color.a);
  }
  if (fading) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  const bool oneToOne = std::fabs(dst.w - static_cast<float>(src.w)) < 1 &&
                        std::fabs(dst.h - static_cast<float>(src.h)) < 1;
  if (oneToOne && flip == SDL_FLIP_NONE) {
    // Whole pixels: an unscaled copy, crisp and many times faster than a scaled one.
    const SDL_Rect snapped{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                           src.w, src.h};
    SDL_RenderCopy(r, tex, &src, &snapped);
  } else if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(r, tex, &src, &dst);
  } else {
    SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (!tinted) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  if (fading) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
}

// A quad showing a scaled part of a texture, from a copy made once at that size and colour (SDL
// stretches into a scratch surface and blends that on every scaled copy): false when there is
// no such copy to be had (a flip, a render target, a quad already 1:1).
using ScaledCopy =
    std::function<SDL_Texture*(const SDL_Color&, const SDL_Rect&, int, int, SDL_Rect& clear)>;

// Copies `copy` to `to` around its transparent middle `clear` (copy pixels): blending a clear
// pixel leaves the output as it was, so skipping them draws the same picture (a frame around a
// board, a ring) at the cost of its visible part.
void CopyAround(SDL_Renderer* r, SDL_Texture* copy, const SDL_Rect& to, const SDL_Rect& clear) {
  if (clear.w < 64 || clear.h < 64) {
    SDL_RenderCopy(r, copy, nullptr, &to);
    return;
  }
  const SDL_Rect parts[] = {
      {0, 0, to.w, clear.y},                                               // above
      {0, clear.y + clear.h, to.w, to.h - clear.y - clear.h},              // below
      {0, clear.y, clear.x, clear.h},                                      // left
      {clear.x + clear.w, clear.y, to.w - clear.x - clear.w, clear.h},  // right
  };
  for (const SDL_Rect& part : parts) {
    if (part.w <= 0 || part.h <= 0) continue;
    const SDL_Rect at{to.x + part.x, to.y + part.y, part.w, part.h};
    SDL_RenderCopy(r, copy, &part, &at);
  }
}
bool CopyPrescaled(SDL_Renderer* r, const Texture& texture, const SDL_Vertex& a,
                   const SDL_Vertex& c, const ScaledCopy& scaled) {
  if (texture.isTarget() || !texture.linearFilter || a.color.a == 0) return false;
  const Source source = SourceOf(texture, a, c);
  if (source.flip != SDL_FLIP_NONE) return false;
  // Placed as SDL places a scaled copy (its corner and size cut to whole pixels), so the picture
  // is the one a stretch on every frame gave.
  const float x0 = std::min(a.position.x, c.position.x), y0 = std::min(a.position.y, c.position.y);
  const int w = static_cast<int>(std::max(a.position.x, c.position.x) - x0);
  const int h = static_cast<int>(std::max(a.position.y, c.position.y) - y0);
  const SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), 0, 0};
  const float fw = std::max(a.position.x, c.position.x) - x0,
              fh = std::max(a.position.y, c.position.y) - y0;
  const bool oneToOne = std::fabs(fw - static_cast<float>(source.rect.w)) < 1 &&
                        std::fabs(fh - static_cast<float>(source.rect.h)) < 1;
  if (w <= 0 || h <= 0 || oneToOne) return false;  // CopyRectangle copies it unscaled
  // A fade keeps the copy and only weights it (an opaque texture's copy blends meanwhile).
  SDL_Rect clear{0, 0, 0, 0};
  SDL_Texture* copy = scaled({a.color.r, a.color.g, a.color.b, 255}, source.rect, w, h, clear);
  if (!copy) return false;
  const SDL_Rect to{dst.x, dst.y, w, h};
  const bool fading = a.color.a != 255;
  if (fading) {
    SDL_SetTextureAlphaMod(copy, a.color.a);
    if (texture.opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  }
  if (texture.opaque)
    SDL_RenderCopy(r, copy, nullptr, &to);
  else
    CopyAround(r, copy, to, clear);
  if (fading) {
    SDL_SetTextureAlphaMod(copy, 255);
    if (texture.opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  }
  return true;
}

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto m8 = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {m8(a.color.r, b.color.r), m8(a.color.g, b.color.g), m8(a.color.b, b.color.b),
           m8(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Appends the triangle, halved across its longest edge until it is small enough.
void AddSafeTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b,
                     const SDL_Vertex& c, double side, int depth = 0) {
  const double area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                      2;
  if (side == 0 || area * side < kSafeTriangle || depth > 16) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  const auto len2 = [](const SDL_Vertex& p, const SDL_Vertex& q) {
    const float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
    return dx * dx + dy * dy;
  };
  const float ab = len2(a, b), bc = len2(b, c), ca = len2(c, a);
  if (ab >= bc && ab >= ca) {
    const SDL_Vertex m = Mid(a, b);
    AddSafeTriangle(out, a, m, c, side, depth + 1);
    AddSafeTriangle(out, m, b, c, side, depth + 1);
  } else if (bc >= ca) {
    const SDL_Vertex m = Mid(b, c);
    AddSafeTriangle(out, a, b, m, side, depth + 1);
    AddSafeTriangle(out, a, m, c, side, depth + 1);
  } else {
    const SDL_Vertex m = Mid(c, a);
    AddSafeTriangle(out, a, b, m, side, depth + 1);
    AddSafeTriangle(out, m, b, c, side, depth + 1);
  }
}

// SDL 2.26's triangle filler rounds fractional vertices differently for the two triangles of a
// shared edge, leaving one-pixel seams inside strokes and shapes; on whole pixels they tile
// exactly. Only opaque vertices move: the transparent rim of an antialiased edge stays where it
// is, so the edge keeps its soft ramp.
SDL_Vertex Snapped(SDL_Vertex v) {
  if (v.color.a == 255) v.position = {std::round(v.position.x), std::round(v.position.y)};
  return v;
}

// `tex` and `texture` are null for plain colour. `tint` gives a pre-coloured copy or nullptr,
// `scaled` one at a size (see CopyPrescaled).
void DrawSoftware(SDL_Renderer* r, SDL_Texture* tex, const Texture* texture,
                  const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices,
                  const std::function<SDL_Texture*(const SDL_Color&)>& tint,
                  const ScaledCopy& scaled, const Canvas& canvas) {
  static std::vector<SDL_Vertex> pending;
  pending.clear();
  const double side = texture ? std::max(texture->width(), texture->height()) : 0;
  // Plain triangles whose corners are all opaque are drawn without blending: SDL fills those
  // straight into the output, where a blended one is first filled into a scratch surface of its
  // bounding box and then blended over.
  bool pendingOpaque = false;
  const auto flush = [&] {
    if (pending.empty()) return;
    if (pendingOpaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(r, tex, pending.data(), static_cast<int>(pending.size()), nullptr, 0);
    if (pendingOpaque) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    pending.clear();
  };
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int* i = &indices[t];
    const auto v = [&](int k) -> const SDL_Vertex& { return verts[static_cast<size_t>(i[k])]; };
    if (t + 5 < indices.size() && i[3] == i[0] && i[4] == i[2] &&
        IsRectangle(v(0), v(1), v(2), v(5), tex)) {
      flush();
      const SDL_Color& c = v(0).color;
      const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
      // Small quads (particles) are cheap either way and would churn the tint copies.
      const float area =
          std::fabs((v(2).position.x - v(0).position.x) * (v(2).position.y - v(0).position.y));
      if (!tex) {
        FillRectangle(r, v(0), v(2), canvas);
      } else if (texture->width() == 1 && texture->height() == 1 && !texture->isTarget()) {
        // One texel stretched (a board's plain sheet): a fill of its colour.
        SDL_Vertex fill = v(0);
        const uint8_t* p = texture->pixels().data();
        const auto mul = [](Uint8 x, uint8_t y) { return static_cast<Uint8>((x * y + 127) / 255); };
        fill.color = {mul(c.r, p[0]), mul(c.g, p[1]), mul(c.b, p[2]), mul(c.a, p[3])};
        FillRectangle(r, fill, v(2), canvas);
      } else if (area < 2048 || !CopyPrescaled(r, *texture, v(0), v(2), scaled)) {
        SDL_Texture* tinted = !white && area >= 2048 ? tint(c) : nullptr;
        CopyRectangle(r, tex, tinted, *texture, v(0), v(2));
      }
      t += 3;
      continue;
    }
    if (tex) {
      AddSafeTriangle(pending, v(0), v(1), v(2), side);
      continue;
    }
    const bool opaque = v(0).color.a == 255 && v(1).color.a == 255 && v(2).color.a == 255;
    if (opaque != pendingOpaque) {
      flush();
      pendingOpaque = opaque;
    }
    pending.insert(pending.end(), {Snapped(v(0)), Snapped(v(1)), Snapped(v(2))});
  }
  flush();
}

}  // namespace

struct Renderer::Upload {
  struct Tint {
    SDL_Color color;
    SDL_Texture* sdl;
    uint64_t version;
  };
  Renderer* owner;
  Texture* texture;
  SDL_Texture* sdl;
  uint64_t version;
  std::vector<Tint> tints;  // software renderer: pre-coloured copies (see TintedFor)
  struct Scaled {
    SDL_Color color;
    SDL_Rect src;
    int w, h;
    SDL_Texture* sdl;
    uint64_t version;
    SDL_Rect clear;  // its fully transparent middle
  };
  std::vector<Scaled> scaled;  // software renderer: copies at a drawn size (see ScaledFor)

  ~Upload() {
    for (const Tint& t : tints) SDL_DestroyTexture(t.sdl);
    for (const Scaled& s : scaled) SDL_DestroyTexture(s.sdl);
    SDL_DestroyTexture(sdl);
  }
};

std::unique_ptr<Renderer> Renderer::CreateWindow(int width, int height, const std::string& title,
                                                 Kind kind) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: SDL video did not start: ") + SDL_GetError());
    return nullptr;
  }
  UseLinearFiltering();
  std::unique_ptr<Renderer> r(new Renderer());
  // An OpenGL window from the start: the GL renderer would otherwise make the window again.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (kind != Kind::software ? SDL_WINDOW_OPENGL : 0);
  r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
  if (!r->_window && (flags & SDL_WINDOW_OPENGL))
    r->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags & ~SDL_WINDOW_OPENGL);
  if (!r->_window) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (kind != Kind::software)
    r->_renderer = SDL_CreateRenderer(
        r->_window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!r->_renderer) {
    if (kind != Kind::software)
      Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    // On X11 SDL would present the software picture through GL too ("texture framebuffer"),
    // which costs about 100 ms more to open and gains nothing: blit it straight.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r->_renderer) {
    Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  r->_software =
      SDL_GetRendererInfo(r->_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  Log::Info(std::string("Window renderer: ") +
            (SDL_GetRendererInfo(r->_renderer, &info) == 0 ? info.name : "?"));
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreenGpu(int width, int height) {
  // With video already up (a window is open) a hidden window of that driver serves; otherwise the
  // offscreen driver's EGL needs no display.
  const bool up = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  const std::string before =
      SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
  if (!up) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const int init = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (!up) SDL_SetHint(SDL_HINT_VIDEODRIVER, before.empty() ? nullptr : before.c_str());
  if (init != 0) {
    Log::Warning(std::string("No GL offscreen: SDL video did not start: ") + SDL_GetError());
    return nullptr;
  }
  UseLinearFiltering();
  std::unique_ptr<Renderer> r(new Renderer());
  r->_hidden = true;
  r->_window =
      SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!r->_window) {
    Log::Warning(std::string("No GL offscreen window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  r->_renderer =
      SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r->_renderer) {
    Log::Warning(std::string("No GL renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  UseLinearFiltering();
  std::unique_ptr<Renderer> r(new Renderer());
  r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!r->_surface) {
    Log::Error(std::string("No offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
  if (!r->_renderer) {
    Log::Error(std::string("No software renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->_software = true;
  SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
  return r;
}

Renderer::~Renderer() {
  if (_active == this) _active = nullptr;
  for (auto& [texture, upload] : _uploads) {
    if (upload->texture->backendHandle == upload) {
      upload->texture->backendHandle = nullptr;
      upload->texture->releaseBackend = nullptr;
    }
    delete upload;
  }
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
  if (_window) {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // balances CreateWindow's
  }
}

// ---- Letterbox mapping ----

int Renderer::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return w;
}

int Renderer::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  return h;
}

float Renderer::CanvasScaleFor(int width, int height) {
  return std::min(static_cast<float>(width) / kW, static_cast<float>(height) / kH);
}

Vec2 Renderer::WindowToCanvas(Vec2 pixel, int width, int height) {
  const Letterbox b = LetterboxFor(width, height);
  return {(pixel.x - b.x) / b.scale, kH - (pixel.y - b.y) / b.scale};
}

Vec2 Renderer::CanvasToWindow(Vec2 canvas, int width, int height) {
  const Letterbox b = LetterboxFor(width, height);
  return {b.x + canvas.x * b.scale, b.y + (kH - canvas.y) * b.scale};
}

float Renderer::canvasScale() const { return CanvasScaleFor(outputWidth(), outputHeight()); }

Rect Renderer::canvasPixelRect() const {
  const Letterbox b = LetterboxFor(outputWidth(), outputHeight());
  return {b.x, b.y, kW * b.scale, kH * b.scale};
}

// Pointer events come in window coordinates, which differ from output pixels on high-density
// screens; map with the window's own size.
Vec2 Renderer::WindowToCanvas(Vec2 pixel) const {
  int w = outputWidth(), h = outputHeight();
  if (_window) SDL_GetWindowSize(_window, &w, &h);
  return WindowToCanvas(pixel, w, h);
}

Vec2 Renderer::CanvasToWindow(Vec2 canvas) const {
  int w = outputWidth(), h = outputHeight();
  if (_window) SDL_GetWindowSize(_window, &w, &h);
  return CanvasToWindow(canvas, w, h);
}

// ---- Frame ----

void Renderer::BeginFrame(Color canvas, Color bars) {
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_RenderSetClipRect(_renderer, nullptr);
  const Rect c = canvasPixelRect();
  const bool noBars = c.x < 0.5f && c.y < 0.5f;  // the canvas fills the output
  SetDrawColor(_renderer, noBars ? canvas : bars);
  SDL_RenderClear(_renderer);
  if (noBars) return;
  const SDL_FRect rect{c.x, c.y, c.w, c.h};
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SetDrawColor(_renderer, canvas);
  SDL_RenderFillRectF(_renderer, &rect);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(const DrawList& list) {
  const Letterbox b = LetterboxFor(outputWidth(), outputHeight());
  DrawCommands(list, b.scale, b.x, b.y, kW, kH);
}

void Renderer::EndFrame() {
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (_window && !_hidden) {
    SDL_RenderPresent(_renderer);
  } else if (_hidden) {
    // Not presented (the pixels stay readable), but finished: reading one pixel waits for the GPU,
    // so a frame's cost is counted in its own frame.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  }
}

void Renderer::DrawToTarget(Texture& target, const DrawList& list, const Color* clear) {
  SDL_Texture* t = TextureFor(target);
  if (!t || SDL_SetRenderTarget(_renderer, t) != 0) {
    Log::Error(std::string("Cannot draw into a render target: ") + SDL_GetError());
    return;
  }
  if (clear) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SetDrawColor(_renderer, *clear);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  DrawCommands(list, 1, 0, 0, static_cast<float>(target.width()),
               static_cast<float>(target.height()));
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderTarget(_renderer, nullptr);
}

// The list's units (y up, `width` x `height`) to output pixels (y down), scaled by `scale` and
// offset; everything is clipped to that area.
void Renderer::DrawCommands(const DrawList& list, float scale, float offsetX, float offsetY,
                            float width, float height) {
  static std::vector<SDL_Vertex> verts;
  const SDL_FRect area{offsetX, offsetY, width * scale, height * scale};
  SDL_Surface* direct = nullptr;  // the output's pixels, when not drawing into a target
  if (_software && !SDL_GetRenderTarget(_renderer))
    direct = _surface ? _surface : _window ? SDL_GetWindowSurface(_window) : nullptr;
  for (const DrawCommand& c : list.commands()) {
    SDL_FRect clip = area;
    if (c.clipped) {
      const float x0 = std::max(area.x, offsetX + c.clip.x * scale);
      const float y0 = std::max(area.y, offsetY + (height - c.clip.y - c.clip.h) * scale);
      const float x1 = std::min(area.x + area.w, offsetX + (c.clip.x + c.clip.w) * scale);
      const float y1 = std::min(area.y + area.h, offsetY + (height - c.clip.y) * scale);
      clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    const SDL_Rect ic{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                      static_cast<int>(std::ceil(clip.x + clip.w) - std::floor(clip.x)),
                      static_cast<int>(std::ceil(clip.y + clip.h) - std::floor(clip.y))};
    if (ic.w <= 0 || ic.h <= 0) continue;
    SDL_RenderSetClipRect(_renderer, &ic);
    verts.resize(c.vertices.size());
    for (size_t i = 0; i < c.vertices.size(); ++i) {
      const Vertex& v = c.vertices[i];
      // SDL refuses a whole call over one uv outside [0, 1], even by a rounding error.
      verts[i] = {{offsetX + v.pos.x * scale, offsetY + (height - v.pos.y) * scale},
                  ToSdl(v.color),
                  {std::clamp(v.uv.x, 0.0f, 1.0f), std::clamp(v.uv.y, 0.0f, 1.0f)}};
    }
    SDL_Texture* tex = c.texture ? TextureFor(*c.texture) : nullptr;
    if (c.texture && !tex) continue;
    if (_software)
      DrawSoftware(
          _renderer, tex, c.texture, verts, c.indices,
          [&](const SDL_Color& color) { return TintedFor(*c.texture, color); },
          [&](const SDL_Color& color, const SDL_Rect& src, int w, int h, SDL_Rect& clear) {
            return ScaledFor(*c.texture, color, src, w, h, clear);
          },
          Canvas{direct, ic});
    else if (SDL_RenderGeometry(_renderer, tex, verts.data(), static_cast<int>(verts.size()),
                                c.indices.data(), static_cast<int>(c.indices.size())) != 0 &&
             !_geometryErrorLogged) {
      Log::Error(std::string("Geometry not drawn: ") + SDL_GetError());
      _geometryErrorLogged = true;
    }
  }
}

// ---- Textures ----

SDL_Texture* Renderer::TextureFor(const Texture& texture) {
  Upload* u = nullptr;
  if (texture.backendHandle && static_cast<Upload*>(texture.backendHandle)->owner == this) {
    u = static_cast<Upload*>(texture.backendHandle);
  } else if (auto it = _uploads.find(&texture); it != _uploads.end()) {
    u = it->second;
  }
  if (!u) {
    SDL_Texture* sdl = Create(texture);
    if (!sdl) return nullptr;
    u = new Upload{this, const_cast<Texture*>(&texture), sdl, texture.version(), {}, {}};
    _uploads[&texture] = u;
    if (!texture.backendHandle) {
      u->texture->backendHandle = u;
      u->texture->releaseBackend = &Renderer::ReleaseUpload;
    }
    return sdl;
  }
  if (!texture.isTarget() && u->version != texture.version()) {
    SDL_UpdateTexture(u->sdl, nullptr, texture.pixels().data(), texture.width() * 4);
    u->version = texture.version();
  }
  return u->sdl;
}

// The software blitter is about six times slower when it modulates colour, so text of one colour
// gets a copy with the colour already in its pixels. Only for solid colours: a fade would make a
// new copy every frame.
SDL_Texture* Renderer::TintedFor(const Texture& texture, const SDL_Color& color) {
  if (texture.isTarget() || color.a != 255 || texture.pixels().empty()) return nullptr;
  if (!TextureFor(texture)) return nullptr;
  Upload* u = texture.backendHandle && static_cast<Upload*>(texture.backendHandle)->owner == this
                  ? static_cast<Upload*>(texture.backendHandle)
                  : _uploads[&texture];
  for (auto& t : u->tints)
    if (t.color.r == color.r && t.color.g == color.g && t.color.b == color.b) {
      if (t.version != texture.version()) {
        UploadTinted(texture, color, t.sdl);
        t.version = texture.version();
      }
      return t.sdl;
    }
  constexpr size_t kMaxTints = 4;
  if (u->tints.size() >= kMaxTints) {
    SDL_DestroyTexture(u->tints.front().sdl);
    u->tints.erase(u->tints.begin());
  }
  SDL_Texture* sdl = Create(texture);
  if (!sdl) return nullptr;
  UploadTinted(texture, color, sdl);
  u->tints.push_back({color, sdl, texture.version()});
  return sdl;
}

namespace {

// The widest row of clear pixels through the middle of an RGBA surface, grown up and down while
// every pixel under it stays clear: a rectangle where nothing shows (empty when the middle shows).
SDL_Rect ClearMiddle(const SDL_Surface& s) {
  const auto alpha = [&](int x, int y) {
    return static_cast<const uint8_t*>(s.pixels)[static_cast<size_t>(y) * s.pitch + x * 4 + 3];
  };
  const int cx = s.w / 2, cy = s.h / 2;
  if (s.w < 3 || s.h < 3 || alpha(cx, cy) != 0) return {0, 0, 0, 0};
  int left = cx, right = cx;
  while (left > 0 && alpha(left - 1, cy) == 0) --left;
  while (right + 1 < s.w && alpha(right + 1, cy) == 0) ++right;
  const auto rowClear = [&](int y) {
    for (int x = left; x <= right; ++x)
      if (alpha(x, y) != 0) return false;
    return true;
  };
  int top = cy, bottom = cy;
  while (top > 0 && rowClear(top - 1)) --top;
  while (bottom + 1 < s.h && rowClear(bottom + 1)) ++bottom;
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

SDL_Texture* Renderer::ScaledFor(const Texture& texture, const SDL_Color& color,
                                 const SDL_Rect& src, int w, int h, SDL_Rect& clear) {
  clear = {0, 0, 0, 0};
  constexpr int kMaxPixels = 1 << 22;
  if (texture.isTarget() || texture.pixels().empty() || w * h > kMaxPixels || !TextureFor(texture))
    return nullptr;
  if (src.x < 0 || src.y < 0 || src.x + src.w > texture.width() || src.y + src.h > texture.height())
    return nullptr;
  Upload* u = texture.backendHandle && static_cast<Upload*>(texture.backendHandle)->owner == this
                  ? static_cast<Upload*>(texture.backendHandle)
                  : _uploads[&texture];
  for (auto it = u->scaled.begin(); it != u->scaled.end(); ++it) {
    if (!SameColor(it->color, color) || it->w != w || it->h != h || it->src.x != src.x ||
        it->src.y != src.y || it->src.w != src.w || it->src.h != src.h)
      continue;
    if (it->version == texture.version()) {
      clear = it->clear;
      return it->sdl;
    }
    SDL_DestroyTexture(it->sdl);
    u->scaled.erase(it);
    break;
  }
  // The part, coloured, then stretched as SDL's linear scaling would on each copy.
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* sdl = nullptr;
  if (part && sized) {
    const uint8_t* from = texture.pixels().data();
    for (int y = 0; y < src.h; ++y) {
      const uint8_t* row = from + (static_cast<size_t>(src.y + y) * texture.width() + src.x) * 4;
      auto* out = static_cast<uint8_t*>(part->pixels) + static_cast<size_t>(y) * part->pitch;
      for (int x = 0; x < src.w * 4; x += 4) {
        out[x] = static_cast<uint8_t>((row[x] * color.r + 127) / 255);
        out[x + 1] = static_cast<uint8_t>((row[x + 1] * color.g + 127) / 255);
        out[x + 2] = static_cast<uint8_t>((row[x + 2] * color.b + 127) / 255);
        out[x + 3] = row[x + 3];
      }
    }
    if (SDL_SoftStretchLinear(part, nullptr, sized, nullptr) == 0) {
      clear = ClearMiddle(*sized);
      sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      if (sdl) {
        SDL_SetTextureBlendMode(sdl, texture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(sdl, nullptr, sized->pixels, sized->pitch);
      }
    }
  }
  if (part) SDL_FreeSurface(part);
  if (sized) SDL_FreeSurface(sized);
  if (!sdl) return nullptr;
  constexpr size_t kMaxSizes = 4;  // an element that grows and shrinks would churn them
  if (u->scaled.size() >= kMaxSizes) {
    SDL_DestroyTexture(u->scaled.front().sdl);
    u->scaled.erase(u->scaled.begin());
  }
  u->scaled.push_back({color, src, w, h, sdl, texture.version(), clear});
  return sdl;
}

void Renderer::UploadTinted(const Texture& texture, const SDL_Color& color, SDL_Texture* sdl) {
  static std::vector<uint8_t> tinted;
  tinted = texture.pixels();
  for (size_t i = 0; i < tinted.size(); i += 4) {
    tinted[i] = static_cast<uint8_t>((tinted[i] * color.r + 127) / 255);
    tinted[i + 1] = static_cast<uint8_t>((tinted[i + 1] * color.g + 127) / 255);
    tinted[i + 2] = static_cast<uint8_t>((tinted[i + 2] * color.b + 127) / 255);
  }
  SDL_UpdateTexture(sdl, nullptr, tinted.data(), texture.width() * 4);
}

SDL_Texture* Renderer::Create(const Texture& texture) {
  const int access = texture.isTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, access, texture.width(),
                                     texture.height());
  if (!t) {
    Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, texture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, texture.linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (!texture.isTarget())
    SDL_UpdateTexture(t, nullptr, texture.pixels().data(), texture.width() * 4);
  return t;
}

void Renderer::ReleaseUpload(void* handle) {
  auto* u = static_cast<Upload*>(handle);
  u->owner->_uploads.erase(u->texture);
  delete u;
}

void Renderer::Forget(Texture& texture) {
  auto it = _uploads.find(&texture);
  if (it == _uploads.end()) return;
  Upload* u = it->second;
  if (texture.backendHandle == u) {
    texture.backendHandle = nullptr;
    texture.releaseBackend = nullptr;
  }
  _uploads.erase(it);
  delete u;
}

// ---- Reading the frame ----

std::shared_ptr<Texture> Renderer::ReadPixels() const {
  const int w = outputWidth(), h = outputHeight();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

bool Renderer::SavePNG(const std::string& path) const {
  auto frame = ReadPixels();
  if (!frame) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame->pixels().data()),
                                                      frame->width(), frame->height(), 32,
                                                      frame->width() * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("Cannot save " + path + ": " + IMG_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}
