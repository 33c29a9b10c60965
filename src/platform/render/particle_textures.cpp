/*
 * Draws the particle shapes in code as white textures whose alpha carries the form, so each
 * particle's own colour tints them. Make() picks a shape function on -1..1 and Rasterise averages
 * it over every pixel; Get() does this on first use and keeps the result.
 */
#include "platform/render/particle_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Coverage of a shape given as inside(x, y) on -1..1 (y up), 4 x 4 samples a pixel.
std::shared_ptr<Texture> Rasterise(int w, int h,
                                   const std::function<float(float, float)>& alphaAt) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  constexpr int kSub = 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const float u =
              (static_cast<float>(x) + (sx + 0.5f) / kSub) / static_cast<float>(w) * 2 - 1;
          const float v =
              1 - (static_cast<float>(y) + (sy + 0.5f) / kSub) / static_cast<float>(h) * 2;
          // For a 4 pixel wide image the first sample has u = 0.125 / 4 * 2 - 1 = -0.9375; v runs
          // the other way, so row 0 is the top.
          sum += alphaAt(u, v);
        }
      uint8_t* p =
          &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(std::clamp(sum / (kSub * kSub), 0.0f, 1.0f) * 255));
    }
  }
  return std::make_shared<Texture>(w, h, std::move(px));
}

// Inside a star of `points` tips (outer radius 1 at the top, inner radius `inner`).
bool InStar(float x, float y, int points, float outer, float inner) {
  const float r = std::sqrt(x * x + y * y);
  if (r > outer) return false;
  const float sector = kPi / static_cast<float>(points);
  float a = std::atan2(x, y);  // 0 at the top
  // Folds every direction into one half tip. With 5 points the sector is 36 degrees: 100 becomes
  // 28, and 50 is mirrored to 22.
  a = std::fmod(std::fabs(a), 2 * sector);
  if (a > sector) a = 2 * sector - a;  // 0 at a tip, sector at a notch
  // The edge from the tip (outer, angle 0) to the notch (inner, angle sector), in polar form.
  const Vec2 tip{0, outer}, notch{inner * std::sin(sector), inner * std::cos(sector)};
  const Vec2 p{r * std::sin(a), r * std::cos(a)};
  const float cross = (notch.x - tip.x) * (p.y - tip.y) - (notch.y - tip.y) * (p.x - tip.x);
  // The centre gives a negative cross product, so zero or less means on the edge or on the
  // centre's side.
  return cross <= 0;
}

float SoftDot(float x, float y) {
  const float r2 = x * x + y * y;
  // Without the cut the square would rise again outside the circle, reaching 1 in the corners.
  return r2 >= 1 ? 0 : (1 - r2) * (1 - r2);
}

}  // namespace

std::shared_ptr<Texture> ParticleTextures::Make(Shape shape) {
  switch (shape) {
    case Shape::SoftDot:
      return Rasterise(kSize, kSize, SoftDot);
    case Shape::Star:
      return Rasterise(kSize, kSize, [](float x, float y) {
        // Adding 0.06 to y lowers the star, which centres it better: it spans about 0.90 to -0.84
        // instead of 0.96 to -0.78.
        return InStar(x, y + 0.06f, 5, 0.96f, 0.42f) ? 1.0f : 0.0f;
      });
    case Shape::Confetti:
      return Rasterise(kSize, kSize / 2, [](float x, float y) {
        return std::fabs(x) < 0.94f && std::fabs(y) < 0.88f ? 1.0f : 0.0f;
      });
    case Shape::Sparkle:
      return Rasterise(kSize, kSize, [](float x, float y) {
        // The glow fills the gaps between the thin arms and ends at radius 1 / 1.6 = 0.625.
        const float glow = 0.45f * SoftDot(x * 1.6f, y * 1.6f);
        return InStar(x, y, 4, 0.98f, 0.16f) ? 1.0f : glow;
      });
  }
  return nullptr;
}

const std::shared_ptr<Texture>& ParticleTextures::Get(Shape shape) {
  // Indexed by the enum value, so another shape needs a larger array.
  static std::array<std::shared_ptr<Texture>, 4> made;
  auto& t = made[static_cast<size_t>(shape)];
  if (!t) t = Make(shape);
  return t;
}
