// The game's own drawings, second half of the word list, part three: the body, things at home,
// tools and the garden. Each program draws around (0, 0), about 100 units each way.
#include <algorithm>
#include <cmath>

#include "doodle.h"
#include "words_b_pen.h"

namespace doodle {
namespace {
using namespace artb;

// ---------------------------------------------------------------------------------------------
// The body

Register eye("eye", [](Doodle& d, int v) {
  // y grows upwards throughout, so positive values are the top of a drawing. The width and height
  // values are mostly half sizes measured from the middle.
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  // Variant 3 is the wide-open eye, with corners closer together and both lids further from the
  // middle. Variant 2 looks sideways because ix moves the iris and pupil 22 units off centre.
  float w = k == 3 ? 80 : 95, h = k == 3 ? 75 : 55, lo = k == 3 ? 60 : 45, ix = k == 2 ? 22 : 0;
  // Both lids run between the same two corners, so they meet exactly. A cubic with its inner
  // control points at height h rises to only three quarters of it: h = 55 peaks at 41.25, which
  // leaves room for the iris whose top is at 2 + 30 = 32.
  p.C({-w, 0}, {-w * 0.45f, h}, {w * 0.45f, h}, {w, 0});
  p.C({-w, 0}, {-w * 0.45f, -lo}, {w * 0.45f, -lo}, {w, 0});
  float ir = k == 3 ? 36 : 30;
  p.E({ix, 2}, ir, ir);
  p.E({ix, 2}, ir * 0.4f, ir * 0.4f);
  if (k == 1 || k == 4) p.E({ix + ir * 0.4f, 2 + ir * 0.45f}, 4, 4);
  // This evaluates the same cubic as the upper lid drawn above, so lashes start exactly on that
  // line. If the lid's control points change, change them here too. The corners lie at y = 0,
  // which is why only the two middle terms remain in the y part.
  auto lid = [&](float u) {  // a point on the upper lid, u in 0..1
    float t = u, s = 1 - u;
    return Pt{s * s * s * -w + 3 * s * s * t * -w * 0.45f + 3 * s * t * t * w * 0.45f + t * t * t * w, 3 * s * s * t * h + 3 * s * t * t * h};
  };
  int lashes = k == 1 ? 0 : (k == 4 ? 3 : (k == 5 ? 4 : 5));
  for (int i = 0; i < lashes; ++i) {
    // Lashes are spaced evenly over u = 0.2 to 0.8, clear of the corners; five of them fall at
    // 0.2, 0.35, 0.5, 0.65 and 0.8. The max keeps the divisor above zero when there is a single
    // lash.
    float u = 0.2f + 0.6f * static_cast<float>(i) / static_cast<float>(std::max(1, lashes - 1));
    Pt a = lid(u);
    // The lashes fan outwards: u = 0.2 gives 123 degrees, leaning left, the middle gives 90,
    // straight up, and u = 0.8 gives 57, leaning right.
    float ang = 90 + (0.5f - u) * 110;
    p.L(a, Polar(a, 22, ang));
  }
  if (k == 1 || k == 5) p.C({-w * 0.8f, h + 10}, {-w * 0.3f, h + 45}, {w * 0.3f, h + 45}, {w * 0.85f, h + 18});
  if (k == 4) p.C({-w * 0.7f, h + 15}, {-w * 0.3f, h + 40}, {w * 0.3f, h + 40}, {w * 0.7f, h + 15});
  // The height -lo * 0.75 is the lowest point of the lower lid, by the same three-quarter rule as
  // the upper one. The outer lashes slant away from the middle because x is stretched by 1.2 at
  // their ends.
  if (k == 5)
    for (float x : {-30.0f, 0.0f, 30.0f}) p.L({x, -lo * 0.75f}, {x * 1.2f, -lo * 0.75f - 14});
});

// One hand outline: fingers given by base point, direction, length and half width, thumb first.
struct Finger {
  // The middle of the finger's root; the two sides start w to the left and right of it.
  Pt base;
  // deg is in degrees with 90 pointing straight up. len runs from the root to the centre of the
  // round tip, so the finger reaches len + w in all, and w is half its thickness.
  float deg, len, w;
};

// Builds one continuous line from the left wrist corner, up and down each finger in turn, to the
// right wrist corner. The fingers must come in left to right order or the connecting lines cross.
// The wrist stays open, and an empty list gives just a straight line between its corners.
Path HandOutline(const std::vector<Finger>& f, float wristY, float wristW) {
  std::vector<Path> parts;
  Pt start{-wristW, wristY};
  Pt prev = start;
  for (const Finger& g : f) {
    float a = g.deg * kPi / 180.0f;
    // nrm is dir turned a quarter turn anticlockwise, so it points to the finger's left side: for
    // a finger pointing up, dir is (0, 1) and nrm is (-1, 0).
    Pt dir{std::cos(a), std::sin(a)}, nrm{-dir.y, dir.x};
    Pt l0{g.base.x + nrm.x * g.w, g.base.y + nrm.y * g.w}, r0{g.base.x - nrm.x * g.w, g.base.y - nrm.y * g.w};
    Pt tipC{g.base.x + dir.x * g.len, g.base.y + dir.y * g.len};
    Pt l1{tipC.x + nrm.x * g.w, tipC.y + nrm.y * g.w}, r1{tipC.x - nrm.x * g.w, tipC.y - nrm.y * g.w};
    // This piece joins the right root of the previous finger to the left root of this one and so
    // forms the web between them. For the first finger it is the side of the palm, starting at the
    // wrist.
    parts.push_back(D::Line(prev, l0, 6));
    parts.push_back(D::Line(l0, l1, 8));
    // Sweeping from deg + 90 down to deg - 90 goes over the tip from the left side to the right,
    // so the arc starts at l1 and ends at r1, where the neighbouring lines meet it.
    parts.push_back(D::Arc(tipC, g.w, g.w, g.deg + 90, g.deg - 90, 8));
    parts.push_back(D::Line(r1, r0, 8));
    prev = r0;
  }
  parts.push_back(D::Line(prev, {wristW, wristY}, 6));
  return D::Join(parts);
}

Register hand("hand", [](Doodle& d, int v) {
  int k = v % 6;
  // Variant 2 is the waving hand and leans 18 degrees to one side or the other; the rest only
  // wobble by up to 6.
  float tilt = k == 2 ? (d.Chance(0.5f) ? 18.0f : -18.0f) : d.R(-6, 6);
  d.Place({128 + d.R(-6, 6), 128 + d.R(-6, 6)}, d.R(0.9f, 1.0f), tilt);
  Pen p{d};
  p.flip = d.Chance(0.5f);
  // One entry for each value of k, so the table must grow with the modulus above, and v must not
  // be negative or the index falls outside it.
  static const float kSpread[] = {1.0f, 0.12f, 0.7f, 0.85f, 0.45f, 1.15f};
  float spread = kSpread[k], slim = k == 5 ? 0.85f : 1.0f, longer = k == 5 ? 1.12f : 1.0f;
  float wy = -95, ww = 34;
  // The thumb comes first because the loops below start at index 1 to skip it. Spread scales how
  // far each finger turns away from upright: the index finger points at 110 degrees for spread 1
  // but at 92.4 for spread 0.12, while the thumb closes in from 150 to 132.4.
  std::vector<Finger> f{
      {{-40, -32}, 150 - 20 * (1 - spread), 46 * longer, 13 * slim},
      {{-27, 20}, 90 + 20 * spread, 60 * longer, 10.5f * slim},
      {{-6, 26}, 90 + 6 * spread, 68 * longer, 10.5f * slim},
      {{14, 22}, 90 - 8 * spread, 62 * longer, 10 * slim},
      {{32, 10}, 90 - 24 * spread, 46 * longer, 9 * slim}};
  // The roots move to x = -30, -10, 10 and 30. With half widths of 9 to 10.5, a step of 20 makes
  // neighbours just about touch.
  if (k == 1)  // fingers side by side
    for (size_t i = 1; i < f.size(); ++i) f[i].base.x = -30 + 20.0f * static_cast<float>(i - 1);
  p.S(HandOutline(f, wy, ww));
  if (k == 0 || k == 1 || k == 4 || k == 5)
    for (size_t i = 1; i < f.size(); ++i) {
      // Fingernails are drawn on the four fingers but not on the thumb.
      const Finger& g = f[i];
      // The half circle from deg + 90 to deg + 270 bulges towards the root, so it reads as the
      // lower edge of a nail that stays open at the fingertip. At 0.6 of the half width it keeps
      // clear of the finger's sides.
      p.A(Polar(g.base, g.len - 3, g.deg), g.w * 0.6f, g.w * 0.6f, g.deg + 90, g.deg + 270);
    }
  if (k == 2)
    for (float r : {82.0f, 96.0f}) {
      // Movement marks at the upper left; the next call mirrors them at the upper right, since 180
      // - 118 = 62 and 180 - 142 = 38.
      p.A({0, 40}, r, r, 118, 142);
      p.A({0, 40}, r, r, 38, 62);
    }
  if (k == 3) {
    // A cuff from y = -105 to -83. It spans the open end of the outline at -95 and sticks out 6
    // units on either side of the wrist.
    p.S(Rect(-ww - 6, wy - 10, ww + 6, wy + 12));
    p.C({-32, -45}, {-10, -60}, {10, -55}, {25, -40});
    p.C({-25, -5}, {-5, -15}, {15, -15}, {32, -8});
  }
  if (k == 4) {
    p.C({-32, -45}, {-10, -60}, {10, -55}, {25, -40});
    p.C({-25, -5}, {-5, -15}, {15, -15}, {32, -8});
  }
  if (k == 1 || k == 5) p.L({-ww, wy + 12}, {ww, wy + 12});
});

Register face("face", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  // Variants 1 and 3 have a long face, the others a rounder one. Features and hair are mostly
  // placed as fractions of rx and ry, so they follow when the face changes shape.
  float rx = k == 1 || k == 3 ? 62 : 72, ry = k == 1 || k == 3 ? 85 : 75, cy = -5;
  p.E({0, cy}, rx, ry);
  float ey = cy + ry * 0.2f;
  if (k == 1 || k == 4) {
    // For variant 1 these ovals are the outlines of open eyes, for variant 4 the lenses of the
    // glasses. Both get a pupil from the block that follows.
    p.E({-rx * 0.38f, ey}, 12, 8);
    p.E({rx * 0.38f, ey}, 12, 8);
  } else {
    p.E({-rx * 0.38f, ey}, 5, 6);
    p.E({rx * 0.38f, ey}, 5, 6);
  }
  if (k == 1 || k == 4) {
    p.E({-rx * 0.38f, ey}, 3, 3);
    p.E({rx * 0.38f, ey}, 3, 3);
  }
  // The bridge runs between the inner edges of the two lenses, which are 12 units from their
  // centres; with rx = 72 that is from about -15.4 to 15.4.
  if (k == 4) p.L({-rx * 0.38f + 12, ey}, {rx * 0.38f - 12, ey});
  p.P({{2, ey - 5}, {-6, ey - 30}, {6, ey - 32}}, false);
  // Variant 2 laughs with an open mouth: a straight upper edge from left to right, then an arc
  // from 0 to -180 degrees that returns along the bottom and closes the shape. The others get a
  // single curve through the lowest point at 270 degrees.
  if (k == 2) p.S(D::Join({D::Line({-rx * 0.45f, cy - ry * 0.35f}, {rx * 0.45f, cy - ry * 0.35f}), D::Arc({0, cy - ry * 0.35f}, rx * 0.45f, ry * 0.3f, 0, -180)}));
  else p.A({0, cy - ry * 0.1f}, rx * 0.42f, ry * 0.35f, 215, 325);
  switch (k) {
    case 0: {  // short spiky hair and ears
      std::vector<Pt> spikes;
      for (int i = 0; i <= 12; ++i) {
        // Thirteen points run from 155 degrees on the left over the top to 25 on the right, about
        // 10.8 degrees apart.
        float a = 155.0f - 130.0f * static_cast<float>(i) / 12;
        spikes.push_back(Polar({0, cy}, 1, a));
        // Odd points stick out to 1.18 of the face and even ones dip just inside it at 0.97.
        // Points 0 and 12 are both even, so the hair starts and ends at the head and not in mid
        // air.
        float r = i % 2 ? 1.18f : 0.97f;
        // The point was made with radius 1 only to get a direction. Here it is stretched by rx and
        // ry separately, so the spikes follow the oval of the face; cy has to come off before y is
        // scaled and go back on afterwards.
        spikes.back() = {spikes.back().x * rx * r, cy + (spikes.back().y - cy) * ry * r};
      }
      p.P(spikes, false);
      // Ears are half ovals centred on the sides of the face. Only the outer half is drawn, so no
      // line crosses the cheek.
      p.A({-rx, cy}, 12, 18, 90, 270);
      p.A({rx, cy}, 12, 18, -90, 90);
      break;
    }
    case 1: {  // hair parted in the middle
      // The ends at 0.98 of rx lie on the face's edge, because an ellipse at 0.2 of its height is
      // about 0.98 of its full half width. The parting sits 2 units under the top of the face.
      Pt l{-rx * 0.98f, cy + ry * 0.2f}, r{rx * 0.98f, cy + ry * 0.2f}, part{0, cy + ry - 2};
      // From 192 to -12 degrees the arc passes over the top, 7 units outside the face, and ends a
      // little below the middle on both sides.
      p.A({0, cy}, rx + 7, ry + 7, 192, -12);
      p.S(D::Join({D::Curve(l, {-rx * 0.8f, cy + ry * 0.7f}, {-rx * 0.3f, cy + ry * 0.8f}, part), D::Curve(part, {rx * 0.3f, cy + ry * 0.8f}, {rx * 0.8f, cy + ry * 0.7f}, r)}));
      break;
    }
    case 2:  // ears and a few hairs
      p.A({-rx, cy}, 12, 18, 90, 270);
      p.A({rx, cy}, 12, 18, -90, 90);
      p.C({-10, cy + ry}, {-12, cy + ry + 15}, {-5, cy + ry + 20}, {0, cy + ry + 25});
      break;
    case 3:  // long hair all round
      // The hair is an open curve from beside the chin on the left, over the head, to the same
      // place on the right, so no line is drawn across the neck.
      p.S(Smooth({{-rx * 0.9f, cy - ry - 10}, {-rx - 18, cy}, {-rx * 0.8f, cy + ry + 5}, {0, cy + ry + 20}, {rx * 0.8f, cy + ry + 5}, {rx + 18, cy},
                  {rx * 0.9f, cy - ry - 10}},
                 false, 8));
      p.C({-rx * 0.85f, cy + ry * 0.4f}, {-rx * 0.3f, cy + ry * 0.9f}, {rx * 0.3f, cy + ry * 0.9f}, {rx * 0.85f, cy + ry * 0.4f});
      break;
    case 4:  // glasses and a neck
      p.L({-rx * 0.3f, cy - ry}, {-rx * 0.3f, cy - ry - 22});
      p.L({rx * 0.3f, cy - ry}, {rx * 0.3f, cy - ry - 22});
      break;
    default:  // curly hair
      p.S(Cloud({0, cy + ry * 0.8f}, rx * 1.05f, ry * 0.45f, 9));
      break;
  }
});

// A small four-pointed sparkle.
void Sparkle(Pen& p, Pt c, float r) {
  // r is the reach of each arm from the centre, so each stroke is 2 * r long.
  p.L({c.x - r, c.y}, {c.x + r, c.y});
  p.L({c.x, c.y - r}, {c.x, c.y + r});
}

Register tooth("tooth", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.88f, 0.98f), k == 4 ? (d.Chance(0.5f) ? 15.0f : -15.0f) : d.R(-5, 5));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  // w is half the width of the crown, and rootL is how far the roots reach below y = 0. Variant 3
  // is a broad, short molar and variant 4 has the longest roots.
  float w = k == 3 ? 62 : 50, rootL = k == 4 ? 95 : (k == 3 ? 65 : 85), top = k == 3 ? 60 : 78;
  // The outline starts in the dip between the two cusps, goes down the right side, around the
  // right root, up into the gap between the roots and back along the left. The left half repeats
  // the right one with x negated and in reverse order, so both need the same change to keep the
  // tooth even.
  p.S(Smooth({{0, top - 14}, {w * 0.45f, top}, {w * 0.9f, top - 10}, {w, top - 45}, {w * 0.85f, -5}, {w * 0.72f, -rootL * 0.55f},
              {w * 0.62f, -rootL}, {w * 0.38f, -rootL - 3}, {w * 0.24f, -rootL * 0.7f}, {0, -rootL * 0.38f}, {-w * 0.24f, -rootL * 0.7f},
              {-w * 0.38f, -rootL - 3}, {-w * 0.62f, -rootL}, {-w * 0.72f, -rootL * 0.55f}, {-w * 0.85f, -5}, {-w, top - 45},
              {-w * 0.9f, top - 10}, {-w * 0.45f, top}},
             true, 5));
  // The highlight is left out for variant 1, whose eyes and smile take up that part of the tooth.
  if (k != 1) p.A({-w * 0.1f, top - 40}, w * 0.6f, 25, 120, 170);
  switch (k) {
    case 0:
      // Three short rays off the upper right corner, each starting 14 units away so that they do
      // not touch the tooth.
      for (float a : {20.0f, 45.0f, 70.0f}) p.L(Polar({w * 0.9f, top - 10}, 14, a), Polar({w * 0.9f, top - 10}, 30, a));
      break;
    case 1:
      p.E({-w * 0.35f, top - 40}, 4, 6);
      p.E({w * 0.35f, top - 40}, 4, 6);
      p.A({0, top - 55}, 16, 12, 210, 330);
      break;
    case 2:
      Sparkle(p, {w + 25, top}, 12);
      Sparkle(p, {-w - 22, top - 55}, 9);
      break;
    case 3:
      Sparkle(p, {w + 22, top + 5}, 11);
      p.L({-w * 0.2f, top - 14}, {-w * 0.1f, top - 30});
      break;
    case 4:
      p.E({w * 0.3f, top - 30}, 7, 6);
      p.L({w * 0.6f, top - 5}, {w * 0.7f, top - 20});
      break;
    default:
      for (float a : {110.0f, 140.0f}) p.L(Polar({-w * 0.9f, top - 10}, 14, a), Polar({-w * 0.9f, top - 10}, 30, a));
      for (float a : {40.0f, 70.0f}) p.L(Polar({w * 0.9f, top - 10}, 14, a), Polar({w * 0.9f, top - 10}, 30, a));
      break;
  }
});

// ---------------------------------------------------------------------------------------------
// Things

Register crown("crown", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 8);
  int k = v % 6;
  // This counts the gaps between peaks, not the peaks: 3 gaps give 4 peaks and 5 give 6.
  int points = (k == 1 || k == 4) ? 5 : 3;
  float w = 85, base = -45, band = -15, peak = k == 5 ? 80 : 55, valley = 5;
  // The order in this list matters later: index 0 is the lower left corner, odd indices are peaks,
  // the even ones between them are valleys, and the last entry is the lower right corner.
  std::vector<Pt> k2{{-w * 0.9f, base}, {-w, peak}};
  for (int i = 0; i < points; ++i) {
    // With 3 gaps the peaks land at x = -85, -28.3, 28.3 and 85, and each valley lies halfway
    // between two of them.
    float x0 = -w + 2 * w * static_cast<float>(i) / static_cast<float>(points), x1 = -w + 2 * w * static_cast<float>(i + 1) / static_cast<float>(points);
    k2.push_back({(x0 + x1) / 2, valley});
    k2.push_back({x1, peak});
  }
  // The last peak is set to exactly w so that rounding in the division cannot make the right side
  // differ from the left.
  k2.back() = {w, peak};
  k2.push_back({w * 0.9f, base});
  if (k == 2) {  // rounded arches instead of points
    // Variant 2 has its own outline and never draws k2. Three half ovals, each a third of the
    // width, rise 40 units from y = 20, and the sides and base close the shape.
    std::vector<Path> parts{D::Line({-w * 0.9f, base}, {-w, 20})};
    for (int i = 0; i < 3; ++i) {
      float x0 = -w + 2 * w * static_cast<float>(i) / 3, x1 = x0 + 2 * w / 3;
      parts.push_back(D::Arc({(x0 + x1) / 2, 20}, (x1 - x0) / 2, 40, 180, 0, 12));
    }
    parts.push_back(D::Line({w, 20}, {w * 0.9f, base}));
    parts.push_back(D::Line({w * 0.9f, base}, {-w * 0.9f, base}));
    p.S(D::Join(parts));
  } else {
    p.P(k2, true);
  }
  // The sides lean from 0.9 of w at the base to the full w at the peak. The band is 30 units up,
  // which is 30 percent of the way for a peak at 55, hence 0.93.
  p.L({-w * 0.93f, band}, {w * 0.93f, band});
  // Starting at 1 and stepping by 2 visits peaks only, and the bound leaves out the final base
  // corner. Variant 2 is skipped because its arches have no such peaks.
  if (k != 2)
    for (size_t i = 1; i + 1 < k2.size(); i += 2) {
      if (k == 3 && i != 1 && i + 2 != k2.size() - 1) continue;
      // The ball has radius 7 and its centre is 8 above the point, so it sits just clear of the
      // tip.
      p.E({k2[i].x, k2[i].y + 8}, 7, 7);
    }
  if (k == 2) {
    // A cross on the middle arch, whose top is at 20 + 40 = 60.
    p.L({0, 60}, {0, 90});
    p.L({-12, 78}, {12, 78});
  }
  int gems = k == 0 || k == 2 || k == 5 ? 3 : (k == 3 ? 1 : 0);
  for (int i = 0; i < gems; ++i) {
    // Three gems stand at x = -45, 0 and 45, a single one at 0. The middle or only gem is a
    // lozenge, the outer ones are round.
    float x = gems == 1 ? 0 : -45 + 45.0f * static_cast<float>(i);
    if (i == 1 || gems == 1) p.P({{x, band - 5}, {x + 9, (band + base) / 2}, {x, base + 5}, {x - 9, (band + base) / 2}}, true);
    else p.E({x, (band + base) / 2}, 7, 7);
  }
  if (k == 4) p.S(Waves(-w * 0.85f, w * 0.85f, (band + base) / 2, 5, 6));
});

Register ring("ring", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 10);
  int k = v % 6;
  float cy = -30, rx = 58, ry = k == 1 ? 30 : 55;
  p.E({0, cy}, rx, ry);
  // In variant 1 the band is flattened and the inner oval moves up by 6, so the gap is 2 units at
  // the top and 14 at the bottom, which makes the near side look thicker. Elsewhere the band is an
  // even 10 units.
  p.E({0, cy + (k == 1 ? 6 : 0)}, rx - 10, ry - (k == 1 ? 8 : 10));
  // The top of the band is the reference for the stone and the sparkles, so they follow the
  // flattened ring down: top is 25 normally and 0 in variant 1.
  float top = cy + ry;
  if (k == 2 || k == 5) {  // round stone
    // The setting spreads from the band up to top + 12, a little above the lower edge of the stone
    // at top + 32 - 22 = top + 10, so no gap shows between them.
    p.P({{-16, top - 4}, {-10, top + 12}, {10, top + 12}, {16, top - 4}}, false);
    p.E({0, top + 32}, 24, 22);
    p.E({-8, top + 40}, 5, 4);
  } else if (k == 4) {  // heart stone
    p.P({{-14, top - 4}, {-8, top + 8}, {8, top + 8}, {14, top - 4}}, false);
    // The heart goes from its lower point up the left lobe to the notch at top + 48, then down the
    // mirrored right lobe.
    p.S(D::Join({D::Curve({0, top + 10}, {-30, top + 30}, {-30, top + 60}, {0, top + 48}), D::Curve({0, top + 48}, {30, top + 60}, {30, top + 30}, {0, top + 10})}));
  } else {  // cut diamond
    float gw = k == 1 ? 34 : 28, gt = top + (k == 1 ? 50 : 45);
    // The flat top is gt, the widest line is 14 below it, and the point stops 4 units above the
    // band.
    p.P({{-gw * 0.55f, gt}, {gw * 0.55f, gt}, {gw, gt - 14}, {0, top + 4}, {-gw, gt - 14}}, true);
    p.L({-gw, gt - 14}, {gw, gt - 14});
    p.P({{-gw * 0.55f, gt}, {-gw * 0.3f, gt - 14}, {0, top + 4}, {gw * 0.3f, gt - 14}, {gw * 0.55f, gt}}, false);
  }
  if (k != 3) Sparkle(p, {65, top + 30}, 12);
  if (k == 0 || k == 3) Sparkle(p, {-65, top + 10}, 9);
  if (k == 3)
    for (float a : {60.0f, 90.0f, 120.0f}) p.L(Polar({0, top + 25}, 40, a), Polar({0, top + 25}, 55, a));
});

// One blade of a pair of scissors with its handle: from the ring at `h` through the pivot to `tip`.
void Blade(Pen& p, Pt h, float hr, Pt pivot, Pt tip, float w) {
  // h and tip must be different points, since the length l is used as a divisor below.
  float dx = tip.x - h.x, dy = tip.y - h.y, l = std::hypot(dx, dy);
  // n is as long as the half width w and at right angles to the blade; a is the spot where the
  // blade leaves the finger ring, hr along the way to the tip.
  Pt n{-dy / l * w, dx / l * w};
  Pt a{h.x + dx / l * hr, h.y + dy / l * hr};
  p.E(h, hr, hr * 0.85f);
  // The outline begins on one side of the ring, passes the pivot, comes to a point at the tip and
  // returns on the other side. It stays open at the ring, and the blade is widest at the pivot.
  p.P({{a.x + n.x * 0.7f, a.y + n.y * 0.7f}, {pivot.x + n.x, pivot.y + n.y}, tip, {pivot.x - n.x * 1.3f, pivot.y - n.y * 1.3f},
       {a.x - n.x * 0.7f, a.y - n.y * 0.7f}},
      false);
}

Register scissors("scissors", [](Doodle& d, int v) {
  int k = v % 6;
  // Negating the tilt half of the time doubles the poses: variant 2 may lie with its tips to
  // either side.
  float tilt = k == 2 ? 90 : (k == 3 ? 45 : (k == 4 ? -35 : d.R(-8, 8)));
  if (d.Chance(0.5f)) tilt = -tilt;
  d.Place({128 + d.R(-6, 6), 128 + d.R(-6, 6)}, d.R(0.88f, 0.98f), tilt);
  Pen p{d};
  // open is how far each tip lies from the middle. At 6 the scissors are nearly shut and at 55
  // they are wide open.
  float open = k == 1 ? 6 : (k == 5 ? 55 : 35), hr = k == 5 ? 26 : 20, hx = k == 1 ? 24 : 32;
  Pt pivot{0, 0};
  // Each blade runs from a ring on one side to a tip on the other, so the two cross near the
  // pivot.
  Blade(p, {-hx, -62}, hr, pivot, {open, 100}, 9);
  Blade(p, {hx, -62}, hr, pivot, {-open, 100}, 9);
  p.E(pivot, 3, 3);
  // A dashed cutting line at the left: four strokes 12 long, starting every 25 units from y = 40
  // down to -35.
  if (k == 4)
    for (int i = 0; i < 4; ++i) p.L({-95, 40.0f - 25.0f * static_cast<float>(i)}, {-95, 28.0f - 25.0f * static_cast<float>(i)});
});

Register pencil("pencil", [](Doodle& d, int v) {
  int k = v % 6;
  // The pencil is drawn lying along x with its point to the right, and this table turns it: -90
  // stands it on end. k is the index, so the table needs one entry per variant and v must not be
  // negative.
  static const float kTilt[] = {0, 45, -90, 10, 35, -30};
  d.Place({128 + d.R(-6, 6), 128 + d.R(-6, 6)}, k == 1 || k == 4 ? d.R(0.82f, 0.9f) : d.R(0.9f, 1.0f), kTilt[k] + d.R(-6, 6));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  // For the usual size, the eraser starts near -95, the barrel runs from -73 to 60 and the point
  // is at 100. Variant 3 is a short, thick stub.
  float x0 = k == 3 ? -80 : -95, x1 = k == 3 ? 40 : 60, h = k == 3 ? 24 : 14, tip = x1 + (k == 3 ? 45 : 40);
  p.S(Rect(x0 + 22, -h, x1, h));
  p.L({x0 + 22, 0}, {x1, 0});
  if (k == 5) p.S(D::Poly({{x1, h}, {x1 + 6, h * 0.5f}, {x1, 0}, {x1 + 6, -h * 0.5f}, {x1, -h}}, false));
  p.P({{x1, h}, {tip, 0}, {x1, -h}}, false);
  // The mark where the lead begins is 12 units from the point. On a cone 40 long the half height
  // there is 12 / 40 = 0.3 of h, so the line just reaches both edges.
  p.L({tip - 12, h * 0.3f}, {tip - 12, -h * 0.3f});
  p.S(Rect(x0 + 12, -h, x0 + 22, h));
  // The eraser is a round cap left open where it meets the metal band, whose own rectangle
  // supplies that edge.
  p.S(D::Join({D::Line({x0 + 12, h}, {x0 + 5, h}), D::Arc({x0 + 5, 0}, 7, h, 90, 270, 10), D::Line({x0 + 5, -h}, {x0 + 12, -h})}));
  // The scribble starts 2 units under the point, so it appears to come from the pencil.
  if (k == 4) p.S(Smooth({{tip, -2}, {tip + 10, -30}, {tip - 20, -45}, {tip + 5, -60}, {tip - 25, -70}}, false, 8));
});

Register envelope("envelope", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 8);
  int k = v % 6;
  // Variant 1 is lower and flatter to leave room for the raised flap: its top edge is at 25 and
  // the flap reaches 80.
  float w = 95, h = k == 1 ? 50 : 60, cy = k == 1 ? -25 : 0;
  p.S(Rect(-w, cy - h, w, cy + h));
  switch (k) {
    case 0:
      p.P({{-w, cy + h}, {0, cy - 5}, {w, cy + h}}, false);
      for (float y : {cy - 25, cy - 40}) p.L({-w + 15, y}, {-w + 60, y});
      break;
    case 1:  // flap open, a letter peeking out
      p.P({{-w, cy + h}, {0, cy + h + 55}, {w, cy + h}}, false);
      p.P({{-w * 0.75f, cy + h}, {-w * 0.75f, cy + h + 30}, {w * 0.75f, cy + h + 30}, {w * 0.75f, cy + h}}, false);
      p.P({{-w, cy - h}, {0, cy + 5}, {w, cy - h}}, false);
      break;
    case 2:
      p.P({{-w, cy + h}, {0, cy - 5}, {w, cy + h}}, false);
      // A heart seal over the tip of the flap: from its lower point at cy - 12 up the left side to
      // the notch at cy + 12, then down the right.
      p.S(D::Join({D::Curve({0, cy - 12}, {-25, cy + 2}, {-22, cy + 22}, {0, cy + 12}), D::Curve({0, cy + 12}, {22, cy + 22}, {25, cy + 2}, {0, cy - 12})}));
      p.L({-w - 10, cy + h - 15}, {-w - 35, cy + h - 15});
      p.L({-w - 10, cy - h + 20}, {-w - 35, cy - h + 20});
      break;
    case 3:  // the front: stamp and address
      p.S(Rect(w - 40, cy + h - 45, w - 10, cy + h - 10));
      for (float y : {-10.0f, -25.0f, -40.0f}) p.L({-30, cy + y}, {40, cy + y});
      break;
    case 4:  // the back, all four folds
      // Each fold stops 10 units to the side of the centre, so the four lines do not run into one
      // another.
      p.L({-w, cy + h}, {-10, cy});
      p.L({w, cy + h}, {10, cy});
      p.L({-w, cy - h}, {-10, cy});
      p.L({w, cy - h}, {10, cy});
      break;
    default:
      p.P({{-w, cy + h}, {0, cy - 10}, {w, cy + h}}, false);
      // The lower folds end where the flap covers them: at x = 30 the flap's edge is at about cy +
      // 12, close to the end at cy + 15.
      p.L({-w, cy - h}, {-30, cy + 15});
      p.L({w, cy - h}, {30, cy + 15});
      break;
  }
});

// Telephone handset lying flat, centred at (0, y).
Path Handset(float y, float w) {
  // The right half mirrors the left. Both ends hang down to y - 12 while the underside of the grip
  // is at y + 12, which leaves the hollow under the handle; the top reaches about y + 32.
  return Smooth({{-w, y - 12}, {-w - 2, y + 8}, {-w * 0.72f, y + 22}, {0, y + 32}, {w * 0.72f, y + 22}, {w + 2, y + 8}, {w, y - 12},
                 {w * 0.65f, y - 12}, {w * 0.62f, y}, {0, y + 12}, {-w * 0.62f, y}, {-w * 0.65f, y - 12}},
                true, 6);
}

Register telephone("telephone", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  if (k == 3) {  // a mobile phone
    p.S(RoundRect(-45, -95, 45, 95, 14));
    p.S(Rect(-35, -60, 35, 70));
    p.E({0, -78}, 8, 8);
    p.L({-12, 82}, {12, 82});
    // Variants 3 and 2 are complete pictures of their own and return before the desk telephone
    // below is drawn.
    return;
  }
  if (k == 2) {  // the handset alone, held upright, with its curly cord
    d.Place({128 + d.R(-6, 6), 118 + d.R(-6, 6)}, d.R(0.85f, 0.92f), d.R(-6, 6));
    p.S(Smooth({{-20, 90}, {10, 95}, {25, 80}, {20, 62}, {5, 62}, {-10, 40}, {-12, -20}, {2, -45}, {15, -55}, {20, -75}, {5, -90}, {-25, -85},
                {-45, -60}, {-50, 0}, {-45, 60}},
               true, 5));
    std::vector<Pt> cord;
    for (int i = 0; i < 40; ++i) {
      // Dividing by 39 makes the last of the 40 points land exactly on u = 1.
      float u = static_cast<float>(i) / 39;
      // A circling motion of nine turns is added to a slow drift of 80 units to the right, which
      // gives the loops, and the last term makes the middle sag by 10. There are only about four
      // points per turn, so the curve depends on the smoothing that follows.
      cord.push_back({-5 + 80 * u + 8 * std::cos(u * 9 * 2 * kPi), -80 + 10 * u + 10 * std::sin(u * 9 * 2 * kPi) - 10 * std::sin(u * kPi)});
    }
    p.S(Smooth(cord, false, 2));
    for (float a : {20.0f, 34.0f}) p.A({25, 78}, a, a, -10, 70);
    return;
  }
  float g = -80, top = 0;
  p.S(D::Join({D::Line({-80, g}, {-62, top}), D::Line({-62, top}, {62, top}), D::Line({62, top}, {80, g}), D::Line({80, g}, {-80, g})}));
  bool lifted = k == 5;
  // The handset rests on the body, its ends dipping 7 units below the top edge; in variant 5 it
  // floats 50 units higher.
  p.S(Handset(lifted ? top + 55 : top + 5, 75));
  if (k == 1) {
    // A keypad of three by three keys: the columns are 20 wide and the rows 18, 20 and 18 high.
    p.S(Rect(-30, g + 12, 30, top - 12));
    p.L({-30, (g + top) / 2 - 10}, {30, (g + top) / 2 - 10});
    p.L({-30, (g + top) / 2 + 10}, {30, (g + top) / 2 + 10});
    p.L({-10, g + 12}, {-10, top - 12});
    p.L({10, g + 12}, {10, top - 12});
  } else {
    p.E({0, (g + top) / 2}, 30, 30);
    p.E({0, (g + top) / 2}, 10, 10);
    // The finger holes lie at radius 20 with radius 4, so they fit between the hub at 10 and the
    // rim at 30.
    for (float a : {60.0f, 120.0f, 180.0f}) p.E(Polar({0, (g + top) / 2}, 20, a), 4, 4);
  }
  if (k == 4)
    for (float s : {-1.0f, 1.0f}) {
      // Ringing marks beside the handset: 150 to 180 degrees on the left and the mirrored 0 to 30
      // on the right.
      p.A({0, 10}, 95, 60, s < 0 ? 150.0f : 0.0f, s < 0 ? 180.0f : 30.0f);
    }
  // The upper end of the cord follows the handset, so it still reaches it when lifted.
  if (k == 0 || k == 5) p.S(Smooth({{80, g + 20}, {95, g + 10}, {88, g + 40}, {98, g + 50}, {90, g + 70}, {78, lifted ? top + 45 : top + 10}}, false, 6));
});

Register television("television", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 1 || k == 4) {  // flat screen
    bool wide = k == 4;
    float w = wide ? 98 : 88, h = wide ? 55 : 60, cy = 15;
    p.S(Rect(-w, cy - h, w, cy + h));
    p.S(Rect(-w + 8, cy - h + 8, w - 8, cy + h - 8));
    if (wide) {
      p.L({-60, cy - h}, {-70, -80});
      p.L({60, cy - h}, {70, -80});
    } else {
      p.P({{-8, cy - h}, {-8, -70}, {8, -70}, {8, cy - h}}, false);
      p.L({-45, -72}, {45, -72});
    }
    p.E({w - 16, cy - h + 4}, 2, 2);
    // The flat screens are finished here; the box set with its aerial below is for the other
    // variants.
    return;
  }
  float w = 85, top = 40, bottom = -65;
  p.S(RoundRect(-w, bottom, w, top, 12));
  bool knobs = k != 2;
  // With knobs the screen stops 45 units short of the right edge, and the controls are centred on
  // the strip at w - 22. Without them it leaves the same 12 unit margin as on the left.
  float sr = knobs ? w - 45 : w - 12;
  p.S(RoundRect(-w + 12, bottom + 12, sr, top - 12, 10));
  if (knobs) {
    p.E({w - 22, top - 30}, 9, 9);
    p.E({w - 22, bottom + 45}, 9, 9);
    if (k == 5)
      for (float y : {bottom + 20, bottom + 12}) p.L({w - 32, y}, {w - 12, y});
  } else {
    p.L({-w + 20, bottom + 5}, {w - 20, bottom + 5});
  }
  // The aerial rods start 10 either side of the middle and have uneven lengths; variant 3 covers
  // their feet with a small dome 32 wide.
  p.L({-10, top}, {-45, top + 55});
  p.L({10, top}, {40, top + 60});
  if (k == 0 || k == 3) {
    p.L({-w + 20, bottom}, {-w + 12, bottom - 22});
    p.L({w - 20, bottom}, {w - 12, bottom - 22});
  }
  if (k == 3) p.A({0, top}, 16, 12, 0, 180);
});

Register camera("camera", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 8);
  int k = v % 6;
  float w = k == 2 ? 70 : 92, bot = k == 2 ? -75 : -55, top = k == 2 ? 70 : 40;
  // The lens sits a little below the middle of the body: with bot = -55 and top = 40 its centre is
  // at -10.5, and a radius of 38 still fits inside.
  float lx = k == 4 ? 15 : 0, ly = k == 2 ? 5 : (bot + top) / 2 - 3;
  if (k == 1) {  // a big camera with its hump
    p.S(D::Join({D::Line({-w, bot}, {w, bot}), D::Line({w, bot}, {w, top}), D::Line({w, top}, {30, top}), D::Line({30, top}, {20, top + 25}),
                 D::Line({20, top + 25}, {-20, top + 25}), D::Line({-20, top + 25}, {-30, top}), D::Line({-30, top}, {-w, top}), D::Line({-w, top}, {-w, bot})}));
  } else {
    p.S(RoundRect(-w, bot, w, top, 12));
    if (k != 2) p.S(Rect(-15, top, 15, top + 15));
  }
  float lr = k == 1 ? 42 : (k == 2 ? 30 : 38);
  p.E({lx, ly}, lr, lr);
  p.E({lx, ly}, lr * 0.55f, lr * 0.55f);
  if (k != 5) p.E({lx - lr * 0.2f, ly + lr * 0.2f}, 5, 5);
  p.S(Rect(-w + 10, top - 22, -w + 35, top - 8));
  p.S(Rect(w - 32, top, w - 12, top + 8));
  if (k == 2) p.L({-w + 12, bot + 18}, {w - 12, bot + 18});
  // The strap hangs from both sides 10 units below the top and rises to top + 60, clear of the
  // hump or flash shoe.
  if (k == 3) p.S(Smooth({{-w, top - 10}, {-w - 12, top + 30}, {0, top + 60}, {w + 12, top + 30}, {w, top - 10}}, false, 8));
  // The flash rays spread from the middle of the small window at the upper left, starting 22 units
  // out so that they begin outside it.
  if (k == 5)
    for (float a : {110.0f, 140.0f, 170.0f}) p.L(Polar({-w + 22, top - 15}, 22, a), Polar({-w + 22, top - 15}, 36, a));
});

// ---------------------------------------------------------------------------------------------
// Tools and the outdoors

Register ladder("ladder", [](Doodle& d, int v) {
  int k = v % 6;
  static const float kTilt[] = {0, 14, 0, 0, 0, 28};
  // The random sign makes a leaning ladder go either way. It changes nothing for variants whose
  // table entry is 0, which only get the jitter of up to 3 degrees.
  d.Place({128 + d.R(-8, 8), 128 + d.R(-4, 4)}, d.R(0.9f, 1.0f), (d.Chance(0.5f) ? 1 : -1) * kTilt[k] + d.R(-3, 3));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  if (k == 2) {  // stepladder
    p.L({-22, 95}, {-60, -98}, 0.7f);
    p.L({22, 95}, {60, -98}, 0.7f);
    // One extra leg on the right stands for the rear frame of the stepladder.
    p.L({22, 95}, {75, -95}, 0.7f);
    p.S(Rect(-26, 95, 26, 102));
    for (int i = 0; i < 4; ++i) {
      // u is how far down the 193 unit high rail the step lies. The rails widen from 22 to 60, so
      // adding 38 * u puts the step's ends on them: y = 55 gives u = 0.207 and x = 29.9.
      float y = 55 - 40.0f * static_cast<float>(i), u = (95 - y) / 193;
      p.L({-22 - 38 * u, y}, {22 + 38 * u, y}, 0.7f);
    }
    return;
  }
  bool rope = k == 4;
  float w = k == 3 ? 28 : (k == 5 ? 45 : 35), h = 100;
  int rungs = k == 3 ? 8 : (k == 5 ? 5 : 6);
  if (rope) {
    p.L({-70, h}, {70, h}, 0.7f);
    // The ropes wander by at most 6 units from w, so the straight rungs drawn below still meet
    // them closely.
    p.S(Smooth({{-w, h}, {-w - 6, 40}, {-w + 4, -20}, {-w - 4, -95}}, false, 8));
    p.S(Smooth({{w, h}, {w - 4, 40}, {w + 6, -20}, {w - 2, -95}}, false, 8));
  } else {
    p.L({-w, h}, {-w, -h}, 0.7f);
    p.L({w, h}, {w, -h}, 0.7f);
  }
  for (int i = 0; i < rungs; ++i) {
    // Each rung sits in the middle of its share of the height, which leaves half a gap at both
    // ends: 6 rungs run from y = 83.3 down to -83.3 in steps of 33.3.
    float y = h - 2 * h * (static_cast<float>(i) + 0.5f) / static_cast<float>(rungs);
    p.L({-w, y}, {w, y}, 0.7f);
  }
  if (k == 1) p.L({-100, -h + 2}, {100, -h + 2}, 0.7f);
});

Register hammer("hammer", [](Doodle& d, int v) {
  int k = v % 6;
  static const float kTilt[] = {0, 40, -25, 65, -45, 20};
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.86f, 0.96f), (d.Chance(0.5f) ? 1 : -1) * kTilt[k] + d.R(-4, 4));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  float hw = k == 4 ? 14 : 10, top = 50;
  // The corner radius stays 2 below the half width, so it follows when the sledgehammer gets a
  // thicker handle.
  p.S(RoundRect(-hw, -95, hw, top, hw - 2));
  if (k == 4) {  // sledgehammer: a plain block
    p.S(Rect(-55, top - 5, 55, top + 40));
  } else {
    // The head: a flat striking face on the right, a curved claw on the left.
    p.S(D::Join({D::Line({-hw - 5, top - 2}, {55, top - 2}), D::Line({55, top - 2}, {55, top + 38}), D::Line({55, top + 38}, {-hw - 5, top + 38}),
                 D::Curve({-hw - 5, top + 38}, {-30, top + 38}, {-55, top + 30}, {-65, top + 12}), D::Curve({-65, top + 12}, {-50, top + 18}, {-30, top + 14}, {-hw - 5, top - 2})}));
    // This line sets the striking face apart from the rest of the head.
    p.L({40, top - 2}, {40, top + 38});
  }
  if (k != 2)
    for (float y : {-85.0f, -75.0f, -65.0f}) p.L({-hw, y}, {hw, y + 4});
  if (k == 4) p.L({-55, top + 30}, {55, top + 30});
  if (k == 2) {  // hitting a nail
    // The nail stands beside the handle, its foot just above the surface line at -32 and its head
    // at y = 10, where the sparks start.
    p.L({70, -30}, {70, 10});
    p.L({60, 10}, {80, 10});
    p.L({40, -32}, {100, -32});
    for (float a : {40.0f, 70.0f}) p.L(Polar({70, 10}, 15, a), Polar({70, 10}, 28, a));
  }
  if (k == 3) p.L({-hw, 0}, {hw, 0});
});

Register anchor("anchor", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.88f, 0.98f), k == 3 ? (d.Chance(0.5f) ? 25.0f : -25.0f) : d.R(-5, 5));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  float top = 65, bottom = -85, arm = k == 5 ? 80 : 65;
  // With radius 15 and its centre 15 above top, the ring just touches the end of the shank.
  p.E({0, top + 15}, 15, 15);
  if (k == 1) {
    p.S(Rect(-8, bottom, 8, top));
    p.S(RoundRect(-40, top - 28, 40, top - 14, 6));
  } else {
    p.L({0, top}, {0, bottom});
    p.L({-38, top - 22}, {38, top - 22});
  }
  // Centring the arc at bottom + arm puts its lowest point exactly at bottom, where the shank
  // ends, whatever the radius is. The sweep from 200 to 340 degrees passes through that point.
  p.S(D::Arc({0, bottom + arm}, arm, arm, 200, 340, 30));
  for (float s : {-1.0f, 1.0f}) {
    // Uses the same centre, radius and end angles as the arc, so each fluke sits on an end of it;
    // a change to one must be made in both. For arm = 65 the left tip is near (-61, -42).
    Pt tip = Polar({0, bottom + arm}, arm, s < 0 ? 200.0f : 340.0f);
    // s mirrors the offsets, so the longer barb points outwards on both sides.
    p.P({{tip.x - s * 14, tip.y - 6}, {tip.x + s * 4, tip.y + 22}, {tip.x + s * 16, tip.y - 4}}, false);
  }
  // The rope changes sides from point to point and so appears to wind around the shank.
  if (k == 2) p.S(Smooth({{10, top + 20}, {50, top}, {-40, 20}, {45, -20}, {-30, -50}, {20, -80}}, false, 8));
  if (k == 4) p.S(D::Join({D::Line({-38, top - 22}, {-45, top - 22}), D::Arc({-45, top - 30}, 8, 8, 90, 270, 8)}));
});

Path ArchDoorPath(float cx, float yb, float w, float h) {
  // w is half the width and h the full height: the sides stop at h - w and a half circle of radius
  // w covers the rest. A door with w = 9 and h = 28 has sides of 19, and h must not be less than
  // w. The foot is open because the ground or wall closes it.
  return D::Join({D::Line({cx - w, yb}, {cx - w, yb + h - w}), D::Arc({cx, yb + h - w}, w, w, 180, 0, 10), D::Line({cx + w, yb + h - w}, {cx + w, yb})});
}

Register lighthouse("lighthouse", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 3);
  int k = v % 6;
  // tw and tt are the half widths of the tower at its foot and at its top.
  float g = -80, tw = k == 4 ? 42 : 34, tt = k == 4 ? 18 : 24, top = k == 3 ? 45 : 30;
  p.P({{-tw, g}, {-tt, top}, {tt, top}, {tw, g}}, true);
  int stripes = k == 1 ? 0 : (k == 3 ? 3 : 2);
  for (int i = 0; i < stripes; ++i) {
    // Two stripes between g = -80 and top = 30 fall at about 23 and 57 percent of the height, y =
    // -54.3 and -17.7.
    float y = g + (top - g) * (static_cast<float>(i) + 0.7f) / static_cast<float>(stripes + 1);
    // The half width is interpolated at the same height, so each stripe ends on the sloping walls:
    // at 23 percent of the way from 34 to 24 it is 31.7.
    float u = (y - g) / (top - g), x = tw + (tt - tw) * u;
    p.L({-x, y}, {x, y});
  }
  p.S(Rect(-tt - 8, top, tt + 8, top + 8));
  p.S(Rect(-tt + 4, top + 8, tt - 4, top + 32));
  p.P({{-tt - 2, top + 32}, {0, top + 52}, {tt + 2, top + 32}}, true);
  float ly = top + 20;
  bool both = k != 2;
  // The right beam has to come first, because the break for variant 2 then leaves exactly that
  // one.
  for (float s : {1.0f, -1.0f}) {
    if (s < 0 && !both) break;
    // The beam opens from 8 units at the lamp to 55 at x = 100 and is left open at the lantern.
    p.P({{s * (tt + 2), ly + 4}, {s * 100, ly + 35}, {s * 100, ly - 20}, {s * (tt + 2), ly - 4}}, false);
  }
  if (k == 0 || k == 2 || k == 5) p.S(Waves(-100, 100, g - 5, 6, 8));
  if (k == 1 || k == 3) p.S(Smooth({{-100, g - 10}, {-70, g + 10}, {-40, g + 2}, {0, g + 12}, {45, g + 2}, {70, g + 12}, {100, g - 10}}, false, 6));
  if (k == 1 || k == 4) p.S(ArchDoorPath(0, g, 9, 28));
  if (k == 5) p.E({0, (g + top) / 2}, 6, 8);
});

// A windmill sail from the hub outward along `deg`: a long narrow frame, optionally with its lattice.
void Sail(Pen& p, Pt hub, float deg, float len, float w, bool lattice) {
  float a = deg * kPi / 180.0f;
  // n points to the anticlockwise side only, so every sail has its cloth on the same side of its
  // spar and the wheel looks as if it turns.
  Pt dir{std::cos(a), std::sin(a)}, n{-dir.y * w, dir.x * w};
  // The sail begins 14 units from the hub's centre, outside the hub's circle of radius 6.
  Pt b{hub.x + dir.x * 14, hub.y + dir.y * 14}, e{hub.x + dir.x * len, hub.y + dir.y * len};
  // The cloth starts 10 units further out than the spar, which leaves a bare stretch of arm next
  // to the hub.
  p.P({{b.x, b.y}, {e.x, e.y}, {e.x + n.x, e.y + n.y}, {b.x + n.x * 0.8f + dir.x * 10, b.y + n.y * 0.8f + dir.y * 10}, {b.x + dir.x * 10, b.y + dir.y * 10}}, false);
  if (lattice) p.L({(b.x + e.x) / 2, (b.y + e.y) / 2}, {(b.x + e.x) / 2 + n.x, (b.y + e.y) / 2 + n.y});
}

void Turbine(Pen& p, Pt hub, float pole, float blade, float phase) {
  // pole is measured from the centre of the hub to the ground: a hub at y = 25 with a pole of 120
  // stands on -95. The mast widens from 6 units to 12 at its foot.
  p.P({{hub.x - 3, hub.y - 6}, {hub.x - 6, hub.y - pole}, {hub.x + 6, hub.y - pole}, {hub.x + 3, hub.y - 6}}, false);
  p.E(hub, 6, 6);
  for (int i = 0; i < 3; ++i) {
    float a = phase + 120.0f * static_cast<float>(i);
    Pt tip = Polar(hub, blade, a);
    // Each blade leaves the hub's edge at a + 30, is broadest near 30 percent of its length, comes
    // to a point and returns to the hub at a - 20.
    p.S(D::Join({D::Line(Polar(hub, 6, a + 30), Polar(hub, blade * 0.3f, a + 8)), D::Line(Polar(hub, blade * 0.3f, a + 8), tip),
                 D::Line(tip, Polar(hub, 6, a - 20))}));
  }
}

Register windmill("windmill", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  int k = v % 6;
  if (k == 3) {
    // With three equal blades, a phase between 0 and 120 already covers every different position
    // of the rotor.
    Turbine(p, {0, 25}, 120, 80, p.R(0, 120));
    p.L({-100, -95}, {100, -95});
    return;
  }
  if (k == 5) {
    Turbine(p, {-40, 30}, 125, 62, p.R(0, 120));
    Turbine(p, {55, -5}, 85, 42, p.R(0, 120));
    p.L({-100, -95}, {100, -95});
    return;
  }
  float g = k == 4 ? -70 : -95, top = 5, bw = 40, tw = 25;
  p.P({{-bw, g}, {-tw, top}, {tw, top}, {bw, g}}, true);
  p.S(D::Join({D::Line({-tw - 5, top}, {-tw, top + 8}), D::Arc({0, top + 8}, tw, 20, 180, 0, 12), D::Line({tw, top + 8}, {tw + 5, top}), D::Line({tw + 5, top}, {-tw - 5, top})}));
  // The hub lies inside the cap, which spans y = 5 to 33, so the sails turn in front of it.
  Pt hub{0, top + 14};
  p.E(hub, 6, 6);
  // Variant 2 holds its sails as an upright cross, the others as a diagonal one.
  float phase = k == 2 ? 0.0f : 45.0f, len = 88;
  for (int i = 0; i < 4; ++i) Sail(p, hub, phase + 90.0f * static_cast<float>(i), len, 20, k == 1);
  p.S(ArchDoorPath(0, g, 10, 28));
  if (k == 4) p.S(Smooth({{-100, -85}, {-50, -68}, {0, -65}, {50, -68}, {100, -85}}, false, 6));
  if (k == 0 || k == 2) p.S(Rect(-7, -40, 7, -25));
});

Register fence("fence", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 3);
  int k = v % 6;
  // r1 and r2 are the heights of the two rails, taken from the foot and the top of the pickets.
  float g = -60, h = k == 1 ? 60 : 75, r1 = g + 25, r2 = g + h - 20;
  if (k == 3) {  // ranch fence: posts and long rails
    for (float x : {-85.0f, 0.0f, 85.0f}) p.S(Rect(x - 8, g, x + 8, g + 90));
    for (float y : {g + 25, g + 60}) {
      p.L({-100, y}, {100, y});
      p.L({-100, y + 10}, {100, y + 10});
    }
    p.L({-100, g}, {100, g});
    return;
  }
  int n = k == 2 ? 5 : 6;
  // pw is the room for one picket and w its half width. Six pickets get 31.7 each and are 21.5
  // wide, which leaves gaps of about 10.
  float span = 190, pw = span / static_cast<float>(n), w = pw * 0.34f;
  for (int i = 0; i < n; ++i) {
    float x = -span / 2 + pw * (static_cast<float>(i) + 0.5f), hh = h;
    // Variant 4 recedes to the right: each picket is 10 percent of h shorter and stands 4 higher,
    // so the sixth is 37.5 tall on a base at -40.
    if (k == 4) hh = h * (1.0f - 0.1f * static_cast<float>(i));
    float base = k == 4 ? g + 4.0f * static_cast<float>(i) : g;
    if (k == 1) p.S(Rect(x - w, base, x + w, base + hh));
    else if (k == 2) p.S(D::Join({D::Line({x - w, base}, {x - w, base + hh}), D::Arc({x, base + hh}, w, w, 180, 0, 10), D::Line({x + w, base + hh}, {x + w, base}), D::Line({x + w, base}, {x - w, base})}));
    else p.P({{x - w, base}, {x - w, base + hh}, {x, base + hh + 14}, {x + w, base + hh}, {x + w, base}}, true);
  }
  if (k == 4) {
    // The rails close up with the pickets, from 30 apart on the left to 18 on the right.
    p.L({-100, r1}, {100, r1 + 20});
    p.L({-100, r2}, {100, r2 + 8});
  } else {
    p.L({-100, r1}, {100, r1});
    p.L({-100, r2}, {100, r2});
  }
  // Grass tufts at both ends are drawn with the ground between them in a single stroke.
  if (k == 2 || k == 5) p.P({{-100, g}, {-90, g + 10}, {-80, g}, {-70, g + 10}, {-60, g}, {60, g}, {70, g + 10}, {80, g}, {90, g + 10}, {100, g}}, false);
});

Register flag("flag", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  int k = v % 6;
  float px = -65, top = 90, bottom = k == 5 ? -70 : -95;
  p.L({px, bottom}, {px, top});
  p.E({px, top + 6}, 6, 6);
  // The cloth starts 5 units below the top of the pole; fy is its upper edge and fh its height.
  float fw = 150, fh = 90, fy = top - 5;
  bool wave = k == 0 || k == 5 || k == 3;
  if (k == 2) {
    // The pole serves as the fourth side here and in the shapes below, so their outlines are left
    // open there.
    p.P({{px, fy}, {px + fw, fy - fh / 2}, {px, fy - fh}}, false);
    p.L({px + 20, fy - fh * 0.15f}, {px + 20, fy - fh * 0.85f});
  } else if (wave) {
    // The lower edge is the upper one moved down by fh and traced backwards. That keeps the cloth
    // equally high all along and the joined path in one piece.
    p.S(D::Join({D::Curve({px, fy}, {px + 50, fy + 20}, {px + 100, fy - 20}, {px + fw, fy}), D::Line({px + fw, fy}, {px + fw, fy - fh}),
                 D::Curve({px + fw, fy - fh}, {px + 100, fy - fh - 20}, {px + 50, fy - fh + 20}, {px, fy - fh})}));
  } else {
    p.S(D::Poly({{px, fy}, {px + fw, fy}, {px + fw, fy - fh}, {px, fy - fh}}, false));
  }
  if (k == 1) p.S(Star({px + fw / 2, fy - fh / 2}, 28));
  // The stripes use the same control offsets as the edges and so run parallel to them.
  if (k == 3)
    for (float u : {0.33f, 0.66f}) p.C({px, fy - fh * u}, {px + 50, fy - fh * u + 20}, {px + 100, fy - fh * u - 20}, {px + fw, fy - fh * u});
  if (k == 4) p.E({px + fw / 2, fy - fh / 2}, 25, 25);
  if (k == 5) {
    p.S(Smooth({{-100, -85}, {-60, -65}, {-20, -68}, {30, -80}, {100, -90}}, false, 6));
    for (float y : {fy - 20, fy - 60}) p.L({px + fw + 12, y}, {px + fw + 32, y});
  }
  if (k == 0) p.L({px - 25, bottom}, {px + 25, bottom});
});

Register diamond("diamond", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.88f, 0.98f), k == 5 ? (d.Chance(0.5f) ? 20.0f : -20.0f) : d.R(-4, 4));
  Pen p{d};
  if (k == 3) {  // the card-suit shape
    // Four curves that bend inwards link the corners at the top, right, bottom and left, each
    // starting where the last one ended.
    p.S(D::Join({D::Curve({0, 95}, {15, 50}, {40, 20}, {70, 0}), D::Curve({70, 0}, {40, -20}, {15, -50}, {0, -95}), D::Curve({0, -95}, {-15, -50}, {-40, -20}, {-70, 0}),
                 D::Curve({-70, 0}, {-40, 20}, {-15, 50}, {0, 95})}));
    Sparkle(p, {60, 70}, 12);
    Sparkle(p, {-65, -60}, 9);
    for (float a : {100.0f, 130.0f}) p.L(Polar({-20, 40}, 50, a), Polar({-20, 40}, 62, a));
    return;
  }
  // girdle is the height of the widest line. Variant 1 is tall and narrow, variant 2 broad and
  // shallow.
  float w = k == 1 ? 65 : (k == 2 ? 95 : 85), tw = w * 0.5f, top = k == 1 ? 70 : 50, girdle = k == 1 ? 40 : 15, bottom = k == 2 ? -60 : -90;
  p.P({{-tw, top}, {tw, top}, {w, girdle}, {0, bottom}, {-w, girdle}}, true);
  p.L({-w, girdle}, {w, girdle});
  // The zigzag touches the widest line at half of tw, and the two lines below start from those
  // same points, so the upper and lower facets meet.
  p.P({{-tw, top}, {-tw * 0.5f, girdle}, {0, top}, {tw * 0.5f, girdle}, {tw, top}}, false);
  p.L({-tw * 0.5f, girdle}, {0, bottom});
  p.L({tw * 0.5f, girdle}, {0, bottom});
  if (k == 0 || k == 4) Sparkle(p, {w + 5, top + 15}, 12);
  if (k == 4) {
    Sparkle(p, {-w, top + 5}, 9);
    for (float a : {60.0f, 90.0f, 120.0f}) p.L(Polar({0, top}, 15, a), Polar({0, top}, 30, a));
  }
});

Register bucket("bucket", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.88f, 0.98f), k == 4 ? (d.Chance(0.5f) ? 35.0f : -35.0f) : d.R(-4, 4));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  float tw = k == 5 ? 55 : 62, bw = k == 5 ? 50 : 44, top = k == 3 ? 30 : 40, bottom = -80, ry = 14;
  p.E({0, top}, tw, ry);
  // Only the near half of the base is drawn, from 180 to 360 degrees through the bottom, because
  // the far half would be hidden.
  p.S(D::Join({D::Line({-tw, top}, {-bw, bottom}), D::Arc({0, bottom}, bw, ry * 0.8f, 180, 360, 16), D::Line({bw, bottom}, {tw, top})}));
  // The handle starts and ends at the two sides of the rim and rises 75 above it.
  p.S(D::Arc({0, top}, tw, 75, 180, 0, 24));
  if (k == 1) {  // full of water
    p.S(Waves(-tw * 0.8f, tw * 0.8f, top - 3, 4, 4));
    p.S(D::Join({D::Arc({-tw - 20, top - 35}, 6, 6, 180, 360, 8), D::Line({-tw - 14, top - 35}, {-tw - 20, top - 20}), D::Line({-tw - 20, top - 20}, {-tw - 26, top - 35})}));
  }
  if (k == 2)
    for (float y : {top - 35, bottom + 25}) {
      // u is the share of the way from rim to base, so a hoop is as wide as the bucket at its
      // height: 35 below a rim at 40 gives u = 0.29 and a half width of 56.8. Like the base, a
      // hoop shows only its near half.
      float u = (top - y) / (top - bottom), x = tw + (bw - tw) * u;
      p.A({0, y}, x, ry * 0.8f, 180, 360);
    }
  if (k == 3) {  // sand and a spade
    p.S(Smooth({{-tw * 0.9f, top}, {-20, top + 22}, {20, top + 24}, {tw * 0.9f, top}}, false, 8));
    p.L({30, top + 10}, {80, top + 70});
    p.S(Oval({85, top + 80}, 10, 16, -40));
  }
  if (k == 4) {
    p.S(Smooth({{tw - 5, top - 8}, {tw + 20, top - 50}, {tw + 5, top - 90}, {tw + 15, top - 115}}, false, 8));
    p.S(Smooth({{tw + 10, top + 5}, {tw + 40, top - 40}, {tw + 30, top - 90}, {tw + 45, top - 110}}, false, 8));
  }
  // The staves come closer together towards the base, following the taper of the sides.
  if (k == 5)
    for (float x : {-25.0f, 0.0f, 25.0f}) p.L({x * 1.1f, top - ry}, {x * 0.9f, bottom - ry * 0.7f});
  if (k == 0) p.L({-bw - 30, bottom - 12}, {bw + 30, bottom - 12});
});

Register basket("basket", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 1) {  // picnic hamper with a lid
    p.S(Rect(-80, -80, 80, 10));
    p.S(Rect(-85, 10, 85, 30));
    p.S(D::Join({D::Line({-30, 30}, {-30, 50}), D::Arc({0, 50}, 30, 25, 180, 0, 12), D::Line({30, 50}, {30, 30})}));
    for (float y : {-20.0f, -50.0f}) p.L({-80, y}, {80, y});
    for (float x : {-40.0f, 0.0f, 40.0f}) p.L({x, -80}, {x, 10});
    // The hamper shares nothing with the round basket below.
    return;
  }
  float tw = k == 4 ? 95 : 80, bw = k == 4 ? 70 : 58, top = k == 4 ? -5 : 5, bottom = -85;
  // Variant 5 replaces the sizes above with a narrower, taller basket.
  if (k == 5) { tw = 62; bw = 50; top = 20; }
  p.S(D::Join({D::Line({-tw, top}, {-bw, bottom}), D::Line({-bw, bottom}, {bw, bottom}), D::Line({bw, bottom}, {tw, top})}));
  p.S(RoundRect(-tw - 6, top - 6, tw + 6, top + 8, 6));
  float hh = k == 4 ? 55 : 90;
  p.S(D::Arc({0, top + 8}, tw * 0.8f, hh, 180, 0, 24));
  // The inner line of the handle is 12 units inside the outer one, and stopping at 175 and 5
  // degrees keeps its ends just above the rim line.
  p.A({0, top + 8}, tw * 0.8f - 12, hh - 12, 175, 5);
  if (k == 0 || k == 5) {
    for (float u : {0.33f, 0.66f}) {
      // Bands are spaced between the underside of the rim and the base, and x narrows at the same
      // rate: u = 0.33 on the usual basket gives y = -28.7 and a half width of 72.7.
      float y = top - 6 - (top - 6 - bottom) * u, x = tw + (bw - tw) * u;
      p.L({-x, y}, {x, y});
    }
    // Uprights scale with tw at the top and bw at the foot, so they lean like the sides.
    for (float x : {-0.5f, 0.0f, 0.5f}) p.L({x * tw, top - 6}, {x * bw, bottom});
  }
  // Apples and eggs have their lower edges at about rim height, so they seem to rise out of the
  // basket.
  if (k == 2)  // apples
    for (Pt c : std::vector<Pt>{{-40, top + 25}, {0, top + 32}, {40, top + 25}}) p.E(c, 22, 20);
  if (k == 3)  // eggs
    for (Pt c : std::vector<Pt>{{-45, top + 22}, {-5, top + 26}, {35, top + 22}}) p.E(c, 15, 22);
  if (k == 4) {
    std::vector<Pt> zz;
    // The 13 points swing 12 units above and below the middle of the basket. Their ends at 0.85 of
    // tw, 80.8, stay inside the side, which is 82.5 from the centre at that height.
    for (int i = 0; i <= 12; ++i) zz.push_back({-tw * 0.85f + tw * 1.7f * static_cast<float>(i) / 12, (top + bottom) / 2 + (i % 2 ? 12.0f : -12.0f)});
    p.P(zz, false);
  }
  if (k == 2 || k == 3) p.L({-bw * 0.9f, (top + bottom) / 2}, {bw * 0.9f, (top + bottom) / 2});
});

// A watermelon seed: a small teardrop pointing up.
void Seed(Pen& p, Pt c) {
  // The round lower half and the two straight sides meet at c.y + 6, the tip.
  p.S(D::Join({D::Arc({c.x, c.y - 2}, 3.5f, 4, 180, 360, 8), D::Line({c.x + 3.5f, c.y - 2}, {c.x, c.y + 6}), D::Line({c.x, c.y + 6}, {c.x - 3.5f, c.y - 2})}));
}

Register watermelon("watermelon", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 8);
  int k = v % 6;
  switch (k) {
    case 0:
    case 4: {  // a half-moon slice
      float r = 95, cy = 40;
      if (k == 4) {
        // Two bites interrupt the straight edge: the arcs dip below it from x = -10 to 30 and from
        // 29 to 61, and the lines on either side pick up at exactly those ends.
        std::vector<Path> top{D::Line({-r, cy}, {-10, cy})};
        top.push_back(D::Arc({10, cy}, 20, 16, 180, 360, 8));
        top.push_back(D::Arc({45, cy}, 16, 14, 180, 360, 8));
        top.push_back(D::Line({61, cy}, {r, cy}));
        // The rind runs from the right end back under the slice to the left end, where the path
        // began, and so closes it.
        top.push_back(D::Arc({0, cy}, r, r * 0.95f, 0, -180, 30));
        p.S(D::Join(top));
      } else {
        p.S(D::Join({D::Line({-r, cy}, {r, cy}), D::Arc({0, cy}, r, r * 0.95f, 0, -180, 30)}));
      }
      // The inner edge of the rind is 14 units in, and it stops 5 degrees short of the cut at both
      // sides.
      p.A({0, cy}, r - 14, (r - 14) * 0.95f, -5, -175);
      for (Pt s : std::vector<Pt>{{-45, cy - 25}, {-15, cy - 45}, {15, cy - 30}, {45, cy - 22}, {0, cy - 65}}) Seed(p, s);
      break;
    }
    case 1: {  // a wedge
      Pt tip{0, 95};
      // The wedge stands with its point up, and its curved lower side is the rind.
      p.S(D::Join({D::Line(tip, {-75, -55}), D::Curve({-75, -55}, {-40, -90}, {40, -90}, {75, -55}), D::Line({75, -55}, tip)}));
      p.C({-64, -40}, {-30, -70}, {30, -70}, {64, -40});
      for (Pt s : std::vector<Pt>{{0, 40}, {-18, 5}, {18, 5}, {-30, -30}, {0, -30}, {30, -30}}) Seed(p, s);
      break;
    }
    case 2:  // the whole fruit with its stripes
    case 5: {
      float rx = k == 2 ? 86 : 78, ry = k == 2 ? 62 : 75;
      p.E({0, 0}, rx, ry);
      for (float u : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        Path s;
        for (int i = 0; i < 30; ++i) {
          // t stays within -0.9 to 0.9, so the square root below never gets a negative value and
          // the stripes stop short of the fruit's ends.
          float t = -0.9f + 1.8f * static_cast<float>(i) / 29;
          // The square root narrows each stripe's distance from the middle in step with the
          // outline, like lines of longitude, and the sine adds a wobble of up to 6 units.
          float x = u * rx * std::sqrt(1 - t * t) + 6 * std::sin(t * 12), y = t * ry;
          s.push_back({x, y});
        }
        p.S(s);
      }
      p.C({rx - 8, 5}, {rx + 10, 15}, {rx + 15, 5}, {rx + 22, 12});
      break;
    }
    default: {  // half a melon, cut face up
      p.E({0, 20}, 95, 35);
      p.E({0, 20}, 82, 28);
      // The bowl is the lower half of an oval with the same centre and half width as the cut face,
      // so it meets that face exactly at both sides and reaches down to -80.
      p.S(D::Arc({0, 20}, 95, 100, 180, 360, 30));
      for (Pt s : std::vector<Pt>{{-40, 20}, {-10, 30}, {20, 15}, {50, 25}, {0, 5}}) Seed(p, s);
      break;
    }
  }
});

}  // namespace
}  // namespace doodle
