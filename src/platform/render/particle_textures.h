// ParticleTextures: the small particle pictures, drawn by code (white, so particles tint them).
#pragma once

#include <memory>

class Texture;

class ParticleTextures {
 public:
  enum class Shape { SoftDot, Star, Confetti, Sparkle };
  static constexpr int kSize = 64;  // pixels a side (the confetti rectangle is 64 x 32)

  // Made once and shared.
  static const std::shared_ptr<Texture>& Get(Shape shape);
  static std::shared_ptr<Texture> Make(Shape shape);
};
