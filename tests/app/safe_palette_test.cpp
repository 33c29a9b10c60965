// The colour-blind-safe palette under simulated colour-vision deficiencies: Machado, Oliveira and
// Fernandes (2009), full severity, applied to linear RGB; distances are CIE76 in CIELAB (D65).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/scenes/board_assembly.h"
#include "app/scenes/comfort_assembly.h"
#include "app/scenes/popups_assembly.h"
#include "drawing/whiteboard.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "progression/comfort_options.h"
#include "progression/comfort_switch.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

// Each row gives one output channel as a mix of linear red, green and blue. The rows of all the
// matrices here add up to 1 within rounding, so greys stay unchanged and only hues shift.
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};
// The identity matrix sends normal vision through the same calculation as the others.
constexpr Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Well past "a different colour at a glance" (about 10) for every pair, in every vision.
constexpr double kMinDistance = 15;

// The matrices apply to linear light, so the sRGB curve has to be undone before them.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Takes a colour to how an eye described by the matrix sees it, in CIELAB: linear RGB, then the
// deficiency, then XYZ relative to the white point, then L, a and b.
Lab Seen(Color c, const Matrix& m) {
  const std::array<double, 3> in = {Linear(c.r), Linear(c.g), Linear(c.b)};
  std::array<double, 3> rgb{};
  // The mix can leave the displayable range, as the negative weights show, so each channel is
  // clamped back to 0 to 1.
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  // The divisors are the sums of their rows, so white comes out as x = y = z = 1, which gives L =
  // 100 and a = b = 0.
  const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
  const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
  const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
  // The cube root is replaced by a straight line near black. Both meet at 216/24389, where each
  // gives 24/116, about 0.207; at 0 the line gives 16/116, which makes L exactly 0.
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Straight-line distance in CIELAB, so a gap in lightness alone can keep two colours apart.
double Distance(const Lab& a, const Lab& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// Compares each of the 28 pairs of eight colours once and keeps the smallest distance, so one
// close pair is enough to fail a palette. Two equal colours would give 0. The starting value is
// far above any real distance.
double ClosestPair(const std::array<Color, 8>& palette, const Matrix& m) {
  double closest = 1e9;
  for (size_t i = 0; i < palette.size(); ++i)
    for (size_t j = i + 1; j < palette.size(); ++j)
      closest = std::min(closest, Distance(Seen(palette[i], m), Seen(palette[j], m)));
  return closest;
}

TEST(SafePaletteTest, EveryPairStaysApartUnderEachDeficiency) {
  // The matrices are held by reference, which is fine as they are constants that outlive the
  // table.
  const struct {
    const char* name;
    const Matrix& m;
  } visions[] = {{"normal", kNormal},
                 {"protanopia", kProtanopia},
                 {"deuteranopia", kDeuteranopia},
                 {"tritanopia", kTritanopia}};
  for (const auto& v : visions)
    EXPECT_GT(ClosestPair(scenes::kSafeBoardPalette, v.m), kMinDistance) << v.name;
  // The check has teeth: the usual palette's red and green fall together for a deutan eye.
  EXPECT_LT(ClosestPair(scenes::kBoardPalette, kDeuteranopia), kMinDistance);
}

}  // namespace

namespace {

// Compares addresses, not colours, to show which of the two constant palettes is returned. The key
// is deleted at both ends, so neither an earlier choice nor this one affects another test.
TEST(SafePaletteTest, TheStoredChoicePicksThePaletteAndTheUsualOneIsTheDefault) {
  PlayerPrefs::DeleteKey(PreferenceKeys::kSafeColours);
  EXPECT_EQ(&scenes::BoardPalette(), &scenes::kBoardPalette);
  PlayerPrefs::SetInt(PreferenceKeys::kSafeColours, 1);
  EXPECT_EQ(&scenes::BoardPalette(), &scenes::kSafeBoardPalette);
  PlayerPrefs::DeleteKey(PreferenceKeys::kSafeColours);
}

}  // namespace

namespace {

// The comfort settings' switch decides which palette the next board is built with.
TEST(SafePaletteTest, TheSafeColoursSwitchChangesThePaletteOfTheNextBoard) {
  // Starts with empty in-memory preferences, so the first board below is built with the default
  // palette.
  PlayerPrefs::UseMemory();
  App app;
  GameObject& root = *GameObject::Create("Scene");
  scenes::ComfortPopUps made = scenes::BuildComfortPopUps(scenes::BuildPopUpCanvas(root));
  made.comfort->gameObject().SetActive(true);
  made.comfort->Show();
  app.Run(2, 1.0 / 60);
  ComfortSwitch* safe = nullptr;
  std::vector<ComfortSwitch*> switches;
  made.comfort->gameObject().GetComponentsInChildren(switches);
  // Finds the switch by the preference it controls, so reordering the settings does not break the
  // test.
  for (ComfortSwitch* s : switches)
    if (s->_key == PreferenceKeys::kSafeColours) safe = s;
  ASSERT_NE(safe, nullptr);

  // Builds a fresh board on each call, because the palette is chosen while a board is being built.
  const auto boardColours = [&root] {
    const Rect square{90, 700, 900, 900};
    return scenes::BuildBoard(root, square)._strokeColors;
  };
  // Copies of the fixed-size palettes as vectors, the type they are compared with below.
  const std::vector<Color> usual(scenes::kBoardPalette.begin(), scenes::kBoardPalette.end());
  const std::vector<Color> safeSet(scenes::kSafeBoardPalette.begin(),
                                   scenes::kSafeBoardPalette.end());
  EXPECT_EQ(boardColours(), usual);
  // No frame runs between the press and the next board, so the switch must store its choice at
  // once. The second press has to bring the usual colours back.
  safe->GetComponent<Button>()->Press();
  EXPECT_EQ(boardColours(), safeSet);
  safe->GetComponent<Button>()->Press();
  EXPECT_EQ(boardColours(), usual);
  PlayerPrefs::UseMemory();
}

}  // namespace
