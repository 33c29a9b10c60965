#include "drawing/steady_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

// A slow, careful hand at 60 points a second, about 2 units (of the drawing's 255 square) between
// points, from a fixed seed. Its jitter is a tremor (three sways a direction at 4 to 10 a second,
// 2 units root mean square) with a little sensor noise, or plain noise, 2 units either way at
// every point.
enum class Jitter { tremor, noise };

struct Fixture {
  std::vector<Vec2> truth, drawn;
};

Fixture Drawn(const std::function<Vec2(float)>& path, int points, Jitter jitter, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  const float swayAmplitude = jitter == Jitter::tremor ? 2 * std::sqrt(2.0f / 3) : 0;
  const float noise = jitter == Jitter::tremor ? 0.5f : 2;
  float hz[6], phase[6];
  for (int k = 0; k < 6; ++k) hz[k] = 4 + 6 * u(rng), phase[k] = 2 * kPi * u(rng);
  Fixture f;
  for (int i = 0; i < points; ++i) {
    const Vec2 p = path(static_cast<float>(i) / static_cast<float>(points - 1));
    f.truth.push_back(p);
    const float seconds = static_cast<float>(i) / 60;
    Vec2 sway;
    for (int k = 0; k < 3; ++k) {
      sway.x += swayAmplitude * std::sin(2 * kPi * hz[k] * seconds + phase[k]);
      sway.y += swayAmplitude * std::sin(2 * kPi * hz[k + 3] * seconds + phase[k + 3]);
    }
    // Box-Muller, so the fixture is the same on every standard library.
    const float r = std::sqrt(-2 * std::log(1 - u(rng))) * noise, a = 2 * kPi * u(rng);
    f.drawn.push_back(p + sway + Vec2{r * std::cos(a), r * std::sin(a)});
  }
  return f;
}

float MeanDistance(const std::vector<Vec2>& pts, const std::function<float(Vec2)>& off) {
  float sum = 0;
  for (Vec2 p : pts) sum += off(p);
  return sum / static_cast<float>(pts.size());
}

Vec2 OnLine(float t) { return {30 + 190 * t, 60 + 120 * t}; }
float OffLine(Vec2 p) {  // distance to the line through (30,60) and (220,180)
  const float dx = 190, dy = 120;
  return std::abs(dy * (p.x - 30) - dx * (p.y - 60)) / std::sqrt(dx * dx + dy * dy);
}
Vec2 OnCircle(float t) {
  return Vec2{128, 128} + Vec2{80 * std::cos(2 * kPi * t), 80 * std::sin(2 * kPi * t)};
}
float OffCircle(Vec2 p) { return std::abs(Vec2::Distance(p, {128, 128}) - 80); }

// Plain noise has power at every frequency, so it is only averaged down: over a line of 112
// points the gain is about 3.5 on average and varies with the seed.
TEST(SteadyHandTest, JitterOnALineAndACircleIsCut) {
  struct Case {
    const char* name;
    std::function<Vec2(float)> path;
    std::function<float(Vec2)> off;  // distance to the true shape
    int points;
    Jitter jitter;
    float gain;  // how many times less jitter, at least
  };
  const Case cases[] = {
      {"line, tremor", OnLine, OffLine, 112, Jitter::tremor, 4},
      {"circle, tremor", OnCircle, OffCircle, 300, Jitter::tremor, 4},
      {"line, noise", OnLine, OffLine, 112, Jitter::noise, 2},
      {"circle, noise", OnCircle, OffCircle, 300, Jitter::noise, 2},
  };
  for (const Case& k : cases) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      const Fixture f = Drawn(k.path, k.points, k.jitter, seed);
      const std::vector<Vec2> out = SteadyHand::Smooth(f.drawn);
      ASSERT_EQ(out.size(), f.drawn.size());
      const float before = MeanDistance(f.drawn, k.off), after = MeanDistance(out, k.off);
      EXPECT_GT(before, 1.0f) << k.name << ": the fixture has a real jitter";
      EXPECT_LT(after * k.gain, before)
          << k.name << " seed " << seed << ": " << before << " -> " << after;
      EXPECT_EQ(out.front(), f.drawn.front()) << k.name;
      EXPECT_EQ(out.back(), f.drawn.back()) << k.name;
    }
  }
}

TEST(SteadyHandTest, ASquaresCornersStayWithinTenUnits) {
  const std::vector<Vec2> corners = {{50, 50}, {200, 50}, {200, 200}, {50, 200}, {50, 50}};
  const auto square = [&](float t) {
    const float side = t * 4;
    const int s = std::min(3, static_cast<int>(side));
    const float f = side - static_cast<float>(s);
    const Vec2 a = corners[static_cast<size_t>(s)], b = corners[static_cast<size_t>(s) + 1];
    return Vec2{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
  };
  for (Jitter jitter : {Jitter::tremor, Jitter::noise})
    for (unsigned seed = 1; seed <= 8; ++seed) {
      const Fixture f = Drawn(square, 301, jitter, seed);
      const std::vector<Vec2> out = SteadyHand::Smooth(f.drawn);
      for (size_t k = 1; k < 4; ++k) {
        float nearest = 1e9f;
        for (Vec2 p : out) nearest = std::min(nearest, Vec2::Distance(p, corners[k]));
        EXPECT_LT(nearest, 10.0f) << "corner " << k << " seed " << seed;
      }
      EXPECT_EQ(out.front(), f.drawn.front());
      EXPECT_EQ(out.back(), f.drawn.back());
    }
}

// Drawn point by point: a final point never changes, at most kLag points are still provisional,
// the newest is where the finger is, and the settled path is the whole-path result.
TEST(SteadyHandTest, OnlyTheLastPointsAreProvisional) {
  const Fixture f = Drawn(OnCircle, 300, Jitter::tremor, 9);
  SteadyHand hand;
  std::vector<Vec2> seen, tail;
  for (Vec2 p : f.drawn) {
    hand.Add(p);
    const std::vector<Vec2>& final = hand.Final();
    ASSERT_TRUE(std::equal(seen.begin(), seen.end(), final.begin())) << "a final point moved";
    seen = final;
    hand.Provisional(tail);
    ASSERT_EQ(final.size() + tail.size(), hand.size());
    ASSERT_LE(tail.size(), static_cast<size_t>(SteadyHand::kLag));
    ASSERT_EQ(tail.back(), p);
  }
  EXPECT_EQ(hand.Final().size(), f.drawn.size() - SteadyHand::kLag);
  hand.Finish();
  hand.Provisional(tail);
  EXPECT_TRUE(tail.empty());
  EXPECT_EQ(hand.Final(), SteadyHand::Smooth(f.drawn));
  EXPECT_EQ(hand.Final().back(), f.drawn.back());
}

TEST(SteadyHandTest, ShortPathsComeBackAsTheyAre) {
  for (const std::vector<Vec2>& raw :
       {std::vector<Vec2>{}, {{5, 5}}, {{5, 5}, {5, 5}}, {{1, 2}, {3, 4}}})
    EXPECT_EQ(SteadyHand::Smooth(raw), raw);
}

}  // namespace
