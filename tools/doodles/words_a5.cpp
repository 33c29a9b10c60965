// The game's own drawings, first half of the word list: cheese to drum. Each picture is drawn
// around (0, 0), about 200 units across, and the pen fits it to the square. Every word has six
// compositions (v % 6); higher variants repeat them with fresh randomness.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle::arta {
namespace {

// Sizes are picked once before the switch, so all the shapes of one picture stay in proportion. y
// grows upward and angles are degrees counter-clockwise, which the half arcs below rely on. Only k
// == 4 normally reaches the default branch, but C++ remainders keep their sign, so a v such as -1
// would land there too.
void Cheese(Pen& p, int v) {
  const int k = v % 6;
  const float L = p.R(100, 115), H = p.R(50, 62), d = p.R(50, 65);
  auto holes = [&](int n, float x0, float x1, float y0, float y1) {
    // Hole positions are fractions of the given box, so one table serves boxes of differing size.
    // Five entries mean n must not exceed 5; the calls below pass 2 to 5. With x0 = -100, x1 =
    // 100, y0 = 0 and y1 = 50, the first hole is centred at (-70, 32.5).
    static const float fx[] = {0.15f, 0.55f, 0.8f, 0.35f, 0.7f},
                       fy[] = {0.65f, 0.3f, 0.75f, 0.2f, 0.55f};
    for (int i = 0; i < n; ++i) {
      float r = p.R(7, 12);
      p.E({x0 + (x1 - x0) * fx[i], y0 + (y1 - y0) * fy[i]}, r, r * 0.85f, 0.3f);
    }
  };
  switch (k) {
    case 0:
    case 3:
    case 5: {  // wedge: front face, top, holes
      p.Rect(-L, 0, L, H);
      // The path is left open because its two ends lie on the front face's upper corners, whose
      // joining edge is already there from the rectangle.
      p.P({{-L, H}, {L * 0.4f, H + d}, {L, H}}, false);
      holes(k == 3 ? 5 : 3, -L, L, 0, H);
      if (k == 5) {
        // Holes cut through the edges.
        p.A({-L * 0.3f, H}, 12, 10, 180, 360, 0.3f);
        // 90 to 270 degrees is the left half of the circle, which from a centre on the right edge
        // falls inside the face. The arc before it uses 180 to 360 for the same reason, hanging
        // down from the top edge.
        p.A({L, H * 0.4f}, 10, 10, 90, 270, 0.3f);
      }
      break;
    }
    case 1: {  // a triangle of cheese from the side, rind along the back
      const float h = H * 2.2f;
      p.P({{-L * 0.8f, 0}, {L, 0}, {-L * 0.8f, h}}, true);
      // The line stops 22 short of h to stay under the sloping side. With h = 110 it ends at 88,
      // while the slope at that x is still at about 103.
      p.L({-L * 0.68f, 6}, {-L * 0.68f, h - 22}, 0.4f);
      p.E({-L * 0.3f, h * 0.45f}, 14, 12, 0.3f);
      p.E({L * 0.2f, h * 0.15f}, 11, 10, 0.3f);
      p.E({-L * 0.4f, h * 0.15f}, 9, 8, 0.3f);
      // Centred on the base line, so only the upper half of the hole is used and it looks cut by
      // the bottom edge.
      p.A({L * 0.1f, 0}, 12, 10, 0, 180, 0.3f);
      break;
    }
    case 2: {  // block
      const float w = L * 0.8f, h = H * 1.2f, dd = d * 0.6f;
      p.Rect(-w, -h / 2, w, h / 2);
      // The top and right faces share this one path, which runs from the front's upper left corner
      // round the back to its lower right corner. Shifting the front corners by dd in both x and y
      // gives the depth; the edge between the two faces is added separately below.
      p.P({{-w, h / 2},
           {-w + dd, h / 2 + dd},
           {w + dd, h / 2 + dd},
           {w + dd, -h / 2 + dd},
           {w, -h / 2}},
          false);
      p.L({w, h / 2}, {w + dd, h / 2 + dd}, 0.4f);
      holes(4, -w, w, -h / 2, h / 2);
      break;
    }
    default: {  // a wheel and a wedge beside it
      const float r = p.R(65, 72), th = p.R(40, 48), cx = -45;
      p.E({cx, th}, r, r * 0.35f);
      // Each piece starts where the previous one ends: down the left side, along the front half of
      // the base, up the right side. The back half of the base is left out because the wheel hides
      // it.
      p.S(Doodle::Join({Doodle::Line({cx - r, th}, {cx - r, 0}),
                        Doodle::Arc({cx, 0}, r, r * 0.35f, 180, 360),
                        Doodle::Line({cx + r, 0}, {cx + r, th})}));
      holes(2, cx - r * 0.6f, cx + r * 0.6f, th - 8, th + 8);
      // The wedge begins 10 units past the wheel's right side. With r = 70 the wheel ends at 25
      // and the wedge spans 35 to 105. Its base at -0.35 r is level with the lowest point of the
      // wheel's base, so both stand on the same ground.
      const float wx = cx + r + 10, ww = 70, wh = 40;
      p.Rect(wx, -r * 0.35f, wx + ww, -r * 0.35f + wh);
      p.P({{wx, -r * 0.35f + wh},
           {wx + ww * 0.3f, -r * 0.35f + wh + 30},
           {wx + ww, -r * 0.35f + wh}},
          false);
      p.E({wx + ww * 0.4f, -r * 0.35f + wh * 0.5f}, 8, 7, 0.3f);
      break;
    }
  }
}

// Draws the silhouette first and the closure and decoration second. The body reaches from -h to h,
// with shoulder and neck above it. Both silhouettes are left open at the top of the neck, and each
// switch case sets its cork or cap with its lower edge exactly at top, which closes the gap.
void Bottle(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(40, 48), h = p.R(80, 95), nw = p.R(12, 15), nh = p.R(40, 55),
              sh = p.R(25, 40);
  const float top = h + sh + nh;
  if (k == 3) {
    // Curvy soda bottle.
    p.B({{-nw, top},
         {-nw, h + sh},
         {-w * 0.9f, h},
         {-w * 0.7f, h * 0.2f},
         {-w, -h * 0.4f},
         {-w * 0.95f, -h},
         {w * 0.95f, -h},
         {w, -h * 0.4f},
         {w * 0.7f, h * 0.2f},
         {w * 0.9f, h},
         {nw, h + sh},
         {nw, top}},
        false);
  } else {
    // The shoulder may take more than sh, since the neck line simply starts higher and gets
    // shorter. With sh = 40 and nh = 40 the long shoulder is 48, which still leaves 32 of neck.
    const float shoulder = k == 0 || k == 4 ? sh * 1.2f : sh * 0.6f;
    p.S(Doodle::Join({Doodle::Line({-nw, top}, {-nw, h + shoulder}),
                      Doodle::Curve({-nw, h + shoulder}, {-nw, h + shoulder * 0.5f},
                                    {-w, h + shoulder * 0.4f}, {-w, h}),
                      Doodle::Line({-w, h}, {-w, -h}), Doodle::Line({-w, -h}, {w, -h}),
                      Doodle::Line({w, -h}, {w, h}),
                      Doodle::Curve({w, h}, {w, h + shoulder * 0.4f}, {nw, h + shoulder * 0.5f},
                                    {nw, h + shoulder}),
                      Doodle::Line({nw, h + shoulder}, {nw, top})}));
  }
  switch (k) {
    case 0:  // wine: cork and label
      // The corks use 0.8 of the neck's half width so they look pushed in, while the caps in the
      // other cases use 1.2 or 1.3 so they overhang the neck.
      p.Rect(-nw * 0.8f, top, nw * 0.8f, top + 20, 0.3f);
      p.Rect(-w, -h * 0.5f, w, h * 0.25f, 0.5f);
      p.L({-w * 0.5f, -h * 0.1f}, {w * 0.5f, -h * 0.1f}, 0.3f);
      break;
    case 1:  // water bottle: cap and ridges
      p.Rect(-nw * 1.3f, top, nw * 1.3f, top + 22, 0.3f);
      // The ridges fall at 0.5 h, -0.05 h and -0.6 h, which is 40, -4 and -48 for h = 80. The 200
      // to 340 range is the front of the ellipse, stopping a little short of the walls.
      for (int i = 0; i < 3; ++i) p.A({0, h * 0.5f - i * h * 0.55f}, w, 8, 200, 340, 0.3f);
      break;
    case 2:  // half full
      p.Rect(-nw * 1.2f, top, nw * 1.2f, top + 18, 0.3f);
      // The first and last points share one height and sit on the walls at -w and w, so the liquid
      // meets both sides level, with the ripple only in between.
      p.B({{-w, h * 0.1f},
           {-w * 0.5f, h * 0.18f},
           {0, h * 0.08f},
           {w * 0.5f, h * 0.15f},
           {w, h * 0.1f}},
          false, 0.4f);
      p.A({-w * 0.55f, -h * 0.3f}, w * 0.2f, h * 0.3f, 150, 210, 0.2f);
      break;
    case 3:
      p.Rect(-nw * 1.2f, top, nw * 1.2f, top + 16, 0.3f);
      // The label runs from -0.05 h to 0.45 h, centred on 0.2 h, the height of the narrowest
      // points in this silhouette. Its half width of 0.72 w goes with the 0.7 w there, so change
      // the two together.
      p.Rect(-w * 0.72f, -h * 0.05f, w * 0.72f, h * 0.45f, 0.4f);
      p.A({-w * 0.2f, -h * 0.55f}, w * 0.5f, h * 0.3f, 150, 210, 0.2f);
      break;
    case 4:  // cork and shine
      p.Rect(-nw * 0.8f, top, nw * 0.8f, top + 22, 0.3f);
      p.L({-w * 0.6f, h * 0.7f}, {-w * 0.6f, -h * 0.5f}, 0.3f);
      p.L({-nw * 0.3f, top - 8}, {-nw * 0.3f, h + sh * 0.7f}, 0.2f);
      break;
    default:  // milk-style: cap, big label with a drop
      p.Rect(-nw * 1.2f, top, nw * 1.2f, top + 14, 0.3f);
      p.E({0, 0}, w * 0.6f, h * 0.35f, 0.4f);
      p.L({-w * 0.3f, 0}, {w * 0.3f, 0}, 0.2f);
      break;
  }
}

// The bowl is centred above the origin and the handle hangs below, which keeps the picture roughly
// balanced. With hl = 150 and bh = 54, by is 67.5, the bowl spans 13.5 to 121.5 and the handle
// ends at -136.5.
void Spoon(Pen& p, int v) {
  const int k = v % 6;
  p.turn = k < 3 ? p.R(-12, 12) : p.R(25, 50) * p.Sign();
  // Compositions 2 and 5 get a wider and shorter bowl: 34 by 50 becomes about 39 by 42.5, close to
  // round.
  const float bw = p.R(34, 42) * (k == 2 || k == 5 ? 1.15f : 1.0f),
              bh = p.R(50, 58) * (k == 2 || k == 5 ? 0.85f : 1.0f);
  const float hl = p.R(140, 160), hw = p.R(7, 9), by = hl * 0.45f;
  // Bowl, handle outline, depth line, shine.
  p.E({0, by}, bw, bh);
  // ey is the lowest point of the bowl, and the handle starts 2 above it. At the handle's sides
  // the bowl's edge has already risen, by about 1.8 for bw = 34, bh = 50 and hw = 9, so starting
  // at ey itself would leave a gap.
  const float ey = by - bh, end = by - bh - hl;
  if (k % 3 == 1) {
    // Handle widening into a rounded end.
    p.S(Doodle::Join({Doodle::Line({-hw * 0.7f, ey + 2}, {-hw * 1.6f, end + 22}),
                      Doodle::Arc({0, end + 18}, hw * 1.6f, 18, 180, 360),
                      Doodle::Line({hw * 1.6f, end + 22}, {hw * 0.7f, ey + 2})}));
  } else {
    // The semicircle's centre is raised by its own radius, so the lowest point is exactly end. The
    // widened handle does the same with its radius of 18.
    p.S(Doodle::Join({Doodle::Line({-hw, ey + 2}, {-hw, end + hw}),
                      Doodle::Arc({0, end + hw}, hw, hw, 180, 360),
                      Doodle::Line({hw, end + hw}, {hw, ey + 2})}));
  }
  // This inner curve reaches down to 0.85 of bh below the centre, so it stays inside the bowl's
  // outline.
  p.A({0, by - bh * 0.1f}, bw * 0.7f, bh * 0.75f, 200, 340, 0.3f);
  p.A({-bw * 0.2f, by + bh * 0.2f}, bw * 0.45f, bh * 0.5f, 110, 160, 0.2f);
  if (k == 2) p.L({0, end + 40}, {0, end + 60}, 0.2f);
}

// The neck is the origin: the handle runs down from it, the head and tines run up. Compositions 2
// and 5 have a handle that widens towards its end, while 1 and 4 have three tines instead of four.
void Fork(Pen& p, int v) {
  const int k = v % 6;
  p.turn = k < 3 ? p.R(-12, 12) : p.R(25, 50) * p.Sign();
  const int tines = k == 1 || k == 4 ? 3 : 4;
  const float hw = p.R(7, 9), hl = p.R(115, 130), headW = p.R(28, 34), headH = p.R(22, 28),
              tl = p.R(65, 80);
  const float neck = 0, head = neck + headH;
  // Handle outline up to the neck, head, then tines.
  if (k == 2 || k == 5)
    p.S(Doodle::Join({Doodle::Line({-hw, neck}, {-hw * 1.6f, -hl + 20}),
                      Doodle::Arc({0, -hl + 16}, hw * 1.6f, 16, 180, 360),
                      Doodle::Line({hw * 1.6f, -hl + 20}, {hw, neck})}));
  else
    p.S(Doodle::Join({Doodle::Line({-hw, neck}, {-hw, -hl + hw}),
                      Doodle::Arc({0, -hl + hw}, hw, hw, 180, 360),
                      Doodle::Line({hw, -hl + hw}, {hw, neck})}));
  // The three curves share end points and run up the left side, across the top and down the right.
  // The bottom stays open between -hw and hw, where the handle outline arrives with the same
  // width.
  p.S(Doodle::Join(
      {Doodle::Curve({-hw, neck}, {-headW * 0.8f, neck + 4}, {-headW, head - 12}, {-headW, head}),
       Doodle::Curve({-headW, head}, {-headW * 0.4f, head - 6}, {headW * 0.4f, head - 6},
                     {headW, head}),
       Doodle::Curve({headW, head}, {headW, head - 12}, {headW * 0.8f, neck + 4}, {hw, neck})}));
  for (int i = 0; i < tines; ++i) {
    // The tines are spread evenly from edge to edge; for headW = 30 and four tines x is -30, -10,
    // 10 and 30. The product is already a float when it is divided, so nothing is truncated. tines
    // must be at least 2, or the divisor is zero.
    float x = -headW + 2 * headW * i / (tines - 1);
    // The head's top edge dips between its corners, so the inner tines start 5 lower to reach it,
    // while the outer two start right on the corners. The factor 1.05 splays the tips slightly
    // outward.
    p.L({x, head - (i == 0 || i == tines - 1 ? 0 : 5)}, {x * 1.05f, head + tl}, 0.3f);
  }
}

// Blade and handle meet at y = 0. The blade's path ends with a straight line across that height,
// so the handle below it can stay open at its top.
void Knife(Pen& p, int v) {
  const int k = v % 6;
  p.turn = k < 3 ? p.R(-12, 12) : p.R(25, 50) * p.Sign();
  const float bl = p.R(120, 140), bw = p.R(24, 32) * (k == 2 || k == 5 ? 1.4f : 1.0f),
              hl = p.R(80, 95), hw = p.R(12, 15);
  // Blade point up, spine on the left, edge curving to the tip on the right.
  if (k == 1 || k == 4)  // butter knife: round tip
    p.S(Doodle::Join({Doodle::Line({-bw * 0.5f, 0}, {-bw * 0.5f, bl - bw * 0.5f}),
                      Doodle::Arc({0, bl - bw * 0.5f}, bw * 0.5f, bw * 0.5f, 180, 0),
                      Doodle::Line({bw * 0.5f, bl - bw * 0.5f}, {bw * 0.5f, 0}),
                      Doodle::Line({bw * 0.5f, 0}, {-bw * 0.5f, 0})}));
  else
    p.S(Doodle::Join({Doodle::Line({-bw * 0.5f, 0}, {-bw * 0.5f, bl}),
                      Doodle::Curve({-bw * 0.5f, bl}, {bw * 0.2f, bl * 0.8f},
                                    {bw * 0.5f, bl * 0.5f}, {bw * 0.5f, 0}),
                      Doodle::Line({bw * 0.5f, 0}, {-bw * 0.5f, 0})}));
  p.S(Doodle::Join({Doodle::Line({-hw, 0}, {-hw, -hl + hw}),
                    Doodle::Arc({0, -hl + hw}, hw, hw, 180, 360),
                    Doodle::Line({hw, -hl + hw}, {hw, 0})}));
  if (k == 0 || k == 3) {
    p.Dot({0, -hl * 0.3f}, 3);
    p.Dot({0, -hl * 0.65f}, 3);
  } else if (k == 1 || k == 4) {
    p.L({-hw * 0.5f, -hl * 0.2f}, {-hw * 0.5f, -hl * 0.8f}, 0.2f);
  } else {
    p.Dot({0, -hl * 0.25f}, 3);
    p.Dot({0, -hl * 0.5f}, 3);
    p.Dot({0, -hl * 0.75f}, 3);
  }
  // Used for both blade shapes. At a quarter of bw left of centre it lies halfway between the
  // blade's left edge and its middle, and it ends at 0.7 bl, clear of the tip.
  p.L({-bw * 0.25f, bl * 0.15f}, {-bw * 0.25f, bl * 0.7f}, 0.2f);
}

// Body, lid, spout and handle are all multiples of w and h, so composition 3 gets its tall, narrow
// pot just by scaling these two: w = 65 and h = 50 become 52 and 65, and the other parts follow.
void Teapot(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(65, 75) * (k == 3 ? 0.8f : 1.0f), h = p.R(50, 60) * (k == 3 ? 1.3f : 1.0f);
  p.B({{-w * 0.55f, h * 0.9f},
       {-w, h * 0.3f},
       {-w * 0.95f, -h * 0.6f},
       {-w * 0.6f, -h},
       {w * 0.6f, -h},
       {w * 0.95f, -h * 0.6f},
       {w, h * 0.3f},
       {w * 0.55f, h * 0.9f}},
      true);
  // Lid and knob.
  p.A({0, h * 0.9f}, w * 0.5f, h * 0.4f, 0, 180, 0.5f);
  // The lid rises from 0.9 h by 0.4 h, so its top is at 1.3 h. Adding the knob's own vertical
  // radius of 8 rests it there: for h = 50 the knob spans 65 to 81.
  p.E({0, h * 1.3f + 8}, 9, 8, 0.3f);
  // Spout from the lower left, handle on the right.
  p.S(Doodle::Join({Doodle::Curve({-w * 0.95f, -h * 0.3f}, {-w * 1.3f, -h * 0.3f},
                                  {-w * 1.4f, h * 0.4f}, {-w * 1.75f, h * 0.8f}),
                    Doodle::Line({-w * 1.75f, h * 0.8f}, {-w * 1.6f, h * 0.9f}),
                    Doodle::Curve({-w * 1.6f, h * 0.9f}, {-w * 1.35f, h * 0.55f},
                                  {-w * 1.2f, h * 0.3f}, {-w * 0.98f, h * 0.2f})}));
  // Composition 4 swaps the side handle for an arch over the lid, starting on both shoulders. The
  // control points at 2.2 h pull the arch clear of the knob; for h = 50 that is 110 against a knob
  // top of 81.
  if (k == 4)
    p.S(Doodle::Curve({-w * 0.6f, h * 1.05f}, {-w * 0.3f, h * 2.2f}, {w * 0.3f, h * 2.2f},
                      {w * 0.6f, h * 1.05f}));
  else
    p.S(Doodle::Curve({w * 0.9f, h * 0.55f}, {w * 1.6f, h * 0.6f}, {w * 1.6f, -h * 0.4f},
                      {w * 0.92f, -h * 0.55f}));
  switch (k) {
    case 1:
    case 3:
      // The two wisps are 18 apart and start 10 above h, so they float over the spout's lip, which
      // ends at 0.9 h.
      for (int i = 0; i < 2; ++i)
        p.B({{-w * 1.7f + i * 18, h + 10},
             {-w * 1.6f + i * 18, h + 28},
             {-w * 1.75f + i * 18, h + 45},
             {-w * 1.62f + i * 18, h + 62}},
            false, 0.4f);
      break;
    case 2:
      p.A({0, -h * 0.1f}, w * 0.98f, h * 0.2f, 190, 350, 0.3f);
      p.A({0, -h * 0.35f}, w * 0.98f, h * 0.2f, 190, 350, 0.3f);
      break;
    case 5: {
      const float hs = 14;
      // A small heart on the belly, made of two mirrored halves. The path goes from the bottom tip
      // up the left side to the notch at 0.4 hs, then back down the right, so it closes on its
      // starting point.
      p.S(Doodle::Join({Doodle::Curve({0, -hs}, {-hs * 1.6f, 0}, {-hs, hs * 1.2f}, {0, hs * 0.4f}),
                        Doodle::Curve({0, hs * 0.4f}, {hs, hs * 1.2f}, {hs * 1.6f, 0}, {0, -hs})}),
          0.3f);
      break;
    }
    default:
      p.L({-w * 0.8f, -h - 2}, {w * 0.8f, -h - 2}, 0.3f);
      break;
  }
}

// The candle stands on y = 0 with its top at h. Composition 3 is half again as wide and 0.6 as
// tall, and ry follows w, so the ellipse keeps its flatness.
void Candle(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(28, 36) * (k == 3 ? 1.5f : 1.0f), h = p.R(120, 140) * (k == 3 ? 0.6f : 1.0f),
              ry = w * 0.3f;
  p.E({0, h}, w, ry);
  p.S(Doodle::Join({Doodle::Line({-w, h}, {-w, 0}), Doodle::Arc({0, 0}, w, ry, 180, 360),
                    Doodle::Line({w, 0}, {w, h})}));
  p.L({0, h}, {0, h + 16}, 0.2f);
  // The flame starts at h + 10, 6 below the end of the wick, so the wick's end sits inside it. The
  // tip is moved right by 0.1 fw, which keeps the flame from being perfectly symmetrical.
  const float fh = p.R(40, 50), fw = p.R(14, 18);
  p.S(Doodle::Join({Doodle::Curve({0, h + 10}, {-fw * 1.6f, h + 14}, {-fw * 0.5f, h + fh * 0.6f},
                                  {fw * 0.1f, h + 10 + fh}),
                    Doodle::Curve({fw * 0.1f, h + 10 + fh}, {fw * 0.8f, h + fh * 0.6f},
                                  {fw * 1.6f, h + 14}, {0, h + 10})}),
      0.5f);
  switch (k) {
    case 0:  // a drip of wax
      // The drip hangs from the front of the rim. Its right side ends higher than its left one
      // begins, 0.8 ry against a full ry below h, because the rim curves upward towards the side.
      p.S(Doodle::Join({Doodle::Line({w * 0.4f, h - ry}, {w * 0.4f, h - 35}),
                        Doodle::Arc({w * 0.4f + 5, h - 35}, 5, 6, 180, 360),
                        Doodle::Line({w * 0.4f + 10, h - 35}, {w * 0.4f + 10, h - ry * 0.8f})}),
          0.2f);
      break;
    case 1: {  // on a holder with a ring handle
      p.S(Doodle::Arc({0, -4}, w * 2.2f, ry * 2.2f, 0, 360));
      // With w = 30 the plate ends at 66 and the ring spans 64 to 92, so the ring touches the
      // plate as a handle should.
      p.E({w * 2.6f, -4}, 14, 12, 0.4f);
      break;
    }
    case 2:  // glow lines
      for (int i = 0; i < 4; ++i) {
        // The angles come out as 30, 70, 110 and 150, symmetric about straight up. The rays start
        // from h + 32, the middle of the flame when fh is 44.
        float a = 30.0f + i * 40;
        p.L(Polar({0, h + 32}, fh * 0.9f, a), Polar({0, h + 32}, fh * 1.3f, a), 0.2f);
      }
      break;
    case 3:  // wide with two drips
      p.A({0, h}, w, ry * 1.6f, 190, 350, 0.3f);
      // The drip starts at 1.3 ry below h, near the curve just above, and ends at 30. With w = 50,
      // ry is 15, so it runs from h - 19.5 to h - 30.
      p.L({-w * 0.5f, h - ry * 1.3f}, {-w * 0.5f, h - 30}, 0.2f);
      break;
    case 4:  // on a plate
      p.E({0, -4}, w * 2.2f, ry * 1.8f);
      p.L({-w * 0.5f, h * 0.8f}, {-w * 0.5f, h * 0.3f}, 0.2f);
      break;
    default:  // stripes
      // Two bands split the side into equal thirds; for h = 120 they sit at 80 and 40. They reuse
      // w and ry so that they run parallel to the base.
      for (int i = 1; i <= 2; ++i) p.A({0, h - i * h / 3}, w, ry, 180, 360, 0.3f);
      break;
  }
}

// The rim is at y = 0 and the dome above it. The clapper is set below the rim before the switch,
// so it belongs to every composition, and the cases only add what is on top or around.
void Bell(Pen& p, int v) {
  const int k = v % 6;
  const float top = p.R(115, 130), w = p.R(68, 76), bw = w * p.R(1.15f, 1.3f), bot = 0;
  // Dome, flaring skirt, rim.
  p.S(Doodle::Join({Doodle::Curve({-bw, bot}, {-w * 0.85f, bot + 25}, {-w * 0.75f, top * 0.3f},
                                  {-w * 0.7f, top * 0.6f}),
                    Doodle::Curve({-w * 0.7f, top * 0.6f}, {-w * 0.65f, top * 1.05f},
                                  {w * 0.65f, top * 1.05f}, {w * 0.7f, top * 0.6f}),
                    Doodle::Curve({w * 0.7f, top * 0.6f}, {w * 0.75f, top * 0.3f},
                                  {w * 0.85f, bot + 25}, {bw, bot})}));
  // The front half of the rim's ellipse plus a straight line back makes a closed lens shape, which
  // reads as the bell's opening.
  p.S(Doodle::Join({Doodle::Arc({0, bot}, bw, 12, 180, 360), Doodle::Line({bw, bot}, {-bw, bot})}),
      0.5f);
  p.E({0, bot - 22}, 13, 12, 0.3f);
  switch (k) {
    case 0:
    case 3:  // ringing
      // s picks the side: 1 gives -25 to 25 degrees on the right, -1 gives 155 to 205, its mirror
      // image on the left. The arcs clear the rim by 20 and then 38 units.
      for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 2; ++i)
          p.A({0, top * 0.4f}, bw + 20 + i * 18, top * 0.6f + i * 12, s > 0 ? -25 : 155,
              s > 0 ? 25 : 205, 0.3f);
      p.E({0, top * 0.92f + 12}, 10, 10, 0.3f);
      break;
    case 1:  // hand bell with a handle
      p.Rect(-10, top * 0.88f, 10, top * 0.88f + 60);
      // The knob's centre is 70 above the handle's base and its radius is 12, so it overlaps the
      // 60 long handle by 2 units and no gap shows.
      p.E({0, top * 0.88f + 70}, 14, 12);
      break;
    case 2:
    case 5: {  // christmas bell with a bow
      // c is the knot. Both loops start and end on it and both ribbon tails begin there, so moving
      // c moves the whole bow.
      const Pt c{0, top * 0.95f + 10};
      p.S(Doodle::Join({Doodle::Curve(c, {-40, c.y + 30}, {-45, c.y - 15}, c),
                        Doodle::Curve(c, {40, c.y + 30}, {45, c.y - 15}, c)}),
          0.3f);
      p.L(c, {-30, c.y - 35}, 0.3f);
      p.L(c, {30, c.y - 35}, 0.3f);
      if (k == 5) Leaf(p, {-w * 0.2f, c.y - 4}, {-w * 0.9f, c.y + 14}, 12, true);
      break;
    }
    default:  // hanging from a loop with a band
      p.E({0, top * 0.92f + 12}, 12, 12, 0.3f);
      p.A({0, top * 0.35f}, w * 0.78f, 14, 190, 350, 0.3f);
      break;
  }
}

// Returns a closed outline that starts and ends at the bottom tip, s below c, and passes the notch
// half of s above it. c is therefore not the middle of the shape's height. For s = 90 around the
// origin the tip is at -90 and the notch at 45.
Path HeartPath(Pt c, float s) {
  return Doodle::Join({Doodle::Curve({c.x, c.y - s}, {c.x - s * 1.5f, c.y - s * 0.1f},
                                     {c.x - s * 1.05f, c.y + s * 1.15f}, {c.x, c.y + s * 0.5f}),
                       Doodle::Curve({c.x, c.y + s * 0.5f}, {c.x + s * 1.05f, c.y + s * 1.15f},
                                     {c.x + s * 1.5f, c.y - s * 0.1f}, {c.x, c.y - s})});
}

void Heart(Pen& p, int v) {
  const int k = v % 6;
  const float s = p.R(85, 95);
  switch (k) {
    case 0:  // with small hearts around
      p.S(HeartPath({0, 0}, s));
      // The angles work out as 30, 130 and 150 degrees. The extra 40 moves the middle heart away
      // from 90, the spot right above the notch.
      for (int i = 0; i < 3; ++i)
        p.S(HeartPath(Polar({0, 0}, s * 1.25f, 30.0f + i * 60 + (i == 1 ? 40 : 0)), s * 0.15f),
            0.3f);
      break;
    case 1: {  // with an arrow through it
      p.S(HeartPath({0, 0}, s));
      const Pt a{-s * 1.4f, -s * 0.5f}, b{s * 1.4f, s * 0.7f};
      p.L(a, b, 0.4f);
      // atan2 gives radians, while Polar is used with degrees throughout, hence the conversion.
      // The scale s cancels out, so the arrow leans about 23 degrees at any size.
      const float ang = std::atan2(b.y - a.y, b.x - a.x) * 180 / kPi;
      // Adding and subtracting 150 turns the barbs back from the tip. The feathers at the tail use
      // 35 instead, so they open forward along the shaft.
      p.P({Polar(b, 18, ang + 150), b, Polar(b, 18, ang - 150)}, false, 0.2f);
      p.P({Polar(a, 16, ang + 35), a, Polar(a, 16, ang - 35)}, false, 0.2f);
      break;
    }
    case 2:  // with a shine and sparkle
      p.S(HeartPath({0, 0}, s));
      p.A({-s * 0.45f, s * 0.3f}, s * 0.3f, s * 0.3f, 100, 170, 0.2f);
      p.L({s * 1.1f, s * 0.8f}, {s * 1.3f, s * 1.0f}, 0.2f);
      p.L({s * 1.15f, s * 0.55f}, {s * 1.45f, s * 0.6f}, 0.2f);
      break;
    case 3:  // two halves, inner heart
      // Both halves start at the notch and end at the tip with mirrored x, so as separate paths
      // they still meet at both ends.
      p.S(Doodle::Curve({0, s * 0.5f}, {-s * 1.05f, s * 1.15f}, {-s * 1.5f, -s * 0.1f}, {0, -s}));
      p.S(Doodle::Join(
          {Doodle::Curve({0, s * 0.5f}, {s * 1.05f, s * 1.15f}, {s * 1.5f, -s * 0.1f}, {0, -s})}));
      p.S(HeartPath({0, -s * 0.05f}, s * 0.55f), 0.6f);
      p.A({-s * 0.55f, s * 0.35f}, s * 0.2f, s * 0.2f, 100, 170, 0.2f);
      break;
    case 4:  // beating: lines around
      p.S(HeartPath({0, 0}, s));
      for (int i = 0; i < 3; ++i) {
        // The left side gets 125, 150 and 175 degrees and the right side 55, 30 and 5. Each pair
        // adds up to 180, so a change to one side needs the same change in the other.
        float a = 125.0f + i * 25;
        p.L(Polar({0, s * 0.1f}, s * 1.15f, a), Polar({0, s * 0.1f}, s * 1.4f, a), 0.2f);
        p.L(Polar({0, s * 0.1f}, s * 1.15f, 55.0f - i * 25),
            Polar({0, s * 0.1f}, s * 1.4f, 55.0f - i * 25), 0.2f);
      }
      break;
    default:  // two hearts overlapping
      p.S(HeartPath({-s * 0.35f, s * 0.1f}, s * 0.75f));
      p.S(HeartPath({s * 0.5f, -s * 0.25f}, s * 0.6f));
      p.A({-s * 0.7f, s * 0.3f}, s * 0.2f, s * 0.2f, 100, 170, 0.2f);
      p.A({s * 0.25f, -s * 0.05f}, s * 0.15f, s * 0.15f, 100, 170, 0.2f);
      break;
  }
}

// Builds outline, knot and string from top to bottom, each part hanging from the one above. With
// c.y = 40 and r = 60 the balloon ends at -26, the knot at -38, and a string of 120 at -158. sway
// bends the string one way and then the other, so a negative value mirrors it.
void OneBalloon(Pen& p, Pt c, float r, float stringLen, bool shine, float sway) {
  p.B({{c.x, c.y + r * 1.15f},
       {c.x + r * 0.85f, c.y + r * 0.7f},
       {c.x + r * 0.9f, c.y - r * 0.2f},
       {c.x + r * 0.4f, c.y - r * 0.95f},
       {c.x, c.y - r * 1.1f},
       {c.x - r * 0.4f, c.y - r * 0.95f},
       {c.x - r * 0.9f, c.y - r * 0.2f},
       {c.x - r * 0.85f, c.y + r * 0.7f}},
      true);
  const float ky = c.y - r * 1.1f;
  p.P({{c.x, ky}, {c.x - 8, ky - 12}, {c.x + 8, ky - 12}}, true, 0.2f);
  p.B({{c.x, ky - 12},
       {c.x + sway, ky - 12 - stringLen * 0.3f},
       {c.x - sway, ky - 12 - stringLen * 0.65f},
       {c.x + sway * 0.5f, ky - 12 - stringLen}},
      false, 0.3f);
  if (shine) p.A({c.x - r * 0.15f, c.y + r * 0.15f}, r * 0.5f, r * 0.6f, 115, 165, 0.2f);
}

void Balloon(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
      OneBalloon(p, {0, 40}, p.R(55, 65), p.R(110, 130), true, p.R(8, 14));
      break;
    case 4:  // drifting in the wind
      // turn is set for the balloon and put back to 0 before the wind strokes, so the lean is not
      // in force for them. Keep the reset between the two.
      p.turn = p.R(-25, -15);
      OneBalloon(p, {0, 40}, p.R(55, 65), p.R(120, 140), true, p.R(22, 30));
      p.turn = 0;
      for (int i = 0; i < 2; ++i)
        p.B({{-130.0f, 60.0f - i * 25}, {-110.0f, 68.0f - i * 25}, {-90.0f, 56.0f - i * 25}}, false,
            0.2f);
      break;
    case 1:
    case 5: {  // two balloons
      const float r = p.R(45, 52);
      OneBalloon(p, {-40, 60}, r, 130, k == 1, 10);
      OneBalloon(p, {45, 40}, r * 0.9f, 110, true, -8);
      break;
    }
    case 2: {  // three, strings gathered
      const float r = p.R(38, 44);
      const Pt cs[] = {{-60, 50}, {0, 80}, {60, 45}};
      for (const Pt& c : cs) {
        // The outline is written out here instead of using OneBalloon, because that would add a
        // separate string to each balloon, and here the strings must meet.
        p.B({{c.x, c.y + r * 1.15f},
             {c.x + r * 0.85f, c.y + r * 0.7f},
             {c.x + r * 0.9f, c.y - r * 0.2f},
             {c.x, c.y - r * 1.1f},
             {c.x - r * 0.9f, c.y - r * 0.2f},
             {c.x - r * 0.85f, c.y + r * 0.7f}},
            true);
      }
      // Each string leaves the bottom of its balloon straight down, since its first two points
      // share c.x, and all of them finish at (0, -90), which makes them gather into one.
      for (const Pt& c : cs)
        p.C({c.x, c.y - r * 1.1f}, {c.x, c.y - r * 2}, {0, -40}, {0, -90}, 0.3f);
      break;
    }
    default: {  // with a ribbon bow at the knot
      const float r = p.R(55, 65);
      OneBalloon(p, {0, 40}, r, p.R(100, 120), true, p.R(8, 14));
      // Repeats the sum in OneBalloon to find the bottom of the knot, -38 for r = 60. The 40 must
      // match the centre passed above, and the 12 the knot's height, or the bow drifts off the
      // string.
      const Pt c{0, 40 - r * 1.1f - 12};
      p.S(Doodle::Join({Doodle::Curve(c, {-30, c.y + 18}, {-30, c.y - 18}, c),
                        Doodle::Curve(c, {30, c.y + 18}, {30, c.y - 18}, c)}),
          0.2f);
      break;
    }
  }
}

// The spars cross at the origin, which is also where the flying string of compositions 2 and 5 is
// tied. down is longer than up, giving the diamond its long lower half.
void Kite(Pen& p, int v) {
  const int k = v % 6;
  p.turn = p.R(-20, 20);
  const float w = p.R(55, 65), up = p.R(70, 80), down = p.R(100, 115);
  const Pt t{0, up}, l{-w, 0}, r{w, 0}, b{0, -down};
  if (k == 3) {
    // Delta kite.
    p.P({{0, up}, {-w * 1.6f, -down * 0.4f}, {0, -down * 0.2f}, {w * 1.6f, -down * 0.4f}}, true);
    p.L({0, up}, {0, -down * 0.2f}, 0.4f);
  } else {
    // The corners go round in order; listing t, b, l and r instead would make the outline cross
    // itself.
    p.P({t, r, b, l}, true);
    p.L(t, b, 0.4f);
    p.L(l, r, 0.4f);
  }
  // The tail needs a point that is on the kite: the notch of the delta shape or the bottom corner
  // of the diamond.
  const Pt tail = k == 3 ? Pt{0, -down * 0.2f} : b;
  // Tail with bows, or the string down to the corner.
  p.B({tail, {tail.x + 30, tail.y - 35}, {tail.x - 10, tail.y - 70}, {tail.x + 25, tail.y - 110}},
      false, 0.6f);
  const int bows = k == 1 || k == 4 ? 2 : 3;
  for (int i = 0; i < bows; ++i) {
    // The extra half in the divisor keeps the last bow short of the end: three bows sit at about
    // 0.29, 0.57 and 0.86 of the way, two at 0.4 and 0.8. The sideways shift that follows
    // alternates right and left, as the tail does.
    Pt c = Lerp(tail, {tail.x + 15, tail.y - 95}, (i + 1.0f) / (bows + 0.5f));
    c.x += (i % 2 ? -8.0f : 12.0f);
    // The corner order is deliberately crossed: two diagonals joined by the short sides make two
    // triangles meeting in the middle, which is the bow. Sorting the points would turn it into a
    // rectangle.
    p.P({{c.x - 12, c.y + 8}, {c.x + 12, c.y - 8}, {c.x + 12, c.y + 8}, {c.x - 12, c.y - 8}}, true,
        0.2f);
  }
  if (k == 2 || k == 5) p.B({{0, 0}, {-30, -60}, {-70, -110}, {-110, -150}}, false, 0.4f);
}

void Ball(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(85, 95);
  p.E({0, 0}, r, r);
  switch (k) {
    case 0:  // beach ball
      p.C({0, r}, {-r * 0.6f, r * 0.4f}, {-r * 0.6f, -r * 0.4f}, {0, -r}, 0.4f);
      p.C({0, r}, {r * 0.6f, r * 0.4f}, {r * 0.6f, -r * 0.4f}, {0, -r}, 0.4f);
      p.E({0, r * 0.15f}, r * 0.15f, r * 0.12f, 0.2f);
      break;
    case 1:  // basketball
      p.L({-r, 0}, {r, 0}, 0.3f);
      p.L({0, -r}, {0, r}, 0.3f);
      // The centres lie outside the ball, so only the inward side of each ellipse is used. It
      // comes within 0.5 r of the middle, and 125 to 235 is the mirror image of -55 to 55.
      p.A({-r * 1.25f, 0}, r * 0.75f, r * 0.85f, -55, 55, 0.3f);
      p.A({r * 1.25f, 0}, r * 0.75f, r * 0.85f, 125, 235, 0.3f);
      break;
    case 2:  // tennis ball
      p.A({-r * 1.2f, 0}, r * 0.7f, r * 0.8f, -55, 55, 0.3f);
      p.A({r * 1.2f, 0}, r * 0.7f, r * 0.8f, 125, 235, 0.3f);
      p.L({-r * 1.5f, -r * 0.9f}, {r * 1.5f, -r * 0.9f}, 0.4f);
      break;
    case 3: {  // football with a pentagon
      std::vector<Pt> pent;
      // Starting at 90 degrees puts one corner at the top. The seams below use the same angles, so
      // each runs straight outward from its corner to the ball's edge.
      for (int i = 0; i < 5; ++i) pent.push_back(Polar({0, 0}, r * 0.33f, 90 + i * 72.0f));
      p.P(pent, true, 0.3f);
      for (int i = 0; i < 5; ++i)
        p.L(pent[static_cast<size_t>(i)], Polar({0, 0}, r, 90 + i * 72.0f), 0.2f);
      break;
    }
    case 4:  // bouncing: motion arcs and the ground
      p.A({-r * 0.2f, r * 0.2f}, r * 0.6f, r * 0.6f, 110, 160, 0.2f);
      for (int i = 0; i < 2; ++i)
        p.A({0, 0}, r * (1.25f + i * 0.25f), r * (1.25f + i * 0.25f), 200, 250, 0.2f);
      p.L({-r * 1.2f, -r * 1.3f}, {r * 1.2f, -r * 1.3f}, 0.5f);
      break;
    default:  // stripe and a star
      // The centres sit far below the ball to give shallow curves. The first peaks at 0 and the
      // second at -0.25 r, leaving a band between them, and the chosen angles end both close to
      // the ball's edge.
      p.A({0, -r * 1.4f}, r * 1.4f, r * 1.4f, 48, 132, 0.3f);
      p.A({0, -r * 1.7f}, r * 1.45f, r * 1.45f, 55, 125, 0.3f);
      p.A({-r * 0.3f, r * 0.45f}, r * 0.3f, r * 0.3f, 100, 170, 0.2f);
      break;
  }
}

void Guitar(Pen& p, int v) {
  const int k = v % 6;
  p.turn = p.R(-35, 35);
  const float lr = p.R(62, 70), ur = lr * p.R(0.72f, 0.8f), neckL = p.R(95, 110), nw = 10;
  // The parts are stacked upward from the lower body, so changing lr or ur moves the neck and head
  // along. With lr = 66, ur = 50 and neckL = 100, uc.y is 48.5, neckY 88.5 and headY 188.5.
  const Pt lc{0, -55}, uc{0, -55 + lr + ur * 0.75f};
  const float neckY = uc.y + ur * 0.8f, headY = neckY + neckL;
  if (k == 3) {
    // Electric: one pointed body.
    p.B({{-nw, neckY - 4},
         {-ur * 1.1f, uc.y + ur * 0.9f},
         {-ur * 0.9f, uc.y},
         {-lr, lc.y},
         {-lr * 0.6f, lc.y - lr * 0.9f},
         {lr * 0.6f, lc.y - lr * 0.9f},
         {lr, lc.y},
         {ur * 0.9f, uc.y},
         {ur * 1.4f, uc.y + ur * 1.2f},
         {nw, neckY - 4}},
        false);
  } else {
    // Figure of eight: lower bulge, waist, upper bulge.
    p.B({{-nw, neckY},
         {-ur, uc.y + ur * 0.4f},
         {-ur * 0.75f, (lc.y + uc.y) / 2 + 5},
         {-lr, lc.y},
         {0, lc.y - lr},
         {lr, lc.y},
         {ur * 0.75f, (lc.y + uc.y) / 2 + 5},
         {ur, uc.y + ur * 0.4f},
         {nw, neckY}},
        false);
  }
  // The neck begins 6 below neckY, inside either body. Both bodies are open at the top between -nw
  // and nw, the electric one at neckY - 4, so the overlap closes the join.
  p.S(Doodle::Join({Doodle::Line({-nw, neckY - 6}, {-nw, headY}),
                    Doodle::Line({-nw, headY}, {nw, headY}),
                    Doodle::Line({nw, headY}, {nw, neckY - 6})}));
  p.P({{-nw, headY}, {-nw - 6, headY + 35}, {nw + 6, headY + 35}, {nw, headY}}, false, 0.3f);
  if (k == 3) {
    p.Rect(-lr * 0.35f, lc.y + 4, lr * 0.35f, lc.y + 14, 0.2f);
    p.Rect(-lr * 0.35f, uc.y - 10, lr * 0.35f, uc.y, 0.2f);
  } else {
    p.E({0, uc.y - ur * 0.15f}, ur * 0.35f, ur * 0.35f, 0.3f);
    p.Rect(-lr * 0.35f, lc.y - 12, lr * 0.35f, lc.y - 2, 0.2f);
  }
  const int strings = k == 1 || k == 4 ? 3 : 2;
  for (int i = 0; i < strings; ++i) {
    // Centres the strings around 0 with a spacing of 6: three give -6, 0 and 6, two give -3 and 3.
    // Dividing by 2.0f matters, since integer division would turn the half for two strings into 0
    // and shift them sideways. All stay within the neck's half width of 10.
    float x = (i - (strings - 1) / 2.0f) * 6;
    p.L({x, lc.y - 7}, {x, headY}, 0.1f);
  }
  // The two pegs stand on opposite sides, at x = -20 and 20, the right one 12 higher.
  if (k == 2 || k == 5)
    for (int i = 0; i < 2; ++i) p.Dot({(i ? 1 : -1) * (nw + 10.0f), headY + 12 + i * 12.0f}, 3);
}

void Drum(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(80, 95), h = p.R(70, 90) * (k == 3 ? 1.4f : 1.0f), ry = w * 0.3f;
  p.E({0, h}, w, ry);
  p.S(Doodle::Join({Doodle::Line({-w, h}, {-w, 0}), Doodle::Arc({0, 0}, w, ry, 180, 360),
                    Doodle::Line({w, 0}, {w, h})}));
  switch (k) {
    case 0:
    case 3:
    case 4: {  // zigzag cords
      const int n = k == 3 ? 5 : 4;
      std::vector<Pt> zig;
      // Going to 2 * n inclusive gives an odd number of points, so the cord starts and ends at the
      // top. For n = 4 that is nine points, 22.5 degrees apart along the front half.
      for (int i = 0; i <= 2 * n; ++i) {
        float a = 180 + i * 180.0f / (2 * n);
        Pt onRim = Polar({0, 0}, 1, a);
        // A unit radius makes onRim the cosine and sine of the angle, scaled here by w and ry.
        // Even points lie 8 below the top rim and odd ones 8 above the bottom rim, both following
        // the curve of the front. At 270 degrees with an even i the point is (0, h - 8 - ry).
        zig.push_back({w * onRim.x, (i % 2 ? 8 : h - 8) + ry * onRim.y * (i % 2 ? 1.0f : 1.0f)});
      }
      p.P(zig, false, 0.3f);
      break;
    }
    case 1:
    case 5:  // bands top and bottom
      p.A({0, h - 16}, w, ry, 180, 360, 0.3f);
      p.A({0, 16}, w, ry, 180, 360, 0.3f);
      break;
    default:  // straight lugs
      for (int i = 1; i < 5; ++i) {
        float x = -w + 2 * w * i / 5;
        // Solves the ellipse for its front edge at x, so the lugs follow the curved rim. With w =
        // 90, ry = 27 and x = 54 the root is 0.8 and yb is -21.6. The max keeps the root's
        // argument from going negative, though x stays inside the rim here.
        float yb = -ry * std::sqrt(std::max(0.0f, 1 - x * x / (w * w)));
        p.L({x, h + yb + 5}, {x, yb + 5}, 0.2f);
      }
      break;
  }
  // Sticks crossing above the drum.
  if (k != 4) {
    // Each stick starts high on one side and ends past the centre on the other, at 0.2 w, so the
    // mirrored pair crosses over the drum head.
    p.S(Doodle::Join({Doodle::Line({-w * 0.9f, h + ry + 70}, {w * 0.2f, h + 10}),
                      Doodle::Arc({w * 0.2f, h + 10}, 5, 5, 0, 360, 10)}),
        0.3f);
    p.S(Doodle::Join({Doodle::Line({w * 0.9f, h + ry + 70}, {-w * 0.2f, h + 10}),
                      Doodle::Arc({-w * 0.2f, h + 10}, 5, 5, 0, 360, 10)}),
        0.3f);
  } else {
    // In composition 4 both sticks lean outward from the drum head instead of crossing, and their
    // differing slopes avoid a mirror image.
    p.L({-w * 0.55f, h + 5}, {-w * 1.3f, h + 55}, 0.3f);
    p.L({w * 0.5f, h + 5}, {w * 1.4f, h + 40}, 0.3f);
  }
}

// Registered in the order of the word list.
Register cheese("cheese", Fitted(Cheese));
// Objects like these are initialised from top to bottom within one source file, so the order of
// the lines is the order of registration. The drawing functions have internal linkage, which makes
// these entries their way out of the file: a new picture needs its own line here.
Register bottle("bottle", Fitted(Bottle));
Register spoon("spoon", Fitted(Spoon));
Register fork("fork", Fitted(Fork));
Register knife("knife", Fitted(Knife));
Register teapot("teapot", Fitted(Teapot));
Register candle("candle", Fitted(Candle));
Register bell("bell", Fitted(Bell));
Register heart("heart", Fitted(Heart));
Register balloon("balloon", Fitted(Balloon));
Register kite("kite", Fitted(Kite));
Register ball("ball", Fitted(Ball));
Register guitar("guitar", Fitted(Guitar));
Register drum("drum", Fitted(Drum));

}  // namespace
}  // namespace doodle::arta
