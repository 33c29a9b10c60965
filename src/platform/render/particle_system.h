// ParticleSystem: small celebrations (confetti, stars, sparkles, fireworks).
//
// Particles are born at the emitter (its transform's position: world units, or canvas units when
// space is Canvas), by bursts and at a rate, and then live on their own: they stay where they were
// born when the emitter moves. Motion is integrated on game time in Update: velocity, gravity,
// drag, spin; size and colour follow the particle's age. Every random draw comes from the shared
// Random, so a seeded run gives the same particles. World particles are drawn by each camera at
// sortingOrder; canvas particles are drawn last, above the interface.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/particle_textures.h"

class Camera;
class DrawList;
class Texture;

struct ParticleBurst {
  float time = 0;  // seconds after Play
  int count = 10;
  int cycles = 1;  // how many times
  float interval = 0.5f;
  float spread = 0;  // each cycle's centre lands anywhere within this radius of the emitter
};

struct MinMax {
  float min = 0, max = 0;
  float Pick() const;  // uniform between both, from the shared Random
};

class ParticleSystem : public Component {
 public:
  enum class Space { World, Canvas };
  enum class Preset { Confetti, Stars, Sparkles, Fireworks };

  Space space = Space::World;
  float duration = 2;  // seconds of emission
  bool loop = false;
  bool playOnAwake = true;
  int maxParticles = 300;
  MinMax startLifetime{1.5f, 2.5f};
  MinMax startSpeed{2, 4};            // units a second
  MinMax startSize{0.2f, 0.3f};       // units
  MinMax startRotation{0, 360};       // degrees
  MinMax angularVelocity{-180, 180};  // degrees a second
  float emitAngle = 90;               // direction of emission, degrees from +x
  float emitSpread = 360;             // full cone width, degrees (360: all around)
  float shapeRadius = 0;              // birth positions within this disc
  Vec2 gravity{0, -4};                // units a second squared
  float drag = 0;                     // fraction of velocity lost a second
  float rateOverTime = 0;             // particles a second while emitting
  std::vector<ParticleBurst> bursts;
  std::vector<Color> startColors{{1, 1, 1, 1}};  // each particle picks one
  bool oneColorPerBurst = false;                 // a burst's particles share the colour (fireworks)
  Color endTint{1, 1, 1, 1};     // the colour moves towards start x endTint over the life
  float fadeInFraction = 0;      // alpha rises over this first part of life
  float fadeOutFraction = 0.3f;  // and falls to 0 over this last part
  float endSize = 1;             // size multiplier at the end of life
  float aspect = 1;              // height / width of a particle
  bool flutter = false;          // confetti: width swings as it spins
  ParticleTextures::Shape shape = ParticleTextures::Shape::SoftDot;
  int sortingOrder = 100;

  // Sets the fields above to a tuned look. Lengths are multiplied by `scale`: 1 suits a world view
  // about 10 units high; pass about 190 for canvas space (1920 units high).
  void ApplyPreset(Preset preset, float scale = 1);

  void Play();           // from the start: bursts again, rate emission for `duration`
  void Stop();           // no new particles; living ones finish
  void Clear();          // removes living particles
  void Emit(int count);  // at the emitter, now
  void EmitAt(Vec2 center, int count);  // anywhere (same space as the emitter)
  bool isPlaying() const { return _playing; }
  bool isAlive() const { return _playing || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Advances by dt seconds (Update does this with the game's delta time).
  void Simulate(float dt);

  struct Particle {
    Vec2 pos, vel;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
    Color color;
  };
  const std::vector<Particle>& particles() const { return _particles; }

  // Appends the particles; world particles go through the camera, canvas ones are drawn as they
  // are.
  void AppendTo(DrawList& list, const Camera* camera) const;

  static const std::vector<ParticleSystem*>& All() { return _enabled; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn(Vec2 center, const Color* color);
  void RunBursts(float from, float to);
  Vec2 Origin() const;

  std::vector<Particle> _particles;
  bool _playing = false;
  float _time = 0;       // since Play
  float _rateCarry = 0;  // fractional particles owed by the rate
  static inline std::vector<ParticleSystem*> _enabled;
};
