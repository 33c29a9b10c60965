/*
 * Spawns particles from timed bursts and a steady rate, ages and moves them, and turns each into
 * one textured quad. Simulate() first emits for the step if playing, then moves all particles and
 * removes the expired ones, so living particles carry on after emission ends. _time and _rateCarry
 * hold the emission state between steps, and Play() resets both without touching living particles.
 * RunBursts, Emit and EmitAt all create particles through Spawn, which enforces maxParticles.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

// Bright, friendly colours that read well on white and on dark.
const std::vector<Color> kPartyColors = {
    Color::Hex(0xFF5A5F), Color::Hex(0xFFB400), Color::Hex(0x2EC4B6), Color::Hex(0x3A86FF),
    Color::Hex(0x8338EC), Color::Hex(0xFF8FAB), Color::Hex(0x7BD389)};

}  // namespace

float MinMax::Pick() const { return Random::Range(min, max); }

// ---- Presets ----

void ParticleSystem::ApplyPreset(Preset preset, float scale) {
  // Resets the fields that only some presets set, so nothing leaks from a preset applied earlier;
  // the remaining look fields are assigned in every case below.
  bursts.clear();
  rateOverTime = 0;
  loop = false;
  oneColorPerBurst = false;
  flutter = false;
  aspect = 1;
  endTint = {1, 1, 1, 1};
  fadeInFraction = 0;
  fadeOutFraction = 0.3f;
  emitAngle = 90;
  shapeRadius = 0;
  switch (preset) {
    case Preset::Confetti:
      duration = 1.5f, rateOverTime = 40;
      bursts = {{0, 70, 1, 0, 0}};
      startLifetime = {2.5f, 3.5f}, startSpeed = {6, 10}, startSize = {0.16f, 0.24f};
      emitSpread = 70, gravity = {0, -6}, drag = 1.4f;
      startRotation = {0, 360}, angularVelocity = {-360, 360};
      startColors = kPartyColors, aspect = 0.5f, flutter = true, endSize = 1;
      shape = ParticleTextures::Shape::Confetti;
      break;
    case Preset::Stars:
      duration = 0.1f;
      bursts = {{0, 26, 1, 0, 0}};
      startLifetime = {1.2f, 1.8f}, startSpeed = {2.5f, 4.5f}, startSize = {0.35f, 0.6f};
      emitSpread = 360, gravity = {0, -1.5f}, drag = 1.2f;
      startRotation = {0, 360}, angularVelocity = {-120, 120};
      startColors = {Color::Hex(0xFFD23F), Color::Hex(0xFFB400), Color::Hex(0xFFF3B0)};
      endSize = 0.4f, shape = ParticleTextures::Shape::Star;
      break;
    case Preset::Sparkles:
      duration = 2, rateOverTime = 24, shapeRadius = 1.6f;
      startLifetime = {0.6f, 1.1f}, startSpeed = {0.1f, 0.5f}, startSize = {0.2f, 0.4f};
      emitSpread = 360, gravity = {0, 0}, drag = 0;
      startRotation = {0, 90}, angularVelocity = {-45, 45};
      startColors = {Color::white(), Color::Hex(0xFFF3B0), Color::Hex(0xBDE0FE)};
      fadeInFraction = 0.25f, fadeOutFraction = 0.5f, endSize = 0.2f;
      shape = ParticleTextures::Shape::Sparkle;
      break;
    case Preset::Fireworks:
      duration = 2;
      // Four cycles of 60 at 0, 0.45, 0.9 and 1.35 seconds: all fall inside the duration of 2, and
      // their 240 particles fit under the cap of 300.
      bursts = {{0, 60, 4, 0.45f, 2.5f}};
      startLifetime = {1.1f, 1.5f}, startSpeed = {3.2f, 4.2f}, startSize = {0.14f, 0.22f};
      emitSpread = 360, gravity = {0, -1.6f}, drag = 1.6f;
      startRotation = {0, 0}, angularVelocity = {0, 0};
      startColors = kPartyColors, oneColorPerBurst = true, endSize = 0.5f;
      endTint = {1, 1, 0.8f, 1};
      shape = ParticleTextures::Shape::SoftDot;
      break;
  }
  maxParticles = std::max(maxParticles, 300);
  // Only quantities with a length in them are scaled; times, angles and drag are not. The motion
  // keeps its shape: at scale 190 a confetti speed of 6 to 10 becomes 1140 to 1900.
  startSpeed = {startSpeed.min * scale, startSpeed.max * scale};
  startSize = {startSize.min * scale, startSize.max * scale};
  gravity = gravity * scale;
  shapeRadius *= scale;
  for (ParticleBurst& b : bursts) b.spread *= scale;
}

// ---- Emission ----

void ParticleSystem::Play() {
  _playing = true;
  _time = 0;
  _rateCarry = 0;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Clear() { _particles.clear(); }

Vec2 ParticleSystem::Origin() const { return transform().position().xy(); }

void ParticleSystem::Emit(int count) { EmitAt(Origin(), count); }

void ParticleSystem::EmitAt(Vec2 center, int count) {
  for (int i = 0; i < count; ++i) Spawn(center, nullptr);
}

// Adds one particle, or silently none at the cap. A null color means a random pick from
// startColors. The random draws happen in a fixed order, so reordering them changes what a seeded
// run produces.
void ParticleSystem::Spawn(Vec2 center, const Color* color) {
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Particle p;
  const float angle = (emitAngle + (Random::Value() - 0.5f) * emitSpread) * kDegToRad;
  const float speed = startSpeed.Pick();
  // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half the
  // radius, and that inner disc holds a quarter of the area.
  const float r = shapeRadius * std::sqrt(Random::Value());
  const float a = Random::Range(0.0f, 6.2831853f);
  p.pos = center + Vec2{std::cos(a), std::sin(a)} * r;
  p.vel = Vec2{std::cos(angle), std::sin(angle)} * speed;
  // The floor keeps the age / lifetime division in AppendTo away from zero.
  p.lifetime = std::max(0.01f, startLifetime.Pick());
  p.size = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.spin = angularVelocity.Pick();
  if (color) {
    p.color = *color;
  } else {
    const int pick = Random::Range(0, static_cast<int>(startColors.size()));
    p.color = startColors.empty() ? Color::white() : startColors[static_cast<size_t>(pick)];
  }
  _particles.push_back(p);
}

// Burst cycles whose moment falls in [from, to).
void ParticleSystem::RunBursts(float from, float to) {
  for (const ParticleBurst& b : bursts) {
    for (int k = 0; k < std::max(1, b.cycles); ++k) {
      const float t = b.time + static_cast<float>(k) * b.interval;
      // The half-open range makes a burst on a step boundary fire once, in the later step; a burst
      // at time 0 fires in the first step after Play.
      if (t < from || t >= to) continue;
      Vec2 center = Origin();
      if (b.spread > 0) {
        const float r = b.spread * std::sqrt(Random::Value());
        const float a = Random::Range(0.0f, 6.2831853f);
        center += Vec2{std::cos(a), std::sin(a)} * r;
      }
      Color shared = Color::white();
      if (oneColorPerBurst && !startColors.empty())
        shared = startColors[static_cast<size_t>(
            Random::Range(0, static_cast<int>(startColors.size())))];
      for (int i = 0; i < b.count; ++i) Spawn(center, oneColorPerBurst ? &shared : nullptr);
    }
  }
}

// ---- Simulation ----

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (_playing) {
    const float from = _time;
    _time += dt;
    RunBursts(from, _time);
    // Only the part of the step before duration counts. At 40 a second and steps of 0.016 s each
    // step owes 0.64: the first emits none, the second reaches 1.28, emits one and carries 0.28.
    _rateCarry += rateOverTime * std::max(0.0f, std::min(_time, duration) - from);
    const int n = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(n);
    EmitAt(Origin(), n);
    if (_time >= duration) {
      if (loop && duration > 0) {
        // The overshoot is kept so the loop does not drift: with duration 2, a time of 2.01
        // becomes 0.01. Bursts in [0, 0.01) must run now, because the next step starts at 0.01.
        _time -= duration;
        RunBursts(0, _time);
      } else {
        _playing = false;
      }
    }
  }
  // Clamped so that a long step stops a particle instead of reversing it: drag 1.4 over 0.1 s
  // keeps 0.86 of the velocity, over 1 s none.
  const float damping = std::max(0.0f, 1 - drag * dt);
  for (Particle& p : _particles) {
    p.age += dt;
    p.vel = (p.vel + gravity * dt) * damping;
    p.pos += p.vel * dt;
    p.rotation += p.spin * dt;
  }
  // Removal follows emission, so particles expiring in this step still count towards the cap when
  // new ones spawn.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

// ---- Drawing ----

void ParticleSystem::AppendTo(DrawList& list, const Camera* camera) const {
  if (_particles.empty()) return;
  const Texture* texture = ParticleTextures::Get(shape).get();
  // World space without a camera falls back to unscaled sizes and positions, like canvas space.
  const float unit = space == Space::World && camera ? camera->unitsPerWorld() : 1;
  for (const Particle& p : _particles) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float alpha = 1;
    if (fadeInFraction > 0) alpha = std::min(alpha, t / fadeInFraction);
    // The lower of the two ramps wins. With fade-in 0.25 and fade-out 0.5, t = 0.125 gives
    // min(0.5, 1.75) = 0.5.
    if (fadeOutFraction > 0) alpha = std::min(alpha, (1 - t) / fadeOutFraction);
    const Color tint = Color::Lerp(Color::white(), endTint, t);
    Color c = p.color * tint;
    // Alpha comes from the start colour and the fades alone, replacing the one the tint produced.
    c.a = p.color.a * std::clamp(alpha, 0.0f, 1.0f);
    const float size = p.size * Lerp(1, endSize, t) * unit;
    const float rad = p.rotation * kDegToRad;
    // Flutter swings the width between 0.35 and 1 of its full value: 1 at rotation 0, 0.35 near 53
    // degrees, where the cosine is zero.
    const float halfW = size / 2 * (flutter ? 0.35f + 0.65f * std::fabs(std::cos(rad * 1.7f)) : 1);
    const float halfH = size / 2 * aspect;
    const Vec2 centre = space == Space::World && camera ? camera->WorldToScreenPoint(p.pos) : p.pos;
    const Vec2 ax = Vec2{std::cos(rad), std::sin(rad)} * halfW;
    const Vec2 ay = Vec2{-std::sin(rad), std::cos(rad)} * halfH;
    const Vertex v[4] = {{centre - ax - ay, c, {0, 1}},
                         {centre + ax - ay, c, {1, 1}},
                         {centre + ax + ay, c, {1, 0}},
                         {centre - ax + ay, c, {0, 0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(texture, v, 4, idx, 6);
  }
}

// ---- Lifecycle ----

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { _enabled.push_back(this); }

void ParticleSystem::OnDisable() { std::erase(_enabled, this); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }
