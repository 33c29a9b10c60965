// The game's own drawings, first half of the word list: shoe to pizza. Each picture is drawn
// around (0, 0), about 200 units across, and the pen fits it to the square. Every word has six
// compositions (v % 6); higher variants repeat them with fresh randomness.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle::arta {
namespace {

// Draws fourteen everyday things as pen strokes and registers each drawing under its word. A
// drawing function reduces its variant number to a composition, takes its random proportions from
// the pen, and lays down outline strokes first and details after. Proportions drawn once are
// shared by the strokes that follow, so parts stay attached whatever the random values are.
// Outlines are mostly chains of lines, arcs and curves in which one piece ends where the next
// begins, with y pointing up and angles in degrees. Small local lambdas and shared helpers repeat
// a shape at another place or scale.
void Shoe(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
    case 3:
    case 5: {  // sneaker facing right
      const float L = p.R(95, 105), H = p.R(80, 95), sole = p.R(14, 18);
      // The upper stays open because its two ends rest at y = 0, where the sole block begins. The
      // sole's last line runs back along y = 0 and closes the shape, so the first and last points
      // here must keep matching the sole's corners at -L and 0.98 L.
      p.B({{-L, 0},
           {-L * 1.02f, H * 0.75f},
           {-L * 0.9f, H},
           {-L * 0.45f, H * 0.92f},
           {-L * 0.1f, H * 0.6f},
           {L * 0.55f, H * 0.42f},
           {L * 0.95f, H * 0.22f},
           {L * 0.98f, 0}},
          false);
      p.S(Doodle::Join({Doodle::Line({L * 0.98f, 0}, {L * 0.98f, -sole}),
                        Doodle::Line({L * 0.98f, -sole}, {-L, -sole}),
                        Doodle::Line({-L, -sole}, {-L, 0}), Doodle::Line({-L, 0}, {L * 0.98f, 0})}),
          0.6f);
      if (k == 5) p.A({-L * 0.55f, H * 0.95f}, L * 0.2f, H * 0.12f, 180, 360, 0.3f);
      // Three laces step forward and down together, 0.16 L along and 0.14 H lower each time, to
      // follow the falling slope of the upper. Each is one continuous stroke: a rising diagonal, a
      // short side, then the other diagonal, which makes a cross.
      for (int i = 0; i < 3; ++i) {
        float x = -L * 0.25f + i * L * 0.16f, y = H * (0.85f - i * 0.14f);
        p.S(Doodle::Join({Doodle::Line({x - 8, y - 10}, {x + 8, y + 2}),
                          Doodle::Line({x + 8, y + 2}, {x + 8, y - 10}),
                          Doodle::Line({x + 8, y - 10}, {x - 8, y + 2})}),
            0.2f);
      }
      if (k == 3)
        p.C({-L * 0.7f, H * 0.2f}, {-L * 0.4f, H * 0.5f}, {0, H * 0.3f}, {L * 0.3f, H * 0.15f},
            0.4f);
      else
        p.A({L * 0.75f, 0}, L * 0.25f, H * 0.3f, 30, 110, 0.3f);
      break;
    }
    case 1: {  // high heel: one outline, then the heel, a bow, the floor
      // g is the ground height. The toe of the outline, the foot of the heel and the floor line
      // all use it, so moving the shoe up or down means changing this one number.
      const float L = p.R(95, 105), g = -60;
      p.S(Doodle::Join(
          {Doodle::Curve({-L * 0.95f, 55}, {-L * 0.6f, 20}, {-L * 0.2f, 5}, {L * 0.15f, 8}),
           Doodle::Curve({L * 0.15f, 8}, {L * 0.5f, 0}, {L * 0.8f, -25}, {L * 0.95f, -40}),
           Doodle::Curve({L * 0.95f, -40}, {L * 1.08f, -50}, {L * 1.05f, g}, {L * 0.85f, g}),
           Doodle::Curve({L * 0.85f, g}, {L * 0.3f, g}, {-L * 0.2f, -35}, {-L * 0.6f, 12}),
           Doodle::Line({-L * 0.6f, 12}, {-L * 0.92f, 18}),
           Doodle::Line({-L * 0.92f, 18}, {-L * 0.95f, 55})}));
      // The heel is left open at the top because the outline already has an edge there. That edge
      // falls from 18 at -0.92 L to 12 at -0.6 L, so the heel's ends at 16 and 12 land within
      // about two units of it.
      p.P({{-L * 0.9f, 16}, {-L * 0.84f, g}, {-L * 0.74f, g}, {-L * 0.66f, 12}}, false, 0.4f);
      // Both loops of the bow start and end at (0.2 L, 8), the knot, so the two curves join into
      // one stroke without a jump.
      p.S(Doodle::Join(
              {Doodle::Curve({L * 0.2f, 8}, {L * 0.05f, 30}, {L * 0.0f, 0}, {L * 0.2f, 8}),
               Doodle::Curve({L * 0.2f, 8}, {L * 0.4f, 25}, {L * 0.45f, -5}, {L * 0.2f, 8})}),
          0.2f);
      p.L({-L * 1.1f, g - 4}, {L * 1.1f, g - 4}, 0.6f);
      break;
    }
    case 2: {  // boot
      const float L = p.R(90, 100), H = p.R(140, 160);
      p.S(Doodle::Join({Doodle::Line({-L * 0.6f, H}, {-L * 0.65f, 10}),
                        Doodle::Line({-L * 0.65f, 10}, {-L * 0.65f, 0})}));
      p.B({{L * 0.1f, H},
           {L * 0.05f, H * 0.45f},
           {L * 0.35f, H * 0.3f},
           {L * 0.95f, H * 0.18f},
           {L, 0}},
          false);
      // The sole hangs from y = 0 down to -14, and the heel block starts at that same -14, so the
      // two share an edge. The sole overlaps the boot slightly at both ends, from -0.7 L to 1.02
      // L.
      p.P({{-L * 0.7f, 0}, {L * 1.02f, 0}, {L * 1.02f, -14}, {-L * 0.7f, -14}}, true, 0.5f);
      p.Rect(-L * 0.7f, -14, -L * 0.3f, -30, 0.4f);
      p.L({-L * 0.62f, H * 0.85f}, {L * 0.1f, H * 0.85f}, 0.4f);
      break;
    }
    default: {  // dress shoe
      const float L = p.R(95, 105), H = p.R(62, 72);
      p.B({{-L, 0},
           {-L * 1.02f, H * 0.8f},
           {-L * 0.6f, H},
           {-L * 0.1f, H * 0.85f},
           {L * 0.6f, H * 0.6f},
           {L, H * 0.25f},
           {L * 0.95f, 0}},
          false);
      // The polygon repeats its first point by hand and is passed as open, which still gives a
      // closed ring. The step from -10 to -22 behind -0.65 L forms the low heel.
      p.P({{-L, 0},
           {L * 0.95f, 0},
           {L * 0.95f, -10},
           {-L * 0.65f, -10},
           {-L * 0.65f, -22},
           {-L, -22},
           {-L, 0}},
          false, 0.5f);
      p.A({-L * 0.45f, H * 0.9f}, L * 0.35f, H * 0.25f, 200, 340, 0.4f);
      p.A({L * 0.5f, 0}, L * 0.3f, H * 0.55f, 60, 120, 0.3f);
      p.L({-L * 0.2f, H * 0.9f}, {-L * 0.05f, H * 0.78f}, 0.2f);
      p.L({-L * 0.3f, H * 0.82f}, {-L * 0.12f, H * 0.7f}, 0.2f);
      break;
    }
  }
}

void Sock(Pen& p, int v) {
  const int k = v % 6;
  // Draws one sock whose sole lies 5 * s below o, since the ankle is at 30 * s and the sole 35 * s
  // under it. Both tall and the fixed sizes are multiplied by s, so a sock keeps its proportions
  // when scaled. The detail number picks the decoration, and a number without a branch, such as 5,
  // leaves the sock plain.
  auto sock = [&](Pt o, float s, float tall, int detail) {
    const float w = 34 * s, top = o.y + tall * s, ankle = o.y + 30 * s;
    // Leg down, foot to the right, toe round, back along the sole and up the heel.
    p.S(Doodle::Join(
        {Doodle::Line({o.x - w, top}, {o.x - w, ankle}),
         Doodle::Arc({o.x - w + 35 * s, ankle}, 35 * s, 35 * s, 180, 270),
         Doodle::Line({o.x - w + 35 * s, ankle - 35 * s}, {o.x + 70 * s, ankle - 35 * s}),
         Doodle::Arc({o.x + 70 * s, ankle - 8 * s}, 27 * s, 27 * s, 270, 450),
         Doodle::Line({o.x + 70 * s, ankle + 19 * s}, {o.x + w, ankle + 19 * s}),
         Doodle::Line({o.x + w, ankle + 19 * s}, {o.x + w, top})}));
    p.Rect(o.x - w, top - 22 * s, o.x + w, top, 0.5f);
    if (detail == 0) {
      p.A({o.x - w + 35 * s, ankle}, 22 * s, 22 * s, 180, 270, 0.3f);
      p.A({o.x + 70 * s, ankle - 8 * s}, 15 * s, 27 * s, 270, 450, 0.3f);
    } else if (detail == 1) {
      // Stripes are measured from the lower edge of the cuff, which is 22 * s deep. At s = 1 they
      // fall 44 and 66 below the top, one cuff depth apart.
      for (int i = 1; i <= 2; ++i)
        p.L({o.x - w, top - 22 * s - i * 22 * s}, {o.x + w, top - 22 * s - i * 22 * s}, 0.3f);
    } else if (detail == 2) {
      p.Dot({o.x - w * 0.3f, top - 50 * s}, 4 * s);
      p.Dot({o.x + w * 0.4f, top - 75 * s}, 4 * s);
      p.Dot({o.x + 50 * s, ankle - 15 * s}, 4 * s);
    } else if (detail == 3) {
      // The three ribs run from 3 * s to 19 * s below the top, which keeps them inside the 22 * s
      // cuff with a margin of 3 * s at either end.
      for (int i = -1; i <= 1; ++i)
        p.L({o.x + i * w * 0.5f, top - 3 * s}, {o.x + i * w * 0.5f, top - 19 * s}, 0.2f);
    } else if (detail == 4) {
      p.A({o.x + 70 * s, ankle - 8 * s}, 15 * s, 27 * s, 270, 450, 0.3f);
      const float hs = 12 * s;
      Pt c{o.x, top - 60 * s};
      // A heart made of two mirrored curves, from the bottom point up to the dip and back down. At
      // s = 1, hs is 12, so the point lies 72 below the top of the sock and the dip about 55 below
      // it.
      p.S(Doodle::Join({Doodle::Curve({c.x, c.y - hs}, {c.x - hs * 1.6f, c.y},
                                      {c.x - hs, c.y + hs * 1.2f}, {c.x, c.y + hs * 0.4f}),
                        Doodle::Curve({c.x, c.y + hs * 0.4f}, {c.x + hs, c.y + hs * 1.2f},
                                      {c.x + hs * 1.6f, c.y}, {c.x, c.y - hs})}),
          0.3f);
    }
  };
  switch (k) {
    case 0:
      sock({0, 0}, 1.0f, p.R(130, 150), 0);
      break;
    case 1:
      sock({0, 0}, 1.0f, p.R(130, 150), 1);
      break;
    case 2:
      sock({0, 0}, 1.0f, p.R(130, 150), 2);
      break;
    case 3:
      sock({0, 0}, 1.0f, p.R(190, 210), 3);
      break;
    case 4:
      // Two plain socks make the pair. The height of 140 shrinks with the scale to 112, so the
      // tops end up at 20 + 112 = 132 and -10 + 112 = 102, one sock standing higher than the
      // other.
      sock({-40, 20}, 0.8f, 140, 5);
      sock({30, -10}, 0.8f, 140, 5);
      break;
    default:
      sock({0, 0}, 1.0f, p.R(130, 150), 4);
      break;
  }
}

void Shirt(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(55, 65), h = p.R(90, 105), sl = p.R(45, 55), neck = p.R(20, 26);
  const bool longSleeve = k == 3;
  // arm is how far the long sleeve drops below the shoulder. With h = 100 the shoulder is at 95,
  // so the cuff corners fall at 95 - 108 = -13 and 95 - 120 = -25. Short sleeves take their size
  // from sl instead, and arm plays no part in them.
  const float arm = longSleeve ? 120 : 0;
  // Outline from the left of the neck round the left sleeve, down, across, up the right side.
  const float top = h, shoulder = h - 5, armpit = h - 45;
  std::vector<Pt> pts;
  if (longSleeve)
    pts = {{-neck, top},
           {-w - 10, shoulder},
           {-w - 45, shoulder - arm * 0.9f},
           {-w - 25, shoulder - arm},
           {-w, armpit},
           {-w, -h},
           {w, -h},
           {w, armpit},
           {w + 25, shoulder - arm},
           {w + 45, shoulder - arm * 0.9f},
           {w + 10, shoulder},
           {neck, top}};
  else
    pts = {{-neck, top},
           {-w - 10, shoulder},
           {-w - sl, shoulder - 40},
           {-w - sl * 0.6f, armpit - 12},
           {-w, armpit},
           {-w, -h},
           {w, -h},
           {w, armpit},
           {w + sl * 0.6f, armpit - 12},
           {w + sl, shoulder - 40},
           {w + 10, shoulder},
           {neck, top}};
  const bool collar = k == 1 || k == 3 || k == 4;
  // The outline is left open between the two neck points. Either the collar flaps or the neckline
  // arc fills that gap, and both are anchored at (-neck, top) and (neck, top), the first and last
  // points of each outline list.
  p.P(pts, false);
  if (collar) {
    p.P({{-neck, top}, {-neck * 0.3f, top - 30}, {-neck * 1.3f, top - 20}, {-neck, top}}, false,
        0.4f);
    p.P({{neck, top}, {neck * 0.3f, top - 30}, {neck * 1.3f, top - 20}, {neck, top}}, false, 0.4f);
  } else {
    // The sweep from 180 to 360 is the lower half of the ellipse, so the neckline dips below the
    // top edge and its ends meet the open ends of the outline.
    p.A({0, top}, neck, neck * 0.9f, 180, 360, 0.4f);
  }
  switch (k) {
    case 0:
      // The sleeve hems are built from sl and the short-sleeve offsets, so they belong only to
      // compositions with short sleeves. They sit just inside the cuff edge and run roughly
      // parallel to it.
      p.L({-w - sl * 0.9f + 6, shoulder - 30}, {-w - sl * 0.55f, armpit - 2}, 0.3f);
      p.L({w + sl * 0.9f - 6, shoulder - 30}, {w + sl * 0.55f, armpit - 2}, 0.3f);
      p.Rect(w * 0.2f, h * 0.25f, w * 0.6f, h * 0.55f, 0.3f);
      break;
    case 1:
    case 3:
      // The front opening starts at top - 30, level with the inner tips of the collar flaps. With
      // h = 100 the buttons fall at 45, 0 and -45, above the hem at -100.
      p.L({0, top - 30}, {0, -h}, 0.4f);
      for (int i = 0; i < 3; ++i) p.Dot({6, top - 55 - i * h * 0.45f}, 3);
      break;
    case 2: {
      std::vector<Pt> star;
      // Ten points 36 degrees apart alternate between radius 26 and 11, which gives a five-pointed
      // star. Index 0 is an outer point at 90 degrees, so one tip points straight up.
      for (int i = 0; i < 10; ++i) star.push_back(Polar({0, 0}, i % 2 ? 11 : 26, 90 + i * 36.0f));
      p.P(star, true, 0.3f);
      p.L({-w - sl * 0.9f + 6, shoulder - 30}, {-w - sl * 0.55f, armpit - 2}, 0.3f);
      p.L({w + sl * 0.9f - 6, shoulder - 30}, {w + sl * 0.55f, armpit - 2}, 0.3f);
      break;
    }
    case 4:
      p.L({0, top - 30}, {0, top - 65}, 0.3f);
      p.Dot({5, top - 40}, 3);
      p.Dot({5, top - 58}, 3);
      break;
    default:
      // The stripes fall at 0.2 h, -0.2 h and -0.6 h and span exactly from -w to w, the straight
      // sides of the body below the armpits.
      for (int i = 0; i < 3; ++i)
        p.L({-w, h * (0.2f - i * 0.4f)}, {w, h * (0.2f - i * 0.4f)}, 0.4f);
      break;
  }
}

// A banana lying as a crescent: outer back, inner belly, stalk at the left end.
void BananaShape(Pen& p, Pt o, float L, float fat, float bend, bool ridge) {
  // Both ends are lifted above o while the curves' control points lie below it, so the crescent
  // opens upward. fat separates the two curves: with fat 47 and bend 56 the middle of the back is
  // at about -71 and the belly at about -25, a thickness of 46. The right end sits a little higher
  // than the left.
  Pt a{o.x - L, o.y + bend * 0.35f}, b{o.x + L, o.y + bend * 0.5f};
  p.S(Doodle::Join(
      {Doodle::Curve(a, {o.x - L * 0.6f, o.y - bend - fat}, {o.x + L * 0.5f, o.y - bend - fat}, b),
       Doodle::Curve(b, {o.x + L * 0.4f, o.y - bend * 0.95f + fat * 0.25f},
                     {o.x - L * 0.5f, o.y - bend * 0.95f + fat * 0.25f}, a)}));
  p.P({{a.x + 4, a.y - 4}, {a.x - 14, a.y + 14}, {a.x - 6, a.y + 22}, {a.x + 10, a.y + 4}}, false,
      0.3f);
  p.Dot({b.x - 2, b.y - 2}, 3);
  // The ridge uses control points between those of the back and the belly, and starts and stops 12
  // units short of the ends, so it runs inside the flesh.
  if (ridge)
    p.C({a.x + 12, a.y - 6}, {o.x - L * 0.4f, o.y - bend - fat * 0.45f},
        {o.x + L * 0.4f, o.y - bend - fat * 0.45f}, {b.x - 12, b.y - 5}, 0.4f);
}

void Banana(Pen& p, int v) {
  const int k = v % 6;
  // The tilt is chosen before the switch, so a composition can keep it, add to it or replace it.
  // It has to be set before the strokes it should affect, as the bunch shows by changing it
  // between bananas.
  p.turn = p.R(-25, 25);
  const float L = p.R(95, 110), fat = p.R(42, 52), bend = p.R(50, 62);
  switch (k) {
    case 0:
      BananaShape(p, {0, 0}, L, fat, bend, true);
      break;
    case 1:
    case 5:  // bunch of bananas joined at the stalk
      // The left end of each banana lies at 0.9 L - 0.8 L = 0.1 L, close to the origin, so turning
      // by steps of 22 degrees fans them out from a shared stalk. Composition 5 adds 40 to the
      // angles, giving 18, 40 and 62 instead of -22, 0 and 22.
      for (int i = 0; i < 3; ++i) {
        p.turn = (i - 1) * 22.0f + (k == 5 ? 40 : 0);
        BananaShape(p, {L * 0.9f, 0}, L * 0.8f, fat * 0.75f, bend * 0.8f, false);
      }
      p.turn = 0;
      break;
    case 2:
      BananaShape(p, {0, 0}, L, fat, bend, false);
      // The spots follow the curve of the fruit, with the middle one 6 units lower than its
      // neighbours. With bend 56 and fat 47 it sits at about -50, near the centre of the flesh.
      for (int i = 0; i < 3; ++i)
        p.E({-L * 0.35f + i * L * 0.33f, -bend * 0.58f - fat * 0.25f - (i == 1 ? 6 : 0)}, 5, 2.5f,
            0.2f);
      break;
    case 3:
      p.turn += 60;
      BananaShape(p, {0, 0}, L, fat, bend, true);
      break;
    default: {  // peeled: the fruit on top, three flaps of skin hanging, the stalk below
      const float w = p.R(26, 32);
      // The arc runs from 180 down to 0, over the top, so it joins the left side to the right one.
      // Its base is at 75 and it rises 40, which puts the fruit's tip at 115.
      p.S(Doodle::Join({Doodle::Line({-w * 0.8f, 0}, {-w * 0.75f, 75}),
                        Doodle::Arc({0, 75}, w * 0.75f, 40, 180, 0),
                        Doodle::Line({w * 0.75f, 75}, {w * 0.8f, 0})}));
      p.S(Doodle::Join({Doodle::Curve({-w, 0}, {-w, -60}, {-w * 0.5f, -100}, {-w * 0.3f, -115}),
                        Doodle::Line({-w * 0.3f, -115}, {-w * 0.3f, -130}),
                        Doodle::Line({-w * 0.3f, -130}, {w * 0.3f, -130}),
                        Doodle::Line({w * 0.3f, -130}, {w * 0.3f, -115}),
                        Doodle::Curve({w * 0.3f, -115}, {w * 0.5f, -100}, {w, -60}, {w, 0})}));
      // The leaf helper serves as the flaps of skin. Two start near the edges of the peel at y = 2
      // and hang outward to -60, and the third falls down the front.
      Leaf(p, {-w * 0.9f, 2}, {-w * 2.6f, -60}, 13, false);
      Leaf(p, {w * 0.9f, 2}, {w * 2.6f, -60}, 13, false);
      Leaf(p, {0, 0}, {w * 0.3f, -80}, 14, false);
      break;
    }
  }
}

void Pear(Pen& p, int v) {
  const int k = v % 6;
  // The random width is drawn first and then scaled, so composition 4 is wider in the body and
  // composition 2 narrower in the neck. A body of 80 becomes 88, and a neck of 35 becomes 28.
  const float bw = p.R(70, 82) * (k == 4 ? 1.1f : 1.0f), nw = p.R(30, 38) * (k == 2 ? 0.8f : 1.0f),
              h = p.R(105, 120);
  // The points run clockwise from the top, and the left side mirrors the right. Any change to one
  // side needs the same change on the other to keep the pear symmetric.
  std::vector<Pt> o = {{0, h},
                       {nw, h * 0.85f},
                       {nw * 1.2f, h * 0.45f},
                       {bw * 0.95f, -h * 0.2f},
                       {bw * 0.7f, -h * 0.8f},
                       {0, -h * 0.95f},
                       {-bw * 0.7f, -h * 0.8f},
                       {-bw * 0.95f, -h * 0.2f},
                       {-nw * 1.2f, h * 0.45f},
                       {-nw, h * 0.85f}};
  p.B(o, true);
  const float lean = p.R(6, 16);
  // The stem starts at 0.98 h, slightly inside the top of the outline at h, so no gap shows
  // between them. lean shifts its upper end, and the leaf bases are offset by part of the same
  // value to stay near it.
  p.C({0, h * 0.98f}, {2, h + 12}, {lean * 0.5f, h + 24}, {lean, h + 32}, 0.5f);
  if (k != 3)
    Leaf(p, {lean * 0.3f, h + 14}, {lean + p.R(34, 44), h + p.R(24, 36)}, 10, k == 2 || k == 5);
  if (k == 1) Leaf(p, {lean * 0.2f, h + 10}, {-p.R(30, 38), h + p.R(20, 28)}, 9, false);
  if (k == 0 || k == 3 || k == 4)
    p.A({-bw * 0.45f, -h * 0.25f}, bw * 0.25f, h * 0.3f, 130, 200, 0.3f);
  if (k == 3) {
    p.Dot({bw * 0.3f, -h * 0.1f}, 2.5f);
    p.Dot({bw * 0.1f, -h * 0.5f}, 2.5f);
    p.Dot({-bw * 0.2f, h * 0.2f}, 2.5f);
  }
  if (k == 5) p.L({bw * 0.35f, -h * 0.45f}, {bw * 0.45f, -h * 0.5f}, 0.2f);
}

void Cherry(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(36, 44), top = p.R(95, 110);
  // One joint is fixed before anything is drawn, so all stems built by the stem lambda end at the
  // same point.
  const Pt joint{p.R(-6, 10), top};
  auto cherry = [&](Pt c, bool shine) {
    // The top middle point is at 0.8 r while its neighbours are at 0.85 r, which leaves a shallow
    // dent. The stems start from that same 0.8 r, so the two numbers must change together.
    p.B({{c.x, c.y + r * 0.8f},
         {c.x + r * 0.7f, c.y + r * 0.85f},
         {c.x + r, c.y},
         {c.x + r * 0.6f, c.y - r * 0.85f},
         {c.x - r * 0.6f, c.y - r * 0.85f},
         {c.x - r, c.y},
         {c.x - r * 0.7f, c.y + r * 0.85f}},
        true);
    if (shine) p.A({c.x - r * 0.15f, c.y + r * 0.05f}, r * 0.55f, r * 0.5f, 110, 160, 0.2f);
  };
  auto stem = [&](Pt c) {
    // The third control point is 25 below the joint and pulled back 30 percent toward the cherry,
    // so stems reach the joint from their own side. With the joint at x = 0 and a cherry at -46,
    // it lies at x = -13.8.
    p.C({c.x, c.y + r * 0.8f}, {c.x, c.y + r * 1.6f},
        {joint.x - (joint.x - c.x) * 0.3f, joint.y - 25}, joint, 0.5f);
  };
  switch (k) {
    case 0:
    case 1:
    case 4: {  // a pair
      const float sp = p.R(40, 52);
      Pt a{-sp, -40}, b{sp, -55};
      cherry(a, k == 1);
      cherry(b, k == 1);
      stem(a);
      stem(b);
      Leaf(p, joint, {joint.x + p.R(40, 55), joint.y + p.R(5, 20)}, 13, k == 4);
      if (k == 4) Leaf(p, joint, {joint.x - p.R(35, 45), joint.y + p.R(10, 22)}, 11, false);
      break;
    }
    case 2: {  // one cherry
      Pt a{0, -30};
      cherry(a, true);
      stem(a);
      Leaf(p, {joint.x * 0.5f, joint.y - 25}, {joint.x + 50, joint.y - 5}, 14, true);
      break;
    }
    case 3: {  // three on one twig
      Pt a{-55, -40}, b{0, -65}, c{55, -45};
      cherry(a, false);
      cherry(b, false);
      cherry(c, false);
      stem(a);
      stem(b);
      stem(c);
      break;
    }
    default: {  // a pair hanging from a twig
      // The twig drops 15 units over its length of 180, so at x = 0 it is at top + 2.5 and at x =
      // 30 exactly at top. The two stems end at (0, top + 2) and the leaf starts at (30, top) to
      // meet it, so tilting the twig means moving them.
      p.L({-90, top + 10}, {90, top - 5}, 0.6f);
      Pt a{-35, -40}, b{35, -50};
      cherry(a, true);
      cherry(b, false);
      p.C({a.x, a.y + r * 0.8f}, {a.x, a.y + r * 2}, {-5, top - 20}, {0, top + 2}, 0.5f);
      p.C({b.x, b.y + r * 0.8f}, {b.x, b.y + r * 2}, {5, top - 20}, {0, top + 2}, 0.5f);
      Leaf(p, {30, top}, {80, top + 30}, 12, true);
      break;
    }
  }
}

void Grapes(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(19, 23);
  // Each row of the table lists the grapes per row from the top down, and the first zero ends the
  // list. k is used directly as an index, so v must not be negative: the remainder would then be
  // negative too.
  static const int kRows[6][5] = {{3, 2, 1, 0, 0}, {4, 3, 2, 1, 0}, {3, 3, 2, 1, 0},
                                  {4, 3, 2, 0, 0}, {3, 2, 2, 1, 0}, {4, 3, 1, 0, 0}};
  // Both spacings are smaller than a grape's diameter of 2 r, so neighbours overlap and the bunch
  // looks packed. The limit on rows in the loop below is tested before the table is read, which
  // stops a full list from running past its fifth entry.
  const float d = r * 1.75f, rowH = r * 1.6f;
  int rows = 0;
  while (rows < 5 && kRows[k][rows] > 0) ++rows;
  // Half the height of the rows goes above the origin. With r = 20 and three rows, rowH is 32 and
  // top is 48, so the rows lie at 48, 16 and -16.
  const float top = rowH * rows / 2;
  for (int i = 0; i < rows; ++i) {
    const int n = kRows[k][i];
    for (int j = 0; j < n; ++j) {
      // Subtracting (n - 1) / 2 centres a row: three grapes fall at -d, 0 and d, two at -d / 2 and
      // d / 2. Rows that differ by one grape therefore sit in each other's gaps. Dividing by 2.0f
      // matters, since integer division would shift the even rows sideways. The sideways shake is
      // drawn afresh for each grape of the odd rows.
      Pt c{(j - (n - 1) / 2.0f) * d + (i % 2 ? p.R(-3, 3) : 0), top - i * rowH};
      p.E(c, r * p.R(0.95f, 1.05f), r * p.R(0.95f, 1.05f), 0.4f);
    }
  }
  const Pt st{p.R(-5, 5), top + r * 0.9f};
  p.C(st, {st.x, st.y + 15}, {st.x + 5, st.y + 25}, {st.x + 12, st.y + 35}, 0.4f);
  int grapes = 0;
  for (int i = 0; i < rows; ++i) grapes += kRows[k][i];
  // Compositions 2 and 5 have no leaf. Among the others, only 0 and 4 hold fewer than nine grapes,
  // with 6 and 8, so only they pass true as the last argument.
  if (k % 3 != 2) Leaf(p, {st.x + 4, st.y + 20}, {st.x + 60, st.y + 38}, 16, grapes < 9);
  if (k % 2 == 0) {
    Path curl;  // a tendril coiling in
    for (int i = 0; i <= 30; ++i) {
      // The angle runs from 20 to 560 degrees, one and a half turns, while the radius shrinks from
      // 14 to 4.2 and the centre drifts 14 units left. Together these make a spiral that tightens
      // as it moves away from the stem.
      float u = i / 30.0f, a = (20 + 540 * u) * kPi / 180, rr = 14 * (1 - 0.7f * u);
      curl.push_back({st.x - 4 - 14 * u - rr * std::cos(a), st.y + 22 + rr * std::sin(a)});
    }
    p.S(curl, 0.2f);
  }
}

void Carrot(Pen& p, int v) {
  const int k = v % 6;
  // Compositions 2 and 5 lie well over to one side; the others stand nearly upright.
  p.turn = k == 2 || k == 5 ? p.R(-50, -30) : p.R(-12, 12);
  const float w = p.R(30, 38) * (k == 3 ? 1.15f : 1.0f), h = p.R(125, 145), top = 45;
  // Root: a long rounded triangle, point down.
  p.S(Doodle::Join(
      {Doodle::Curve({-w, top}, {-w * 1.05f, top - h * 0.4f}, {-w * 0.3f, top - h * 0.85f},
                     {0, top - h}),
       Doodle::Curve({0, top - h}, {w * 0.3f, top - h * 0.85f}, {w * 1.05f, top - h * 0.4f},
                     {w, top}),
       Doodle::Curve({w, top}, {w * 0.5f, top + 8}, {-w * 0.5f, top + 8}, {-w, top})}));
  // Leaves.
  if (k == 1 || k == 4) {
    // The middle stalk rises 60 above the crown and the outer two 60 - 12 = 48. They start within
    // 0.3 w of the centre and spread to 1.1 w.
    for (int i = -1; i <= 1; ++i)
      p.L({i * w * 0.3f, top + 4}, {i * w * 1.1f, top + 60 - std::abs(i) * 12.0f}, 0.5f);
    if (k == 4) {
      p.L({-w * 0.2f, top + 4}, {-w * 0.5f, top + 45}, 0.4f);
      p.L({w * 0.2f, top + 4}, {w * 0.5f, top + 45}, 0.4f);
    }
  } else {
    const int n = k == 3 ? 2 : 3;
    for (int i = 0; i < n; ++i) {
      // Both sets of leaves are balanced around 90 degrees, straight up: three leaves at 60, 90
      // and 120, or two at 70 and 110. Another leaf count would need its own start angle and step.
      float a = n == 3 ? 60.0f + i * 30 : 70.0f + i * 40;
      Leaf(p, {0, top + 2}, Polar({0, top + 2}, p.R(55, 70), a), 11, false);
    }
  }
  // Ridges across the root.
  const int lines = k == 5 ? 4 : 3;
  for (int i = 0; i < lines; ++i) {
    // The same fraction of the length sets the height of a ridge and its half width, so ridges
    // shorten toward the point. With three ridges the fractions are 0.2, 0.38 and 0.57, giving
    // half widths of 0.72 w, 0.56 w and 0.39 w. Ridges alternate between the left and right side.
    float y = top - h * (0.2f + i * 0.55f / lines),
          half = w * (1 - (0.2f + i * 0.55f / lines)) * 0.9f;
    bool left = i % 2 == 0;
    p.L({left ? -half : half * 0.2f, y}, {left ? -half * 0.2f : half, y - 3}, 0.2f);
  }
}

void Mushroom(Pen& p, int v) {
  const int k = v % 6;
  // Draws one mushroom with the foot of its stem at o. Style 3 has a taller, pointed cap, styles 0
  // to 3 add their own details, and style 4 matches no branch and stays plain.
  auto one = [&](Pt o, float s, int style) {
    const float cw = 80 * s, ch = (style == 3 ? 90 : 60) * s, sw = 24 * s, sh = 60 * s;
    const float capY = o.y + sh;
    if (style == 3)
      p.S(Doodle::Join({Doodle::Curve({o.x - cw, capY}, {o.x - cw * 0.6f, capY + ch * 0.6f},
                                      {o.x - cw * 0.2f, capY + ch}, {o.x, capY + ch}),
                        Doodle::Curve({o.x, capY + ch}, {o.x + cw * 0.2f, capY + ch},
                                      {o.x + cw * 0.6f, capY + ch * 0.6f}, {o.x + cw, capY}),
                        Doodle::Curve({o.x + cw, capY}, {o.x + cw * 0.5f, capY - 14 * s},
                                      {o.x - cw * 0.5f, capY - 14 * s}, {o.x - cw, capY})}));
    else
      p.S(Doodle::Join({Doodle::Arc({o.x, capY}, cw, ch, 180, 0),
                        Doodle::Curve({o.x + cw, capY}, {o.x + cw * 0.5f, capY - 18 * s},
                                      {o.x - cw * 0.5f, capY - 18 * s}, {o.x - cw, capY})}));
    // The stem begins 12 * s below the rim because the underside of the cap sags. For the round
    // cap it is about 12.5 * s down at the stem's edges, so the two lines meet there. A change to
    // the sag of 18 * s calls for a new starting height.
    p.S(Doodle::Join(
        {Doodle::Curve({o.x - sw, capY - 12 * s}, {o.x - sw * 1.1f, o.y + sh * 0.4f},
                       {o.x - sw * 1.3f, o.y + 8 * s}, {o.x - sw * 1.2f, o.y}),
         Doodle::Curve({o.x - sw * 1.2f, o.y}, {o.x - sw * 0.5f, o.y - 6 * s},
                       {o.x + sw * 0.5f, o.y - 6 * s}, {o.x + sw * 1.2f, o.y}),
         Doodle::Curve({o.x + sw * 1.2f, o.y}, {o.x + sw * 1.3f, o.y + 8 * s},
                       {o.x + sw * 1.1f, o.y + sh * 0.4f}, {o.x + sw, capY - 12 * s})}));
    if (style == 0 || style == 3) {
      p.E({o.x - cw * 0.45f, capY + ch * 0.4f}, 12 * s, 10 * s, 0.3f);
      p.E({o.x + cw * 0.1f, capY + ch * 0.7f}, 10 * s, 8 * s, 0.3f);
      p.E({o.x + cw * 0.55f, capY + ch * 0.3f}, 11 * s, 9 * s, 0.3f);
    } else if (style == 1) {
      for (int i = -2; i <= 2; ++i)
        p.L({o.x + i * cw * 0.2f, capY - 8 * s}, {o.x + i * cw * 0.3f, capY - 2 * s}, 0.2f);
    } else if (style == 2) {
      p.A({o.x, capY - sh * 0.35f}, sw * 1.5f, 8 * s, 180, 360, 0.3f);
      p.E({o.x - cw * 0.4f, capY + ch * 0.5f}, 9 * s, 8 * s, 0.3f);
      p.E({o.x + cw * 0.35f, capY + ch * 0.45f}, 8 * s, 7 * s, 0.3f);
    }
  };
  switch (k) {
    case 0:
      one({0, 0}, 1, 0);
      break;
    case 1:
      one({0, 0}, 1, 1);
      break;
    case 2:
      one({0, 0}, 1, 2);
      break;
    case 3:
      one({0, 0}, 1, 3);
      break;
    case 4:
      one({-35, 0}, 1, 0);
      // At this scale the small cap's rim is at -10 + 33 = 23 and its top at 56, so it tucks in
      // below the big cap's rim at 60 even though the two overlap sideways.
      one({75, -10}, 0.55f, 4);
      break;
    default:
      one({0, 0}, 1, 2);
      // The stem's base curve sags to about -4.5 at its middle, so a ground line at -4 touches it.
      // The grass tufts also start from -4.
      p.L({-110, -4}, {110, -4}, 0.6f);
      for (int i = 0; i < 2; ++i) {
        float x = i ? 80.0f : -80.0f;
        p.P({{x - 10, 16}, {x - 4, -4}, {x, 22}, {x + 4, -4}, {x + 10, 16}}, false, 0.2f);
      }
      break;
  }
}

// Returns a closed egg outline around c, reaching h above and below it and w to either side. The
// widest points lie 0.3 h below the centre, which puts the blunt end at the bottom.
Path EggPath(Pt c, float w, float h) {
  return Smooth({{c.x, c.y + h},
                 {c.x + w * 0.75f, c.y + h * 0.55f},
                 {c.x + w, c.y - h * 0.3f},
                 {c.x + w * 0.55f, c.y - h * 0.9f},
                 {c.x, c.y - h},
                 {c.x - w * 0.55f, c.y - h * 0.9f},
                 {c.x - w, c.y - h * 0.3f},
                 {c.x - w * 0.75f, c.y + h * 0.55f}},
                true);
}

void Egg(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(62, 72), h = p.R(85, 95);
  switch (k) {
    case 0:
    case 4: {  // fried egg
      const float r = p.R(100, 110);
      std::vector<Pt> white;
      const int n = 9;
      for (int i = 0; i < n; ++i)
        white.push_back(Polar({0, 0}, r * p.R(0.75f, 1.0f), i * 360.0f / n + p.R(-10, 10)));
      p.B(white, true);
      Pt y{p.R(-10, 10), p.R(-5, 10)};
      const float yr = r * 0.32f;
      // With r = 110 the yolk reaches at most about 49 from the centre, its largest offset of 14
      // plus a radius of 35, while the points of the white are at least 82 out. The offset
      // therefore cannot push it over the edge.
      p.E(y, yr, yr * 0.95f);
      p.A({y.x - yr * 0.2f, y.y + yr * 0.15f}, yr * 0.55f, yr * 0.5f, 100, 160, 0.2f);
      if (k == 4)
        p.A({0, 0}, r * 0.6f, r * 0.55f, 200, 250, 0.3f);
      else
        p.L({r * 0.4f, -r * 0.35f}, {r * 0.55f, -r * 0.2f}, 0.2f);
      break;
    }
    case 1: {  // in an egg cup
      p.S(EggPath({0, 30}, w, h));
      // The rim is 1.05 w wide and the egg only w, so the egg fits inside the cup. The foot drawn
      // next starts at -62, the height of the cup's flat bottom.
      p.S(Doodle::Join(
          {Doodle::Line({-w * 1.05f, 10}, {w * 1.05f, 10}),
           Doodle::Curve({w * 1.05f, 10}, {w, -55}, {w * 0.3f, -60}, {w * 0.2f, -62}),
           Doodle::Line({w * 0.2f, -62}, {-w * 0.2f, -62}),
           Doodle::Curve({-w * 0.2f, -62}, {-w * 0.3f, -60}, {-w, -55}, {-w * 1.05f, 10})}));
      p.Rect(-w * 0.6f, -80, w * 0.6f, -62);
      p.A({-w * 0.3f, 60}, w * 0.35f, h * 0.35f, 120, 180, 0.2f);
      break;
    }
    case 2: {  // cracked
      p.S(EggPath({0, 0}, w, h));
      p.P({{-w * 0.98f, h * 0.05f},
           {-w * 0.55f, h * 0.2f},
           {-w * 0.3f, -h * 0.05f},
           {0, h * 0.2f},
           {w * 0.3f, -h * 0.05f},
           {w * 0.6f, h * 0.2f},
           {w * 0.98f, h * 0.02f}},
          false, 0.3f);
      p.A({-w * 0.2f, h * 0.5f}, w * 0.3f, h * 0.25f, 120, 180, 0.2f);
      p.L({-w * 1.1f, -h - 4}, {w * 1.1f, -h - 4}, 0.5f);
      break;
    }
    case 3: {  // two eggs
      // The eggs are placed to rest on nearly the same level, at -0.85 h and -0.15 h - 0.75 h =
      // -0.9 h. They overlap sideways between 0 and 0.2 w.
      p.S(EggPath({-w * 0.6f, 0}, w * 0.8f, h * 0.85f));
      p.S(EggPath({w * 0.75f, -h * 0.15f}, w * 0.75f, h * 0.75f));
      p.A({-w * 0.8f, h * 0.3f}, w * 0.25f, h * 0.25f, 120, 180, 0.2f);
      p.A({w * 0.55f, h * 0.1f}, w * 0.22f, h * 0.22f, 120, 180, 0.2f);
      break;
    }
    default: {  // speckled egg
      p.S(EggPath({0, 0}, w, h));
      p.A({-w * 0.3f, h * 0.3f}, w * 0.35f, h * 0.35f, 120, 180, 0.2f);
      p.Dot({w * 0.3f, h * 0.2f}, 3);
      p.Dot({w * 0.1f, -h * 0.4f}, 3);
      p.Dot({-w * 0.4f, -h * 0.2f}, 3);
      break;
    }
  }
}

void Bread(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
    case 3: {  // a slice: square bottom, round puffed top
      const float w = p.R(75, 85), h = p.R(70, 80), cr = p.R(0.35f, 0.45f);
      // Traces the slice outline, moved inward by inset, so that one routine gives both the crust
      // and the line inside it. The bottom, the sides and the dome's control points move by inset,
      // but the corner radius and the height of the shoulders stay the same.
      auto slice = [&](float inset, float wobble) {
        float x0 = -w + inset, x1 = w - inset, y0 = -h + inset, r = w * cr;
        // The left shoulder sweeps clockwise from 200 to 60, and the right one is its mirror,
        // since an angle a becomes 180 - a: it runs from 120 to -20. The dome starts and ends at
        // those 60 and 120 degree points, so the angles have to be changed as a set.
        p.S(Doodle::Join(
                {Doodle::Line({x0, y0}, {x0 + 4, h * 0.45f}),
                 Doodle::Arc({x0 + r * 0.8f, h * 0.45f + r * 0.3f}, r * 0.85f, r * 0.9f, 200, 60),
                 Doodle::Curve(Polar({x0 + r * 0.8f, h * 0.45f + r * 0.3f}, r * 0.85f, 60),
                               {-w * 0.3f, h + r - inset}, {w * 0.3f, h + r - inset},
                               Polar({x1 - r * 0.8f, h * 0.45f + r * 0.3f}, r * 0.85f, 120)),
                 Doodle::Arc({x1 - r * 0.8f, h * 0.45f + r * 0.3f}, r * 0.85f, r * 0.9f, 120, -20),
                 Doodle::Line({x1 - 4, h * 0.45f}, {x1, y0}), Doodle::Line({x1, y0}, {x0, y0})}),
            wobble);
      };
      slice(0, 1.5f);
      slice(12, 0.8f);
      if (k == 0) {
        p.Dot({-w * 0.3f, 0}, 3);
        p.Dot({w * 0.25f, h * 0.3f}, 3);
        p.Dot({w * 0.1f, -h * 0.5f}, 3);
      } else {
        p.P({{-w * 0.4f, h * 0.1f},
             {w * 0.4f, h * 0.1f},
             {w * 0.35f, -h * 0.3f},
             {-w * 0.45f, -h * 0.3f}},
            true, 0.3f);
        p.Dot({-w * 0.5f, h * 0.55f}, 2.5f);
        p.Dot({w * 0.45f, -h * 0.6f}, 2.5f);
      }
      break;
    }
    case 1:
    case 4: {  // loaf from the side with cuts on top
      const float L = p.R(105, 115), H = p.R(55, 70);
      p.S(Doodle::Join(
          {Doodle::Curve({-L, -H * 0.6f}, {-L * 1.15f, H * 0.6f}, {-L * 0.5f, H}, {0, H}),
           Doodle::Curve({0, H}, {L * 0.5f, H}, {L * 1.15f, H * 0.6f}, {L, -H * 0.6f}),
           Doodle::Line({L, -H * 0.6f}, {-L, -H * 0.6f})}));
      const int cuts = k == 1 ? 3 : 4;
      for (int i = 0; i < cuts; ++i) {
        // The cuts spread evenly over 1.1 L, from -0.55 L to 0.55 L: three are 0.55 L apart and
        // four about 0.37 L. Dividing by cuts - 1 needs at least two cuts.
        float x = -L * 0.55f + i * L * 1.1f / (cuts - 1);
        p.C({x - 14, H * 0.45f}, {x - 5, H * 0.7f}, {x + 5, H * 0.8f}, {x + 16, H * 0.85f}, 0.3f);
      }
      if (k == 4) p.L({-L * 0.85f, -H * 0.2f}, {L * 0.85f, -H * 0.2f}, 0.3f);
      break;
    }
    case 2: {  // baguette
      p.turn = p.R(10, 25);
      const float L = p.R(120, 130), r = p.R(22, 26);
      // Both end caps sweep clockwise, 90 to -90 on the right and 270 to 90 on the left, so the
      // stroke keeps going one way round and bulges outward at both ends.
      p.S(Doodle::Join({Doodle::Line({-L, r}, {L, r}), Doodle::Arc({L, 0}, r * 0.9f, r, 90, -90),
                        Doodle::Line({L, -r}, {-L, -r}),
                        Doodle::Arc({-L, 0}, r * 0.9f, r, 270, 90)}));
      for (int i = 0; i < 5; ++i) {
        float x = -L * 0.75f + i * L * 0.375f;
        p.L({x - 14, -r * 0.4f}, {x + 14, r * 0.5f}, 0.2f);
      }
      break;
    }
    default: {  // loaf in a tin shape, crust dome and slices marked
      const float w = p.R(85, 95), h = p.R(60, 70);
      // The dome's control points are at 1.2 h but the curve itself peaks at 0.975 h. The slice
      // marks stop at 0.75 h, which keeps them below the crust.
      p.S(Doodle::Join({Doodle::Line({-w * 0.9f, -h}, {-w, h * 0.3f}),
                        Doodle::Curve({-w, h * 0.3f}, {-w * 1.05f, h * 1.2f}, {w * 1.05f, h * 1.2f},
                                      {w, h * 0.3f}),
                        Doodle::Line({w, h * 0.3f}, {w * 0.9f, -h}),
                        Doodle::Line({w * 0.9f, -h}, {-w * 0.9f, -h})}));
      p.C({-w, h * 0.3f}, {-w * 0.3f, h * 0.15f}, {w * 0.3f, h * 0.15f}, {w, h * 0.3f}, 0.4f);
      for (int i = -1; i <= 1; ++i)
        p.L({i * w * 0.45f - 6, h * 0.45f}, {i * w * 0.45f + 10, h * 0.75f}, 0.2f);
      break;
    }
  }
}

// A candle standing at `base`, with a flame.
void CakeCandle(Pen& p, Pt base, float h, float w) {
  // w is half the width, and base is the middle of the candle's foot. The flame starts 4 above the
  // top and ends 28 above it, so a candle of height 30 takes up 58 in all.
  p.Rect(base.x - w, base.y, base.x + w, base.y + h, 0.3f);
  p.S(Doodle::Join({Doodle::Curve({base.x, base.y + h + 4}, {base.x - w * 1.8f, base.y + h + 14},
                                  {base.x - w * 0.5f, base.y + h + 20}, {base.x, base.y + h + 28}),
                    Doodle::Curve({base.x, base.y + h + 28}, {base.x + w * 0.5f, base.y + h + 20},
                                  {base.x + w * 1.8f, base.y + h + 14}, {base.x, base.y + h + 4})}),
      0.2f);
}

void Cake(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(85, 100), ry = w * 0.22f;
  switch (k) {
    case 0:
    case 5: {  // two tiers
      const float h1 = p.R(45, 55), w2 = w * 0.65f, h2 = p.R(38, 45);
      // Only the front half of the bottom edge is drawn, from 180 to 360, and the full ellipse at
      // y = 0 supplies the top rim that closes this open side.
      p.S(Doodle::Join({Doodle::Line({-w, 0}, {-w, -h1}), Doodle::Arc({0, -h1}, w, ry, 180, 360),
                        Doodle::Line({w, -h1}, {w, 0})}));
      p.E({0, 0}, w, ry);
      p.S(Doodle::Join(
          {Doodle::Line({-w2, ry * 0.6f}, {-w2, h2}), Doodle::Line({w2, h2}, {w2, ry * 0.6f})}));
      p.E({0, h2}, w2, ry * 0.7f);
      std::vector<Path> drip;  // frosting wave round the bottom tier
      for (int i = 0; i < 6; ++i)
        drip.push_back(Doodle::Arc({-w + w / 6 * (2 * i + 1), -ry * 0.4f}, w / 6, 12, 180, 360, 8));
      p.S(Doodle::Join(drip), 0.3f);
      const int candles = k == 0 ? 3 : 1;
      for (int i = 0; i < candles; ++i)
        CakeCandle(p, {(i - (candles - 1) / 2.0f) * w2 * 0.6f, h2}, 30, 6);
      break;
    }
    case 1:
    case 4: {  // round cake with candles on a plate
      const float h = p.R(55, 70);
      p.E({0, h}, w, ry);
      p.S(Doodle::Join({Doodle::Line({-w, h}, {-w, 0}), Doodle::Arc({0, 0}, w, ry, 180, 360),
                        Doodle::Line({w, 0}, {w, h})}));
      p.A({0, h * 0.45f}, w, ry, 180, 360, 0.3f);
      const int candles = k == 1 ? 1 : 4;
      for (int i = 0; i < candles; ++i)
        CakeCandle(p, {(i - (candles - 1) / 2.0f) * w * 0.4f, h + (i % 2 ? 2.0f : -4.0f)}, 32, 6);
      p.E({0, -ry * 0.8f}, w * 1.25f, ry * 1.2f, 0.8f);
      break;
    }
    case 2: {  // a slice on a plate: layers, frosting, a cherry
      const float L = p.R(90, 100), H = p.R(70, 80), d = p.R(40, 50);
      p.P({{-L, 0}, {L, 0}, {L, H}, {-L, H}}, true);
      p.P({{-L, H}, {-L * 0.6f, H + d}, {L, H}}, false);
      std::vector<Path> icing;
      // Five scallops of width 2 L / 5 cover the top edge from -L to L, and the spacing follows
      // the same rule as a row of touching half circles: centre i is at 2 i + 1 radii.
      for (int i = 0; i < 5; ++i)
        icing.push_back(Doodle::Arc({-L + L / 5 * (2 * i + 1), H}, L / 5, 12, 180, 360, 8));
      p.S(Doodle::Join(icing), 0.3f);
      p.L({-L, H * 0.45f}, {L, H * 0.45f}, 0.3f);
      p.E({-L * 0.45f, H + d * 0.75f + 10}, 12, 12, 0.3f);
      p.E({0, -4}, L * 1.3f, 16, 0.8f);
      break;
    }
    default: {  // three tiers and a candle
      float y = 0, tw = w;
      // y collects the tier heights 38, 34 and 30, so each tier stands on the one before and the
      // candle lands on top at 102. The half width shrinks to 72 percent each time.
      for (int i = 0; i < 3; ++i) {
        const float h = 38 - i * 4.0f;
        p.Rect(-tw, y, tw, y + h);
        y += h;
        tw *= 0.72f;
      }
      CakeCandle(p, {0, y}, 30, 6);
      p.L({-w * 1.2f, 0}, {w * 1.2f, 0}, 0.6f);
      break;
    }
  }
}

void IceCream(Pen& p, int v) {
  const int k = v % 6;
  const float cw = p.R(40, 48), ch = p.R(110, 130), top = 0;
  // The V stays open at the top because a scoop or swirl covers the mouth. The tip lies ch below
  // y. A cone's half width at depth f * ch is w * (1 - f), so the hatch ends at 0.45 w and 0.55 ch
  // lie exactly on its sides.
  auto cone = [&](float w, float y, bool hatch) {
    p.P({{-w, y}, {0, y - ch}, {w, y}}, false);
    if (!hatch) return;
    p.L({-w * 0.55f, y - ch * 0.05f}, {w * 0.45f, y - ch * 0.55f}, 0.3f);
    p.L({w * 0.55f, y - ch * 0.05f}, {-w * 0.45f, y - ch * 0.55f}, 0.3f);
    p.L({-w * 0.1f, y}, {w * 0.5f, y - ch * 0.35f}, 0.3f);
  };
  // The ball runs from -10 round to 190 degrees, a little more than half a turn, and the sagging
  // underside leads back from 190 to -10. Both curves need the same angles to meet.
  auto scoop = [&](Pt c, float r) {
    p.S(Doodle::Join({Doodle::Arc(c, r, r * 0.95f, -10, 190),
                      Doodle::Curve(Polar(c, r, 190), {c.x - r * 0.6f, c.y - r * 0.45f},
                                    {c.x + r * 0.6f, c.y - r * 0.45f}, Polar(c, r, -10))}));
  };
  switch (k) {
    case 0:
    case 3: {
      const float r = cw * 1.2f;
      scoop({0, top + r * 0.5f}, r);
      cone(cw, top, true);
      if (k == 3) {
        for (int i = 0; i < 4; ++i)
          p.L(Polar({0, top + r * 0.5f}, r * 0.55f, 30.0f + i * 40),
              Polar({0, top + r * 0.5f}, r * 0.7f, 45.0f + i * 40), 0.1f);
      }
      break;
    }
    case 1: {  // two scoops and a cherry
      const float r = cw * 1.15f;
      scoop({0, top + r * 0.5f}, r);
      scoop({0, top + r * 1.6f}, r * 0.95f);
      cone(cw, top, true);
      // The upper scoop's top is at 1.6 r + 0.95 * 0.95 r, about 2.5 r. With r = 50 that is 125,
      // just where the bottom of the cherry is: 135 - 10.
      p.E({0, top + r * 2.7f}, 10, 10, 0.3f);
      p.C({0, top + r * 2.7f + 10}, {2, top + r * 2.7f + 20}, {8, top + r * 2.7f + 28},
          {14, top + r * 2.7f + 34}, 0.2f);
      break;
    }
    case 2: {  // soft serve swirl
      const float r = cw * 1.15f;
      std::vector<Path> swirl;
      // Each layer is a front half followed by a back half that stops at 170, and joining it to
      // the next layer's start at 180 gives the step up of the spiral. Layer widths are r, 0.72 r
      // and 0.44 r.
      for (int i = 0; i < 3; ++i) {
        float w = r * (1 - i * 0.28f), y = top + 8 + i * r * 0.55f;
        swirl.push_back(Doodle::Arc({0, y}, w, r * 0.32f, 180, 360, 8));
        swirl.push_back(Doodle::Arc({0, y}, w, r * 0.45f, 0, 170, 8));
      }
      // The peak continues from the end of the last layer, so the 2 is that layer's index and 0.44
      // its width factor, 1 - 2 * 0.28. Changing the number of layers or their shrink rate means
      // updating both.
      swirl.push_back(Doodle::Curve(Polar({0, top + 8 + 2 * r * 0.55f}, r * 0.44f, 170),
                                    {-5, top + r * 1.6f}, {0, top + r * 1.8f},
                                    {8, top + r * 2.1f}));
      p.S(Doodle::Join(swirl));
      cone(cw * 0.95f, top + 6, true);
      break;
    }
    case 4: {  // dripping scoop
      const float r = cw * 1.3f;
      // The dome ends at its left edge, -r, which is where the first drip starts. The drips then
      // run left to right, and the last one ends at r, closing the outline.
      std::vector<Path> s = {Doodle::Arc({0, top + r * 0.45f}, r, r, 0, 180)};
      const int drips = 4;
      const float step = 2 * r / drips;
      for (int i = 0; i < drips; ++i) {
        float x0 = -r + step * i;
        // Short and long drips alternate. The control depths of 12 and 25 are not reached: with r
        // = 57 the drips hang to about -2.6 and -12.3.
        s.push_back(Doodle::Curve({x0, top + r * 0.45f}, {x0, top - (i % 2 ? 25.0f : 12.0f)},
                                  {x0 + step, top - (i % 2 ? 25.0f : 12.0f)},
                                  {x0 + step, top + r * 0.45f}, 8));
      }
      p.S(Doodle::Join(s));
      cone(cw, top + 4, true);
      break;
    }
    default: {  // in a cup with a spoon
      const float r = cw * 1.1f;
      scoop({-r * 0.55f, top + 12}, r);
      scoop({r * 0.6f, top + 6}, r * 0.9f);
      p.P({{-r * 1.7f, top}, {-r * 1.3f, top - 80}, {r * 1.3f, top - 80}, {r * 1.7f, top}}, true);
      // The bowl of the spoon is a full turn that starts at 250 degrees, its lower left, because
      // the handle arrives there. Starting elsewhere would draw a line across the bowl.
      p.S(Doodle::Join({Doodle::Line({r * 0.1f, top + r * 0.8f}, {r * 0.7f, top + r * 2.2f}),
                        Doodle::Arc({r * 0.78f, top + r * 2.4f}, 9, 14, 250, 610)}),
          0.3f);
      break;
    }
  }
}

void Pizza(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
    case 2:
    case 4: {  // a slice, point down
      const float w = p.R(85, 100), h = p.R(170, 190), crust = p.R(18, 24);
      p.turn = p.R(-20, 20);
      const Pt tip{0, -h / 2};
      const float y = h / 2;
      p.S(Doodle::Join({Doodle::Line(tip, {-w, y}),
                        Doodle::Curve({-w, y}, {-w * 0.5f, y + crust * 1.5f},
                                      {w * 0.5f, y + crust * 1.5f}, {w, y}),
                        Doodle::Line({w, y}, tip)}));
      p.C({-w * 0.92f, y - crust}, {-w * 0.4f, y - crust * 0.3f}, {w * 0.4f, y - crust * 0.3f},
          {w * 0.92f, y - crust}, 0.5f);
      // Toppings are measured down from the crust line, except the last, which is used only by
      // composition 4. That one sits a quarter of the way up from the tip, where the slice is 0.25
      // w to each side. It spans from -0.24 w to 0.04 w, so it barely fits inside the left edge.
      const Pt spots[] = {{-w * 0.4f, y - crust * 2.6f},
                          {w * 0.35f, y - crust * 2.2f},
                          {0, y - crust * 5.0f},
                          {-w * 0.1f, -h * 0.25f}};
      const int n = k == 4 ? 4 : 3;
      for (int i = 0; i < n; ++i) p.E(spots[i], w * 0.14f, w * 0.13f, 0.3f);
      if (k == 2)
        p.S(Doodle::Join({Doodle::Line({w * 0.5f, 0}, {w * 0.62f, -12}),
                          Doodle::Arc({w * 0.62f, -18}, 5, 6, 90, 450, 10)}),
            0.2f);
      break;
    }
    case 1:
    case 5: {  // whole pizza cut into slices
      const float r = p.R(95, 105);
      p.E({0, 0}, r, r);
      p.E({0, 0}, r * 0.85f, r * 0.85f, 0.6f);
      const int cuts = k == 1 ? 3 : 4;
      const float a0 = p.R(0, 60);
      // Each cut is a full diameter, so three cuts give six slices and four give eight. Cuts are
      // 180 / cuts degrees apart, and they stop at the inner circle to leave the crust whole.
      for (int i = 0; i < cuts; ++i)
        p.L(Polar({0, 0}, r * 0.85f, a0 + i * 180.0f / cuts),
            Polar({0, 0}, r * 0.85f, a0 + 180 + i * 180.0f / cuts), 0.4f);
      for (int i = 0; i < 4; ++i)
        p.E(Polar({0, 0}, r * 0.55f, a0 + 180.0f / cuts / 2 + i * 90), r * 0.1f, r * 0.1f, 0.2f);
      break;
    }
    default: {  // whole pizza, one slice pulled away
      const float r = p.R(85, 95);
      // The arc from 60 to 390 leaves a gap of 30 degrees, and the two straight lines along 30 and
      // 60 form the sides of the notch.
      p.S(Doodle::Join({Doodle::Line({0, 0}, Polar({0, 0}, r, 60)),
                        Doodle::Arc({0, 0}, r, r, 60, 390),
                        Doodle::Line(Polar({0, 0}, r, 30), {0, 0})}));
      const Pt o{r * 0.25f, r * 0.2f};
      // The loose slice covers only 35 to 55 degrees, narrower than the gap it came from. Its tip
      // is shifted about 0.32 r along 39 degrees, close to the middle of the gap, so it appears to
      // slide straight out.
      p.S(Doodle::Join({Doodle::Line(o, Polar(o, r, 55)), Doodle::Arc(o, r, r, 55, 35),
                        Doodle::Line(Polar(o, r, 35), o)}));
      // The inner crust line stops 5 degrees short of each side of the notch. The toppings at 110,
      // 180, 250 and 320 degrees also stay clear of it.
      p.A({0, 0}, r * 0.85f, r * 0.85f, 65, 385, 0.5f);
      for (int i = 0; i < 4; ++i)
        p.E(Polar({0, 0}, r * 0.5f, 110.0f + i * 70), r * 0.12f, r * 0.12f, 0.2f);
      break;
    }
  }
}

// Registered in the order of the word list.
Register shoe("shoe", Fitted(Shoe));
// These are objects at namespace scope, so their constructors run during static initialisation, in
// the order written here. Reordering the lines changes the order of registration.
Register sock("sock", Fitted(Sock));
Register shirt("shirt", Fitted(Shirt));
Register banana("banana", Fitted(Banana));
Register pear("pear", Fitted(Pear));
Register cherry("cherry", Fitted(Cherry));
Register grapes("grapes", Fitted(Grapes));
Register carrot("carrot", Fitted(Carrot));
Register mushroom("mushroom", Fitted(Mushroom));
Register egg("egg", Fitted(Egg));
Register bread("bread", Fitted(Bread));
Register cake("cake", Fitted(Cake));
// The key is a plain string and contains a space, unlike the variable's name. It is the string
// that carries the word.
Register iceCream("ice cream", Fitted(IceCream));
Register pizza("pizza", Fitted(Pizza));

}  // namespace
}  // namespace doodle::arta
