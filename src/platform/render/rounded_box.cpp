#include "platform/render/rounded_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace {

constexpr float kSteps = 16;               // positions are kept to a sixteenth of a pixel
constexpr size_t kPixelBudget = 4u << 20;  // cached picture pixels before the oldest go

// The picture: the box with its straight parts squeezed to one pixel (or the whole box when it
// has none), so its corners sit in its four corners at their true sub-pixel places.
struct Key {
  int width, height;
  int left, right, top, bottom;  // the outer edge in picture pixels, in steps
  int radius, border;            // in steps
  uint32_t fill, borderColor;    // RGBA, 8 bits each
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = 1469598103934665603ull;
    for (const int v : {k.width, k.height, k.left, k.right, k.top, k.bottom, k.radius, k.border,
                        static_cast<int>(k.fill), static_cast<int>(k.borderColor)})
      h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return h;
  }
};

struct Entry {
  std::shared_ptr<Texture> texture;
  long lastUsed = 0;
};

std::unordered_map<Key, Entry, KeyHash>& Cache() {
  static std::unordered_map<Key, Entry, KeyHash> cache;
  return cache;
}
size_t cachedPixels = 0;

uint32_t Pack(Color c) {
  return static_cast<uint32_t>(c.R8()) | static_cast<uint32_t>(c.G8()) << 8 |
         static_cast<uint32_t>(c.B8()) << 16 | static_cast<uint32_t>(c.A8()) << 24;
}

Color Unpack(uint32_t v) {
  return {static_cast<float>(v & 255) / 255, static_cast<float>((v >> 8) & 255) / 255,
          static_cast<float>((v >> 16) & 255) / 255, static_cast<float>(v >> 24) / 255};
}

// Signed distance from p to a rounded box (negative inside).
float Distance(float px, float py, float x0, float y0, float x1, float y1, float r) {
  const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
  r = std::clamp(r, 0.0f, std::min(hx, hy));
  const float qx = std::fabs(px - (x0 + hx)) - (hx - r), qy = std::fabs(py - (y0 + hy)) - (hy - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Coverage at each pixel's centre: full a half pixel inside the outline, none a half pixel out,
// linear between (as the mesh's soft edge); likewise from border to fill.
std::shared_ptr<Texture> Raster(const Key& k) {
  const float x0 = k.left / kSteps, x1 = k.right / kSteps, y0 = k.top / kSteps,
              y1 = k.bottom / kSteps, r = k.radius / kSteps, b = k.border / kSteps;
  const Color fill = Unpack(k.fill), border = Unpack(k.borderColor);
  const bool inner = b > 0 && x1 - x0 > 2 * b && y1 - y0 > 2 * b;
  std::vector<uint8_t> px(static_cast<size_t>(k.width) * static_cast<size_t>(k.height) * 4);
  uint8_t* out = px.data();
  for (int y = 0; y < k.height; ++y) {
    for (int x = 0; x < k.width; ++x, out += 4) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      const float cover = std::clamp(0.5f - Distance(cx, cy, x0, y0, x1, y1, r), 0.0f, 1.0f);
      float t = 1;  // how much of the fill shows through the border
      if (b > 0)
        t = inner ? std::clamp(0.5f - Distance(cx, cy, x0 + b, y0 + b, x1 - b, y1 - b,
                                               std::max(r - b, 0.0f)),
                               0.0f, 1.0f)
                  : 0.0f;
      const Color c = Color::Lerp(border, fill, t);
      out[0] = c.R8();
      out[1] = c.G8();
      out[2] = c.B8();
      out[3] = static_cast<uint8_t>(std::lround(c.a * cover * 255));
    }
  }
  return std::make_shared<Texture>(k.width, k.height, std::move(px));
}

void Evict(long now) {
  auto& cache = Cache();
  if (cachedPixels <= kPixelBudget) return;
  std::vector<std::pair<long, Key>> byAge;
  for (const auto& [key, e] : cache)
    if (e.lastUsed < now) byAge.emplace_back(e.lastUsed, key);
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [age, key] : byAge) {
    if (cachedPixels <= kPixelBudget / 2) break;
    auto it = cache.find(key);
    cachedPixels -= static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
    cache.erase(it);
  }
}

const Texture& PictureFor(const Key& key) {
  auto& cache = Cache();
  const long now = Time::frameCount();
  auto it = cache.find(key);
  if (it == cache.end()) {
    Evict(now);
    it = cache.emplace(key, Entry{Raster(key), now}).first;
    cachedPixels += static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
  }
  it->second.lastUsed = now;
  return *it->second.texture;
}

int Step(float v) { return static_cast<int>(std::lround(v * kSteps)); }

// One axis of the slicing: pieces of output pixels [from, to) taken from picture pixels starting
// at `at`; a middle piece repeats the picture's one middle pixel.
struct Piece {
  int from, to, at;
  bool middle;
};

// `lo`, `hi`: the outer edge on this axis in output pixels; `corner`: the pixels each end needs.
// Gives the pieces, the picture's size and the edge in picture pixels.
int Slice(float lo, float hi, int corner, std::vector<Piece>& pieces, float& pLo, float& pHi) {
  const int start = static_cast<int>(std::floor(lo)) - 1;
  const int end = static_cast<int>(std::ceil(hi)) + 1;
  pieces.clear();
  pLo = lo - static_cast<float>(start);
  if (end - start - 2 * corner < 1) {
    pieces.push_back({start, end, 0, false});
    pHi = hi - static_cast<float>(start);
    return end - start;
  }
  pieces.push_back({start, start + corner, 0, false});
  pieces.push_back({start + corner, end - corner, corner, true});
  pieces.push_back({end - corner, end, corner + 1, false});
  pHi = hi - static_cast<float>(end) + static_cast<float>(2 * corner + 1);
  return 2 * corner + 1;
}

}  // namespace

void RoundedBoxes::Append(DrawList& list, const RoundedBox& box, const CanvasPixels& m) {
  const float w = box.x1 - box.x0, h = box.y1 - box.y0;
  if (w <= 0 || h <= 0 || m.scale <= 0) return;
  const float half = std::min(w, h) / 2;
  const float radius = std::clamp(box.radius, 0.0f, half);
  const float border = std::clamp(box.border, 0.0f, half);
  // Past this many pixels from each end a row or column of the box no longer changes.
  const int corner = static_cast<int>(std::ceil(std::max(radius, border))) + 2;
  std::vector<Piece> across, down;
  Key key{};
  float l, r, t, b;
  key.width = Slice(box.x0, box.x1, corner, across, l, r);
  key.height = Slice(box.y0, box.y1, corner, down, t, b);
  key.left = Step(l);
  key.right = Step(r);
  key.top = Step(t);
  key.bottom = Step(b);
  key.radius = Step(radius);
  key.border = Step(border);
  key.fill = Pack(box.fill);
  key.borderColor = border > 0 ? Pack(box.borderColor) : 0;
  const Texture& picture = PictureFor(key);

  const auto cx = [&](int px) { return (static_cast<float>(px) - m.originX) / m.scale; };
  const auto cy = [&](int py) {
    return DrawList::kCanvasHeight - (static_cast<float>(py) - m.originY) / m.scale;
  };
  const auto pixel = [&](int x, int y) {
    const uint8_t* p = &picture.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(key.width) +
                                          static_cast<size_t>(x)) *
                                         4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
  };
  const auto fill = [&](int x0, int y0, int x1, int y1, Color c) {
    if (c.a > 0 && x1 > x0 && y1 > y0) list.AddQuad(nullptr, {cx(x0), cy(y1)}, {cx(x1), cy(y0)}, c);
  };
  // Straight edges and the inside: runs of equal rows (or columns) of the middle pixel.
  for (const Piece& a : across)
    for (const Piece& d : down) {
      if (a.middle && d.middle) {
        fill(a.from, d.from, a.to, d.to, pixel(a.at, d.at));
      } else if (a.middle) {
        for (int y = d.from; y < d.to;) {
          const Color c = pixel(a.at, d.at + y - d.from);
          int e = y + 1;
          while (e < d.to && pixel(a.at, d.at + e - d.from) == c) ++e;
          fill(a.from, y, a.to, e, c);
          y = e;
        }
      } else if (d.middle) {
        for (int x = a.from; x < a.to;) {
          const Color c = pixel(a.at + x - a.from, d.at);
          int e = x + 1;
          while (e < a.to && pixel(a.at + e - a.from, d.at) == c) ++e;
          fill(x, d.from, e, d.to, c);
          x = e;
        }
      }
    }
  // The corners (or the whole box), copied 1:1.
  const float tw = static_cast<float>(key.width), th = static_cast<float>(key.height);
  for (const Piece& a : across)
    for (const Piece& d : down) {
      if (a.middle || d.middle) continue;
      const float u0 = static_cast<float>(a.at) / tw,
                  u1 = static_cast<float>(a.at + a.to - a.from) / tw;
      const float v0 = static_cast<float>(d.at) / th,
                  v1 = static_cast<float>(d.at + d.to - d.from) / th;
      list.AddQuad(&picture, {cx(a.from), cy(d.to)}, {cx(a.to), cy(d.from)}, Color::white(),
                   {u0, v0}, {u1, v1});
    }
}

size_t RoundedBoxes::cached() { return Cache().size(); }

void RoundedBoxes::Clear() {
  Cache().clear();
  cachedPixels = 0;
}
