/*
 * Checks particle emission, motion and drawing, then the generated particle textures. The particle
 * tests seed the shared random generator before they create a system, since its results depend on
 * that stream. One test lets the app's frames drive the system. The others call Simulate with
 * chosen time steps, so the expected counts follow from the total simulated time. Drawing is
 * checked by appending particles to a DrawList and reading back its vertices.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem& NewSystem(ParticleSystem::Preset preset) {
    // Stays in scope until the return, so the preset is applied while construction is still open.
    Construction c;  // fields first, as a scene builder sets them
    auto& p = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    p.ApplyPreset(preset);
    return p;
  }
  App app;
};

std::vector<float> Snapshot(const ParticleSystem& p) {
  std::vector<float> v;
  for (const auto& q : p.particles())
    v.insert(v.end(), {q.pos.x, q.pos.y, q.size, q.rotation, q.color.r});
  return v;
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
  std::vector<float> runs[3];
  for (int i = 0; i < 3; ++i) {
    // Runs 0 and 1 use seed 7 and run 2 uses seed 8, giving one pair that must match and one that
    // must differ.
    Random::InitState(i < 2 ? 7 : 8);
    ParticleSystem& p = NewSystem(ParticleSystem::Preset::Confetti);
    app.Run(30);
    runs[i] = Snapshot(p);
    GameObject::Destroy(&p.gameObject());
    // This step comes before the next InitState, so random numbers drawn in it cannot shift the
    // next run.
    app.Step(1.0 / 60);
  }
  // Two empty snapshots would also compare equal, so the match below needs this guard.
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

TEST_F(ParticleSystemTest, BurstsRatesLifetimeAndCap) {
  Random::InitState(1);
  ParticleSystem& stars = NewSystem(ParticleSystem::Preset::Stars);
  stars.Simulate(0.01f);
  EXPECT_EQ(stars.particleCount(), 26) << "the burst at 0";
  stars.Simulate(0.5f);
  EXPECT_EQ(stars.particleCount(), 26);
  EXPECT_FALSE(stars.isPlaying()) << "0.1 s of emission";
  EXPECT_TRUE(stars.isAlive());
  stars.Simulate(1.5f);  // past the longest lifetime
  EXPECT_EQ(stars.particleCount(), 0);
  EXPECT_FALSE(stars.isAlive());

  ParticleSystem& rain = NewSystem(ParticleSystem::Preset::Sparkles);  // 24 a second for 2 s
  for (int i = 0; i < 60; ++i) rain.Simulate(1.0f / 60);
  const int afterOneSecond = rain.particleCount();
  // At 24 a second, about 14 particles were born in the last 0.6 s and cannot have expired; 12
  // leaves some slack.
  EXPECT_GE(afterOneSecond, 12);  // some have lived out already (0.6 to 1.1 s)
  EXPECT_LE(afterOneSecond, 24);
  rain.Stop();
  rain.Simulate(1.2f);
  EXPECT_EQ(rain.particleCount(), 0);

  ParticleSystem& capped = NewSystem(ParticleSystem::Preset::Fireworks);
  capped.maxParticles = 50;
  capped.Simulate(0.01f);
  EXPECT_EQ(capped.particleCount(), 50);
  // Fireworks burst again 0.45 s later, around another centre and in one colour.
  capped.maxParticles = 1000;
  capped.Clear();
  // The clock goes from 0.01 to 0.51 s, past the second burst. With the first burst cleared, the
  // 60 particles and their single colour belong to the second alone.
  capped.Simulate(0.5f);
  ASSERT_EQ(capped.particleCount(), 60);
  for (const auto& q : capped.particles()) EXPECT_EQ(q.color, capped.particles()[0].color);
}

TEST_F(ParticleSystemTest, ParticlesFallSpinFadeAndDrawInTheirSpace) {
  Random::InitState(3);
  ParticleSystem& p = NewSystem(ParticleSystem::Preset::Confetti);
  // Without drag, gravity alone changes the velocity, so the expected change is gravity times 0.5
  // s.
  p.drag = 0;
  p.Simulate(0.01f);
  // A copy, because the next Simulate changes the particle.
  const auto before = p.particles()[0];
  p.Simulate(0.5f);
  const auto after = p.particles()[0];
  EXPECT_NEAR(after.vel.y, before.vel.y + p.gravity.y * 0.5f, 1e-3f);
  EXPECT_NE(after.rotation, before.rotation);
  auto& cam = GameObject::Create("camera")->AddComponent<Camera>();
  DrawList world;
  p.AppendTo(world, &cam);
  ASSERT_EQ(world.commands().size(), 1u);
  EXPECT_EQ(world.commands()[0].vertices.size(), 4u * static_cast<size_t>(p.particleCount()));
  // Vertices 0 and 2 are opposite corners of the quad, so their midpoint is its centre at any
  // rotation.
  const Vec2 centre =
      (world.commands()[0].vertices[0].pos + world.commands()[0].vertices[2].pos) / 2;
  const Vec2 expected = cam.WorldToScreenPoint(after.pos);
  EXPECT_NEAR(centre.x, expected.x, 1e-2f);
  EXPECT_NEAR(centre.y, expected.y, 1e-2f);
  // Near the end of its life a particle has faded.
  p.Simulate(after.lifetime - after.age - 0.02f);
  DrawList late;
  p.AppendTo(late, &cam);
  EXPECT_LT(late.commands()[0].vertices[0].color.a, 0.2f);
}

TEST(ParticleTexturesTest, ShapesAreWhiteWithSoftOrSharpCoverage) {
  // Pixels are stored row by row, four bytes each, with alpha as the fourth.
  const auto alpha = [](const Texture& t, int x, int y) {
    return t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) +
                       static_cast<size_t>(x)) *
                          4 +
                      3];
  };
  auto star = ParticleTextures::Make(ParticleTextures::Shape::Star);
  EXPECT_EQ(alpha(*star, 32, 32), 255);
  EXPECT_EQ(alpha(*star, 1, 1), 0);
  EXPECT_GT(alpha(*star, 32, 8), 200) << "the top tip";
  EXPECT_EQ(alpha(*star, 10, 12), 0) << "between two tips";
  auto dot = ParticleTextures::Make(ParticleTextures::Shape::SoftDot);
  EXPECT_GT(alpha(*dot, 32, 32), 240);
  // Halfway from the centre to the edge, alpha must lie strictly between 20 and 200, which a
  // hard-edged disc would fail.
  EXPECT_GT(alpha(*dot, 32, 48), 20);
  EXPECT_LT(alpha(*dot, 32, 48), 200);
  auto confetti = ParticleTextures::Make(ParticleTextures::Shape::Confetti);
  EXPECT_EQ(confetti->height(), 32);
  EXPECT_EQ(ParticleTextures::Get(ParticleTextures::Shape::Sparkle),
            ParticleTextures::Get(ParticleTextures::Shape::Sparkle));
}

}  // namespace
