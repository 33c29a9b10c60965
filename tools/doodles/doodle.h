// Hand-drawn-looking doodles for the game's own drawings.
//
// A word program describes one picture with a pen (lines, arcs, curves) in the 0..255 square with
// y upward; Doodle adds the wobble of a hand, a composition transform per drawing (placement, size,
// tilt) and writes records in the raw drawings-file layout (y downward, as the public dataset has it)
// so that `drawguess-author convert` turns them into the game's drawings file.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace doodle {

struct Pt {
  float x = 0, y = 0;
};

using Path = std::vector<Pt>;

class Doodle {
 public:
  explicit Doodle(uint32_t seed);

  // Uniform random numbers, both ends possible.
  float R(float lo, float hi);
  int RI(int lo, int hi);
  bool Chance(float p);

  // Composition transform applied to every later stroke: picture centre, scale and tilt (degrees).
  // Word programs draw around (128, 128) at scale 1; the generator varies these per drawing.
  void Place(Pt centre, float scale, float tiltDegrees);

  // Path builders, in picture units before the transform. `n` is the number of points.
  static Path Line(Pt a, Pt b, int n = 0);                // n = 0: about one point per 8 units
  static Path Arc(Pt c, float rx, float ry, float fromDeg, float toDeg, int n = 0);
  static Path Ellipse(Pt c, float rx, float ry, int n = 0);  // closed, starts at the right
  static Path Curve(Pt a, Pt c1, Pt c2, Pt b, int n = 0);   // cubic Bezier
  static Path Poly(const std::vector<Pt>& corners, bool closed, int perSide = 0);
  static Path Join(const std::vector<Path>& parts);  // one stroke through several parts

  // Adds one stroke: applies the transform and a hand's wobble (`wobble` units of smooth
  // drift, 0 for none), clamps into 0..255, keeps 15..60 points.
  void Stroke(const Path& path, float wobble = 1.5f);

  int StrokeCount() const { return static_cast<int>(_strokes.size()); }
  const std::vector<Path>& Strokes() const { return _strokes; }
  void Clear() { _strokes.clear(); }

 private:
  std::mt19937 _rng;
  Pt _centre{128, 128};
  float _scale = 1, _tilt = 0;
  std::vector<Path> _strokes;
};

// A word program draws variant `v` (0, 1, 2, ...) of its word. Different variants are different
// compositions, not the same picture with noise.
using WordProgram = std::function<void(Doodle&, int v)>;

struct WordEntry {
  std::string word;  // lower case, as in Words.csv
  WordProgram draw;
};

// Each words_*.cpp file registers its words through one of these.
std::vector<WordEntry>& Registry();
struct Register {
  Register(std::string word, WordProgram draw);
};

// The bonus challenges' base pictures (challenges.cpp), kept apart from the words: one picture
// each, drawn in place (no fitting) so it leaves the room the challenge asks the player to fill.
std::vector<WordEntry>& ChallengeRegistry();
struct RegisterChallenge {
  RegisterChallenge(std::string name, WordProgram draw);
};

}  // namespace doodle
