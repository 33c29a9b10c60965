// The game's own drawings, second half of the word list, part one: vehicles, places and plants. Each program draws around (0, 0), about 100 units each way.
#include <cmath>

#include "doodle.h"
#include "words_b_pen.h"

namespace doodle {
namespace {
using namespace artb;

// ---------------------------------------------------------------------------------------------
// Vehicles

// Steam locomotive facing right, `L` long, body bottom at `yb`, left end at `x0`.
void Locomotive(Pen& p, float x0, float yb, float L, int wheels, bool cowcatcher) {
  // The outline is one closed stroke: a cab over the rear 0.4 of `L`, 0.75 L high, then a boiler
  // 0.42 L high up to the front. All parts are fractions of `L`, so for L = 140 the cab is 56 wide
  // and 105 high.
  p.P({{x0, yb}, {x0, yb + 0.75f * L}, {x0 + 0.4f * L, yb + 0.75f * L}, {x0 + 0.4f * L, yb + 0.42f * L},
       {x0 + L, yb + 0.42f * L}, {x0 + L, yb}},
      true);
  // The chimney flares upward, from 0.12 L wide at the foot to 0.18 L at the mouth. It stays open
  // because its foot rests on the boiler's top edge, already drawn. Its mouth is centred at (x0 +
  // 0.8 L, yb + 0.64 L), the point SteamTrain hands to Smoke; move both together.
  p.P({{x0 + 0.74f * L, yb + 0.42f * L}, {x0 + 0.71f * L, yb + 0.64f * L}, {x0 + 0.89f * L, yb + 0.64f * L},
       {x0 + 0.86f * L, yb + 0.42f * L}},
      false);
  p.S(Rect(x0 + 0.1f * L, yb + 0.47f * L, x0 + 0.29f * L, yb + 0.65f * L));
  // Any count other than 2 gives three smaller wheels. Wheel centres lie 0.04 L under the body, so
  // the large pair reaches down to yb - 0.19 L, just above the rail that SteamTrain draws at yb -
  // 0.2 L.
  if (wheels == 2) {
    p.E({x0 + 0.2f * L, yb - 0.04f * L}, 0.15f * L, 0.15f * L);
    p.E({x0 + 0.74f * L, yb - 0.04f * L}, 0.15f * L, 0.15f * L);
  } else {
    for (float f : {0.17f, 0.5f, 0.83f}) p.E({x0 + f * L, yb - 0.04f * L}, 0.13f * L, 0.13f * L);
  }
  // The wedge reaches down to yb - 0.17 L, the bottom of the three-wheel set (0.04 + 0.13). It
  // juts 0.13 L past the locomotive, which SteamTrain's width `W` does not count: with L = 140 the
  // tip is at about x = 88 instead of 70.
  if (cowcatcher) p.P({{x0 + L, yb + 0.12f * L}, {x0 + 1.13f * L, yb - 0.17f * L}, {x0 + L, yb - 0.17f * L}}, false);
}

// `chimney` is the middle of the chimney's mouth. The smoke drifts up and to the left, behind a
// locomotive that faces right. The big cloud is drawn whatever `puffs` says, so the caller must
// skip the call when there is no smoke.
void Smoke(Pen& p, Pt chimney, float L, int puffs) {
  if (puffs > 1) p.E({chimney.x - 0.08f * L, chimney.y + 0.12f * L}, 0.07f * L, 0.06f * L);
  p.S(Cloud({chimney.x - 0.3f * L, chimney.y + 0.3f * L}, 0.16f * L, 0.1f * L, 6));
}

// `cx` is the left edge and `Lc` the carriage's length, while `L` is the locomotive's length and
// sets heights and wheel size, so both vehicles keep the same scale. A `windows` value other than
// 1 or 2 leaves the side blank.
void Carriage(Pen& p, float cx, float yb, float Lc, float L, int windows) {
  p.S(Rect(cx, yb, cx + Lc, yb + 0.55f * L));
  if (windows == 1) p.S(Rect(cx + 0.1f * Lc, yb + 0.28f * L, cx + 0.9f * Lc, yb + 0.45f * L));
  if (windows == 2) {
    p.S(Rect(cx + 0.1f * Lc, yb + 0.25f * L, cx + 0.42f * Lc, yb + 0.45f * L));
    p.S(Rect(cx + 0.58f * Lc, yb + 0.25f * L, cx + 0.9f * Lc, yb + 0.45f * L));
  }
  // The axles share the locomotive's height, yb - 0.04 L; the radius is a little smaller, so these
  // wheels end at yb - 0.16 L.
  p.E({cx + 0.2f * Lc, yb - 0.04f * L}, 0.12f * L, 0.12f * L);
  p.E({cx + 0.8f * Lc, yb - 0.04f * L}, 0.12f * L, 0.12f * L);
}

// The length is solved backwards from the space available. A carriage with its gap takes 0.75 L +
// 0.08 L = 0.83 L, so L = 190 / (1 + 0.83 * cars) makes `W` come out at 190: about 104 for one
// carriage and 71 for two. The 0.83 must follow any change to `Lc` or `gap`. A lone locomotive
// gets a fixed 140.
void SteamTrain(Pen& p, int cars, int smoke, int wheels, bool cowcatcher, int windows, bool rails) {
  float L = cars == 0 ? 140.0f : 190.0f / (1.0f + 0.83f * static_cast<float>(cars));
  float Lc = 0.75f * L, gap = 0.08f * L;
  float W = L + static_cast<float>(cars) * (Lc + gap);
  // The locomotive leads on the right: this left end puts its front exactly at W / 2, with the
  // carriages trailing toward negative x.
  float x0 = -W / 2 + static_cast<float>(cars) * (Lc + gap);
  // With smoke the train sits lower to leave room above it. For a lone locomotive yb = -63, and
  // the cloud's centre, 0.94 L higher, lands near y = 69. Trains with carriages have a smaller `L`
  // and take the offsets of the next line instead.
  float yb = smoke ? -0.45f * L : -0.3f * L;
  if (cars > 0) yb = smoke ? -0.35f * L : -0.25f * L;
  Locomotive(p, x0, yb, L, wheels, cowcatcher);
  for (int c = 0; c < cars; ++c) Carriage(p, x0 - static_cast<float>(c + 1) * (Lc + gap) + gap, yb, Lc, L, windows);
  if (smoke) Smoke(p, {x0 + 0.8f * L, yb + 0.64f * L}, L, smoke);
  if (rails) p.L({-W / 2 - 5, yb - 0.2f * L}, {W / 2 + 5, yb - 0.2f * L});
}

// A lone car is 170 long and centred. With `second`, the front car shrinks to 100 and is pushed to
// the right end, spanning -5 to 95, which frees the left half for another car.
void ModernTrain(Pen& p, bool second) {
  float Lf = second ? 100 : 170, H = second ? 55 : 70, yb = -H / 2 + 5;
  float W = second ? 190 : 170, x0 = W / 2 - Lf;
  float top = yb + H;
  // One closed stroke: up the rear, along the roof for 0.6 of the length, then a curve that sweeps
  // down to the floor as the sloping nose.
  p.S(D::Join({D::Line({x0, yb}, {x0, top}), D::Line({x0, top}, {x0 + 0.6f * Lf, top}),
               D::Curve({x0 + 0.6f * Lf, top}, {x0 + 0.92f * Lf, top}, {x0 + Lf, yb + 0.35f * H}, {x0 + Lf, yb}),
               D::Line({x0 + Lf, yb}, {x0, yb})}));
  p.S(D::Poly({{x0 + 0.66f * Lf, top - 0.12f * H}, {x0 + 0.82f * Lf, top - 0.2f * H},
               {x0 + 0.9f * Lf, top - 0.5f * H}, {x0 + 0.66f * Lf, top - 0.5f * H}},
              true));
  p.S(Rect(x0 + 0.08f * Lf, top - 0.5f * H, x0 + 0.56f * Lf, top - 0.18f * H));
  p.E({x0 + 0.2f * Lf, yb - 6}, 8, 8);
  p.E({x0 + 0.75f * Lf, yb - 6}, 8, 8);
  if (second) {
    // The rear car fills what is left, from -95 to -11, so a gap of 6 separates it from the front
    // car.
    float c0 = -W / 2, c1 = x0 - 6;
    p.S(Rect(c0, yb, c1, top));
    p.S(Rect(c0 + 8, top - 0.5f * H, c1 - 8, top - 0.18f * H));
    p.E({c0 + 0.2f * (c1 - c0), yb - 6}, 8, 8);
    p.E({c0 + 0.8f * (c1 - c0), yb - 6}, 8, 8);
  }
  // The rail touches the wheels from below: their centres are at yb - 6 and their radius is 8,
  // which gives yb - 14.
  p.L({-W / 2 - 5, yb - 14}, {W / 2 + 5, yb - 14});
}

// The variant number wraps at six, and the cases differ in the arguments handed to the two
// builders. The two-carriage trains pass 0 windows; their carriages are just about 54 units long.
Register train("train", [](Doodle& d, int v) {
  Pen p = Start(d, 0.88f, 1.0f, 4);
  switch (v % 6) {
    case 0: SteamTrain(p, 1, 2, 2, false, 1, false); break;
    case 1: SteamTrain(p, 0, 2, 3, true, 0, true); break;
    case 2: SteamTrain(p, 2, 0, 2, false, 0, false); break;
    case 3: ModernTrain(p, true); break;
    case 4: SteamTrain(p, 1, 1, 2, false, 2, true); break;
    default: SteamTrain(p, 2, 1, 2, false, 0, false); break;
  }
});

Register bicycle("bicycle", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  // Variant 4 has larger, fixed wheels set closer together: hubs 104 apart with radius 42 leave 20
  // between the tyres. In the others the hubs are 112 apart and the radius is at most 40, so the
  // wheels stay at least 32 apart.
  float r = k == 4 ? 42 : p.R(34, 40), hub = k == 4 ? 52 : 56, y0 = -20;
  Pt rear{-hub, y0}, front{hub, y0}, bb{-4, y0}, seat{-22, y0 + 55}, head{36, y0 + 53};
  // `fork` lies a quarter of the way from the handlebar joint to the front hub, so the lower frame
  // tube starts exactly on the steering line drawn further down. With the hub at (56, -20) it is
  // (41, 19.75).
  Pt fork{head.x + (front.x - head.x) * 0.25f, head.y + (front.y - head.y) * 0.25f};
  p.E(rear, r, r);
  p.E(front, r, r);
  p.P({rear, bb, seat, rear}, false);
  // Variant 2 is a step-through frame: one sagging curve from `head` to `bb` stands in for both
  // the top tube and the lower tube.
  if (k == 2) {
    p.C(head, {head.x - 20, head.y - 30}, {bb.x + 15, bb.y + 5}, bb);
  } else {
    p.P({{seat.x + 2, seat.y - 6}, head, fork, bb}, false);
  }
  p.L(head, front);
  // Drop handlebars for variant 4. The pieces must meet end to end: the half circle around (head.x
  // + 12, head.y + 4) with radius 8 starts at head.y + 12, where the stem line stops, and ends at
  // head.y - 4, where the short grip begins.
  if (k == 4) {
    p.S(D::Join({D::Line(head, {head.x - 2, head.y + 10}), D::Line({head.x - 2, head.y + 10}, {head.x + 12, head.y + 12}),
                 D::Arc({head.x + 12, head.y + 4}, 8, 8, 90, -90, 10), D::Line({head.x + 12, head.y - 4}, {head.x + 6, head.y - 4})}));
  } else {
    p.P({head, {head.x - 3, head.y + 12}, {head.x - 16, head.y + 14}}, false);
  }
  // Seat post and saddle in one stroke: up from the frame, out to the back, then returning over
  // itself to the front tip.
  p.P({seat, {seat.x - 2, seat.y + 10}, {seat.x - 14, seat.y + 11}, {seat.x + 10, seat.y + 10}}, false);
  if (k == 1) {
    p.E(bb, 9, 9);
    p.L({bb.x - 8, bb.y - 12}, {bb.x + 8, bb.y + 12});
  }
  if (k == 2) p.S(Rect(head.x - 4, head.y + 4, head.x + 20, head.y + 20));
  // Two crossed diameters suggest the spokes. The factor 0.7 is close to cos 45°, so the ends fall
  // just inside the rim, at about 0.99 r.
  if (k == 3) {
    for (Pt c : {rear, front}) {
      p.L({c.x - r * 0.7f, c.y - r * 0.7f}, {c.x + r * 0.7f, c.y + r * 0.7f});
      p.L({c.x - r * 0.7f, c.y + r * 0.7f}, {c.x + r * 0.7f, c.y - r * 0.7f});
    }
  }
  // The mudguards are arcs 6 outside the tyres. With the fixed hub at 56 and a radius up to 40,
  // the front one reaches to about x = 101.
  if (k == 5) {
    p.A(rear, r + 6, r + 6, 30, 170);
    p.A(front, r + 6, r + 6, 10, 150);
  }
});

// Airplane seen from above, nose up.
void PlaneTop(Pen& p, bool engines, bool straight) {
  // `len` is half the fuselage length, and the nose is at +len. `straight` selects the shorter
  // plane with nearly unswept wings and a propeller.
  float len = straight ? 85 : 95;
  p.S(Smooth({{0, len}, {-13, len - 25}, {-14, -40}, {-8, -len + 5}, {0, -len}, {8, -len + 5}, {14, -40}, {13, len - 25}},
             true));
  // `sweep` is how far a wing tip lies behind its root. The leading edge runs from y = 18 to y =
  // -12 for a swept wing, but just to 10 for a straight one. Tailplane and engines take fractions
  // of the same value, so they follow the wing when it changes.
  float sweep = straight ? 8 : 30, span = straight ? 95 : 92;
  // The sign mirrors each wing and tailplane to the other side. The shapes stay open at the root,
  // where the fuselage edge already closes them.
  for (float s : {-1.0f, 1.0f}) {
    p.P({{s * 13, 18}, {s * span, 18 - sweep}, {s * span, 4 - sweep}, {s * 13, -8}}, false);
    p.P({{s * 10, -len + 25}, {s * 36, -len + 12 - sweep * 0.3f}, {s * 36, -len + 4 - sweep * 0.3f}, {s * 8, -len + 10}}, false);
  }
  // The engines hang behind the wing: with sweep 30 their centres are at y = -24, while the
  // trailing edge at x = 45 is near -15. The 0.4 ties them to the sweep, so check the overlap
  // after changing the wing.
  if (engines)
    for (float s : {-1.0f, 1.0f}) p.E({s * 45, 2 - sweep * 0.4f - 14}, 6, 11);
  // The straight plane shows its propeller as a short bar 4 ahead of the nose; the other gets an
  // arc for the cockpit.
  if (straight) p.L({-16, len + 4}, {16, len + 4});
  else p.A({0, len - 22}, 8, 8, 20, 160);
}

// Airplane from the side, nose right.
void PlaneSide(Pen& p, bool prop, int windows) {
  // `windows` counts only for the jet; the propeller plane ignores it and gets a canopy instead.
  float x0 = prop ? -80 : -95, x1 = prop ? 80 : 95, h = prop ? 20 : 17;
  // The closed outline runs along the roof, around the nose, back under the belly and up to the
  // raised tail tip at (x0, 0.6 h). The tail fin drawn next ends near that tip and is left open
  // along the fuselage.
  p.S(D::Join({D::Line({x0 + 30, h}, {x1 - 25, h}), D::Curve({x1 - 25, h}, {x1 - 5, h}, {x1, 0}, {x1, -3}),
               D::Curve({x1, -3}, {x1, -h + 2}, {x1 - 15, -h}, {x1 - 30, -h}), D::Line({x1 - 30, -h}, {x0 + 30, -h}),
               D::Line({x0 + 30, -h}, {x0, h * 0.6f}), D::Line({x0, h * 0.6f}, {x0 + 30, h})}));
  p.P({{x0 + 28, h}, {x0 + 6, h + 45}, {x0 - 4, h + 45}, {x0 + 2, h * 0.6f}}, false);
  if (prop) {
    p.S(D::Poly({{10, -4}, {-20, -55}, {-36, -55}, {-22, -4}}, false));
    p.A({x1 - 30, h}, 14, 12, 0, 180);
    // A propeller seen edge-on is a very thin ellipse, 8 wide and 64 high, just ahead of the nose.
    p.E({x1 + 5, -3}, 4, 32);
    // The wheel leg ends 12 below the belly, which is the top of the wheel: centre 18 below,
    // radius 6.
    p.L({x1 - 40, -h}, {x1 - 40, -h - 12});
    p.E({x1 - 40, -h - 18}, 6, 6);
  } else {
    p.S(D::Poly({{15, -6}, {-25, -55}, {-40, -55}, {-20, -6}}, false));
    p.S(D::Poly({{x1 - 22, 6}, {x1 - 12, 6}, {x1 - 6, 0}, {x1 - 22, 0}}, true));
    // Windows are counted backward from the nose in steps of 18. Six of them, the most that
    // variant 1 asks for, end at x = -37, still on the straight part of the roof line, which
    // begins at -65.
    for (int i = 0; i < windows; ++i) p.E({x1 - 42 - 18.0f * static_cast<float>(i), 5}, 4, 4);
  }
}

Register airplane("airplane", [](Doodle& d, int v) {
  // The views from above and the climbing plane call Place themselves because they take their own
  // tilt ranges, up to 50 degrees; the plain side views go through Start. Placement is set before
  // the first stroke.
  switch (v % 6) {
    case 0: {
      d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.9f, 1.0f), d.R(-20, 20));
      Pen p{d};
      PlaneTop(p, false, false);
      break;
    }
    case 1: {
      Pen p = Start(d, 0.9f, 1.0f, 6);
      PlaneSide(p, false, p.RI(4, 6));
      break;
    }
    case 2: {
      Pen p = Start(d, 0.9f, 1.0f, 6);
      PlaneSide(p, true, 0);
      break;
    }
    case 3: {
      d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.82f, 0.9f), d.Chance(0.5f) ? d.R(35, 50) : d.R(-50, -35));
      Pen p{d};
      PlaneTop(p, true, false);
      break;
    }
    case 4: {
      // One choice drives both the tilt's sign and `flip`. A positive tilt raises the nose of a
      // plane facing right, while a negative one would lower it, so the two must stay coupled for
      // the plane to climb.
      bool up = d.Chance(0.5f);
      d.Place({128 + d.R(-5, 5), 128 + d.R(-5, 5)}, d.R(0.8f, 0.86f), up ? d.R(15, 25) : d.R(-25, -15));
      Pen p{d};
      p.flip = !up;
      PlaneSide(p, false, 4);
      // Speed lines trail behind the tail, which is at x = -95. They reach x = -128, well outside
      // the usual 100 units, and the smaller scale makes room: 128 * 0.86 is about 110.
      for (float y : {-10.0f, 5.0f}) p.L({-102, y - 2}, {-128, y - 2});
      break;
    }
    default: {
      d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.9f, 1.0f), d.R(-15, 15));
      Pen p{d};
      PlaneTop(p, false, true);
      break;
    }
  }
});

Register bus("bus", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  int k = v % 6;
  // The front view shares nothing with the side views, so it returns before their layout starts.
  if (k == 3) {  // from the front
    p.S(RoundRect(-70, -70, 70, 85, 14));
    p.S(RoundRect(-55, 5, 55, 55, 5));
    p.S(Rect(-40, 63, 40, 77));
    p.E({-45, -25}, 10, 10);
    p.E({45, -25}, 10, 10);
    p.L({-20, -50}, {20, -50});
    p.S(Rect(-62, -90, -40, -70));
    p.S(Rect(40, -90, 62, -70));
    return;
  }
  float x0 = -95, x1 = 95, yb = -30, top = k == 2 ? 85 : 40;
  if (k == 5) { x0 = -80; x1 = 80; top = 50; }
  // The outline includes a hood 30 long in front of the windscreen. Afterwards `x1` is moved back
  // to the windscreen, so that windows and door are laid out in the cabin alone. Later code that
  // needs the real nose has to add the 30 again, as the front wheel does.
  if (k == 1) {  // school bus with its hood
    p.S(D::Join({D::Line({x0 + 10, yb}, {x1, yb}), D::Line({x1, yb}, {x1, yb + 32}), D::Line({x1, yb + 32}, {x1 - 25, yb + 36}),
                 D::Line({x1 - 25, yb + 36}, {x1 - 30, top}), D::Line({x1 - 30, top}, {x0 + 8, top}),
                 D::Arc({x0 + 8, top - 8}, 8, 8, 90, 180, 5), D::Line({x0, top - 8}, {x0, yb + 8}),
                 D::Arc({x0 + 8, yb + 8}, 8, 8, 180, 270, 5), D::Line({x0 + 8, yb}, {x0 + 10, yb})}));
    x1 -= 30;
  } else {
    p.S(RoundRect(x0, yb, x1, top, k == 5 ? 26 : 10));
  }
  float wr = k == 5 ? 16 : 17;
  p.E({x0 + 42, yb - 4}, wr, wr);
  p.E({(k == 1 ? x1 + 30 : x1) - 42, yb - 4}, wr, wr);
  int n = k == 4 ? 5 : (k == 5 ? 3 : 4);
  // The window strip runs from `wl` to `wr2` and is split into `n` equal cells, with a margin of 3
  // on both sides of a pane. For variant 0 it spans -85 to 59, so cells are 36 wide and panes 30;
  // the door follows at 65 to 85. Variant 5 has no door, so its strip takes the full length.
  float doorW = 20, wl = x0 + 10, wr2 = (k == 5 ? x1 - 10 : x1 - doorW - 16);
  float ww = (wr2 - wl) / static_cast<float>(n);
  float wtop = top - 8, wbot = top - 30;
  // On the double-decker, windows measured from the roof would land on the upper deck. This moves
  // the regular row, and with it the top of the door, down to the lower deck; the upper row is
  // drawn separately above the dividing line at y = 45.
  if (k == 2) { wtop = 32; wbot = 10; }
  for (int i = 0; i < n; ++i) {
    float a = wl + ww * static_cast<float>(i);
    p.S(Rect(a + 3, wbot, a + ww - 3, wtop));
  }
  if (k == 2) {
    for (int i = 0; i < 3; ++i) {
      float a = x0 + 12 + 60.0f * static_cast<float>(i);
      p.S(Rect(a, 55, a + 48, 75));
    }
    p.L({x0, 45}, {x1, 45});
  }
  if (k != 5) p.S(Rect(x1 - doorW - 10, yb + 5, x1 - 10, wtop));
  // With `x1` now at the windscreen (65), x1 + 25 carries the stripe along the hood to x = 90,
  // just short of the nose.
  if (k == 1) p.L({x0, yb + 18}, {x1 + 25, yb + 18});
  if (k == 5) p.L({x0 - 4, yb + 12}, {x1 + 4, yb + 12});
});

// Cab facing right, from `x0` to `x0 + 55`, standing on `yb`.
void TruckCab(Pen& p, float x0, float yb, float h) {
  // The nose ends at x0 + 58, which limits how far right a cab may stand: the lorry's, at x0 = 36,
  // already reaches 94. Windscreen and hood heights are fractions of `h`, so a taller cab keeps
  // its shape.
  p.P({{x0, yb}, {x0, yb + h}, {x0 + 28, yb + h}, {x0 + 46, yb + h * 0.5f}, {x0 + 58, yb + h * 0.45f}, {x0 + 58, yb}}, true);
  p.P({{x0 + 8, yb + h * 0.55f}, {x0 + 8, yb + h * 0.85f}, {x0 + 26, yb + h * 0.85f}, {x0 + 38, yb + h * 0.55f}}, true);
}

Register truck("truck", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  int k = v % 6;
  float yb = -25;
  switch (k) {
    case 0:  // box truck
      // The load and the cab are separate closed shapes with a small gap, here 28 to 34, and share
      // the floor height `yb`.
      p.S(Rect(-95, yb, 28, 60));
      TruckCab(p, 34, yb, 60);
      p.E({-60, yb - 6}, 17, 17);
      p.E({62, yb - 6}, 17, 17);
      break;
    case 1:  // pickup
      // The pickup is a single stroke around bed, cab and hood, so it does not use TruckCab. The
      // bed's rim at yb + 38 is lower than the cab roof at yb + 68.
      p.P({{-92, yb + 38}, {-92, yb}, {80, yb}, {80, yb + 30}, {45, yb + 36}, {30, yb + 68}, {-12, yb + 68}, {-15, yb + 38}, {-92, yb + 38}}, false);
      p.P({{-6, yb + 40}, {-4, yb + 60}, {24, yb + 60}, {34, yb + 40}}, true);
      p.E({-58, yb - 4}, 17, 17);
      p.E({50, yb - 4}, 17, 17);
      p.L({-92, yb + 38}, {-15, yb + 38});
      break;
    case 2:  // dump truck
      p.P({{-95, yb + 20}, {-85, yb + 75}, {20, yb + 75}, {25, yb + 20}}, true);
      p.L({-95, yb + 8}, {30, yb + 8});
      TruckCab(p, 32, yb, 58);
      p.E({-70, yb - 6}, 15, 15);
      p.E({-32, yb - 6}, 15, 15);
      p.E({62, yb - 6}, 15, 15);
      // The heap of cargo stands on the skip's upper edge at yb + 75 and stays open there.
      p.S(D::Poly({{-60, yb + 75}, {-50, yb + 90}, {-20, yb + 88}, {-10, yb + 75}}, false));
      break;
    case 3:  // tanker
      // The corner value 28 is half the tank's height of 56, so the ends become full half circles.
      p.S(RoundRect(-95, yb + 12, 25, yb + 68, 28));
      p.L({-95, yb + 6}, {30, yb + 6});
      TruckCab(p, 32, yb, 58);
      p.E({-70, yb - 6}, 15, 15);
      p.E({-32, yb - 6}, 15, 15);
      p.E({62, yb - 6}, 15, 15);
      p.L({-35, yb + 68}, {-35, yb + 76});
      break;
    case 4:  // fire truck with its ladder
      p.S(Rect(-95, yb, 30, 45));
      TruckCab(p, 34, yb, 62);
      // The ladder lies 7 above the body, whose top is at 45, and the three rungs span exactly its
      // two rails at 52 and 62.
      p.S(Rect(-90, 52, 10, 62));
      for (float x : {-70.0f, -45.0f, -20.0f}) p.L({x, 52}, {x, 62});
      p.E({-60, yb - 6}, 17, 17);
      p.E({62, yb - 6}, 17, 17);
      p.S(D::Arc({46, yb + 62}, 6, 7, 0, 180, 10));
      break;
    default:  // lorry with a long trailer
      p.S(Rect(-98, yb + 5, 30, 70));
      TruckCab(p, 36, yb, 68);
      // The exhaust pipe rises from the cab's roof, which is at yb + 68 and spans x = 36 to 64.
      p.L({44, yb + 68}, {44, yb + 88});
      p.E({-78, yb - 4}, 14, 14);
      p.E({-46, yb - 4}, 14, 14);
      p.E({10, yb - 4}, 14, 14);
      p.E({70, yb - 4}, 14, 14);
      break;
  }
});

// Rocket standing on its tail, nose up at `top`.
void RocketBody(Pen& p, float w, float bottom, float top, bool bigFins, int windows, bool flame) {
  // The nose takes the top 2.2 half-widths, and the straight hull begins below it: for w = 28 and
  // top = 100 the shoulder is at 38.4.
  float shoulder = top - w * 2.2f;
  // The first control point of the nose lies straight above the shoulder, and the last one on the
  // other side does too, so the curve continues the vertical hull without a kink.
  p.S(D::Join({D::Line({-w, bottom}, {-w, shoulder}), D::Curve({-w, shoulder}, {-w, shoulder + w}, {-w * 0.4f, top - 10}, {0, top}),
               D::Curve({0, top}, {w * 0.4f, top - 10}, {w, shoulder + w}, {w, shoulder}), D::Line({w, shoulder}, {w, bottom}),
               D::Line({w, bottom}, {-w, bottom})}));
  float fw = bigFins ? 30 : 22, fh = bigFins ? 55 : 40;
  for (float s : {-1.0f, 1.0f})
    p.P({{s * w, bottom + fh}, {s * (w + fw), bottom - 8}, {s * (w + fw), bottom - 22}, {s * w, bottom}}, false);
  // Windows are stacked downward from just under the shoulder, 10 apart. For w = 34 the radius is
  // 12.9 and the centres are at about 8 and -28; the lower rim then ends near -41, just above the
  // hull's bottom at -45, so a third would not fit.
  float wy = shoulder - 12;
  for (int i = 0; i < windows; ++i) {
    float r = windows == 1 ? w * 0.5f : w * 0.38f;
    p.E({0, wy - static_cast<float>(i) * (r * 2 + 10)}, r, r);
  }
  // The flame starts and ends on the hull's bottom edge and so stays open. Its middle tongue is
  // the longest, 42 below the bottom.
  if (flame)
    p.S(Smooth({{-w * 0.7f, bottom}, {-w * 0.6f, bottom - 22}, {-w * 0.25f, bottom - 14}, {0, bottom - 42},
                {w * 0.25f, bottom - 14}, {w * 0.6f, bottom - 22}, {w * 0.7f, bottom}},
               false, 6));
}

Register rocket("rocket", [](Doodle& d, int v) {
  int k = v % 6;
  // Variants 1 and 4 are in flight: they lean 30 to 45 degrees to either side and get a smaller
  // scale, while the others stand nearly upright.
  float tilt = (k == 1 || k == 4) ? (d.Chance(0.5f) ? d.R(30, 45) : d.R(-45, -30)) : d.R(-6, 6);
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, (k == 1 || k == 4) ? d.R(0.78f, 0.85f) : d.R(0.88f, 0.98f), tilt);
  Pen p{d};
  switch (k) {
    case 0: RocketBody(p, 28, -50, 100, false, 1, true); break;
    case 1:
      RocketBody(p, 26, -45, 100, false, 1, true);
      p.S(Star({-75, 60}, 12));
      p.S(Star({72, -30}, 10));
      break;
    case 2: RocketBody(p, 22, -75, 100, true, 1, false); p.L({-22, -40}, {22, -40}); break;
    case 3: RocketBody(p, 34, -45, 95, false, 2, true); break;
    case 4:
      RocketBody(p, 24, -35, 100, true, 1, false);
      // The exhaust lines are cut by |x|, so the middle one runs to -90 and the outer two stop at
      // -76.
      for (float x : {-14.0f, 0.0f, 14.0f}) p.L({x, -45}, {x, -90 + std::fabs(x)});
      break;
    default:
      RocketBody(p, 26, -40, 100, false, 1, false);
      // The ground lies at -68, below the fin tips, which reach bottom - 22 = -62; the clouds of
      // the launch cover the fins on both sides.
      p.L({-95, -68}, {95, -68});
      p.S(Cloud({-45, -58}, 28, 12, 6));
      p.S(Cloud({45, -58}, 28, 12, 6));
      break;
  }
});

// ---------------------------------------------------------------------------------------------
// Places

Register bridge("bridge", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  switch (v % 6) {
    case 0:  // one stone arch over a river
      p.P({{-95, -50}, {-95, 25}, {95, 25}, {95, -50}}, false);
      // This stroke closes the underside of the deck block. Going from 180 to 0 degrees takes the
      // arc over the top from left to right, so it meets the pillar lines at both ends; its crown
      // at y = 10 leaves 15 of stone under the deck.
      p.S(D::Join({D::Line({-95, -50}, {-55, -50}), D::Line({-55, -50}, {-55, -30}), D::Arc({0, -30}, 55, 40, 180, 0),
                   D::Line({55, -30}, {55, -50}), D::Line({55, -50}, {95, -50})}));
      p.P({{-95, 25}, {-95, 42}, {95, 42}, {95, 25}}, false);
      p.S(Waves(-45, 45, -62, 4, 6));
      p.S(Waves(-30, 30, -80, 3, 6));
      break;
    case 1: {  // suspension bridge
      p.L({-100, -10}, {100, -10});
      p.L({-100, -22}, {100, -22});
      p.S(Rect(-60, -60, -45, 80));
      p.S(Rect(45, -60, 60, 80));
      // The cable is one stroke of three curves that meet at the tower tops (±52, 80). Both middle
      // control points are at y = 10, but the curve itself sags just to 27.5, so it clears the
      // deck at -10.
      p.S(D::Join({D::Curve({-100, 10}, {-85, 30}, {-65, 60}, {-52, 80}), D::Curve({-52, 80}, {-30, 10}, {30, 10}, {52, 80}),
                   D::Curve({52, 80}, {65, 60}, {85, 30}, {100, 10})}));
      for (float x : {-25.0f, 0.0f, 25.0f}) p.L({x, 10 + 45 * (x * x) / (52 * 52) + 6}, {x, -10});
      p.S(Waves(-95, 95, -70, 6, 6));
      break;
    }
    case 2: {  // three arches
      p.L({-100, 30}, {100, 30});
      std::vector<Path> arches;
      // The pieces must chain for Join: an arch is 48 wide, and the foot line of 14 that follows
      // ends at c + 38, which is where the next arch starts (62 - 24 = 38). The last foot ends at
      // x = 100, where the right side is drawn; the left bank covers -100 to -86.
      for (float c : {-62.0f, 0.0f, 62.0f}) {
        arches.push_back(D::Line({c - 24, -50}, {c - 24, -5}));
        arches.push_back(D::Arc({c, -5}, 24, 24, 180, 0));
        arches.push_back(D::Line({c + 24, -5}, {c + 24, -50}));
        arches.push_back(D::Line({c + 24, -50}, {c + 38, -50}));
      }
      p.S(D::Join({D::Line({-100, 30}, {-100, -50}), D::Line({-100, -50}, {-86, -50})}));
      p.S(D::Join(arches));
      p.L({100, -50}, {100, 30});
      p.S(Waves(-95, 95, -65, 6, 5));
      break;
    }
    case 3:  // humped footbridge
      p.C({-100, -20}, {-50, 45}, {50, 45}, {100, -20});
      p.C({-90, -35}, {-45, 25}, {45, 25}, {90, -35});
      p.C({-95, 15}, {-50, 80}, {50, 80}, {95, 15});
      for (float x : {-60.0f, -20.0f, 20.0f, 60.0f}) {
        // This is the deck curve's height. With ends at -20 and both controls at 45, the cubic
        // reduces to -20 + 65 * 3t(1 - t). For x = 20, t = 0.6 gives about 27. Taking `t` as
        // linear in x is an approximation. The 65 and -20 must follow the deck's numbers.
        float t = (x + 100) / 200, y = 3 * t * (1 - t) * 65 - 20 + 0.5f;
        p.L({x, y + 12}, {x, y + 40 - std::fabs(x) * 0.15f});
      }
      p.S(Waves(-100, 100, -60, 5, 6));
      break;
    case 4: {  // truss
      p.L({-95, 50}, {95, 50});
      p.L({-100, -5}, {100, -5});
      std::vector<Pt> zig;
      // Seven points in steps of 31.67 cross the full 190 from -95 to 95, with even ones on the
      // lower beam (-5) and odd ones on the upper (50), so the diagonals end on both beams.
      for (int i = 0; i <= 6; ++i) zig.push_back({-95 + 31.67f * static_cast<float>(i), i % 2 ? 50.0f : -5.0f});
      p.P(zig, false);
      p.S(Rect(-88, -60, -68, -5));
      p.S(Rect(68, -60, 88, -5));
      p.S(Waves(-60, 60, -45, 4, 6));
      break;
    }
    default:  // plank bridge on posts between two banks
      p.S(Rect(-100, 5, 100, 20));
      p.L({-95, 40}, {95, 40});
      for (float x : {-70.0f, 0.0f, 70.0f}) p.L({x, 20}, {x, 40});
      for (float x : {-35.0f, 35.0f}) p.S(Rect(x - 6, -55, x + 6, 5));
      p.S(Waves(-95, 95, -40, 6, 6));
      break;
  }
});

// Battlements along the top from x0 to x1 at height y.
std::vector<Pt> Crenels(float x0, float x1, float y, int merlons, float h) {
  std::vector<Pt> k;
  // There are 2 * merlons - 1 equal steps, so the row starts and ends with a raised one. For -95
  // to -50 with 3 merlons a step is 9 wide. `y` is the level of the gaps and y + h that of the
  // tops. Both corners of a step are pushed, which makes the vertical edges appear between
  // neighbours.
  float w = (x1 - x0) / static_cast<float>(2 * merlons - 1);
  for (int i = 0; i < 2 * merlons - 1; ++i) {
    float a = x0 + w * static_cast<float>(i), yy = i % 2 ? y : y + h;
    k.push_back({a, yy});
    k.push_back({a + w, yy});
  }
  return k;
}

// The castles collect a skyline from left to right in one point list. `more` must not be the same
// vector as `to`, since inserting a vector's own range into itself is not allowed.
void Append(std::vector<Pt>& to, const std::vector<Pt>& more) { to.insert(to.end(), more.begin(), more.end()); }

void Flag(Pen& p, Pt base, float h) {
  // Pole and pennant are one stroke: up the pole, out to the tip and back to the pole 16 below its
  // top. `h` should therefore exceed 16.
  p.S(D::Join({D::Line(base, {base.x, base.y + h}), D::Line({base.x, base.y + h}, {base.x + 22, base.y + h - 8}),
               D::Line({base.x + 22, base.y + h - 8}, {base.x, base.y + h - 16})}));
}

// Small arched window with its bottom centre at (cx, y), as one closed stroke.
Path ArchRect(float cx, float y) {
  return D::Join({D::Line({cx - 6, y}, {cx - 6, y + 14}), D::Arc({cx, y + 14}, 6, 6, 180, 0, 8), D::Line({cx + 6, y + 14}, {cx + 6, y}),
                  D::Line({cx + 6, y}, {cx - 6, y})});
}

void ArchDoor(Pen& p, float cx, float yb, float w, float h) {
  // `w` is half the width and also the radius of the arch, while `h` is the full height, so h must
  // be larger than w: 20 and 50 give straight sides of 30. The foot stays open on the ground line.
  p.S(D::Join({D::Line({cx - w, yb}, {cx - w, yb + h - w}), D::Arc({cx, yb + h - w}, w, w, 180, 0),
               D::Line({cx + w, yb + h - w}, {cx + w, yb})}));
}

Register castle("castle", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  float g = -80;
  switch (v % 6) {
    case 0:
    case 5: {  // two towers and a wall
      bool tall = v % 6 == 5;
      float tw = tall ? 38 : 45, tt = tall ? 55 : 45, wt = tall ? 0 : 10;
      // The list starts and ends on the ground, and the closed polyline adds the base. The three
      // rows share their end x values, so tower and wall meet in vertical edges.
      std::vector<Pt> k{{-95, g}};
      Append(k, Crenels(-95, -95 + tw, tt, 3, 12));
      Append(k, Crenels(-95 + tw, 95 - tw, wt, tall ? 4 : 5, 10));
      Append(k, Crenels(95 - tw, 95, tt, 3, 12));
      k.push_back({95, g});
      p.P(k, true);
      ArchDoor(p, 0, g, 20, 50);
      // The bars of the gate stop just under the arch: at x = ±8 its height is 30 + sqrt(400 -
      // 64), about 48.3.
      if (tall) for (float x : {-8.0f, 0.0f, 8.0f}) p.L({x, g}, {x, g + 48});
      p.S(ArchRect(-95 + tw / 2, tt - 40));
      p.S(ArchRect(95 - tw / 2, tt - 40));
      // An odd number of merlons puts a raised one in the middle, so a flag at the tower's centre
      // stands on its top, tt + 12. An even count would leave the pole floating above a gap.
      Flag(p, {-95 + tw / 2, tt + 12}, 30);
      if (!tall) Flag(p, {95 - tw / 2, tt + 12}, 30);
      break;
    }
    case 1: {  // three towers, the middle one tallest
      std::vector<Pt> k{{-95, g}};
      Append(k, Crenels(-95, -60, 25, 2, 12));
      Append(k, Crenels(-60, -28, -5, 2, 10));
      Append(k, Crenels(-28, 28, 55, 3, 12));
      Append(k, Crenels(28, 60, -5, 2, 10));
      Append(k, Crenels(60, 95, 25, 2, 12));
      k.push_back({95, g});
      p.P(k, true);
      ArchDoor(p, 0, g, 16, 45);
      p.S(ArchRect(0, 25));
      p.S(ArchRect(-78, -10));
      p.S(ArchRect(78, -10));
      Flag(p, {0, 67}, 25);
      break;
    }
    case 2:
    case 4: {  // towers with pointed roofs
      bool three = v % 6 == 4;
      float tw = three ? 30 : 36;
      std::vector<float> xs = three ? std::vector<float>{-70, 0, 70} : std::vector<float>{-62, 62};
      std::vector<Pt> k{{xs.front() - tw / 2, g}};
      // For each tower the loop adds its two top corners and, unless it is the last, the two ends
      // of the wall at y = -10. The height `th` is worked out again for the roofs and once more
      // for the flag, so the three places must agree.
      for (size_t i = 0; i < xs.size(); ++i) {
        float th = (three && i == 1) ? 40 : 20;
        k.push_back({xs[i] - tw / 2, th});
        k.push_back({xs[i] + tw / 2, th});
        if (i + 1 < xs.size()) {
          k.push_back({xs[i] + tw / 2, -10});
          k.push_back({xs[i + 1] - tw / 2, -10});
        }
      }
      k.push_back({xs.back() + tw / 2, g});
      p.P(k, true);
      for (size_t i = 0; i < xs.size(); ++i) {
        float th = (three && i == 1) ? 40 : 20;
        p.P({{xs[i] - tw / 2 - 6, th}, {xs[i], th + 50}, {xs[i] + tw / 2 + 6, th}}, false);
      }
      // With three towers the middle one occupies x = 0, so the door moves to 35, the centre of
      // the wall between 15 and 55.
      ArchDoor(p, three ? 35 : 0, g, 15, 42);
      Flag(p, {xs[three ? 1 : 0], (three ? 40.0f : 20.0f) + 50}, 22);
      p.S(ArchRect(xs.back(), -20));
      break;
    }
    default: {  // a single keep
      std::vector<Pt> k{{-75, g}};
      Append(k, Crenels(-75, 75, 45, 5, 14));
      k.push_back({75, g});
      p.P(k, true);
      ArchDoor(p, 0, g, 22, 60);
      p.S(ArchRect(-45, 5));
      p.S(ArchRect(45, 5));
      Flag(p, {0, 59}, 30);
      break;
    }
  }
});

Register tent("tent", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  float g = -70;
  switch (v % 6) {
    case 0:  // ridge tent from the front
      p.P({{-95, g}, {0, 75}, {95, g}}, true);
      p.P({{-30, g}, {0, 25}, {30, g}}, false);
      p.L({0, 75}, {-12, 95});
      p.L({0, 75}, {12, 95});
      p.L({-100, g - 2}, {100, g - 2});
      break;
    case 1:  // dome tent
      p.S(D::Join({D::Arc({0, g}, 95, 120, 180, 0), D::Line({95, g}, {-95, g})}));
      // A narrower arc of the same height and centre meets the dome at its top and reads as a
      // seam. The door below is 30 + 40 = 70 high, the length of its zip line.
      p.A({0, g}, 45, 120, 180, 0);
      p.S(D::Join({D::Line({-30, g}, {-30, g + 30}), D::Arc({0, g + 30}, 30, 40, 180, 0), D::Line({30, g + 30}, {30, g})}));
      p.L({0, g}, {0, g + 70});
      break;
    case 2:  // teepee
      p.P({{-70, g}, {0, 70}, {70, g}}, true);
      // The two poles cross at x = 0, y = 73, just above the peak at 70.
      p.L({-18, 100}, {12, 55});
      p.L({18, 100}, {-12, 55});
      p.P({{-20, g}, {0, -5}, {20, g}}, false);
      // The painted zigzag ends on the tent's sides: at y = -40 the tent is 55 wide to either side
      // of the middle.
      p.P({{-54, -40}, {-40, -25}, {-27, -40}, {-13, -25}, {0, -40}, {13, -25}, {27, -40}, {40, -25}, {54, -40}}, false);
      break;
    case 3:  // tent in three quarters, its long side showing
      p.P({{-95, -65}, {-45, 55}, {5, -65}}, true);
      // The long side is left open because its missing edge, from the front corner to the peak,
      // belongs to the front triangle.
      p.P({{-45, 55}, {60, 70}, {100, -50}, {5, -65}}, false);
      p.P({{-65, -65}, {-45, -10}, {-25, -65}}, false);
      p.L({-100, -72}, {100, -58});
      break;
    case 4:  // circus tent
      // Four half circles from 180 to 360 degrees sag downward as a scalloped awning. With radius
      // 20 and centres 40 apart they join at the eaves and fill -80 to 80 exactly.
      p.S(D::Join({D::Line({-80, g}, {-80, 10}), D::Arc({-60, 10}, 20, 14, 180, 360, 8), D::Arc({-20, 10}, 20, 14, 180, 360, 8),
                   D::Arc({20, 10}, 20, 14, 180, 360, 8), D::Arc({60, 10}, 20, 14, 180, 360, 8), D::Line({80, 10}, {80, g}),
                   D::Line({80, g}, {-80, g})}));
      p.P({{-85, 10}, {0, 80}, {85, 10}}, false);
      Flag(p, {0, 80}, 22);
      p.P({{-22, g}, {-22, -10}, {22, -10}, {22, g}}, false);
      p.L({0, -10}, {0, g});
      break;
    default:  // ridge tent, door flaps open, guy ropes
      p.P({{-80, g}, {0, 70}, {80, g}}, true);
      p.C({0, 70}, {-10, 20}, {-40, -20}, {-45, g});
      p.C({0, 70}, {10, 20}, {40, -20}, {45, g});
      // The ropes start on the tent's slope, which passes x = ±40 at y = 0.
      p.L({-40, 0}, {-100, g});
      p.L({40, 0}, {100, g});
      p.L({-100, g - 2}, {100, g - 2});
      break;
  }
});

// A mountain's zigzag snow line between its two slopes at height y.
void SnowCap(Pen& p, Pt peak, Pt left, Pt right, float f) {
  // `a` and `b` lie the fraction `f` of the way down the two slopes. `left` and `right` may be
  // valleys between peaks instead of ground points, so the ends can differ in height; the ends
  // stay on the drawn slopes as long as those are the peak's neighbours in the ridge line.
  Pt a{peak.x + (left.x - peak.x) * f, peak.y + (left.y - peak.y) * f};
  Pt b{peak.x + (right.x - peak.x) * f, peak.y + (right.y - peak.y) * f};
  std::vector<Pt> k{a};
  for (int i = 1; i < 5; ++i) {
    float u = static_cast<float>(i) / 5;
    // The four inner points alternate 14 below and 2 above the straight line from `a` to `b`. For
    // a peak at (0, 85), slopes ending at (±100, -75) and f = 0.3, the line is at y = 37 and the
    // teeth go 23, 39, 23, 39.
    k.push_back({a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u + (i % 2 ? -14.0f : 2.0f)});
  }
  k.push_back(b);
  p.P(k, false);
}

Register mountain("mountain", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 3);
  float g = -75;
  switch (v % 6) {
    case 0: {
      Pt l{-100, g}, t{p.R(-10, 10), 85}, r{100, g};
      p.P({l, t, r}, false);
      SnowCap(p, t, l, r, 0.3f);
      p.L({-100, g}, {100, g});
      for (Pt b : std::vector<Pt>{{-65, 60}, {-40, 75}}) p.P({{b.x - 9, b.y + 4}, b, {b.x + 9, b.y + 4}}, false);
      break;
    }
    case 1: {
      Pt l{-100, g}, t1{-35, 80}, m{12, 5}, t2{55, 45}, r{100, g};
      p.P({l, t1, m, t2, r}, false);
      // The valley `m` serves as the right foot of one peak and the left foot of the next, which
      // keeps both caps on the ridge.
      SnowCap(p, t1, l, m, 0.33f);
      SnowCap(p, t2, m, r, 0.35f);
      p.L({-100, g}, {100, g});
      break;
    }
    case 2: {
      Pt l{-100, g}, t1{-62, 30}, m1{-35, -5}, t2{0, 85}, m2{35, 0}, t3{65, 40}, r{100, g};
      p.P({l, t1, m1, t2, m2, t3, r}, false);
      SnowCap(p, t2, m1, m2, 0.35f);
      SnowCap(p, t3, m2, r, 0.4f);
      p.L({-100, g}, {100, g});
      break;
    }
    case 3: {
      Pt l{-100, g}, t{-15, 65}, r{90, g};
      p.P({l, t, r}, false);
      SnowCap(p, t, l, r, 0.3f);
      p.E({65, 70}, 17, 17);
      // Rays are drawn just on the side facing the mountain, starting 7 outside the sun's rim.
      for (float a : {120.0f, 180.0f, 240.0f}) p.L(Polar({65, 70}, 24, a), Polar({65, 70}, 34, a));
      p.L({-100, g}, {100, g});
      break;
    }
    case 4: {
      Pt l{-100, g}, t{-5, 70}, m{50, -5}, t2{75, 20}, r{100, g};
      p.P({l, t, m, t2, r}, false);
      SnowCap(p, t, l, m, 0.3f);
      Flag(p, t, 25);
      p.L({-100, g}, {100, g});
      break;
    }
    default: {
      Pt l{-100, g}, t1{-40, 55}, m{0, 0}, t2{40, 70}, r{100, g};
      p.P({l, t1, m, t2, r}, false);
      SnowCap(p, t2, m, r, 0.35f);
      SnowCap(p, t1, l, m, 0.35f);
      p.S(Cloud({-70, 80}, 22, 11, 6));
      p.S(Cloud({75, 90}, 18, 9, 5));
      break;
    }
  }
});

Register rainbow("rainbow", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  // Both tables are indexed by the variant, so they need six entries, as many as the modulus. A
  // band count must be at least 2, because the spacing divides by bands - 1.
  static const int kBands[] = {4, 5, 3, 4, 6, 3};
  static const float kInner[] = {45, 40, 45, 45, 30, 40};
  int bands = kBands[k];
  float outer = k == 2 ? 80 : 95, inner = kInner[k], cy = -40;
  for (int i = 0; i < bands; ++i) {
    // Radii are spread evenly and include both limits: 95 to 45 with four bands gives 95, 78.3,
    // 61.7 and 45.
    float r = outer - (outer - inner) * static_cast<float>(i) / static_cast<float>(bands - 1);
    p.A({0, cy}, r, r * 0.95f, 180, 0);
  }
  // The clouds sit over the feet of the arcs: `mid` is the centre of the band stack and `cw` half
  // its width plus 16, so for variant 0 a cloud is centred at 70 and reaches 41 to either side.
  float mid = (outer + inner) / 2, cw = (outer - inner) / 2 + 16;
  if (k == 0 || k == 4 || k == 5) {
    p.S(Cloud({-mid, cy - 5}, cw, cw * 0.55f, 6));
    p.S(Cloud({mid, cy - 5}, cw, cw * 0.55f, 6));
  }
  if (k == 2) {
    p.E({70, 70}, 16, 16);
    for (float a : {200.0f, 250.0f, 300.0f}) p.L(Polar({70, 70}, 22, a), Polar({70, 70}, 32, a));
  }
  if (k == 3) {
    p.S(Cloud({mid, cy - 5}, cw, cw * 0.55f, 6));
    for (float x : {mid - 15, mid + 10}) p.L({x, cy - 35}, {x - 4, cy - 50});
  }
  if (k == 1) p.L({-100, cy}, {100, cy});
});

Register snowman("snowman", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 5);
  int k = v % 6;
  bool two = k == 1 || k == 4;
  // Positions are stacked from y = -100 upward, with the balls overlapping by 5 or 6. Three balls
  // give centres -58, 8 and 56; two larger ones give -48 and 32. `mc` is computed in both cases
  // but belongs to a drawn ball only when `two` is false.
  float br = two ? 52 : 42, bc = -100 + br;
  float mr = 30, mc = bc + br + mr - 6;
  float hr = two ? 34 : 23, hc = two ? bc + br + hr - 6 : mc + mr + hr - 5;
  p.E({0, bc}, br, br * 0.95f);
  if (!two) p.E({0, mc}, mr, mr * 0.95f);
  p.E({0, hc}, hr, hr);
  float top = hc + hr;
  if (k == 0 || k == 4 || k == 5)
    p.P({{-hr - 6, top - 4}, {hr + 6, top - 4}, {hr * 0.65f, top - 4}, {hr * 0.62f, top + 24}, {-hr * 0.62f, top + 24},
         {-hr * 0.65f, top - 4}},
        false);
  if (k == 2) {
    p.S(D::Join({D::Line({-hr, top - 10}, {hr, top - 10}), D::Arc({0, top - 10}, hr, 22, 0, 180)}));
    p.E({0, top + 16}, 6, 6);
  }
  float ey = hc + hr * 0.3f;
  p.E({-hr * 0.35f, ey}, 2.5f, 2.5f);
  p.E({hr * 0.35f, ey}, 2.5f, 2.5f);
  p.P({{0, hc}, {26, hc - 5}, {0, hc - 8}}, false);
  if (two) p.A({0, hc - 6}, hr * 0.45f, hr * 0.3f, 200, 340);
  // The arms start from the middle ball if there is one, otherwise from the upper part of the
  // lower ball; `ar` is that ball's radius, so the hands move out with it.
  float ay = two ? bc + br * 0.35f : mc + 6;
  float ar = two ? br : mr;
  if (k == 3) {
    // The stroke passes the fork point twice: out to the first twig, back, then to the second.
    // This draws a branched arm without lifting the pen.
    p.P({{-ar + 2, ay}, {-ar - 45, ay + 25}, {-ar - 52, ay + 40}, {-ar - 45, ay + 25}, {-ar - 60, ay + 28}}, false);
    p.P({{ar - 2, ay}, {ar + 45, ay + 25}, {ar + 52, ay + 40}, {ar + 45, ay + 25}, {ar + 60, ay + 28}}, false);
  } else if (k == 4) {
    p.L({-ar + 4, ay}, {-ar - 40, ay + 10});
    // The right arm ends on the broomstick: at the hand's height the stick is at about ar + 26.
    p.L({ar - 2, ay}, {ar + 27, ay + 10});
    p.L({ar + 22, -75}, {ar + 30, ay + 70});
    p.P({{ar + 22, -75}, {ar + 4, -100}, {ar + 40, -100}}, true);
  } else {
    p.P({{-ar + 2, ay}, {-ar - 40, ay + 20}, {-ar - 48, ay + 30}}, false);
    p.P({{ar - 2, ay}, {ar + 40, ay + 20}, {ar + 48, ay + 30}}, false);
  }
  if (k == 1 || k == 5) {
    // The scarf sits at the neck, near the head's lowest point: -6 against -2 with two balls, 32
    // against 33 with three.
    float sy = two ? bc + br - 10 : mc + mr - 6;
    p.S(D::Join({D::Arc({0, sy + 8}, hr * 0.9f, 8, 200, 340), D::Line(Polar({0, sy + 8}, hr * 0.9f, 340), {14, sy - 30}),
                 D::Line({14, sy - 30}, {26, sy - 28}), D::Line({26, sy - 28}, {hr * 0.9f, sy + 4})}));
  }
  // Buttons belong to variants with a middle ball, since they are placed around `mc`; the two-ball
  // variants 1 and 4 must stay at 0.
  int buttons = k == 3 ? 3 : (k == 0 || k == 2 ? 2 : 0);
  for (int i = 0; i < buttons; ++i) p.E({0, mc + 14 - 14.0f * static_cast<float>(i)}, 3, 3);
  if (k == 5) p.L({-95, -100}, {95, -100});
});

Register leaf("leaf", [](Doodle& d, int v) {
  int k = v % 6;
  d.Place({128 + d.R(-8, 8), 128 + d.R(-8, 8)}, d.R(0.85f, 0.95f), d.R(-40, 40));
  Pen p{d};
  p.flip = d.Chance(0.5f);
  switch (k) {
    case 0:
    case 5: {
      float w = k == 0 ? 55 : 42;
      p.S(D::Join({D::Curve({0, -75}, {-w * 1.4f, -50}, {-w * 0.8f, 50}, {0, 95}), D::Curve({0, 95}, {w * 0.8f, 50}, {w * 1.4f, -50}, {0, -75})}));
      p.S(D::Join({D::Line({0, -100}, {0, -75}), D::Curve({0, -75}, {3, -20}, {2, 40}, {0, 80})}));
      for (float y : {-40.0f, 0.0f, 40.0f}) {
        // The side veins shorten toward the tip: for w = 55 they reach 38.5 out at the lower two
        // levels and about 25 at the top one.
        float half = w * (y < 0 ? 0.7f : (y > 20 ? 0.45f : 0.7f));
        p.P({{-half, y + 18}, {0, y}, {half, y + 18}}, false);
      }
      break;
    }
    case 1: {  // maple: three big lobes and two small ones, all toothed
      std::vector<Pt> right{{0, 95}, {14, 60}, {28, 66}, {26, 35}, {52, 50}, {75, 45}, {58, 18},
                            {70, 5}, {40, -5}, {55, -30}, {25, -22}, {6, -42}};
      std::vector<Pt> k2 = right;
      // The mirrored half is added from the stem back to the tip so the outline stays one loop.
      // The test happens before the decrement, so the last index used is 1 and the tip at x = 0 is
      // not doubled: 12 points become 23.
      for (size_t i = right.size(); i-- > 1;) k2.push_back({-right[i].x, right[i].y});
      p.P(k2, true);
      p.L({0, -42}, {0, -100});
      for (Pt tip : std::vector<Pt>{{0, 80}, {62, 42}, {-62, 42}, {45, -25}, {-45, -25}}) p.L({0, -32}, {tip.x * 0.8f, tip.y * 0.8f - 6});
      break;
    }
    case 2: {  // oak, wavy lobes
      std::vector<Pt> k2{{0, -80}};
      for (int i = 0; i < 5; ++i) {
        float y = -60 + 30.0f * static_cast<float>(i), w = 55 - 7.0f * static_cast<float>(i);
        k2.push_back({-w * 0.55f, y + 5});
        k2.push_back({-w, y + 15});
      }
      k2.push_back({0, 95});
      // The right side is built from top to bottom, and within a step the lobe comes before the
      // notch, the reverse of the left side. Without that the closed curve would cross itself.
      for (int i = 4; i >= 0; --i) {
        float y = -60 + 30.0f * static_cast<float>(i), w = 55 - 7.0f * static_cast<float>(i);
        k2.push_back({w, y + 15});
        k2.push_back({w * 0.55f, y + 5});
      }
      p.S(Smooth(k2, true, 5));
      p.L({0, -100}, {0, 80});
      for (float y : {-35.0f, 5.0f, 40.0f}) p.P({{-28, y + 16}, {0, y}, {28, y + 16}}, false);
      break;
    }
    case 3: {  // long thin leaf
      Path mid = D::Curve({-20, -95}, {-40, -20}, {40, 20}, {5, 95}, 40);
      // The sine brings the width to zero at both ends, and the second factor falls from 1.1 to
      // 0.8, which shifts the widest part toward the stem. Halfway along, the value is 26.6.
      p.S(Tube(mid, [](float u) { return 28 * std::sin(kPi * u) * (1.1f - 0.3f * u); }));
      p.S(mid);
      p.L({-20, -95}, {-25, -110});
      // These are indices into the sampled midrib, so they depend on the 40 passed to Curve above;
      // a coarser curve would need smaller ones.
      for (int i : {12, 22, 30}) {
        Pt a = mid[static_cast<size_t>(i)];
        p.L(a, {a.x - 14, a.y + 12});
        p.L(a, {a.x + 14, a.y + 8});
      }
      break;
    }
    default: {  // round leaf with a notch at the stem
      // The four curves start and end in the notch at (0, -55). Their outer control points at y =
      // -85 pull the two lower lobes below it.
      p.S(D::Join({D::Curve({0, -55}, {-40, -85}, {-95, -20}, {-60, 35}), D::Curve({-60, 35}, {-35, 75}, {-5, 85}, {0, 100}),
                   D::Curve({0, 100}, {5, 85}, {35, 75}, {60, 35}), D::Curve({60, 35}, {95, -20}, {40, -85}, {0, -55})}));
      p.L({0, -100}, {0, 85});
      for (float s : {-1.0f, 1.0f}) {
        p.L({0, -30}, {s * 50, 10});
        p.L({0, 10}, {s * 40, 50});
      }
      break;
    }
  }
});

// A saguaro's outline in one stroke: trunk `w` half wide, arms given by (height, reach, rise).
Path Saguaro(float w, float g, float top, Pt armL, Pt armR, float riseL, float riseR) {
  // An arm is `aw` thick where it rises and 1.6 aw where it leaves the trunk. In `armL` and
  // `armR`, x is the reach from the trunk's side to the arm's outer edge and y the height of its
  // underside. The rise must exceed 1.6 aw and the reach `aw`, or the outline folds over itself.
  float aw = w * 0.75f;
  std::vector<Path> parts;
  parts.push_back(D::Line({-w, g}, {-w, armL.y}));
  // A reach of 0 leaves out the arm, but its y still splits the trunk line. The left side is
  // traced upward, so the arm goes underside, elbow, outer edge, tip, inner edge. With w = 18 and
  // arm (30, 0), aw = 13.5, the outer edge is at x = -48 and the inner one at -34.5.
  if (armL.x > 0) {
    float ax = -w - armL.x;
    parts.push_back(D::Line({-w, armL.y}, {ax + aw, armL.y}));
    parts.push_back(D::Arc({ax + aw, armL.y + aw}, aw, aw, 270, 180, 8));
    parts.push_back(D::Line({ax, armL.y + aw}, {ax, armL.y + riseL}));
    parts.push_back(D::Arc({ax + aw / 2, armL.y + riseL}, aw / 2, aw / 2, 180, 0, 8));
    parts.push_back(D::Line({ax + aw, armL.y + riseL}, {ax + aw, armL.y + aw * 1.6f}));
    parts.push_back(D::Line({ax + aw, armL.y + aw * 1.6f}, {-w, armL.y + aw * 1.6f}));
  }
  parts.push_back(D::Line({-w, armL.y + aw * 1.6f}, {-w, top}));
  parts.push_back(D::Arc({0, top}, w, w, 180, 0, 12));
  // The right side is traced downward, so this arm comes in the opposite order, starting from its
  // upper edge and ending with the elbow and underside.
  parts.push_back(D::Line({w, top}, {w, armR.y + aw * 1.6f}));
  if (armR.x > 0) {
    float ax = w + armR.x;
    parts.push_back(D::Line({w, armR.y + aw * 1.6f}, {ax - aw, armR.y + aw * 1.6f}));
    parts.push_back(D::Line({ax - aw, armR.y + aw * 1.6f}, {ax - aw, armR.y + riseR}));
    parts.push_back(D::Arc({ax - aw / 2, armR.y + riseR}, aw / 2, aw / 2, 180, 0, 8));
    parts.push_back(D::Line({ax, armR.y + riseR}, {ax, armR.y + aw}));
    parts.push_back(D::Arc({ax - aw, armR.y + aw}, aw, aw, 0, -90, 8));
    parts.push_back(D::Line({ax - aw, armR.y}, {w, armR.y}));
  }
  parts.push_back(D::Line({w, armR.y}, {w, g}));
  return D::Join(parts);
}

void Pot(Pen& p, float y, float w) {
  // `y` is the top of the rim and `w` half the width of the pot's body at the top. The rim sticks
  // out 8 on both sides, and the pot ends 75 below `y`, so a plant should start near `y`.
  p.S(Rect(-w - 8, y - 16, w + 8, y));
  p.P({{-w, y - 16}, {-w * 0.75f, y - 75}, {w * 0.75f, y - 75}, {w, y - 16}}, false);
}

Register cactus("cactus", [](Doodle& d, int v) {
  Pen p = Start(d, 0.9f, 1.0f, 4);
  switch (v % 6) {
    case 0:
      // The trunk's base and the rim's top share y = -25, so the open foot of the outline is
      // closed by the pot.
      p.S(Saguaro(18, -25, 75, {30, 0}, {28, 20}, 50, 45));
      Pot(p, -25, 48);
      p.L({0, -20}, {0, 70});
      break;
    case 1:
      p.S(Saguaro(22, -85, 70, {0, -20}, {36, -10}, 0, 55));
      p.L({-100, -85}, {100, -85});
      p.E({-65, 70}, 18, 18);
      for (float y : {-40.0f, 0.0f, 40.0f}) p.L({-8, y}, {-14, y + 6});
      break;
    case 2:
      p.S(Saguaro(20, -85, 72, {34, 10}, {34, 10}, 60, 60));
      p.L({-100, -85}, {100, -85});
      for (Pt s : std::vector<Pt>{{-8, 40}, {8, 10}, {-8, -20}, {8, -50}}) p.L(s, {s.x + 8, s.y + 6});
      break;
    case 3: {  // round barrel cactus in a pot
      // The barrel's lowest point is y = -20, slightly under the rim's top at -15, so it looks set
      // into the pot. The ribs meet near its bottom and exactly at its top, y = 90, where the
      // flower sits.
      p.E({0, 35}, 58, 55);
      p.C({0, -18}, {-30, 10}, {-30, 60}, {0, 90});
      p.C({0, -18}, {30, 10}, {30, 60}, {0, 90});
      p.S(Cloud({0, 95}, 14, 10, 5));
      Pot(p, -15, 55);
      break;
    }
    case 4: {  // prickly pear pads
      p.E({0, 0}, 35, 50);
      p.E({-45, 60}, 24, 32);
      p.E({42, 65}, 22, 30);
      Pot(p, -45, 42);
      for (Pt s : std::vector<Pt>{{-10, 15}, {12, -10}, {-45, 65}, {42, 70}}) p.L(s, {s.x + 6, s.y + 4});
      break;
    }
    default:
      p.S(Saguaro(17, -85, 80, {28, -20}, {26, 30}, 48, 40));
      // The trunk's rounded top ends at 80 + 17 = 97, so the flower at 98 sits right on it.
      p.S(Cloud({0, 98}, 12, 8, 5));
      p.L({-100, -85}, {100, -85});
      // The two stones have different centres and heights, but both end at y = -84, just above the
      // ground line.
      p.E({-70, -78}, 10, 6);
      p.E({65, -80}, 7, 4);
      break;
  }
});

}  // namespace
}  // namespace doodle
