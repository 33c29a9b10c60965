/*
 * Draws each pictogram as shapes on an IconPainter and keeps one finished sprite per icon. The
 * painters work in a square of 100 by 100 units with y up, so the same numbers serve at any pixel
 * size. Order matters within a painter: solid parts are added first, details are then taken out in
 * Cut mode, and Add is put back before it draws more or returns. Get() fills a slot through Make()
 * and Paint() on the first request and hands out the stored sprite after that.
 */
#include "platform/ui/icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/icon_painter.h"

namespace {

using Mode = IconPainter::Mode;
constexpr float kStroke = 11;  // the weight of every line icon, in hundredths of the icon

// Turns the points about a fixed one, counterclockwise for positive degrees. The list is taken by
// value, so the caller's points stay as they were. The pencil's tip (50, 10) turned by -45 about
// (50, 50) lands near (21.7, 21.7), at the lower left.
std::vector<Vec2> Rotated(std::vector<Vec2> pts, Vec2 about, float degrees) {
  const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : pts) {
    const Vec2 q = p - about;
    p = about + Vec2{q.x * c - q.y * s, q.x * s + q.y * c};
  }
  return pts;
}

void Pencil(IconPainter& p) {
  // Drawn upright about the centre, then laid at 45 degrees: a body with a rounded end, a band
  // near that end, and a sharpened tip.
  const Vec2 c{50, 50};
  // The outline must run round in order: along the wood end from left to right, over the arc from
  // (59, 80) to (41, 80), and back down the left side as the shape closes.
  std::vector<Vec2> body{{41, 31}, {59, 31}};
  for (Vec2 q : IconPainter::ArcPoints({50, 80}, 9, 0, 180, 12)) body.push_back(q);
  p.Fill(Rotated(body, c, -45));
  const std::vector<Vec2> tip = Rotated({{41, 31}, {59, 31}, {50, 10}}, c, -45);
  p.Fill(tip);
  p.Stroke(tip, 4, true);  // rounds the tip's corners
  p.SetMode(Mode::Cut);
  const auto across = [&](float y) {
    const auto ends = Rotated({{36, y}, {64, y}}, c, -45);
    p.Line(ends[0], ends[1], 4);
  };
  across(70);  // the band
  across(34);  // where the wood begins
  p.SetMode(Mode::Add);
}

void Tick(IconPainter& p) { p.Stroke({{20, 50}, {41, 28}, {81, 71}}, kStroke + 3); }

void Cross(IconPainter& p) {
  p.Line({25, 25}, {75, 75}, kStroke + 3);
  p.Line({25, 75}, {75, 25}, kStroke + 3);
}

void Coin(IconPainter& p) {
  p.Disc({50, 50}, 44);
  p.SetMode(Mode::Cut);
  p.Ring({50, 50}, 33, 5);
  p.Arc({50, 50}, 21, 105, 165, 6);  // a shine on the face
  p.SetMode(Mode::Add);
}

void Clock(IconPainter& p) {
  p.Ring({50, 50}, 39, kStroke);
  p.Line({50, 50}, {50, 73}, 9);
  p.Line({50, 50}, {67, 42}, 9);
}

void Hint(IconPainter& p) {
  // A light bulb: round glass, a narrowing neck, a screw base of two bars, short rays.
  p.Disc({50, 60}, 25);
  // The neck's top corners at y 46 lie inside the glass, so the two merge. From its foot at y 30
  // down, gaps of 3 units part the neck and the two bars.
  p.Fill({{35, 46}, {65, 46}, {60, 30}, {40, 30}});
  p.RoundedBox({37, 19, 26, 8}, 4);
  p.RoundedBox({41, 8, 18, 8}, 4);
  p.SetMode(Mode::Cut);
  p.Arc({50, 60}, 15, 100, 170, 5);  // a highlight on the glass
  // The rays need Add again: cutting them from the empty ground would leave no mark.
  p.SetMode(Mode::Add);
  p.Line({50, 91}, {50, 96}, 7);
  p.Line({16, 80}, {10, 86}, 7);
  p.Line({84, 80}, {90, 86}, 7);
}

void Undo(IconPainter& p) {
  std::vector<Vec2> path{{38, 66}, {58, 66}};
  // The arc starts at 45 + 21 = 66 and ends at 45 - 21 = 24, the heights of the two straight runs,
  // so the path has no step.
  for (Vec2 q : IconPainter::ArcPoints({58, 45}, 21, 90, -90, 24)) path.push_back(q);
  path.push_back({34, 24});
  p.Stroke(path, kStroke);
  p.Fill({{12, 66}, {38, 86}, {38, 46}});  // the head, pointing back
  p.Stroke({{12, 66}, {38, 86}, {38, 46}}, 4, true);
}

void Bin(IconPainter& p) {
  p.Line({20, 77}, {80, 77}, 9);                          // lid
  p.Stroke({{40, 79}, {42, 88}, {58, 88}, {60, 79}}, 7);  // handle
  p.Fill({{25, 70}, {75, 70}, {69, 14}, {31, 14}});
  p.Stroke({{25, 70}, {75, 70}, {69, 14}, {31, 14}}, 6, true);
  p.SetMode(Mode::Cut);
  for (float x : {39.0f, 50.0f, 61.0f}) p.Line({x, 60}, {x, 25}, 5);
  p.SetMode(Mode::Add);
}

void Chevron(IconPainter& p, bool left) {
  if (left)
    p.Stroke({{62, 18}, {30, 50}, {62, 82}}, kStroke + 5);
  else
    p.Stroke({{38, 18}, {70, 50}, {38, 82}}, kStroke + 5);
}

void Gear(IconPainter& p) {
  const Vec2 c{50, 50};
  p.Disc(c, 31);
  // The teeth stand 45 degrees apart. Each starts 20 units from the centre, inside the disc of
  // radius 31, and ends at 42.
  for (int i = 0; i < 8; ++i)
    p.Fill(Rotated({{43, 70}, {57, 70}, {55, 92}, {45, 92}}, c, 45.0f * static_cast<float>(i)));
  p.SetMode(Mode::Cut);
  p.Disc(c, 13);
  p.SetMode(Mode::Add);
}

void Back(IconPainter& p) {
  p.Line({24, 50}, {80, 50}, kStroke);
  p.Stroke({{48, 24}, {22, 50}, {48, 76}}, kStroke);
}

void Play(IconPainter& p) {
  const std::vector<Vec2> tri{{32, 22}, {32, 78}, {80, 50}};
  p.Fill(tri);
  p.Stroke(tri, 10, true);  // round corners
}

void Star(IconPainter& p) {
  std::vector<Vec2> pts;
  // Tips at radius 43 and notches at 19 take turns, 36 degrees apart, from the top tip at (50,
  // 91). The lowest tips reach only about y 13, so the centre sits a little low, at 48.
  for (int i = 0; i < 10; ++i) {
    const float a = (90 + 36.0f * static_cast<float>(i)) * 3.14159265f / 180;
    const float r = i % 2 ? 19.0f : 43.0f;
    pts.push_back(Vec2{50, 48} + Vec2{std::cos(a), std::sin(a)} * r);
  }
  p.Fill(pts);
  p.Stroke(pts, 6, true);
}

void Lock(IconPainter& p) {
  std::vector<Vec2> shackle{{32, 50}};
  for (Vec2 q : IconPainter::ArcPoints({50, 66}, 18, 180, 0, 24)) shackle.push_back(q);
  shackle.push_back({68, 50});
  p.Stroke(shackle, kStroke);
  p.RoundedBox({20, 8, 60, 48}, 8);
  p.SetMode(Mode::Cut);
  p.Disc({50, 36}, 7);
  p.Fill({{46, 36}, {54, 36}, {56, 19}, {44, 19}});
  p.SetMode(Mode::Add);
}

void MusicNote(IconPainter& p) {
  p.Ellipse({30, 24}, 13, 10, 20);
  p.Ellipse({72, 32}, 13, 10, 20);
  p.Line({40, 28}, {40, 80}, 8);
  p.Line({82, 36}, {82, 88}, 8);
  // Its ends at x 36 and 86 are flush with the outer edges of the stems, which are 8 wide at 40
  // and 82.
  p.Fill({{36, 72}, {86, 80}, {86, 94}, {36, 86}});  // the beam joining them
}

void Speaker(IconPainter& p) {
  p.Fill({{10, 38}, {28, 38}, {50, 18}, {50, 82}, {28, 62}, {10, 62}});
  p.Stroke({{10, 38}, {28, 38}, {50, 18}, {50, 82}, {28, 62}, {10, 62}}, 5, true);
  p.Arc({52, 50}, 16, -45, 45, 8);
  p.Arc({52, 50}, 32, -45, 45, 8);
}

void Vibration(IconPainter& p) {
  p.RoundedBox({32, 12, 36, 76}, 8);
  p.SetMode(Mode::Cut);
  p.RoundedBox({38, 24, 24, 54}, 3);  // the screen
  p.SetMode(Mode::Add);
  p.Stroke({{20, 70}, {12, 60}, {20, 50}, {12, 40}, {20, 30}}, 6);
  p.Stroke({{80, 70}, {88, 60}, {80, 50}, {88, 40}, {80, 30}}, 6);
}

void Pause(IconPainter& p) {
  p.RoundedBox({24, 20, 18, 60}, 6);
  p.RoundedBox({58, 20, 18, 60}, 6);
}

void Paint(Icon icon, IconPainter& p) {
  // There is no default, so a compiler that checks switches over enums can point out an icon
  // without a painter. A value outside the enum paints nothing.
  switch (icon) {
    case Icon::Pencil:
      return Pencil(p);
    case Icon::Tick:
      return Tick(p);
    case Icon::Cross:
      return Cross(p);
    case Icon::Coin:
      return Coin(p);
    case Icon::Clock:
      return Clock(p);
    case Icon::Hint:
      return Hint(p);
    case Icon::Undo:
      return Undo(p);
    case Icon::Bin:
      return Bin(p);
    case Icon::ArrowLeft:
      return Chevron(p, true);
    case Icon::ArrowRight:
      return Chevron(p, false);
    case Icon::Gear:
      return Gear(p);
    case Icon::Back:
      return Back(p);
    case Icon::Play:
      return Play(p);
    case Icon::Star:
      return Star(p);
    case Icon::Lock:
      return Lock(p);
    case Icon::MusicNote:
      return MusicNote(p);
    case Icon::Speaker:
      return Speaker(p);
    case Icon::Vibration:
      return Vibration(p);
    case Icon::Pause:
      return Pause(p);
  }
}

}  // namespace

std::shared_ptr<Texture> Icons::Make(Icon icon, int size) {
  IconPainter painter(size);
  Paint(icon, painter);
  return painter.ToTexture();
}

const std::shared_ptr<Sprite>& Icons::Get(Icon icon) {
  static std::array<std::shared_ptr<Sprite>, kCount> made;
  // An empty slot means not made yet. The array is static, so the returned reference outlives the
  // call; the index is not range checked.
  auto& slot = made[static_cast<size_t>(icon)];
  if (!slot) slot = std::make_shared<Sprite>(Make(icon));
  return slot;
}

void Icons::Warm() {
  for (int i = 0; i < kCount; ++i) Get(static_cast<Icon>(i));
}

const char* Icons::Name(Icon icon) {
  // Looked up by the enum's value, so the order must match Icon: Gear is 10 and finds "gear".
  static constexpr const char* kNames[kCount] = {
      "pencil",      "tick", "cross", "coin", "clock", "hint", "undo",  "bin",     "arrow left",
      "arrow right", "gear", "back",  "play", "star",  "lock", "music", "speaker", "vibration", "pause"};
  return kNames[static_cast<int>(icon)];
}
