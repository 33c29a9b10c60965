// The game's own drawings, second half of the word list, part two: animals. Each program draws
// around (0, 0), about 100 units each way.
#include <algorithm>
#include <cmath>

#include "doodle.h"
#include "words_b_pen.h"

namespace doodle {
namespace {
using namespace artb;

// Snake body along a centre line (tail first): outline, eye and forked tongue.
void SnakeBody(Pen& p, const Path& mid, float w) {
  // The width starts at 5% of w at the tail, reaches full w at u = 0.19, and swells again past u =
  // 0.9 to 1.3 w at the head. With w = 11 the head is 14.3 wide by this measure, which hw below
  // repeats, so the two factors must change together.
  p.S(Tube(mid, [w](float u) { return w * std::min(1.0f, u * 5 + 0.05f) * (u > 0.9f ? 1.0f + (u - 0.9f) * 3 : 1.0f); }));
  // The heading is taken from the third-last point to the last, which is steadier than using the
  // final pair. The path therefore needs at least three points, and those two must differ because
  // their distance l is a divisor.
  Pt h = mid.back(), b = mid[mid.size() - 3];
  float dx = h.x - b.x, dy = h.y - b.y, l = std::hypot(dx, dy);
  dx /= l;
  dy /= l;
  float hw = w * 1.3f;
  // (-dy, dx) is the heading turned a quarter turn to the left, so a snake facing right gets its
  // eye above the centre line. For w = 11 that is 4 back from the end of the path and about 6.4
  // up.
  p.E({h.x - dx * 4 - dy * hw * 0.45f, h.y - dy * 4 + dx * hw * 0.45f}, 2.5f, 2.5f);
  // The tongue starts 2 units beyond hw, so it stays clear of the swollen head however the snake
  // is turned.
  Pt tip{h.x + dx * (hw + 2), h.y + dy * (hw + 2)}, fork{tip.x + dx * 14, tip.y + dy * 14};
  // The path visits fork twice, going out along one prong and back before taking the other, so the
  // whole tongue is a single unbroken line.
  p.P({tip, fork, {fork.x + dx * 7 - dy * 6, fork.y + dy * 7 + dx * 6}, fork, {fork.x + dx * 7 + dy * 6, fork.y + dy * 7 - dx * 6}}, false);
}

// Samples a sine wave at n evenly spaced x positions, both ends included. The result runs from x0
// to x1 in order, so callers that pass it to SnakeBody put the tail at x0 and the head at x1.
Path Wave(float x0, float x1, float y, float amp, float periods, float phase, int n = 60) {
  Path p;
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 makes the last sample land exactly on x1, and it means n must be at least
    // 2.
    float u = static_cast<float>(i) / static_cast<float>(n - 1);
    p.push_back({x0 + (x1 - x0) * u, y + amp * std::sin(phase + u * periods * 2 * kPi)});
  }
  return p;
}

Register snake("snake", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  // Cases 0 to 4 are spelled out and default takes the remaining remainder, 5.
  switch (v % 6) {
    case 0: {
      Path mid = Wave(-95, 80, -5, 45, 1.5f, 0);
      SnakeBody(p, mid, 11);
      // These indices rely on Wave's default of 60 points. Index 14, for example, is u = 14/59, or
      // x of about -53. A smaller n could push the last index out of range.
      for (int i : {14, 28, 42}) p.E(mid[static_cast<size_t>(i)], 3.5f, 3.5f);
      break;
    }
    case 1: {  // coiled, head in the middle raised
      Path sp = Spiral({0, -10}, 85, 1.6f, 200, 60);
      // The spiral is reversed because SnakeBody wants the tail first, and the head has to be at
      // the end where the neck is added.
      Path mid(sp.rbegin(), sp.rend());
      // After the cut to 52 points, two more are added, each measured from the point just before
      // it. SnakeBody's third-last point is then the 52nd spiral point, so the head faces along
      // the sum of both steps, (14, 45), which is up and slightly right.
      mid.resize(52);
      mid.push_back({mid.back().x + 8, mid.back().y + 20});
      mid.push_back({mid.back().x + 6, mid.back().y + 25});
      SnakeBody(p, mid, 12);
      for (int i : {10, 22}) {
        Pt a = mid[static_cast<size_t>(i)], b = mid[static_cast<size_t>(i + 1)];
        // A band across the body needs the local direction, taken from this point to the next.
        // Dividing by l and multiplying by 12 gives a perpendicular offset equal to the body width
        // passed above, so the band reaches from edge to edge. Neighbouring points must not
        // coincide.
        float l = std::hypot(b.x - a.x, b.y - a.y);
        p.L({a.x - (b.y - a.y) / l * 12, a.y + (b.x - a.x) / l * 12}, {a.x + (b.y - a.y) / l * 12, a.y - (b.x - a.x) / l * 12});
      }
      break;
    }
    case 2: {  // upright S, head up
      Path mid;
      // Swapping x and y stands the wave on end. After 1.25 periods the sine is at its peak, so
      // the head finishes at (40, 75), out to the right of the middle.
      for (Pt q : Wave(-95, 75, 0, 40, 1.25f, 0)) mid.push_back({q.y, q.x});
      SnakeBody(p, mid, 12);
      for (int i : {16, 30, 44}) p.E(mid[static_cast<size_t>(i)], 4, 4);
      break;
    }
    case 3: {
      Path mid = Wave(-95, 80, 0, 35, 2.0f, kPi);
      SnakeBody(p, mid, 12);
      // The marks use one fixed slant instead of following the body as the coiled snake's bands
      // do, so they need only the point itself and no neighbour.
      for (int i : {12, 20, 28, 36, 44}) {
        Pt a = mid[static_cast<size_t>(i)];
        p.L({a.x - 6, a.y - 12}, {a.x + 6, a.y + 12});
      }
      break;
    }
    case 4: {  // lying low, head raised to look around
      // The two pieces meet only because the wave's final angle is kPi + 1.5 * 2 * kPi, where the
      // sine is zero, which puts its end at (20, -50), the start of the curve. A change to the
      // phase, periods or height must keep that match.
      Path mid = D::Join({Wave(-95, 20, -50, 15, 1.5f, kPi, 40), D::Curve({20, -50}, {50, -50}, {55, 0}, {40, 40}, 20)});
      SnakeBody(p, mid, 12);
      // The wave supplies the first 40 points, so these indices keep the marks on the low part of
      // the body and off the raised neck.
      for (int i : {12, 24, 36}) {
        Pt a = mid[static_cast<size_t>(i)];
        p.L({a.x - 5, a.y - 11}, {a.x + 5, a.y + 11});
      }
      break;
    }
    default: {
      Path mid = Wave(-95, 80, 0, 28, 2.2f, 0.5f);
      SnakeBody(p, mid, 10);
      for (int i : {15, 30, 45}) p.E(mid[static_cast<size_t>(i)], 4, 4);
      break;
    }
  }
});

Register snail("snail", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  // One shell radius for each value of k, used directly as an index. The table must stay as long
  // as the modulus above, and v must not be negative.
  static const float kShell[] = {55, 50, 58, 50, 40, 55};
  // Only k == 1 gets a shell taller than it is wide: sr is 50 and sry is 60.
  float sr = kShell[k], sry = k == 1 ? sr * 1.2f : sr;
  float g = -55, sx = -20;
  // The centre is placed from the ground up, so the bottom of the shell stays 5 above g for every
  // size. With sry = 60 the centre is at y = 10 and the bottom at -50.
  Pt sc{sx, g + sry + 5};
  // For k == 2 there is no separate shell outline. The spiral drawn for it below uses the full
  // radius sr instead of 0.85 of it, so its outer turn serves as the edge.
  if (k != 2) p.E(sc, sr, sry);
  Path sp = Spiral(sc, sr * 0.85f, k == 2 ? -2.6f : -2.2f, 0, 60);
  // Stretches the spiral about the shell's centre to match the tall shell. The factor is 1.2 for k
  // == 1 and 1 for the others.
  for (Pt& q : sp) q.y = sc.y + (q.y - sc.y) * sry / sr;
  if (k == 2) {
    sp = Spiral(sc, sr, -2.6f, 0, 60);
  }
  p.S(sp);
  // The small-shelled snail, k == 4 with radius 40, reaches further forward, so more of its body
  // shows.
  float front = k == 4 ? 80 : 65;
  // The foot is one stroke: from the back of the shell down to the tail tip, along the ground, up
  // round the head and back to the front of the shell. Each piece begins at the point where the
  // last one ended, so shared points have to be edited in pairs.
  p.S(D::Join({D::Curve({sx - sr + 10, g + 12}, {sx - sr - 10, g + 5}, {sx - sr - 20, g}, {sx - sr - 30, g}),
               D::Line({sx - sr - 30, g}, {front, g}), D::Curve({front, g}, {front + 25, g}, {front + 22, g + 45}, {front, g + 45}),
               D::Curve({front, g + 45}, {front - 15, g + 45}, {front - 18, g + 25}, {sx + sr - 5, g + 18})}));
  // The stalks are drawn to the centres of the eyes and start just below the top of the head at g
  // + 45. Being measured from front, they move with the head when it reaches further out.
  Pt e1{front + 5, g + 85}, e2{front + 25, g + 78};
  p.L({front - 5, g + 43}, e1);
  p.L({front + 5, g + 42}, e2);
  p.E(e1, 4, 4);
  p.E(e2, 4, 4);
  if (k == 5) p.A({front + 2, g + 25}, 8, 6, 200, 340);
  if (k == 3) {
    p.L({-100, g - 3}, {100, g - 3});
  }
});

// Draws four legs on each side of c, where r is the radius they grow from and len is their reach
// beyond it. Only the cosine terms are multiplied by s, so the left legs are exact mirror images
// of the right ones.
void SpiderLegs(Pen& p, Pt c, float r, float len, bool curved) {
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < 4; ++i) {
      // The four legs leave at 40, 15, -10 and -35 degrees from the horizontal, fanned from top to
      // bottom.
      float th = (40.0f - 25.0f * static_cast<float>(i)) * kPi / 180.0f;
      Pt hip{c.x + s * std::cos(th) * r * 0.95f, c.y + std::sin(th) * r * 0.95f};
      // The knee is swung 0.2 radians upward and lifted by a further 0.28 of len, while the foot
      // drops by 0.12. With r = 32, len = 58 and the top leg, the knee is near height 64 above c
      // and the foot near 51, which gives the bent look.
      Pt knee{c.x + s * std::cos(th + 0.2f) * (r + len * 0.5f), c.y + std::sin(th + 0.2f) * (r + len * 0.5f) + len * 0.28f};
      Pt foot{c.x + s * std::cos(th) * (r + len), c.y + std::sin(th) * (r + len) - len * 0.12f};
      if (curved) p.S(Smooth({hip, knee, foot}, false, 10));
      else p.P({hip, knee, foot}, false);
    }
}

Register spider("spider", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  bool twoPart = k == 1 || k == 3 || k == 5;
  bool thread = k == 0 || k == 3;
  // A hanging spider sits 15 lower than the others, leaving room above it for the thread.
  float r = k == 4 ? 24 : 32, cy = thread ? -25 : -10;
  Pt body{0, cy}, head{0, cy + r + 14};
  // The thread stops at the top of whichever part is uppermost. For k == 3 the head's centre is at
  // 21 and it is 16 high, so the thread ends at 37; for k == 0 it ends at the top of the body, 7.
  if (thread) p.L({0, 105}, {0, twoPart ? head.y + 16 : cy + r});
  if (k == 5) p.E(body, r * 0.85f, r * 1.2f);
  else p.E(body, r, r);
  if (twoPart) p.E(head, 17, 16);
  // With a separate head, the legs start from a smaller circle shifted toward it, so they appear
  // to leave the front of the body. With r = 32 that circle has radius 24 and its centre is 19.2
  // above the body's.
  SpiderLegs(p, twoPart ? Pt{0, cy + r * 0.6f} : body, twoPart ? r * 0.75f : r, k == 4 ? 68 : 58, k == 1 || k == 4);
  // Without a head the face goes on the upper part of the body. Variants 3 and 5 leave the eyes
  // out.
  Pt eyes = twoPart ? head : Pt{0, cy + r * 0.3f};
  if (k != 3 && k != 5) {
    p.E({eyes.x - 8, eyes.y + 2}, 3.5f, 4.5f);
    p.E({eyes.x + 8, eyes.y + 2}, 3.5f, 4.5f);
  }
  if (k == 2) p.A({0, cy - 2}, 12, 9, 200, 340);
  // The corners run top left, top right, bottom left, bottom right. That order makes the sides
  // cross at (0, cy), giving an hourglass and not a rectangle.
  if (k == 5) p.P({{-8, cy + 12}, {8, cy + 12}, {-8, cy - 12}, {8, cy - 12}}, true);
});

// One butterfly wing on the right: `up` for the upper wing, from the body out and back.
Path Wing(bool up, int shape) {
  // Every wing starts and ends at x = 4, inside the body, whose half width is 6, so the open ends
  // are tucked against it. The points are for the right side, and the caller negates x for the
  // left.
  if (up) {
    if (shape == 1) return Smooth({{4, 8}, {35, 45}, {95, 80}, {80, 35}, {60, 12}, {4, 2}}, false, 8);
    if (shape == 2) return Smooth({{4, 5}, {20, 50}, {60, 85}, {88, 60}, {70, 25}, {4, 0}}, false, 8);
    return Smooth({{4, 8}, {25, 55}, {65, 85}, {92, 62}, {82, 20}, {40, 2}, {4, 2}}, false, 8);
  }
  // Only shape 1 has its own lower wing. Shape 2 differs in the upper wing alone and shares the
  // default lower one.
  if (shape == 1) return Smooth({{4, -2}, {45, -10}, {68, -40}, {45, -72}, {14, -40}, {4, -12}}, false, 8);
  return Smooth({{4, -2}, {45, -8}, {72, -32}, {62, -68}, {30, -72}, {10, -40}, {4, -12}}, false, 8);
}

Register butterfly("butterfly", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 10);
  int k = v % 6;
  int shape = k == 1 ? 1 : (k == 4 ? 2 : 0);
  p.S(D::Ellipse({0, -5}, 6, 48, 24));
  p.E({0, 52}, 9, 9);
  p.S(Smooth({{-3, 60}, {-15, 80}, {-30, 95}, {-38, 92}}, false, 8));
  p.S(Smooth({{3, 60}, {15, 80}, {30, 95}, {38, 92}}, false, 8));
  if (k == 2) {  // each side in one loop
    for (float s : {1.0f, -1.0f}) {
      // The upper wing ends at (4, 2) and the lower begins at (4, -2), so joining them in this
      // order adds only a 4 unit step at the body.
      Path w = D::Join({Wing(true, 0), Wing(false, 0)});
      for (Pt& q : w) q.x *= s;
      p.S(w);
    }
  } else {
    for (float s : {1.0f, -1.0f})
      for (bool up : {true, false}) {
        Path w = Wing(up, shape);
        for (Pt& q : w) q.x *= s;
        // The lower wings shrink to three quarters about the origin. Their roots are close to it,
        // so (4, -2) moves only to (3, -1.5) and the wings stay attached.
        if (k == 3 && !up) for (Pt& q : w) { q.x *= 0.75f; q.y *= 0.75f; }
        p.S(w);
      }
  }
  if (k == 0 || k == 2)
    for (float s : {1.0f, -1.0f}) p.E({s * 55, 50}, 12, 12);
  if (k == 2)
    for (float s : {1.0f, -1.0f}) p.E({s * 40, -40}, 8, 8);
  if (k == 1)
    for (float s : {1.0f, -1.0f}) p.C({s * 8, 8}, {s * 30, 20}, {s * 50, 40}, {s * 70, 60});
  if (k == 5)
    for (float s : {1.0f, -1.0f}) {
      p.E({s * 55, 48}, 16, 14);
      p.E({s * 38, -38}, 11, 11);
    }
});

Register bee("bee", [](Doodle& d, int v) {
  int k = v % 6;
  // The bee over the flower leans a clear 18 degrees to one side or the other, while the other
  // variants get a small random tilt that can be close to zero.
  float tilt = k == 4 ? (d.Chance(0.5f) ? 18.0f : -18.0f) : d.R(-8, 8);
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.88f, 0.98f), tilt);
  Pen p{d};
  p.flip = d.Chance(0.5f);
  if (k == 3) {  // from above
    p.E({0, -10}, 38, 60);
    p.E({0, 68}, 20, 18);
    for (float y : {20.0f, -10.0f, -40.0f}) p.A({0, y + 8}, 37, 12, 200, 340);
    p.S(Smooth({{-30, 20}, {-75, 55}, {-95, 25}, {-60, 0}, {-34, 5}}, false, 8));
    p.S(Smooth({{30, 20}, {75, 55}, {95, 25}, {60, 0}, {34, 5}}, false, 8));
    p.P({{-8, -68}, {0, -88}, {8, -68}}, false);
    p.C({-6, 84}, {-10, 95}, {-20, 100}, {-28, 98});
    p.C({6, 84}, {10, 95}, {20, 100}, {28, 98});
    return;
  }
  p.sx = p.sy = k == 4 ? 1.0f : 1.12f;
  bool fat = k == 2;
  float rx = fat ? 52 : 62, ry = fat ? 48 : 40, cx = fat ? -15 : -5, cy = -15;
  p.E({cx, cy}, rx, ry);
  // Only the fat bee has a separate head. Its body is shorter and further left, which makes room
  // for the head centred at x = 55.
  Pt head{cx + rx + (fat ? 18 : 0), cy + 5};
  if (fat) p.E(head, 24, 24);
  int stripes = fat || k == 4 ? 2 : 3;
  for (int i = 0; i < stripes; ++i) {
    // Spaces the stripes half of rx apart. Three stripes fall at -0.45, 0.05 and 0.55 of rx from
    // the centre. For two, the subtracted negative moves them right by 0.2 rx, so they fall evenly
    // at -0.25 and 0.25.
    float x = cx - rx * 0.45f + rx * 0.5f * static_cast<float>(i) - (stripes == 2 ? -rx * 0.2f : 0);
    // Half the height of the body at x, from the ellipse equation, so each stripe ends on the
    // outline. At the present positions the value under the root is at least about 0.70; the floor
    // of 0.05 matters only if a stripe is moved near the body's end, where it prevents the root of
    // a negative number.
    float h = ry * std::sqrt(std::max(0.05f, 1 - (x - cx) * (x - cx) / (rx * rx)));
    p.C({x, cy + h}, {x + 12, cy + h * 0.3f}, {x + 12, cy - h * 0.3f}, {x, cy - h});
  }
  float wx = cx - 5;
  // The wings are rooted a few units below the top of the body and use ry, so they stay attached
  // to both body shapes. The second wing is left out for k == 5.
  p.S(Smooth({{wx, cy + ry - 4}, {wx - 40, cy + ry + 50}, {wx - 5, cy + ry + 60}, {wx + 8, cy + ry - 2}}, false, 8));
  if (k != 5) p.S(Smooth({{wx + 12, cy + ry - 4}, {wx + 30, cy + ry + 55}, {wx + 55, cy + ry + 35}, {wx + 20, cy + ry - 6}}, false, 8));
  p.P({{cx - rx + 2, cy + 8}, {cx - rx - 22, cy}, {cx - rx + 2, cy - 8}}, false);
  // Without a separate head the face sits inside the front of the body, at 0.72 of rx. Eye, mouth
  // and antenna are all measured from this one point.
  Pt face = fat ? head : Pt{cx + rx * 0.72f, cy + 5};
  p.E({face.x + 6, face.y + 8}, 4, 4);
  if (k != 4) p.A({face.x + 5, face.y - 4}, 9, 7, 220, 330);
  p.C({face.x - 2, face.y + (fat ? 22 : ry - 4)}, {face.x, face.y + 50}, {face.x + 10, face.y + 55}, {face.x + 18, face.y + 58});
  // The flight trail begins 3 units behind the tip of the sting, which is at cx - rx - 22, and
  // makes a loop further back.
  if (k == 1)
    p.S(Smooth({{cx - rx - 25, cy + 5}, {-90, 40}, {-60, 70}, {-55, 45}, {-80, 20}, {-98, 50}}, false, 8));
  if (k == 4) {  // over a flower
    p.E({60, -70}, 7, 7);
    p.S(Cloud({60, -70}, 20, 20, 6));
    p.L({60, -90}, {60, -115});
  }
});

Register turtle("turtle", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 1 || k == 3) {  // from above
    bool swim = k == 3;
    p.E({0, -5}, 52, 68);
    p.P({{-18, 15}, {0, 28}, {18, 15}, {18, -20}, {0, -33}, {-18, -20}}, true);
    // The head starts at y = 55 while the top of the shell is at 63, so its open end overlaps the
    // shell by 8.
    p.S(Tube(D::Line({0, 55}, {0, 88}, 10), [](float) { return 14.0f; }));
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        // Each leg starts just within the shell's edge: (40/52)² + (42/68)² is about 0.97, where 1
        // would be on the outline. Changing the shell's size means moving these points too.
        Pt base{sx * 40, -5 + sy * 42};
        float ang = std::atan2(sy, sx) + (swim ? sy * 0.4f : 0);
        Pt end{base.x + std::cos(ang) * (swim ? 45.0f : 30.0f), base.y + std::sin(ang) * (swim ? 30.0f : 25.0f)};
        // Legs narrow to 70% of their starting width at the foot, for instance from 12 to 8.4 when
        // swimming.
        p.S(Tube(D::Line(base, end, 10), [swim](float u) { return (swim ? 12.0f : 11.0f) * (1 - 0.3f * u); }));
      }
    p.P({{-6, -72}, {0, -88}, {6, -72}}, false);
    if (!swim) {
      p.L({-18, 15}, {-45, 25});
      p.L({18, 15}, {45, 25});
    }
    return;
  }
  // g is the lower edge of the dome, and k == 2 gets a taller dome. The rim, legs, tail and head
  // are placed from g, so they do not depend on that height.
  float rx = 72, ry = k == 2 ? 85 : 62, g = -40;
  p.A({-10, g}, rx, ry, 180, 0);
  // The rim is a bar 12 deep with rounded ends. The right end turns from 90 to -90 degrees and the
  // left from 270 to 90, so each begins where the straight edge before it stopped and the stroke
  // runs once round.
  p.S(D::Join({D::Line({-10 - rx - 10, g}, {-10 + rx + 10, g}), D::Arc({-10 + rx + 10, g - 6}, 6, 6, 90, -90, 6),
               D::Line({-10 + rx + 10, g - 12}, {-10 - rx - 10, g - 12}), D::Arc({-10 - rx - 10, g - 6}, 6, 6, 270, 90, 6)}));
  // Head on a neck, out to the right.
  float hy = k == 4 ? g + 20 : g;
  // The outline goes along the underside of the neck, round the head and back to the shell. The
  // head's arc covers 280 degrees, from 220 to 500, and leaves its back open for the neck. Only hy
  // changes for k == 4, so the neck stretches up while its roots stay put.
  p.S(D::Join({D::Curve({-10 + rx - 6, g - 10}, {75, g - 10}, {70, hy + 5}, {85, hy + 6}), D::Arc({92, hy + 10}, 18, 15, 220, 500, 16),
               D::Curve({95, hy + 24}, {75, hy + 25}, {70, g + 25}, {-10 + rx - 12, g + 18})}));
  p.E({96, hy + 14}, 2.5f, 3);
  if (k == 0 || k == 5) p.A({95, hy + 8}, 8, 6, 200, 320);
  for (float x : {-60.0f, 30.0f}) p.S(D::Join({D::Line({x, g - 12}, {x, g - 30}), D::Arc({x + 10, g - 30}, 10, 6, 180, 360, 8), D::Line({x + 20, g - 30}, {x + 20, g - 12})}));
  p.P({{-10 - rx, g - 2}, {-10 - rx - 20, g - 18}, {-10 - rx + 4, g - 12}}, false);
  if (k == 0 || k == 2) {
    float top = g + ry;
    p.P({{-32, g + ry * 0.35f}, {-18, g + ry * 0.72f}, {10, g + ry * 0.72f}, {24, g + ry * 0.35f}}, true);
    // Since top is g + ry, this height works out as g + 0.72 ry, the same as the upper corners of
    // the panel above. The lines therefore start exactly at those corners and run down toward the
    // rim.
    p.L({-18, top * 0.5f + g * 0.5f + ry * 0.22f}, {-50, g + 5});
    p.L({10, top * 0.5f + g * 0.5f + ry * 0.22f}, {42, g + 5});
  }
  if (k == 4)
    for (Pt c : std::vector<Pt>{{-45, g + 20}, {-10, g + 38}, {25, g + 20}}) p.E(c, 12, 10);
  if (k == 5) {
    p.S(D::Poly({{-30, g + 20}, {-20, g + 40}, {0, g + 40}, {10, g + 20}, {0, g}, {-20, g}}, true));
    // Runs from the hexagon's top edge to the top of the dome, using the dome's own centre, x =
    // -10.
    p.L({-10, g + 40}, {-10, g + ry});
  }
});

Register rabbit("rabbit", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  if (k == 0 || k == 3) {  // face
    p.E({0, -25}, 55, 50);
    if (k == 0) {
      p.E({-25, 60}, 15, 45);
      p.E({25, 60}, 15, 45);
    } else {
      p.E({-25, 60}, 15, 45);
      // One ear stands and the other folds over to the right. Both of its ends are at y = 18, near
      // the top of the head.
      p.S(Smooth({{12, 18}, {30, 60}, {48, 78}, {80, 70}, {75, 55}, {45, 50}, {32, 18}}, false, 6));
    }
    p.E({-20, -10}, 5, 7);
    p.E({20, -10}, 5, 7);
    p.P({{-6, -28}, {6, -28}, {0, -36}}, true);
    // The left arc starts and the right arc ends at (0, -36), which is also the lower tip of the
    // nose, so the mouth hangs from the nose.
    p.S(D::Join({D::Arc({-7, -36}, 7, 7, 0, -150, 8), D::Arc({7, -36}, 7, 7, -30, -180, 8)}));
    for (float s : {-1.0f, 1.0f}) {
      p.L({s * 20, -32}, {s * 75, -22});
      p.L({s * 20, -38}, {s * 72, -45});
    }
    if (k == 0) p.P({{-6, -44}, {-6, -54}, {6, -54}, {6, -44}}, false);
    return;
  }
  if (k == 2) {  // sitting, from the front
    p.E({0, -55}, 48, 42);
    p.E({0, 20}, 38, 34);
    p.E({-16, 80}, 11, 32);
    p.E({16, 80}, 11, 32);
    p.E({-13, 25}, 4, 5);
    p.E({13, 25}, 4, 5);
    p.P({{-5, 12}, {5, 12}, {0, 6}}, true);
    p.E({-28, -95}, 18, 8);
    p.E({28, -95}, 18, 8);
    p.E({-16, -22}, 10, 8);
    p.E({16, -22}, 10, 8);
    return;
  }
  // From the side, facing right.
  bool hop = k == 4;
  // The hopping body is longer and flatter and sits higher. Head, tail and feet are placed as
  // fractions of these four values, so they follow the pose.
  float bx = hop ? -15 : -20, by = hop ? -20 : -40, brx = hop ? 60 : 48, bry = hop ? 35 : 45;
  p.E({bx, by}, brx, bry);
  Pt head{bx + brx * 0.85f, by + bry * 0.75f + (hop ? 5 : 12)};
  p.E(head, 28, 24);
  float earTilt = hop ? 45 : 15;
  for (float off : {0.0f, 14.0f}) {
    // The rabbit faces right, so angles beyond 90 lean the ears back: 105 and 119 degrees at rest,
    // 135 and 149 in a hop.
    float a = 90 + earTilt + off;
    // The ear's centre is 48 from its root and its half length is 40, so the near end falls 8 from
    // the root, inside the head. Turning the oval by a - 90 keeps its long axis pointing away from
    // the head.
    p.S(Oval(Polar({head.x - 4, head.y + 10}, 48, a), 11, 40, a - 90));
  }
  p.S(Cloud({bx - brx + 2, by + 5}, 13, 12, 5));
  p.E({head.x + 8, head.y + 6}, 3, 4);
  p.E({head.x + 27, head.y - 2}, 3, 3);
  p.L({head.x + 26, head.y - 8}, {head.x + 48, head.y - 12});
  p.E({bx - brx * 0.3f, by - bry + 6}, 30, 9);
  // The upright wedge with the zigzag on top takes the place of the front paw, which the other
  // side views draw here.
  if (k == 5) {
    p.P({{head.x + 30, by - bry + 4}, {head.x + 52, by - bry + 60}, {head.x + 40, by - bry + 60}}, true);
    p.P({{head.x + 46, by - bry + 60}, {head.x + 40, by - bry + 78}, {head.x + 50, by - bry + 64}, {head.x + 60, by - bry + 76}}, false);
  } else {
    p.E({head.x - 2, by - bry + 10}, 12, 8);
  }
});

Register mouse("mouse", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 3) {  // the computer kind
    // This replaces the placement made through Start with one that allows a turn of up to 20
    // either way. It comes before the first stroke of this drawing.
    d.Place({128 + d.R(-8, 8), 128 + d.R(-10, 0)}, d.R(0.9f, 1.0f), d.R(-20, 20));
    p.S(Smooth({{0, 35}, {45, 25}, {50, -40}, {0, -80}, {-50, -40}, {-45, 25}}, true, 8));
    p.C({-47, -5}, {-20, 2}, {20, 2}, {47, -5});
    p.L({0, 35}, {0, 0});
    p.S(RoundRect(-5, 10, 5, 28, 4));
    p.S(Smooth({{0, 35}, {5, 60}, {-30, 70}, {-10, 90}, {30, 95}, {40, 110}}, false, 8));
    return;
  }
  if (k == 1) {  // face with big round ears
    p.S(Smooth({{0, -70}, {40, -35}, {55, 5}, {30, 35}, {0, 40}, {-30, 35}, {-55, 5}, {-40, -35}}, true, 8));
    p.E({-52, 55}, 35, 35);
    p.E({52, 55}, 35, 35);
    p.E({-20, 0}, 5, 7);
    p.E({20, 0}, 5, 7);
    p.E({0, -45}, 8, 6);
    for (float s : {-1.0f, 1.0f}) {
      p.L({s * 12, -45}, {s * 75, -35});
      p.L({s * 12, -50}, {s * 72, -62});
    }
    return;
  }
  // From the side, nose to the right.
  bool round = k == 4;
  float rx = round ? 55 : 65, ry = round ? 45 : 38, cx = -15, g = -40;
  // The back runs from the nose over to the rump, then the belly returns along the ground and up
  // to the nose. First and last points are the same, (cx + rx + 30, g + 12), which is also where
  // the nose and whiskers are anchored.
  p.S(D::Join({D::Curve({cx + rx + 30, g + 12}, {cx + rx, g + ry * 2.2f}, {cx - rx * 1.1f, g + ry * 2.2f}, {cx - rx, g}),
               D::Line({cx - rx, g}, {cx + rx * 0.6f, g}), D::Line({cx + rx * 0.6f, g}, {cx + rx + 30, g + 12})}));
  Pt ear{cx + rx * 0.45f, g + ry * 1.55f};
  p.E(ear, 20, 22);
  p.E({cx + rx * 0.75f, g + ry * 0.95f}, 3.5f, 4.5f);
  p.E({cx + rx + 30, g + 12}, 4, 4);
  p.L({cx + rx + 22, g + 10}, {cx + rx + 42, g + 24});
  p.L({cx + rx + 22, g + 8}, {cx + rx + 45, g + 2});
  // Each of the three tails starts at the rump, (cx - rx, g + 3): k == 5 ends in a curl, k == 2
  // rises behind the mouse, and the rest stay low.
  if (k == 5) p.S(D::Join({D::Line({cx - rx, g + 3}, {cx - rx - 10, g + 3}), Spiral({cx - rx - 18, g + 18}, 18, -1.5f, 270, 40)}));
  else if (k == 2) p.S(Smooth({{cx - rx, g + 3}, {cx - rx - 15, g - 10}, {-95, g + 20}, {-90, g + 60}, {-70, g + 75}}, false, 8));
  else p.C({cx - rx, g + 3}, {cx - rx - 40, g - 30}, {cx - rx + 20, g - 45}, {-98, g - 50});
  for (float x : {cx - 25, cx + 25}) p.A({x, g}, 8, 6, 180, 360);
  if (k == 2) p.L({-100, g - 6}, {100, g - 6});
});

Register pig("pig", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 0 || k == 2 || k == 4) {  // face
    float hr = k == 4 ? 65 : 72;
    p.E({0, -5}, hr, hr * 0.9f);
    p.E({0, -25}, 28, 20);
    p.E({-10, -25}, 4, 6);
    p.E({10, -25}, 4, 6);
    // The ears use ex for their spread and hr for their height, so both have to be adjusted when
    // the head size changes. With hr = 72 the tips reach y = 90.
    float ex = k == 4 ? 48 : 52;
    p.P({{-ex + 10, hr * 0.55f}, {-ex - 12, hr + 18}, {-ex - 18, hr * 0.3f}}, false);
    p.P({{ex - 10, hr * 0.55f}, {ex + 12, hr + 18}, {ex + 18, hr * 0.3f}}, false);
    p.E({-25, 22}, 5, 6);
    p.E({25, 22}, 5, 6);
    if (k == 2) p.A({0, -35}, 22, 18, 220, 320);
    if (k == 4) {
      p.E({-45, -30}, 10, 7);
      p.E({45, -30}, 10, 7);
    }
    return;
  }
  // From the side, snout to the right.
  float g = -60, bx = -15, brx = 70, bry = 42, by = -5;
  // The outline is left open for 40 degrees at the right. The snout, centred 12 beyond the body's
  // edge and 16 high either way, covers the gap, whose ends are about 14 above and below the
  // body's centre.
  p.S(D::Arc({bx, by}, brx, bry, 20, 340));
  p.E({bx + brx + 12, by + 5}, 10, 16);
  p.E({bx + brx + 12, by + 10}, 2, 3);
  p.P({{bx + brx - 30, by + bry - 2}, {bx + brx - 25, by + bry + 28}, {bx + brx - 10, by + bry - 10}}, false);
  p.E({bx + brx - 12, by + 15}, 3, 4);
  // Both choices are written out as vectors because the conditional operator needs operands with a
  // common type, and bare braces have none. The temporary lasts for the whole loop.
  for (float x : (k == 5 ? std::vector<float>{-60, 25} : std::vector<float>{-65, -40, 10, 35}))
    p.P({{bx + x, by - bry + 5}, {bx + x, g}, {bx + x + 14, g}, {bx + x + 14, by - bry + 3}}, false);
  p.S(Spiral({bx - brx - 8, by + 12}, 12, 1.6f, 0, 30));
  if (k == 5) p.S(Waves(-100, 100, g - 5, 5, 5));
});

Register duck("duck", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  bool rubber = k == 1, small = k == 3;
  float s = small ? 0.62f : 1.0f, ox = small ? -25 : 0, oy = small ? 15 : 0;
  if (k == 2 || k == 5) oy = 25;
  // Moves a point from the full-size duck to its place: scale by s, then shift. For the small duck
  // (80, -15) becomes about (24.6, 5.7). Lengths do not go through T, so radii and offsets from
  // points already converted must be multiplied by s by hand.
  auto T = [&](Pt q) { return Pt{ox + q.x * s, oy + q.y * s}; };
  // The head's arc runs from -70 to 215 degrees and leaves the neck open at the lower left. The
  // curves before and after it end at fractions of hr close to those two angles, so changing the
  // angles calls for changing the fractions as well.
  float hx = rubber ? 40 : 45, hy = rubber ? 40 : 45, hr = rubber ? 32 : 26;
  // Body and head in one stroke: up the back from the tail, round the head, down the breast.
  p.S(D::Join({D::Curve(T({-90, 15}), T({-70, -40}), T({40, -55}), T({80, -15})),
               D::Curve(T({80, -15}), T({95, 10}), T({70, 20}), T({hx + hr * 0.4f, hy - hr * 0.9f})),
               D::Arc(T({hx, hy}), hr * s, hr * s, -70, 215, 24),
               D::Curve(T({hx - hr * 0.8f, hy - hr * 0.6f}), T({20, 10}), T({-40, 20}), T({-90, 15}))}));
  // bill is already converted, so the offsets below are scaled but not shifted again. It starts 2
  // units inside the head's edge to avoid a gap.
  Pt bill = T({hx + hr - 2, hy - 2});
  if (rubber) p.S(D::Join({D::Curve(bill, {bill.x + 20 * s, bill.y + 12 * s}, {bill.x + 30 * s, bill.y}, {bill.x + 28 * s, bill.y - 6 * s}),
                           D::Curve({bill.x + 28 * s, bill.y - 6 * s}, {bill.x + 15 * s, bill.y - 14 * s}, {bill.x + 5 * s, bill.y - 14 * s}, {bill.x - 2 * s, bill.y - 8 * s})}));
  else p.P({bill, {bill.x + 24 * s, bill.y - 4 * s}, {bill.x - 2 * s, bill.y - 10 * s}}, false);
  // The constant 1 keeps the eye from shrinking in full proportion: the small duck gets about 3.2
  // where plain scaling of 4.5 would give 2.8.
  p.E(T({hx + 6, hy + 6}), 3.5f * s + 1, 3.5f * s + 1);
  p.S(D::Join({D::Curve(T({-35, 5}), T({-10, 15}), T({30, 5}), T({35, -15})), D::Curve(T({35, -15}), T({10, -25}), T({-20, -15}), T({-35, 5}))}));
  if (k == 0 || k == 4) {
    p.S(Waves(-100, 100, -38, 6, 5));
    if (k == 4) p.S(Waves(-70, 70, -62, 4, 5));
  }
  if (k == 1) p.L({-100, -45}, {100, -45});
  // Standing ducks are raised by 25 through oy to make room for legs. The legs can use plain
  // coordinates because s is 1 and ox is 0 for these two variants.
  if (k == 2 || k == 5) {
    for (float x : {-5.0f, 25.0f}) {
      p.L({x, oy - 40}, {x, -70});
      p.P({{x - 12, -75}, {x, -70}, {x + 18, -75}, {x - 12, -75}}, false);
    }
  }
  if (k == 3) {  // a duckling follows
    // The duckling has its own centre and a scale of 0.35 and does not use T, which holds the
    // parent's values. Its body reuses the parent's main corner points with a simpler outline.
    float cx2 = 55, cy2 = -30, s2 = 0.35f;
    p.S(D::Join({D::Curve({cx2 - 90 * s2, cy2 + 15 * s2}, {cx2 - 70 * s2, cy2 - 40 * s2}, {cx2 + 40 * s2, cy2 - 55 * s2}, {cx2 + 80 * s2, cy2 - 15 * s2}),
                 D::Arc({cx2 + 45 * s2, cy2 + 40 * s2}, 30 * s2, 30 * s2, -70, 215, 16),
                 D::Line({cx2 + 20 * s2, cy2 + 20 * s2}, {cx2 - 90 * s2, cy2 + 15 * s2})}));
    p.P({{cx2 + 73 * s2, cy2 + 40 * s2}, {cx2 + 95 * s2, cy2 + 35 * s2}, {cx2 + 73 * s2, cy2 + 30 * s2}}, false);
    p.S(Waves(-100, 100, -55, 6, 5));
  }
});

Register owl("owl", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  // k == 1 is the tall, narrow owl. The outline starts at the left ear tip, goes down round the
  // bottom to the right ear tip, and dips 22 between the ears before returning to the start.
  float w = k == 1 ? 50 : 62, top = k == 1 ? 90 : 75, bottom = -75;
  p.S(D::Join({D::Curve({-w * 0.7f, top}, {-w * 0.8f, top - 30}, {-w * 1.3f, bottom + 20}, {0, bottom}),
               D::Curve({0, bottom}, {w * 1.3f, bottom + 20}, {w * 0.8f, top - 30}, {w * 0.7f, top}),
               D::Line({w * 0.7f, top}, {w * 0.35f, top - 22}), D::Curve({w * 0.35f, top - 22}, {w * 0.1f, top - 16}, {-w * 0.1f, top - 16}, {-w * 0.35f, top - 22}),
               D::Line({-w * 0.35f, top - 22}, {-w * 0.7f, top})}));
  float ey = top - 45, er = k == 1 ? 19 : 22;
  bool asleep = k == 4;
  for (float sx : {-1.0f, 1.0f}) {
    // Each eye is centred one radius from the middle, so the two touch at x = 0 whatever er is.
    // The beak below is measured from er too and starts just under that meeting point.
    p.E({sx * er, ey}, er, er);
    if (asleep) p.A({sx * er, ey + 2}, er * 0.55f, er * 0.4f, 200, 340);
    else p.E({sx * er * 0.85f, ey - 2}, er * 0.35f, er * 0.35f);
  }
  p.P({{-7, ey - er + 4}, {0, ey - er - 14}, {7, ey - er + 4}}, false);
  for (float sx : {-1.0f, 1.0f}) p.C({sx * w * 0.75f, ey - 15}, {sx * w * 1.05f, ey - 50}, {sx * w * 0.9f, bottom + 40}, {sx * w * 0.5f, bottom + 25});
  if (k == 0 || k == 3 || k == 4) {
    p.L({-100, bottom - 3}, {100, bottom - 3});
    // The claws zigzag between bottom - 8 and bottom + 2, crossing the branch at bottom - 3, so
    // the feet seem to grip it.
    for (float x : {-15.0f, 15.0f}) p.P({{x - 8, bottom - 8}, {x - 4, bottom + 2}, {x, bottom - 8}, {x + 4, bottom + 2}, {x + 8, bottom - 8}}, false);
  }
  if (k == 2 || k == 5)
    for (float y : {-20.0f, -42.0f}) p.P({{-18, y + 8}, {-9, y}, {0, y + 8}, {9, y}, {18, y + 8}}, false);
  if (k == 3) p.A({75, 75}, 22, 22, 70, 290);
  if (k == 5) p.L({-100, bottom + 5}, {100, bottom - 5});
});

Register frog("frog", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 2) {  // from above, legs spread
    p.E({0, 0}, 42, 55);
    p.E({-25, 50}, 16, 16);
    p.E({25, 50}, 16, 16);
    for (float s : {-1.0f, 1.0f}) {
      p.P({{s * 35, 25}, {s * 70, 45}, {s * 65, 75}, {s * 58, 78}, {s * 66, 82}, {s * 74, 80}}, false);
      p.P({{s * 32, -35}, {s * 80, -20}, {s * 70, -80}, {s * 60, -85}, {s * 72, -90}, {s * 82, -84}}, false);
    }
    p.E({-25, 52}, 5, 5);
    p.E({25, 52}, 5, 5);
    return;
  }
  bool pad = k == 1, face = k == 4;
  float s = pad ? 0.75f : 1.0f, oy = pad ? 15 : 0;
  // Scales and lifts points so that the frog on the pad is smaller and higher. As with the duck,
  // radii given outside T need their own factor s.
  auto T = [&](Pt q) { return Pt{q.x * s, oy + q.y * s}; };
  // Each eye bump is a circle of radius 24 around 0.42 hw. The curve between them starts and ends
  // 24 from those centres and passes through T, while the arcs use 24 * s, so the ends meet
  // exactly at either scale.
  float hw = face ? 90 : 70, hy = face ? -10 : 20;
  // Head with two eye bumps, in one stroke.
  p.S(D::Join({D::Curve(T({-hw, hy}), T({-hw, hy + 30}), T({-hw + 5, hy + 45}), T({-hw * 0.6f, hy + 50})),
               D::Arc(T({-hw * 0.42f, hy + 55}), 24 * s, 24 * s, 200, 0, 14),
               D::Curve(T({-hw * 0.42f + 24, hy + 55}), T({-10, hy + 45}), T({10, hy + 45}), T({hw * 0.42f - 24, hy + 55})),
               D::Arc(T({hw * 0.42f, hy + 55}), 24 * s, 24 * s, 180, -20, 14),
               D::Curve(T({hw * 0.6f, hy + 50}), T({hw - 5, hy + 45}), T({hw, hy + 30}), T({hw, hy})),
               D::Curve(T({hw, hy}), T({hw, hy - 40}), T({-hw, hy - 40}), T({-hw, hy}))}));
  for (float sx : {-1.0f, 1.0f}) p.E(T({sx * hw * 0.42f, hy + 57}), 8 * s, 8 * s);
  p.C(T({-hw * 0.55f, hy + 5}), T({-hw * 0.2f, hy - 20}), T({hw * 0.2f, hy - 20}), T({hw * 0.55f, hy + 5}));
  // The face variant has s = 1 and oy = 0, so its cheeks and nostrils can skip T. It returns
  // before the body and legs are added.
  if (face) {
    p.E({-hw * 0.7f, hy + 5}, 8, 6);
    p.E({hw * 0.7f, hy + 5}, 8, 6);
    p.E({-8, hy + 22}, 2, 2);
    p.E({8, hy + 22}, 2, 2);
    return;
  }
  // Body and folded legs below the head.
  p.S(D::Curve(T({-hw * 0.7f, hy - 25}), T({-hw, -70}), T({hw, -70}), T({hw * 0.7f, hy - 25})));
  for (float sx : {-1.0f, 1.0f}) {
    p.S(Smooth({T({sx * hw * 0.75f, hy - 30}), T({sx * (hw + 20), -40}), T({sx * hw * 0.9f, -75}), T({sx * hw * 0.4f, -78})}, false, 8));
    p.P({T({sx * 15, -60}), T({sx * 20, -80}), T({sx * 8, -82}), T({sx * 20, -84}), T({sx * 32, -82})}, false);
  }
  if (pad) {
    Pt c{0, -62};
    // The pad's arc goes from 100 to 430 degrees and leaves a 30 degree notch. The lines to the
    // centre use the same directions in radians: 1.75 is about 100 degrees and 1.22 about 70,
    // which is 430 less a full turn. Both forms must be changed together.
    p.S(D::Join({D::Line(c, {c.x + 100 * std::cos(1.75f), c.y + 28 * std::sin(1.75f)}), D::Arc(c, 100, 28, 100, 430),
                 D::Line({c.x + 100 * std::cos(1.22f), c.y + 28 * std::sin(1.22f)}, c)}));
  }
  if (k == 5)
    for (Pt c : std::vector<Pt>{{-30, hy + 28}, {28, hy + 24}, {0, hy + 36}}) p.E(c, 6, 5);
});

Register elephant("elephant", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  int k = v % 6;
  if (k == 1 || k == 5) {  // face with big ears
    bool flappy = k == 5;
    p.E({0, 20}, 40, 42);
    for (float s : {-1.0f, 1.0f}) {
      if (flappy) p.S(Smooth({{s * 30, 48}, {s * 85, 80}, {s * 100, 20}, {s * 80, -35}, {s * 35, -5}}, false, 8));
      else p.E({s * 62, 25}, 35, 48);
    }
    // The trunk narrows from 14 at the face to 7.7 at its tip.
    p.S(Tube(D::Curve({0, -5}, {0, -40}, {-8, -70}, {12, -90}, 24), [](float u) { return 14 * (1 - 0.45f * u); }));
    p.E({-16, 32}, 4, 5);
    p.E({16, 32}, 4, 5);
    if (!flappy) {
      p.C({-18, -10}, {-26, -25}, {-30, -35}, {-22, -45});
      p.C({18, -10}, {26, -25}, {30, -35}, {22, -45});
    } else {
      p.A({0, 15}, 22, 16, 215, 325);
    }
    return;
  }
  bool baby = k == 3;
  float brx = baby ? 50 : 62, bry = baby ? 38 : 45, bx = baby ? -25 : -20, by = baby ? -15 : -5;
  // Leg tops are 15 above the lowest point of the body, so the inner legs begin inside it and no
  // gap shows under the belly.
  float legTop = by - bry + 15, g = baby ? -80 : -90;
  p.E({bx, by}, brx, bry);
  Pt head{bx + brx + (baby ? 12 : 8), by + bry * 0.45f};
  float hr = baby ? 33 : 30;
  p.E(head, hr, hr);
  p.S(Smooth({{head.x - 10, head.y + 20}, {head.x - 40, head.y + 25}, {head.x - 45, head.y - 20}, {head.x - 20, head.y - 35}, {head.x - 5, head.y - 15}}, false, 8));
  // The centre line is kept in a variable because its last point is needed again as the trunk's
  // tip. Variants 2 and 4 lift the trunk; the others let it hang to 15 above the ground.
  Path trunk;
  if (k == 2 || k == 4) trunk = D::Curve({head.x + hr - 10, head.y - 5}, {head.x + hr + 25, head.y + 5}, {head.x + hr + 15, head.y + 50}, {head.x + hr + 5, head.y + 70}, 24);
  else trunk = D::Curve({head.x + hr - 12, head.y - 5}, {head.x + hr + 10, head.y - 40}, {head.x + hr - 5, g + 30}, {head.x + hr + 12, g + 15}, 24);
  p.S(Tube(trunk, [](float u) { return 11 * (1 - 0.45f * u); }));
  p.E({head.x + 8, head.y + 10}, 3, 4);
  // These are left edges. The closest pair is 0.4 of brx apart, which is 24.8 for the adult and 20
  // for the baby, just more than the leg widths of 20 and 18. A wider leg would overlap its
  // neighbour.
  for (float x : {bx - brx * 0.75f, bx - brx * 0.35f, bx + brx * 0.15f, bx + brx * 0.55f})
    p.P({{x, legTop}, {x, g}, {x + (baby ? 18.0f : 20.0f), g}, {x + (baby ? 18.0f : 20.0f), legTop}}, false);
  p.P({{bx - brx, by + 5}, {bx - brx - 14, by - 30}, {bx - brx - 10, by - 38}, {bx - brx - 18, by - 36}}, false);
  if (k == 4)
    for (float a : {70.0f, 110.0f}) {
      // The drops start 14 from the tip of the raised trunk and end 30 from it, at 20 degrees to
      // either side of straight up.
      Pt tip = trunk.back();
      p.L(Polar(tip, 14, a), Polar(tip, 30, a));
    }
  if (k == 0) p.C({head.x + hr - 16, head.y - 22}, {head.x + hr - 5, head.y - 35}, {head.x + hr + 8, head.y - 34}, {head.x + hr + 14, head.y - 28});
});

Register giraffe("giraffe", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-6, 6)}, d.R(0.9f, 1.0f), d.R(-4, 4));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  if (k == 2) {  // head and neck only
    p.S(Smooth({{-40, -100}, {-25, -20}, {-5, 50}, {0, 75}, {25, 85}, {60, 70}, {60, 55}, {30, 55}, {20, 30}, {20, -30}, {30, -100}}, false, 8));
    p.P({{5, 82}, {0, 100}}, false);
    p.P({{18, 85}, {18, 103}}, false);
    p.E({0, 102}, 4, 4);
    p.E({18, 105}, 4, 4);
    p.E({25, 68}, 3, 4);
    p.S(Oval({-12, 80}, 12, 6, 30));
    for (Pt c : std::vector<Pt>{{-15, -60}, {8, -30}, {-5, 5}, {12, 30}}) p.S(Oval(c, 9, 7, d.R(0, 90)));
    return;
  }
  float lean = (k == 1) ? 30 : (k == 4 ? 45 : 12);
  float neckLen = k == 3 ? 100 : 90, leg = k == 5 ? 50 : 62;
  // Built up from the feet at -95: leg length, then 22 to the body's centre. Normal legs give -11
  // and the short ones of k == 5 give -23, so the feet stay at the same height.
  float bodyY = -95 + leg + 22, bx0 = -70, bx1 = 15;
  // lean is measured from the vertical, so it is taken from 90 before the cosine and sine are
  // used. A lean of 12 gives 78 degrees, with nt about 19 to the right of nb and 88 above it for a
  // neck of 90.
  float a = (90 - lean) * kPi / 180.0f;
  Pt nb{bx1 - 10, bodyY + 15}, nt{nb.x + std::cos(a) * neckLen, nb.y + std::sin(a) * neckLen};
  // For k == 4 the neck reaches forward and only a little up. This has to come before the outline,
  // horns, eye and neck spot, which are all placed from nt.
  if (k == 4) nt = {nb.x + 60, nb.y + 20};
  // Body, neck and head in one outline.
  p.S(Smooth({{bx0, bodyY + 18}, {bx0 + 40, bodyY + 20}, {nb.x - 8, nb.y + 8}, {nt.x - 8, nt.y + 2}, {nt.x + 2, nt.y + 14}, {nt.x + 25, nt.y + 8},
              {nt.x + 38, nt.y}, {nt.x + 30, nt.y - 8}, {nt.x + 10, nt.y - 8}, {nb.x + 22, nb.y - 12}, {bx1 + 10, bodyY - 18},
              {bx0 + 5, bodyY - 20}, {bx0 - 5, bodyY}},
             true, 6));
  p.P({{nt.x, nt.y + 12}, {nt.x - 4, nt.y + 28}}, false);
  p.P({{nt.x + 10, nt.y + 13}, {nt.x + 12, nt.y + 29}}, false);
  p.E({nt.x + 16, nt.y + 3}, 2.5f, 3);
  // The legs start at bodyY - 15, a few units above the belly line at -18 to -20, so their open
  // tops lie inside the body.
  for (float x : {bx0 + 5, bx0 + 25, bx1 - 25, bx1 - 5}) p.P({{x - 3, bodyY - 15}, {x - 3, -95}, {x + 5, -95}, {x + 5, bodyY - 15}}, false);
  p.P({{bx0 - 4, bodyY + 5}, {bx0 - 14, bodyY - 30}}, false);
  // The last spot is 60% of the way from nb to nt, so it stays on the neck for any length or lean.
  std::vector<Pt> spots{{bx0 + 22, bodyY}, {bx0 + 55, bodyY + 2}, {nb.x + (nt.x - nb.x) * 0.6f + 4, nb.y + (nt.y - nb.y) * 0.6f}};
  for (Pt c : spots) p.S(Oval(c, 8, 6, d.R(0, 90)));
});

Register whale("whale", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  if (k == 1) {  // tail above the waves
    // The points mirror each other about x = 0, and both open ends stop at y = -40, close to the
    // water.
    p.S(Smooth({{-20, -40}, {-15, 0}, {-5, 30}, {-45, 45}, {-85, 75}, {-55, 80}, {-10, 65}, {0, 50}, {10, 65}, {55, 80}, {85, 75}, {45, 45}, {5, 30}, {15, 0}, {20, -40}}, false, 6));
    // The water is drawn in two parts that stop at -20 and 20, the edges of the tail's base, so no
    // wave crosses the tail.
    p.S(Waves(-100, -20, -45, 3, 8));
    p.S(Waves(20, 100, -45, 3, 8));
    p.S(Waves(-70, 70, -75, 5, 7));
    return;
  }
  bool round = k == 5, jump = k == 4, long_ = k == 3;
  float L = long_ ? 190 : 170, H = round ? 105 : (long_ ? 65 : 85);
  // The body is laid out as fractions of L and H from this corner. With L = 170 it spans -90 to
  // 85, and the long whale with L = 190 spans -100 to 95, so L has little room to grow.
  float x0 = -L / 2 - 5, y0 = jump ? -20 : -45;
  // Big head on the left, body tapering to a raised tail with flukes on the right.
  std::vector<Pt> k2{{x0 + 15, y0}, {x0, y0 + H * 0.45f}, {x0 + 25, y0 + H}, {x0 + L * 0.45f, y0 + H * 0.9f}, {x0 + L * 0.75f, y0 + H * 0.45f},
                     {x0 + L * 0.85f, y0 + H * 0.45f}, {x0 + L * 0.92f, y0 + H * 0.9f}, {x0 + L + 5, y0 + H * 0.95f}, {x0 + L * 0.95f, y0 + H * 0.55f},
                     {x0 + L, y0 + H * 0.2f}, {x0 + L * 0.88f, y0 + H * 0.25f}, {x0 + L * 0.75f, y0 + H * 0.1f}, {x0 + L * 0.45f, y0 - 8}};
  if (jump)
    for (Pt& q : k2) q.y += 40 * std::sin(kPi * (q.x - x0) / L) - 20;
  p.S(Smooth(k2, true, 6));
  // The eye is not among the points bent above, so the leaping whale needs its own lift of 10.
  float ey = y0 + H * 0.55f + (jump ? 10 : 0);
  p.E({x0 + 35, ey}, 4, 4);
  p.C({x0 + 8, y0 + H * 0.25f}, {x0 + 25, y0 + H * 0.15f}, {x0 + 45, y0 + H * 0.15f}, {x0 + 55, y0 + H * 0.3f});
  p.S(Smooth({{x0 + 55, y0 + 15}, {x0 + 75, y0 - 5}, {x0 + 80, y0 - 10}, {x0 + 80, y0 + 12}}, false, 6));
  if (!jump) {
    // The spout rises from just above the head and splits 30 higher into two curls that are mirror
    // images about top.x.
    Pt top{x0 + 40, y0 + H + 2};
    p.L(top, {top.x, top.y + 30});
    p.C({top.x, top.y + 30}, {top.x - 10, top.y + 45}, {top.x - 25, top.y + 40}, {top.x - 30, top.y + 30});
    p.C({top.x, top.y + 30}, {top.x + 10, top.y + 45}, {top.x + 25, top.y + 40}, {top.x + 30, top.y + 30});
  }
  if (round || jump) p.S(Waves(-100, 100, jump ? -75 : -60, 6, 7));
});

// A crab's pincer at c, its gap facing `deg`.
Path Pincer(Pt c, float r, float deg) {
  // The arc leaves a 50 degree gap centred on deg. The two lines then run from its ends to a point
  // 0.2 r from c in the same direction, which cuts a wedge, and the path ends where it began.
  Path arc = D::Arc(c, r, r * 0.85f, deg + 25, deg + 335, 20);
  return D::Join({arc, D::Line(arc.back(), {c.x + std::cos(deg * kPi / 180) * r * 0.2f, c.y + std::sin(deg * kPi / 180) * r * 0.2f}),
                  D::Line({c.x + std::cos(deg * kPi / 180) * r * 0.2f, c.y + std::sin(deg * kPi / 180) * r * 0.2f}, arc.front())});
}

Register crab("crab", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  float rx = k == 1 ? 62 : 52, ry = k == 1 ? 32 : 36, cy = -15;
  p.E({0, cy}, rx, ry);
  for (float s : {-1.0f, 1.0f}) {
    // The stalk stops at e.y - 8 and the eye's circle, radius 8, starts at -90 degrees, which is
    // the same point. Stalk and eye are therefore one continuous line.
    Pt e{s * 18, cy + ry + 24};
    p.S(D::Join({D::Line({s * 15, cy + ry - 4}, {e.x, e.y - 8}), D::Arc(e, 8, 8, -90, 270, 16)}));
  }
  bool forward = k == 2, big = k == 4;
  for (float s : {-1.0f, 1.0f}) {
    // The arm starts inside the body: 0.8² + 0.5² is 0.89, just short of the outline's 1.
    Pt sh{s * rx * 0.8f, cy + ry * 0.5f};
    Pt c = forward ? Pt{s * (rx + 30), cy + 30} : Pt{s * (rx + 18), cy + ry + 45};
    float r = big ? 30 : 22;
    // The sign s mirrors the claws about the vertical. Forward claws open at 40 degrees on the
    // right and 140 on the left; raised ones tip inward at 110 and 70. The arm ends on the outer
    // rim side nearest the body, scaled with r, so large claws still meet it.
    p.S(D::Join({D::Line(sh, {c.x - s * r * 0.8f, c.y - r * 0.5f}), Pincer(c, r, forward ? 90 - s * 50 : 90 + s * 20)}));
  }
  int legs = k == 5 || k == 3 ? 2 : 3;
  for (float s : {-1.0f, 1.0f})
    for (int i = 0; i < legs; ++i) {
      float y = cy - 2 - 14.0f * static_cast<float>(i);
      Pt a{s * rx * 0.92f, y}, b{s * (rx + 25), y - 5 - 4.0f * static_cast<float>(i)}, c{s * (rx + 30), y - 30};
      if (k == 1) p.S(Smooth({a, b, c}, false, 8));
      else p.P({a, b, c}, false);
    }
  if (k == 0 || k == 2) p.A({0, cy + 2}, 18, 12, 210, 330);
  // Comparing with zero is exact here because x comes straight from the list. The middle spot is
  // set 10 higher than the other two.
  if (k == 3)
    for (float x : {-20.0f, 0.0f, 20.0f}) p.E({x, cy + (x == 0 ? 10.0f : 0.0f)}, 4, 4);
  if (k == 5) p.S(Waves(-100, 100, -90, 5, 5));
});

Register octopus("octopus", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  float hr = k == 3 ? 45 : 50, hy = 40, bottom = hy - 28;
  // The last line returns to the first point, closing the head with a flat base 0.75 hr wide on
  // each side.
  p.S(D::Join({D::Line({hr * 0.75f, bottom}, {hr, hy}), D::Arc({0, hy}, hr, hr * 1.15f, 0, 180, 24), D::Line({-hr, hy}, {-hr * 0.75f, bottom}),
               D::Line({-hr * 0.75f, bottom}, {hr * 0.75f, bottom})}));
  // Arms fan out below the head and curl outward at their ends.
  int n = k == 1 || k == 5 ? 6 : 8;
  for (int i = 0; i < n; ++i) {
    // Taking the middle of each of n equal steps spreads the arms evenly and symmetrically. With n
    // = 8, u runs from 0.0625 to 0.9375. Because n is even, u is never 0.5, so each arm clearly
    // belongs to one side.
    float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(n), side = u < 0.5f ? -1.0f : 1.0f;
    float x = -hr * 0.7f + 1.4f * hr * u;
    // The arms fan from 200 to 340 degrees, pointing below the head. Those near the middle are
    // longest: the outermost of eight is about 79 long against a base of 90.
    float a = (200.0f + 140.0f * u) * kPi / 180.0f, len = (k == 3 ? 105.0f : 90.0f) - 25 * std::fabs(u - 0.5f);
    Pt end{x + std::cos(a) * len * (k == 3 ? 1.15f : 1.0f), bottom + std::sin(a) * len};
    // A sideways offset of 18, at right angles to the arm. It is added a third of the way along
    // and subtracted at two thirds, which gives the arm its S bend.
    Pt nrm{-std::sin(a) * 18, std::cos(a) * 18};
    Path mid = D::Curve({x, bottom}, {x + (end.x - x) * 0.33f + nrm.x, bottom + (end.y - bottom) * 0.33f + nrm.y},
                        {x + (end.x - x) * 0.66f - nrm.x, bottom + (end.y - bottom) * 0.66f - nrm.y}, end, 18);
    if (k != 5 && k != 3) {
      float r = k == 0 ? 10 : 8;
      Pt cc{end.x + side * r, end.y};
      mid = D::Join({mid, D::Arc(cc, r, r, side < 0 ? 180.0f : 0.0f, side < 0 ? 420.0f : -240.0f, 12)});
    }
    p.S(mid);
  }
  p.E({-18, hy + 8}, 7, 10);
  p.E({18, hy + 8}, 7, 10);
  if (k == 1 || k == 4) p.A({0, hy - 8}, 15, 10, 210, 330);
  if (k == 5)
    for (Pt c : std::vector<Pt>{{-28, hy + 40}, {12, hy + 45}}) p.E(c, 6, 5);
});

Register penguin("penguin", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 6);
  int k = v % 6;
  if (k == 2) {  // from the side, beak to the right
    p.S(Smooth({{0, 95}, {35, 80}, {40, 40}, {45, -20}, {30, -80}, {-10, -85}, {-45, -60}, {-40, 0}, {-28, 60}, {-20, 88}}, true, 8));
    p.S(Smooth({{30, 55}, {32, 10}, {35, -40}, {22, -78}, {10, -40}, {12, 20}}, false, 8));
    p.P({{32, 72}, {62, 64}, {32, 58}}, false);
    p.E({15, 72}, 4, 4);
    p.S(Smooth({{-10, 40}, {-30, 0}, {-15, -40}, {0, 5}}, false, 8));
    p.P({{-10, -85}, {30, -95}, {40, -88}, {20, -82}}, false);
    return;
  }
  bool chubby = k == 5;
  float rx = chubby ? 68 : 55, ry = chubby ? 78 : 92, cy = chubby ? -10 : -2;
  p.E({0, cy}, rx, ry);
  // White front: a heart-shaped face joining a round belly.
  float fy = cy + ry * 0.45f;
  // The two arches each span 0.6 rx and meet at (0, fy), making the dip of the heart. Starting
  // both at 0 degrees matters: the left one then begins in the middle, and the right one ends
  // there after the belly has been traced round.
  p.S(D::Join({D::Arc({-rx * 0.3f, fy}, rx * 0.3f, ry * 0.22f, 0, 180, 12), D::Curve({-rx * 0.6f, fy}, {-rx * 0.85f, cy - ry * 0.5f}, {-rx * 0.4f, cy - ry * 0.95f}, {0, cy - ry * 0.95f}),
               D::Curve({0, cy - ry * 0.95f}, {rx * 0.4f, cy - ry * 0.95f}, {rx * 0.85f, cy - ry * 0.5f}, {rx * 0.6f, fy}),
               D::Arc({rx * 0.3f, fy}, rx * 0.3f, ry * 0.22f, 0, 180, 12)}));
  p.E({-rx * 0.3f, fy + 4}, 4, 5);
  p.E({rx * 0.3f, fy + 4}, 4, 5);
  p.P({{-10, fy - 6}, {0, fy - 20}, {10, fy - 6}}, true);
  // For k == 1 the wings are spread: the outer point rises 45, from cy - 40 to cy + 5, and moves
  // 27 further out, while both roots stay on the body.
  float wing = k == 1 ? 45.0f : 0.0f;
  for (float s : {-1.0f, 1.0f}) p.S(Smooth({{s * rx * 0.95f, cy + 25}, {s * (rx + 22), cy - 10 + wing * 0.3f}, {s * (rx + 20 + wing * 0.6f), cy - 40 + wing}, {s * rx * 0.95f, cy - 20}}, false, 8));
  for (float s : {-1.0f, 1.0f}) p.S(D::Join({D::Line({s * 10, cy - ry + 2}, {s * 38, cy - ry - 6}), D::Line({s * 38, cy - ry - 6}, {s * 14, cy - ry - 10})}));
  // The knot at (0, fy - 32) is visited at the start, middle and end, so both triangles of the bow
  // tie come from one path.
  if (k == 3) p.P({{0, fy - 32}, {-18, fy - 22}, {-18, fy - 42}, {0, fy - 32}, {18, fy - 22}, {18, fy - 42}, {0, fy - 32}}, false);
  if (k == 4) p.P({{-100, cy - ry - 12}, {-40, cy - ry - 8}, {60, cy - ry - 12}, {100, cy - ry - 28}}, false);
});

}  // namespace
}  // namespace doodle
