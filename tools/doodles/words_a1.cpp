// The game's own drawings, first half of the word list: house to cup. Each picture is drawn
// around (0, 0), about 200 units across, and the pen fits it to the square. Every word has six
// compositions (v % 6); higher variants repeat them with fresh randomness.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle::arta {
namespace {

// A window with a cross of bars: frame, then the bars.
void PaneWindow(Pen& p, float x, float y, float w, float h, bool cross) {
  // x and y are the centre and w and h the full sizes: w = 30 at x = 10 spans -5 to 25.
  p.Rect(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
  if (!cross) return;
  p.L({x, y - h / 2}, {x, y + h / 2}, 0.8f);
  p.L({x - w / 2, y}, {x + w / 2, y}, 0.8f);
}

// Wall bounds, roof height and door size are settled first, and the later parts are placed as
// fractions of them, so a change to w or h carries the windows, door and chimney along. k selects
// the variations at each step rather than in one place.
void House(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(130, 170), h = p.R(95, 125) * (k == 3 ? 1.45f : 1.0f);
  // The wall is centred on x but sits 20 lower to balance the roof: h = 110 gives y0 = -75 and y1
  // = 35.
  const float x0 = -w / 2, x1 = w / 2, y0 = -h / 2 - 20, y1 = h / 2 - 20;
  const float roofH = p.R(65, 90), over = k == 4 ? p.R(12, 20) : p.R(0, 6);
  const Pt apex{p.R(-8, 8), y1 + roofH};
  if (k == 2) {
    // Body and roof as one outline, the way many people draw a house.
    p.P({{x0, y0}, {x0, y1}, apex, {x1, y1}, {x1, y0}}, true);
  } else {
    p.Rect(x0, y0, x1, y1);
    // This roof has a flat ridge at 0.8 of roofH, starting 0.2w in from each wall; the chimney
    // code below repeats these two numbers and must change with them.
    if (k == 4)
      p.P({{x0 - over, y1},
           {x0 + w * 0.2f, y1 + roofH * 0.8f},
           {x1 - w * 0.2f, y1 + roofH * 0.8f},
           {x1 + over, y1}},
          true);
    else
      p.P({{x0 - over, y1}, apex, {x1 + over, y1}}, true);
  }
  // Door: left, middle or right.
  const float dw = w * p.R(0.2f, 0.26f), dh = h * (k == 3 ? 0.38f : p.R(0.5f, 0.62f));
  // In k 1 and k 2 the door stands a quarter of the width in from one wall, leaving the other side
  // to that layout's single large window.
  const float dx = k == 1 ? x0 + w * 0.25f : k == 2 ? x1 - w * 0.25f : p.R(-6, 6);
  p.P({{dx - dw / 2, y0}, {dx - dw / 2, y0 + dh}, {dx + dw / 2, y0 + dh}, {dx + dw / 2, y0}},
      false);
  if (k == 5 || k == 0) p.Dot({dx + dw * 0.28f, y0 + dh * 0.45f}, 2.5f);
  const float ws = w * p.R(0.18f, 0.22f);
  switch (k) {
    case 0:
      PaneWindow(p, x0 + w * 0.2f, y0 + h * 0.62f, ws, ws, false);
      PaneWindow(p, x1 - w * 0.2f, y0 + h * 0.62f, ws, ws, false);
      break;
    case 1:
      PaneWindow(p, x1 - w * 0.27f, y0 + h * 0.55f, ws * 1.3f, ws * 1.2f, true);
      break;
    case 2:
      PaneWindow(p, x0 + w * 0.27f, y0 + h * 0.55f, ws * 1.3f, ws * 1.2f, true);
      break;
    case 3:
      // i % 2 picks the side and i < 2 the row: 0 and 1 are the upper pair, 2 and 3 the lower. The
      // lower pair stands beside the door: with ws = 0.2w its inner edges are 0.19w from the
      // middle, while a door 0.24w wide reaches 0.12w.
      for (int i = 0; i < 4; ++i)
        PaneWindow(p, (i % 2 ? x1 - w * 0.22f : x0 + w * 0.22f), y0 + h * (i < 2 ? 0.78f : 0.36f),
                   ws * 0.9f, ws * 0.9f, false);
      break;
    case 4:
      PaneWindow(p, x0 + w * 0.22f, y0 + h * 0.55f, ws, ws, true);
      PaneWindow(p, x1 - w * 0.22f, y0 + h * 0.55f, ws, ws, false);
      break;
    default:
      PaneWindow(p, x0 + w * 0.2f, y0 + h * 0.58f, ws, ws, true);
      PaneWindow(p, x1 - w * 0.2f, y0 + h * 0.58f, ws, ws, true);
      p.E({apex.x, y1 + roofH * 0.38f}, roofH * 0.14f, roofH * 0.14f);
      break;
  }
  // Chimney on the right slope; smoke or a path to the door for some.
  if (k == 0 || k == 2 || k == 4) {
    // Height of the right-hand roof line at x.
    const float peakX = k == 4 ? x1 - w * 0.2f : apex.x,
                peakY = k == 4 ? y1 + roofH * 0.8f : apex.y;
    // A straight line from (peakX, peakY) down to (x1 + over, y1), so it holds only to the right
    // of the peak. With x1 = 75, over = 5, the apex at 0 and 80 above y1, x = 40 gives y1 + 40.
    auto roofY = [&](float x) { return y1 + (peakY - y1) * (x1 + over - x) / (x1 + over - peakX); };
    // The k 4 ridge ends 0.2w from the wall, so a chimney at 0.3w would stand on the flat part;
    // 0.14w puts it on the slope.
    const float cw = w * 0.1f, cx = k == 4 ? x1 - w * 0.14f : x1 - w * 0.3f;
    // At least 25 above the roof at its left side, and raised to near the peak where the roof is
    // high.
    const float top = std::max(roofY(cx) + 25, peakY - roofH * 0.1f);
    // The two sides end at different heights because the roof falls between them; the extra 1
    // carries both just past the roof line.
    p.P({{cx, roofY(cx) - 1}, {cx, top}, {cx + cw, top}, {cx + cw, roofY(cx + cw) - 1}}, false);
    if (k == 2)
      p.B({{cx + cw / 2, top + 6},
           {cx + cw * 1.4f, top + 18},
           {cx + cw / 2, top + 30},
           {cx + cw * 1.6f, top + 44}},
          false, 1.0f);
  }
  if (k == 1)
    p.C({dx - dw / 2, y0}, {dx - dw, y0 - 20}, {dx - dw * 1.5f, y0 - 25}, {dx - dw * 2, y0 - 45});
  if (k == 4) p.L({x0 - 30, y0}, {x1 + 30, y0}, 1.0f);
}

void Sun(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(42, 55);
  const int rays = k == 4 ? 10 : k == 5 || k == 2 ? 8 : k == 3 ? 7 : p.RI(8, 9);
  const float gap = p.R(10, 16), len = p.R(28, 42);
  if (k == 3) {
    // Setting behind the horizon.
    p.L({-130, 0}, {130, 0}, 1.0f);
    p.A({0, 0}, r * 1.2f, r * 1.2f, 180, 0);
    for (int i = 0; i < rays; ++i) {
      // The half step keeps the rays off the horizon: 7 rays run from about 167 down to 13
      // degrees.
      float a = 180 - (i + 0.5f) * 180.0f / rays;
      p.L(Polar({0, 0}, r * 1.2f + gap, a), Polar({0, 0}, r * 1.2f + gap + len, a), 0.8f);
    }
    p.L({-90, -22}, {-30, -22}, 0.8f);
    p.L({30, -40}, {95, -40}, 0.8f);
    return;
  }
  p.E({0, 0}, r, r);
  const float start = p.R(0, 45);
  if (k == 1) {
    // Zigzag ray ring drawn in one go, and a smile.
    std::vector<Pt> zig;
    const int n = p.RI(11, 14);
    // Even points lie on the inner radius and odd ones on the outer. The last index, 2n, is even
    // and a full turn from the first, so the ring closes on itself: n = 12 gives 25 points, 15
    // degrees apart.
    for (int i = 0; i <= 2 * n; ++i)
      zig.push_back(
          Polar({0, 0}, i % 2 ? r + gap + len * 0.8f : r + gap * 0.5f, start + i * 180.0f / n));
    // Three points a side keep the count low: 24 sides give 49 points and 28 give 57, under the 60
    // above which Doodle::Stroke resamples and would blunt the tips.
    p.S(Doodle::Poly(zig, false, 3), 0.8f);
  } else {
    for (int i = 0; i < rays; ++i) {
      // With k 4 the odd rays are short. Its ray count must stay even, or two long rays would meet
      // where the circle closes.
      float a = start + i * 360.0f / rays, l = (k == 4 && i % 2) ? len * 0.55f : len;
      if (k == 5) {
        Pt a0 = Polar({0, 0}, r + gap, a), a1 = Polar({0, 0}, r + gap + len, a);
        // The two control points lie a third and two thirds along the ray, 7 units off on opposite
        // sides, which bends it into an S.
        Pt m0 = Polar(Lerp(a0, a1, 0.33f), 7, a + 90), m1 = Polar(Lerp(a0, a1, 0.66f), 7, a - 90);
        p.C(a0, m0, m1, a1, 0.6f);
      } else {
        p.L(Polar({0, 0}, r + gap, a), Polar({0, 0}, r + gap + l, a), 0.8f);
      }
    }
  }
  if (k == 1 || k == 2) {
    p.Dot({-r * 0.35f, r * 0.25f}, 3.5f);
    p.Dot({r * 0.35f, r * 0.25f}, 3.5f);
    p.A({0, r * 0.05f}, r * 0.5f, r * 0.45f, 200, 340);
  }
}

// A cat's head with its ears in one stroke, the usual doodle.
void CatHead(Pen& p, Pt c, float r, float earH) {
  // The outline is built clockwise from the left ear's outer foot at 150 degrees, and the parts
  // must be joined in that order to stay one stroke.
  std::vector<Pt> pts = {Polar(c, r, 150), Polar(c, r + earH, 118), Polar(c, r, 100)};
  Path head = Doodle::Poly(pts, false);
  // The arcs are flattened to 0.92r but the ear feet lie on the full circle, so Join bridges a
  // small step, about 6 units at r = 75.
  head = Doodle::Join({head, Doodle::Arc(c, r, r * 0.92f, 100, 80)});
  head = Doodle::Join(
      {head, Doodle::Poly({Polar(c, r, 80), Polar(c, r + earH, 62), Polar(c, r, 30)}, false)});
  // Falling from 30 to -210 takes the long way under the chin; -210 is 150 again, so the stroke
  // ends near its start. An end angle of 150 would cut across the top between the ears.
  head = Doodle::Join({head, Doodle::Arc(c, r, r * 0.92f, 30, -210)});
  p.S(head);
}

void Whiskers(Pen& p, Pt nose, float len, int each) {
  // side takes the values -1 and 1 and mirrors the x offsets, so both cheeks match.
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < each; ++i) {
      // Offsets are centred on zero: for len = 100, three whiskers give -22, 0 and 22, and two
      // give -11 and 11. The inner ends use 0.3 of this and the outer ends 1.3, so the whiskers
      // fan out.
      float dy = (each == 1 ? 0 : (i - (each - 1) / 2.0f) * len * 0.22f);
      p.L({nose.x + side * len * 0.25f, nose.y + dy * 0.3f},
          {nose.x + side * len, nose.y + dy * 1.3f}, 0.6f);
    }
}

// Features are placed as fractions of r around c, so the face scales as a whole. The poses with a
// body call CatHead directly and add simpler faces of their own.
void CatFace(Pen& p, Pt c, float r, int whiskers, bool tallEyes) {
  CatHead(p, c, r, r * p.R(0.55f, 0.75f));
  float ex = r * 0.38f, ey = c.y + r * 0.15f;
  if (tallEyes) {
    p.E({c.x - ex, ey}, r * 0.1f, r * 0.17f, 0.4f);
    p.E({c.x + ex, ey}, r * 0.1f, r * 0.17f, 0.4f);
  } else {
    p.Dot({c.x - ex, ey}, r * 0.07f);
    p.Dot({c.x + ex, ey}, r * 0.07f);
  }
  // The mouth below hangs from this point, so moving the nose moves both.
  Pt nose{c.x, c.y - r * 0.15f};
  p.P({{nose.x - r * 0.09f, nose.y + r * 0.06f},
       {nose.x + r * 0.09f, nose.y + r * 0.06f},
       {nose.x, nose.y - r * 0.06f}},
      true, 0.3f);
  p.S(Doodle::Join(
          {Doodle::Arc({nose.x - r * 0.12f, nose.y - r * 0.06f}, r * 0.12f, r * 0.12f, 0, -160),
           Doodle::Arc({nose.x + r * 0.12f, nose.y - r * 0.06f}, r * 0.12f, r * 0.12f, -20, -180)}),
      0.4f);
  // Whiskers start 0.31r from the middle and end at 1.25r, beyond the edge of the head.
  Whiskers(p, {c.x, c.y - r * 0.22f}, r * 1.25f, whiskers);
}

void Cat(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
      CatFace(p, {0, 0}, p.R(70, 80), 2, false);
      break;
    case 3:
      CatFace(p, {0, 0}, p.R(70, 80), 3, true);
      break;
    case 1: {  // sitting, from the front
      float r = p.R(34, 40);
      Pt c{0, 55};
      CatHead(p, c, r, r * 0.6f);
      // The body starts and ends 0.9r below the head's centre. At x = 0.6r the head's lower edge
      // is only about 0.74r down, so the shoulders begin just outside it.
      p.B({{-r * 0.6f, c.y - r * 0.9f},
           {-r * 1.3f, -40},
           {-r * 1.1f, -95},
           {0, -100},
           {r * 1.1f, -95},
           {r * 1.3f, -40},
           {r * 0.6f, c.y - r * 0.9f}},
          false);
      p.C({r * 1.05f, -90}, {r * 2.2f, -95}, {r * 2.4f, -40}, {r * 1.9f, 0});
      p.Dot({c.x - r * 0.38f, c.y + r * 0.15f}, 3);
      p.Dot({c.x + r * 0.38f, c.y + r * 0.15f}, 3);
      p.Dot({c.x, c.y - r * 0.2f}, 2.5f);
      Whiskers(p, {c.x, c.y - r * 0.3f}, r * 1.3f, 2);
      break;
    }
    case 2: {  // standing, from the side, tail up
      float bl = p.R(70, 85), bh = p.R(32, 40);
      p.E({0, 0}, bl, bh);
      // The head's centre is above the body's left end, so the tail further down is attached at
      // the right.
      Pt hc{-bl + 5, bh + 22};
      CatHead(p, hc, 38, 24);
      // Two legs stand near each end of the body, and their feet share the height -bh - 45,
      // whatever their sideways lean.
      for (float x : {-bl * 0.7f, -bl * 0.4f, bl * 0.45f, bl * 0.75f})
        p.L({x, -bh * 0.85f}, {x + p.R(-3, 3), -bh - 45}, 0.8f);
      p.C({bl * 0.95f, bh * 0.3f}, {bl + 40, bh + 10}, {bl + 20, bh + 60}, {bl + 45, bh + 75});
      p.Dot({hc.x - 13, hc.y + 5}, 3);
      p.Dot({hc.x + 13, hc.y + 5}, 3);
      Whiskers(p, {hc.x, hc.y - 10}, 48, 1);
      break;
    }
    case 4: {  // lying down, tail along the front
      float bl = p.R(85, 100), bh = p.R(34, 42);
      // The points begin and end on the left at different heights, leaving that side to the head
      // drawn next.
      p.B({{-bl + 30, bh},
           {0, bh + 8},
           {bl, bh - 5},
           {bl + 10, -bh + 5},
           {0, -bh},
           {-bl + 20, -bh}},
          false);
      Pt hc{-bl + 20, 18};
      CatHead(p, hc, 44, 28);
      // The tail leaves the right end, drops below -bh and runs back left under the body.
      p.C({bl + 8, -bh + 4}, {bl + 30, -bh - 10}, {bl - 40, -bh - 18}, {-bl + 40, -bh - 10});
      // 200 to 340 degrees is the underside of an ellipse, which reads as a shut eye where the
      // other poses have dots.
      p.A({hc.x - 16, hc.y + 8}, 9, 6, 200, 340, 0.3f);
      p.A({hc.x + 16, hc.y + 8}, 9, 6, 200, 340, 0.3f);
      Whiskers(p, {hc.x, hc.y - 12}, 56, 2);
      break;
    }
    default: {  // sitting side-on, tail around the paws
      float r = p.R(30, 36);
      Pt hc{-20, 60};
      CatHead(p, hc, r, r * 0.65f);
      p.B({{hc.x + r * 0.5f, hc.y - r * 0.85f},
           {50, 10},
           {60, -60},
           {30, -95},
           {-40, -95},
           {-35, -40},
           {hc.x - r * 0.2f, hc.y - r}},
          false);
      p.C({40, -92}, {100, -95}, {100, -40}, {70, -20});
      p.Dot({hc.x - r * 0.38f, hc.y + r * 0.15f}, 3);
      p.Dot({hc.x + r * 0.38f, hc.y + r * 0.15f}, 3);
      Whiskers(p, {hc.x, hc.y - r * 0.3f}, r * 1.3f, 2);
      break;
    }
  }
}

void Apple(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(78, 92) * (k == 4 ? 1.12f : 1.0f), h = p.R(78, 90), dip = p.R(10, 18);
  // Clockwise from the dent at the top: 1 to 4 are the right side, 5 the bottom middle, 6 to 9 the
  // left side. The changes for k 3 and k 5 below index into this order.
  std::vector<Pt> o = {
      {0, h - dip},           {w * 0.45f, h},  {w * 0.95f, h * 0.5f}, {w * 0.85f, -h * 0.55f},
      {w * 0.35f, -h},        {0, -h * 0.92f}, {-w * 0.35f, -h},      {-w * 0.85f, -h * 0.55f},
      {-w * 0.95f, h * 0.5f}, {-w * 0.45f, h}};
  if (k == 3) {
    // A bite out of the right side.
    o[2] = {w * 0.8f, h * 0.62f};
    o[3] = {w * 0.52f, h * 0.3f};
    // Going in before the old o[4] takes the outline inward to 0.5w and out again to 0.75w near
    // the bottom. Later points move up by three places, which is harmless to the split below
    // because k cannot be both 3 and 5.
    o.insert(o.begin() + 4,
             {{w * 0.5f, -h * 0.12f}, {w * 0.62f, -h * 0.45f}, {w * 0.75f, -h * 0.7f}});
  }
  if (k == 5) {
    // Drawn as two halves from the top.
    std::vector<Pt> right(o.begin(), o.begin() + 6), left(o.begin() + 5, o.end());
    // Both halves contain the bottom point o[5], and adding o[0] brings the left one back to the
    // dent, so they meet at both ends.
    left.push_back(o[0]);
    p.B(right, false);
    p.B(left, false);
  } else {
    p.B(o, true);
  }
  const Pt top{0, h - dip};
  const float lean = p.R(4, 14);
  // The stem starts in the dent rather than at h, so it joins the outline whatever dip is.
  p.C(top, {0, h + 6}, {lean * 0.5f, h + 22}, {lean, h + p.R(28, 38)}, 0.6f);
  if (k != 2)
    Leaf(p, {lean * 0.4f, h + 12}, {lean + p.R(40, 52), h + p.R(26, 40)}, p.R(11, 15),
         k == 1 || k == 5);
  if (k == 4) Leaf(p, {lean * 0.2f, h + 8}, {-p.R(35, 45), h + p.R(22, 32)}, p.R(9, 12), false);
  if (k != 3 && k != 5) p.A({-w * 0.45f, h * 0.1f}, w * 0.3f, h * 0.4f, 120, 190, 0.4f);
  if (k == 2) p.L({-w * 0.52f, -h * 0.28f}, {-w * 0.5f, -h * 0.36f}, 0.2f);
  if (k == 3) {
    for (float y : {-h * 0.05f, -h * 0.25f}) p.E({w * 0.62f, y}, 3, 6, 0.2f);
  }
}

void Fish(Pen& p, int v) {
  const int k = v % 6;
  // The fish faces left: its nose is at -L and the body ends at tx, where the tail is attached.
  const float L = p.R(80, 95), H = p.R(40, 55) * (k == 2 ? 1.45f : 1.0f), tx = L * 0.62f;
  const float tail = p.R(32, 42);
  if (k == 1) {
    // The one-stroke fish whose body lines cross into the tail.
    Pt nose{-L, 0}, t1{L + 10, tail}, t2{L + 10, -tail};
    // Starts at the upper tail tip, passes under the belly to the nose, returns over the back to
    // the lower tip, and closes the tail with a line. Because the tips are swapped against the
    // curves, the two cross and form the tail's root.
    p.S(Doodle::Join({Doodle::Curve(t1, {L * 0.3f, -H * 1.2f}, {-L * 0.6f, -H * 1.2f}, nose),
                      Doodle::Curve(nose, {-L * 0.6f, H * 1.2f}, {L * 0.3f, H * 1.2f}, t2),
                      Doodle::Line(t2, t1)}));
  } else {
    // Control heights are not reached: the middle of the curve takes 3/8 of each, so 1.3H and 1.2H
    // give about 0.94H. The fins below start at 0.7H to 0.88H for that reason.
    p.S(Doodle::Join(
        {Doodle::Curve({-L, 0}, {-L * 0.6f, H * 1.3f}, {tx * 0.5f, H * 1.2f}, {tx, 0}),
         Doodle::Curve({tx, 0}, {tx * 0.5f, -H * 1.2f}, {-L * 0.6f, -H * 1.3f}, {-L, 0})}));
    if (k == 3)
      p.P({{tx, 0}, {L + 30, tail}, {L + 12, 0}, {L + 30, -tail}}, true);
    else
      p.P({{tx - 4, 0}, {L + 25, tail}, {L + 25, -tail}}, true);
  }
  const Pt eye{-L * 0.6f, H * 0.25f};
  if (k == 2 || k == 4)
    p.E(eye, 7, 7, 0.3f);
  else
    p.Dot(eye, 3.5f);
  const float gx = -L * 0.32f;
  switch (k) {
    case 0:
      // The arc's centre is 20 left of gx and its radius 22, so the gill line bulges to gx + 2.
      p.A({gx - 20, 0}, 22, H * 0.6f, -55, 55, 0.5f);
      p.C({-L * 0.2f, H * 0.85f}, {-L * 0.05f, H * 1.4f}, {L * 0.2f, H * 1.3f},
          {L * 0.25f, H * 0.75f}, 0.6f);
      break;
    case 1:
      // Bubbles rise away from the nose and grow: radii 4, 6 and 8, each 22 higher and 6 further
      // left.
      for (int i = 0; i < 3; ++i)
        p.E({-L - 15 - i * 6.0f, H * 0.6f + i * 22.0f}, 4.0f + i * 2, 4.0f + i * 2, 0.3f);
      break;
    case 2:
      p.C({-L * 0.1f, H * 0.88f}, {0, H * 1.35f}, {L * 0.25f, H * 1.25f}, {L * 0.3f, H * 0.7f},
          0.6f);
      p.C({-L * 0.1f, -H * 0.88f}, {0, -H * 1.3f}, {L * 0.2f, -H * 1.2f}, {L * 0.3f, -H * 0.7f},
          0.6f);
      for (int i = 0; i < 3; ++i) p.A({-L * 0.15f + i * 28.0f, 0}, 12, 15, -70, 70, 0.3f);
      break;
    case 3:
      // Each rib is 6 shorter than the one before, following the body as it narrows toward the
      // tail.
      for (int i = 0; i < 3; ++i)
        p.A({-L * 0.35f + i * 30.0f, 0}, 10, H * 0.75f - i * 6, -75, 75, 0.5f);
      p.A({-L + 8, -H * 0.1f}, 10, 6, 200, 320, 0.2f);
      break;
    case 4:
      p.A({-L * 0.82f, -H * 0.05f}, 12, 8, 200, 330, 0.2f);
      p.C({-L * 0.1f, H * 0.88f}, {0, H * 1.35f}, {L * 0.25f, H * 1.25f}, {L * 0.3f, H * 0.7f},
          0.6f);
      p.B({{-L - 20, -H - 25},
           {-L * 0.4f, -H - 15},
           {0, -H - 30},
           {L * 0.5f, -H - 18},
           {L + 30, -H - 28}},
          false, 1);
      break;
    default:
      p.A({gx - 20, 0}, 22, H * 0.6f, -55, 55, 0.5f);
      // (j - 0.5) * 28 gives -14 and 14, so the scales lie in two rows about the middle line.
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
          p.A({-L * 0.1f + i * 28.0f, (j - 0.5f) * 28}, 12, 13, -70, 70, 0.3f);
      break;
  }
}

void Tree(Pen& p, int v) {
  const int k = v % 6;
  const float tw = p.R(11, 16), th = p.R(55, 75);
  // top is where the trunk meets the crown, so each layout passes a height that suits its own
  // crown; the foot is fixed by th. With roots the sides flare 16 outward and end 12 lower, and
  // the base line joins them into one stroke.
  auto trunk = [&](float top, bool roots) {
    if (roots)
      p.S(Doodle::Join(
          {Doodle::Curve({-tw, top}, {-tw, top - th * 0.6f}, {-tw, -th - 5}, {-tw - 16, -th - 12}),
           Doodle::Line({-tw - 16, -th - 12}, {tw + 16, -th - 12}),
           Doodle::Curve({tw + 16, -th - 12}, {tw, -th - 5}, {tw, top - th * 0.6f}, {tw, top})}));
    else
      p.P({{-tw, top}, {-tw, -th}, {tw, -th}, {tw, top}}, false);
  };
  switch (k) {
    case 0:
    case 3: {  // leafy crown like a cloud
      float rx = p.R(75, 90), ry = p.R(62, 75);
      // The centre is ry - 5, which puts the crown's bottom near -5 whatever its height, next to
      // the trunk's top at -4.
      p.S(Scallop({0, ry - 5}, rx, ry, p.RI(7, 9), p.R(0.22f, 0.3f), p.R(0, 40)));
      trunk(-4, k == 3);
      if (k == 3) {
        p.L({0, -4}, {0, 35}, 0.6f);
        p.L({0, 20}, {-25, 45}, 0.6f);
      } else {
        p.E({4, -th * 0.45f}, 3, 6, 0.2f);
        p.L({-80, -th}, {80, -th}, 1.0f);
      }
      break;
    }
    case 1: {  // pine, three tiers
      float w = p.R(70, 85), tierH = p.R(55, 65);
      // Tiers rise by 0.62 of their height, so they overlap by more than a third, and their half
      // widths shrink to 0.76w and 0.52w. The top one gets 15 more for a pointed tip.
      for (int i = 0; i < 3; ++i) {
        float base = -5 + i * tierH * 0.62f, half = w * (1 - i * 0.24f);
        p.P({{-half, base}, {0, base + tierH + (i == 2 ? 15 : 0)}, {half, base}}, true);
      }
      p.Rect(-tw * 0.8f, -5, tw * 0.8f, -th * 0.6f);
      break;
    }
    case 2: {  // round crown with fruit
      float r = p.R(70, 80);
      p.E({0, r - 10}, r, r * p.R(0.9f, 1.0f));
      trunk(-10, false);
      p.L({0, -10}, {-tw, 25}, 0.6f);
      p.L({0, 0}, {tw + 8, 30}, 0.6f);
      // The fruit stands at x = -40, -13, 14 and 41, alternating between r - 8 and r + 25.
      for (int i = 0; i < 4; ++i) p.E({-40.0f + i * 27, r + (i % 2 ? 25.0f : -8.0f)}, 7, 7, 0.3f);
      break;
    }
    case 4: {  // crown of three puffs
      float r = p.R(42, 50);
      // The arcs follow the outer sides of the left, top and right puffs clockwise, and Join
      // bridges the short gaps. They leave the underside open for the curve that follows.
      p.S(Doodle::Join({Doodle::Arc({-r * 0.9f, r * 0.9f}, r, r * 0.9f, 290, 110),
                        Doodle::Arc({0, r * 1.65f}, r, r * 0.9f, 190, -10),
                        Doodle::Arc({r * 0.9f, r * 0.9f}, r, r * 0.9f, 70, -110)}));
      p.C({r * 1.2f, r * 0.05f}, {r * 0.5f, -r * 0.25f}, {-r * 0.5f, -r * 0.25f},
          {-r * 1.2f, r * 0.05f});
      trunk(-r * 0.15f, true);
      for (int i = 0; i < 3; ++i)
        p.L({-70.0f + i * 55, -th - 12}, {-64.0f + i * 55, -th + 2}, 0.2f);
      break;
    }
    default: {  // lumpy wide crown, the trunk forking into it
      float rx = p.R(88, 98), ry = p.R(55, 65);
      p.S(Scallop({0, ry + 20}, rx, ry, p.RI(11, 13), 0.12f, p.R(0, 30)));
      // The crown's centre is ry + 20, so its bottom is at 20; with ry = 60 the trunk ends at 19,
      // and the two lines below carry on into the crown.
      trunk(22 - ry * 0.05f, false);
      p.L({0, 10}, {-30, ry + 10}, 0.5f);
      p.L({0, 10}, {28, ry + 5}, 0.5f);
      p.L({-70, -th}, {70, -th}, 1.0f);
      break;
    }
  }
}

void Car(Pen& p, int v) {
  const int k = v % 6;
  const float L = p.R(95, 110) * (k == 4 ? 1.12f : 1.0f), base = -20,
              body = p.R(30, 40) * (k == 4 ? 0.75f : 1.0f);
  const float roof = body + p.R(30, 42) * (k == 4 ? 0.9f : 1.0f);
  const float wr = p.R(18, 23), wx = L * 0.6f;
  const float rb = -L * p.R(0.45f, 0.55f), rf = L * p.R(0.12f, 0.25f);
  // It must lie right of rf for the screen to lean back. With L = 100 and rf = 18 it is at 38, or
  // at 50 for the low k 4 car, whose screen is flatter.
  const float wsB = k == 4 ? L * 0.5f : rf + L * 0.2f;  // bottom of the windscreen
  if (k == 2) {
    // Round little car: dome and a flat bottom.
    p.S(Doodle::Join(
        {Doodle::Line({L, base}, {-L, base}),
         Doodle::Curve({-L, base}, {-L * 1.05f, roof + 20}, {L * 1.05f, roof + 20}, {L, base})}));
    p.A({0, body - 5}, L * 0.55f, roof - body + 5, 0, 180, 0.6f);
    p.L({-L * 0.55f, body - 5}, {L * 0.55f, body - 5}, 0.6f);
    p.L({0, body - 5}, {0, roof}, 0.6f);
  } else {
    // Runs from the rear bottom corner up over the roof to the front, so the car faces right. The
    // front ends 8 lower than the rear, giving a sloping bonnet; the boxy k 1 keeps it level.
    std::vector<Pt> outline = {{-L, base}, {-L, body},      {rb, body + 3}, {rb + 20, roof},
                               {rf, roof}, {wsB, body + 2}, {L, body - 8},  {L, base}};
    if (k == 1)
      outline = {{-L, base},      {-L, body},  {rb, body}, {rb + 5, roof},
                 {rf + 10, roof}, {wsB, body}, {L, body},  {L, base}};
    p.P(outline, true);
    // Windows follow the cabin.
    float mid = (rb + rf) / 2 + 10;
    // The low car has one long window; the others have two, with a 10-unit pillar around mid.
    if (k == 4) {
      p.P({{rb + 14, body + 6}, {rb + 24, roof - 6}, {rf, roof - 6}, {wsB - 12, body + 6}}, true,
          0.6f);
    } else {
      // Leans the rear window with the rear pillar: its top lies 6 further right than its foot,
      // while the nearly upright k 1 pillar gets a straight edge.
      float off = k == 1 ? 0 : 12;
      p.P({{rb + 8 + off * 0.5f, body + 6},
           {rb + 8 + off, roof - 6},
           {mid - 5, roof - 6},
           {mid - 5, body + 6}},
          true, 0.6f);
      p.P({{mid + 5, body + 6},
           {mid + 5, roof - 6},
           {rf + (k == 1 ? 8 : 0), roof - 6},
           {wsB - 14, body + 6}},
          true, 0.6f);
    }
  }
  // Wheels are centred on the bottom edge, so half of each hangs below it.
  p.E({-wx, base}, wr, wr);
  p.E({wx, base}, wr, wr);
  switch (k) {
    case 1:
      p.Dot({-wx, base}, wr * 0.4f);
      p.Dot({wx, base}, wr * 0.4f);
      p.L({(rb + rf) / 2 + 10, body + 2}, {(rb + rf) / 2 + 10, base + 4}, 0.5f);
      break;
    case 3:
      // Speed lines trail behind the rear end, and the higher ones are shorter: 40, 30 and 20
      // long.
      for (int i = 0; i < 3; ++i)
        p.L({-L - 20, base + 10.0f + i * 18}, {-L - 60 + i * 10.0f, base + 10.0f + i * 18}, 0.5f);
      break;
    case 4:
      p.Dot({-wx, base}, wr * 0.45f);
      p.Dot({wx, base}, wr * 0.45f);
      p.P({{-L + 2, body}, {-L - 6, body + 16}, {-L + 22, body + 16}}, false, 0.4f);
      break;
    case 5:
      p.E({L - 8, body - 18}, 5, 5, 0.2f);
      // The road lies at base - wr, exactly where the wheels end.
      p.L({-L - 30, base - wr}, {L + 30, base - wr}, 1.0f);
      break;
    default:
      break;
  }
}

// wt and wb are half widths at the top and bottom. A teacup is lower and narrows to 0.6 of its
// rim; a mug keeps most of its width.
void Cup(Pen& p, int v) {
  const int k = v % 6;
  const bool teacup = k == 1 || k == 3;
  const float wt = p.R(50, 62), h = teacup ? p.R(65, 80) : p.R(100, 125),
              wb = teacup ? wt * 0.6f : wt * p.R(0.85f, 1.0f);
  const float top = h / 2, bot = -h / 2, ry = wt * 0.2f;
  p.E({0, top}, wt, ry);
  // The teacup is two curves meeting at the bottom middle. The mug's corner arcs have radius 10
  // and begin and end exactly where its straight lines stop, so Join drops the doubled points; a
  // new radius must be changed in the lines as well.
  if (teacup)
    p.S(Doodle::Join({Doodle::Curve({-wt, top}, {-wt, bot + h * 0.2f}, {-wb, bot}, {0, bot}),
                      Doodle::Curve({0, bot}, {wb, bot}, {wt, bot + h * 0.2f}, {wt, top})}));
  else
    p.S(Doodle::Join({Doodle::Line({-wt, top}, {-wb, bot + 10}),
                      Doodle::Arc({-wb + 10, bot + 10}, 10, 10, 180, 270),
                      Doodle::Line({-wb + 10, bot}, {wb - 10, bot}),
                      Doodle::Arc({wb - 10, bot + 10}, 10, 10, 270, 360),
                      Doodle::Line({wb, bot + 10}, {wt, top})}));
  // Handle on the right.
  const float hx = teacup ? wt * 0.85f : (wt + wb) / 2, hs = teacup ? h * 0.25f : h * 0.3f;
  // A mug's handle is centred at half height, where its side is midway between wt and wb; that is
  // the x chosen above. A teacup's sits higher, since its wall curves away lower down.
  const float hy = teacup ? top - h * 0.35f : 0;
  p.S(Doodle::Curve({hx, hy + hs}, {hx + 45, hy + hs + 8}, {hx + 45, hy - hs - 8},
                    {hx - 2, hy - hs}));
  // A second, smaller curve gives the mug's handle thickness; k 4 and the teacups keep a single
  // line.
  if (!teacup && k != 4)
    p.S(Doodle::Curve({hx, hy + hs * 0.6f}, {hx + 25, hy + hs * 0.6f}, {hx + 25, hy - hs * 0.6f},
                      {hx - 1, hy - hs * 0.6f}),
        0.6f);
  if (teacup) p.E({0, bot - 2}, wt * 1.5f, wt * 0.22f);
  // Starts 10 above the rim ellipse's upper edge, top + ry, so the steam stays clear of the cup.
  auto steam = [&](float x) {
    p.B({{x, top + ry + 10},
         {x + 10, top + ry + 25},
         {x - 8, top + ry + 42},
         {x + 6, top + ry + 58}},
        false, 0.6f);
  };
  switch (k) {
    case 0:
      steam(-15);
      steam(15);
      break;
    case 1:
      steam(0);
      break;
    case 2: {
      float s = wt * 0.35f;
      // A heart in one stroke: both curves share the point at the bottom and the notch at 0.4s.
      p.S(Doodle::Join(
              {Doodle::Curve({0, -s * 0.9f}, {-s * 1.6f, 0}, {-s, s * 1.2f}, {0, s * 0.4f}),
               Doodle::Curve({0, s * 0.4f}, {s, s * 1.2f}, {s * 1.6f, 0}, {0, -s * 0.9f})}),
          0.5f);
      steam(0);
      break;
    }
    case 3:
      steam(-20);
      steam(5);
      steam(28);
      break;
    case 4:
      for (float f : {0.22f, 0.02f}) p.L({-wt * 0.95f, h * f}, {wt * 0.95f, h * f}, 0.5f);
      steam(5);
      break;
    default: {  // a tea bag hanging over the rim
      // The string ends at the height of the tag's upper edge and within its width, so the two
      // stay attached.
      p.C({wt * 0.2f, top}, {wt * 0.35f, top + 15}, {wt * 0.55f, top + 5},
          {wt * 0.6f, top - h * 0.25f}, 0.4f);
      p.Rect(wt * 0.45f, top - h * 0.25f, wt * 0.78f, top - h * 0.45f, 0.3f);
      break;
    }
  }
}

// Registered in the order of the word list.
Register house("house", Fitted(House));
// Register needs a program that takes a Doodle, so the Pen functions pass through Fitted. These
// objects are constructed in the order written, which sets the order of this file's records and,
// through the registry position, the numbers in their ids.
Register sun("sun", Fitted(Sun));
Register cat("cat", Fitted(Cat));
Register apple("apple", Fitted(Apple));
Register fish("fish", Fitted(Fish));
Register tree("tree", Fitted(Tree));
Register car("car", Fitted(Car));
Register cup("cup", Fitted(Cup));

}  // namespace
}  // namespace doodle::arta
