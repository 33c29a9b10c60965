/*
 * Turns catalogue entries into shared sprites and remembers them for the run. Of loads a file or
 * asks the emoji font, while Ring computes a picture pixel by pixel: DrawRing maps each pixel to a
 * radius and an angle, and RingAt turns those into a colour and an alpha. Both caches are function
 * statics without a lock.
 */
#include "match/picture_sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/font.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "progression/frame_ring.h"

namespace {

bool IsPng(std::string_view picture) {
  // The strict comparison means a bare ".png" with no name before it does not count as a file.
  return picture.size() > 4 && picture.substr(picture.size() - 4) == ".png";
}

// Eases from 0 at edge0 to 1 at edge1 and stays flat outside; the edges must differ, or it divides
// by zero.
float Smooth(float edge0, float edge1, float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Colour and coverage of the ring at radius r (0 centre, 1 rim) and angle a (0..1, from the top).
Color RingAt(const FrameRing& ring, float r, float a, float pixel) {
  // The lower clamp keeps the ring at least 0.02 wide, so the division by 1 - inner below is never
  // by zero.
  const float inner = 1 - std::clamp(ring.width, 0.02f, 1.0f);
  // The inner edge blurs to both sides of its radius, but the outer one ends exactly at 1, so the
  // picture's corners stay clear.
  float cover = Smooth(inner - pixel, inner + pixel, r) * (1 - Smooth(1 - 2 * pixel, 1, r));
  if (cover <= 0) return Color::clear();
  const float across = (r - inner) / (1 - inner);  // 0 inner edge, 1 outer edge
  Color c = ring.color;
  using Style = FrameRing::Style;
  switch (ring.style) {
    case Style::solid:
      break;
    case Style::doubleRing:
      if (across < 0.45f) c = ring.accent;
      // Thins the middle into a gap: at across 0.5 both steps are full and cover falls to a tenth.
      cover *= 1 - Smooth(0.4f, 0.5f, across) * (1 - Smooth(0.5f, 0.6f, across)) * 0.9f;
      break;
    case Style::dashed:
      // 24 repeats around the ring, the first 60% of each in the ring's colour and the rest in the
      // accent.
      if (std::fmod(a * 24, 1.0f) > 0.6f) c = ring.accent;
      break;
    case Style::dotted: {
      // Round dots as wide as the ring, 20 around it.
      const float thickness = 1 - inner, spacing = std::numbers::pi_v<float> * (1 + inner) / 20;
      const float along = (std::fmod(a * 20, 1.0f) - 0.5f) * spacing;
      const float d = std::hypot(along, (across - 0.5f) * thickness) / (thickness / 2);
      cover *= 1 - Smooth(0.8f, 1.0f, d);
      break;
    }
    case Style::gradient:
      // The cosine gives the ring's colour at the top, the accent at the bottom and the ring's
      // colour again at a = 1, so no seam shows.
      c = Color::Lerp(ring.color, ring.accent,
                      0.5f - 0.5f * std::cos(a * 2 * std::numbers::pi_v<float>));
      break;
    case Style::beads:
      // An even number of segments lets the colours alternate across the top too: segment 15 is
      // accent, segment 0 is not.
      if (static_cast<int>(a * 16) % 2 == 1) c = ring.accent;
      break;
  }
  return c.WithAlpha(c.a * cover);
}

std::shared_ptr<Sprite> DrawRing(const FrameRing& ring) {
  const int n = PictureSprites::kRingSide;
  std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4, 0);
  const float half = n / 2.0f, pixel = 1.5f / half;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Samples pixel centres in units of the half side. Row 0 is the top, so dy is flipped to
      // point up, and atan2(dx, dy) then starts at the top and grows clockwise.
      const float dx = (x + 0.5f - half) / half, dy = (half - y - 0.5f) / half;
      const float r = std::hypot(dx, dy);
      float a = std::atan2(dx, dy) / (2 * std::numbers::pi_v<float>);
      if (a < 0) a += 1;
      const Color c = RingAt(ring, r, a, pixel);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = c.R8(), p[1] = c.G8(), p[2] = c.B8(), p[3] = c.A8();
    }
  }
  return std::make_shared<Sprite>(std::make_shared<Texture>(n, n, std::move(rgba)));
}

}  // namespace

std::shared_ptr<Sprite> PictureSprites::Of(std::string_view picture) {
  static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
  if (picture.empty()) return nullptr;
  if (auto it = cache.find(picture); it != cache.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  if (IsPng(picture)) {
    sprite = Sprite::Load(std::string(picture));
  } else if (auto texture = Font::Default().EmojiTexture(picture)) {
    sprite = std::make_shared<Sprite>(std::move(texture));
  }
  cache.emplace(std::string(picture), sprite);  // a failure is remembered too: logged once
  return sprite;
}

std::shared_ptr<Sprite> PictureSprites::Ring(const FrameRing& ring) {
  using Key = std::tuple<int, uint32_t, uint32_t, int>;
  static std::map<Key, std::shared_ptr<Sprite>> cache;
  auto pack = [](Color c) {
    return uint32_t(c.R8()) << 24 | uint32_t(c.G8()) << 16 | uint32_t(c.B8()) << 8 | c.A8();
  };
  // Widths are compared in thousandths: 0.1234 and 0.1231 both give 123 and share the picture
  // drawn first.
  const Key key{static_cast<int>(ring.style), pack(ring.color), pack(ring.accent),
                static_cast<int>(std::lround(ring.width * 1000))};
  auto& slot = cache[key];
  if (!slot) slot = DrawRing(ring);
  return slot;
}
