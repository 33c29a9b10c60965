// The game's own drawings, first half of the word list: key to glasses. Each picture is drawn
// around (0, 0), about 200 units across, and the pen fits it to the square. Every word has six
// compositions (v % 6); higher variants repeat them with fresh randomness.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle::arta {
namespace {

// Blade of a key along +x from `x0` to `x1`, with teeth hanging below; one outline.
Path KeyBlade(float x0, float x1, float hw, int teeth, float toothH) {
  // The list starts and ends on the bow side, at (x0, hw) and (x0, -hw), with no edge between
  // them, because the bow covers that end.
  std::vector<Pt> pts = {{x0, hw}, {x1, hw}, {x1, -hw}};
  // Teeth share the outer 55% of the blade, so the part next to the bow stays smooth. From 38 to
  // 180 with 3 teeth, span is 78.1 and step about 26.
  const float span = (x1 - x0) * 0.55f, step = span / teeth;
  float x = x1;
  for (int i = 0; i < teeth; ++i) {
    // A tooth is flat for 0.6 of a step. Nothing marks the foot of the next one, so the remaining
    // 0.4 is crossed by a slanted edge running straight to its lower corner. Even teeth have full
    // depth and odd ones 0.6 of it, which gives the uneven bite.
    pts.push_back({x, -hw - toothH * (i % 2 ? 0.6f : 1.0f)});
    pts.push_back({x - step * 0.6f, -hw - toothH * (i % 2 ? 0.6f : 1.0f)});
    pts.push_back({x - step * 0.6f, -hw});
    x -= step;
  }
  pts.push_back({x0, -hw});
  return Doodle::Poly(pts, false);
}

void Key(Pen& p, int v) {
  // For v of 0 or more, k runs from 0 to 5, so v = 13 draws composition 1 again. The shared sizes
  // are drawn before the switch, so each composition starts from the same random draws.
  const int k = v % 6;
  p.turn = p.R(-30, 30);
  const float br = p.R(36, 46), len = p.R(130, 150), hw = p.R(9, 12);
  switch (k) {
    case 0:
    case 3: {  // round bow with a hole, toothed blade; a ring for some
      p.E({0, 0}, br, br);
      p.E({-br * 0.25f, 0}, br * 0.32f, br * 0.32f, 0.4f);
      // The blade starts 2 units inside the bow's radius, so the two strokes meet without a gap.
      p.S(KeyBlade(br - 2, br + len, hw, 3, p.R(14, 20)));
      p.L({br + 12, 0}, {br + len - 10, 0}, 0.4f);
      // The ring reaches from -2.5 br to -0.7 br, while the bow's left edge is at -br, so the two
      // outlines cross and read as linked.
      if (k == 3) p.E({-br * 1.6f, 0}, br * 0.9f, br * 0.9f);
      break;
    }
    case 1: {  // old key: ring bow, thin shaft, square bit
      p.E({0, 0}, br * 0.9f, br * 0.9f);
      p.E({0, 0}, br * 0.55f, br * 0.55f, 0.4f);
      p.P({{br * 0.9f, 5}, {br + len, 5}, {br + len, -5}, {br * 0.9f, -5}}, false);
      // The bit hangs from the shaft's lower edge at y = -5, and its outline is left open there
      // because the shaft already draws that edge. The shorter stroke after it, 15 units nearer
      // the bow, stands for a second ward.
      p.P({{br + len - 8, -5}, {br + len - 8, -32}, {br + len - 30, -32}, {br + len - 30, -5}},
          false);
      p.L({br + len - 45, -5}, {br + len - 45, -22}, 0.3f);
      p.E({br * 1.25f, 0}, 6, 10, 0.3f);
      break;
    }
    case 2:
    case 5: {  // modern key: rounded square bow
      // s replaces br as the bow's reach along x, so the blade and groove below are measured from
      // s and stay attached in both variants. The curved form is three curves, each starting where
      // the previous one ended, and closes at (s, 0).
      const float s = br * 0.95f;
      if (k == 2)
        p.B({{s, s * 0.6f}, {0, s}, {-s, s * 0.6f}, {-s, -s * 0.6f}, {0, -s}, {s, -s * 0.6f}},
            true);
      else
        p.S(Doodle::Join({Doodle::Curve({s, 0}, {s * 0.5f, s * 0.8f}, {-s * 0.4f, s * 1.6f},
                                        {-s * 0.7f, s * 0.5f}),
                          Doodle::Curve({-s * 0.7f, s * 0.5f}, {-s * 1.4f, s * 0.9f},
                                        {-s * 1.3f, -s * 0.6f}, {-s * 0.7f, -s * 0.6f}),
                          Doodle::Curve({-s * 0.7f, -s * 0.6f}, {-s * 0.4f, -s * 1.6f},
                                        {s * 0.5f, -s * 0.8f}, {s, 0})}));
      p.E({-s * 0.45f, 0}, s * 0.2f, s * 0.2f, 0.3f);
      p.S(KeyBlade(s - 2, s + len * 0.9f, hw * 1.2f, 4, p.R(10, 14)));
      p.L({s + 10, 2}, {s + len * 0.85f, 2}, 0.4f);
      break;
    }
    default: {  // trefoil bow
      const float r = br * 0.5f;
      // Three lobes of 240 degrees, walked counterclockwise from upper right to lower right. The
      // last ends at 400 rather than 40 so that its angle keeps rising from 160. The outline stays
      // open between about (0.57 r, 0.41 r) and (0.57 r, -0.41 r), where the shaft begins at 0.6
      // r.
      p.S(Doodle::Join({Doodle::Arc({-r * 0.2f, r * 1.05f}, r, r, -40, 200),
                        Doodle::Arc({-r * 1.25f, 0}, r, r, 60, 300),
                        Doodle::Arc({-r * 0.2f, -r * 1.05f}, r, r, 160, 400)}));
      p.P({{r * 0.6f, 6}, {br + len, 6}, {br + len, -6}, {r * 0.6f, -6}}, false);
      // A stepped bit: it drops 24 units at the tip, rises to 12 for its inner part, and returns
      // to the shaft's lower edge at y = -6.
      p.P({{br + len - 6, -6},
           {br + len - 6, -30},
           {br + len - 22, -30},
           {br + len - 22, -18},
           {br + len - 34, -18},
           {br + len - 34, -6}},
          false);
      p.Dot({-r * 0.3f, 0}, 5);
      break;
    }
  }
}

void Book(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
    case 4: {  // closed book, cover, spine and page edges
      const float w = p.R(70, 85), h = p.R(95, 110), d = p.R(18, 24);
      p.Rect(-w, -h, w, h);
      p.L({-w + 16, -h}, {-w + 16, h}, 0.6f);
      // The visible top and right faces are the cover's edges shifted by d to the right and up.
      // With w = 80, h = 100 and d = 20, the corner (80, 100) goes to (100, 120).
      p.P({{-w, h}, {-w + d, h + d}, {w + d, h + d}, {w + d, -h + d}, {w, -h}}, false);
      p.L({w + 4, h + 4}, {w + 4, -h + 6}, 0.4f);
      if (k == 0) {
        p.Rect(-w * 0.35f, h * 0.35f, w * 0.7f, h * 0.7f, 0.5f);
      } else {
        p.L({-w * 0.3f, h * 0.55f}, {w * 0.7f, h * 0.55f}, 0.4f);
        p.L({-w * 0.3f, h * 0.35f}, {w * 0.45f, h * 0.35f}, 0.4f);
        // A ribbon hanging 50 units from the top edge; the middle point is 10 higher than its
        // neighbours and cuts the swallowtail notch.
        p.P({{w * 0.45f, h},
             {w * 0.45f, h - 50},
             {w * 0.55f, h - 40},
             {w * 0.65f, h - 50},
             {w * 0.65f, h}},
            false, 0.3f);
      }
      break;
    }
    case 1:
    case 3:
    case 5: {  // open book, pages curving from the spine
      const float w = p.R(95, 110), h = p.R(70, 85), sag = p.R(10, 18);
      // s mirrors the right page onto the left one. Each page path starts and ends at the spine
      // but leaves the spine itself out, so the two pages don't draw it twice; one line after the
      // loop adds it. The spine sits sag lower than the outer corners, which makes the pages
      // curve.
      for (int s = -1; s <= 1; s += 2)
        p.S(Doodle::Join(
            {Doodle::Curve({0, h - sag}, {s * w * 0.3f, h + 5}, {s * w * 0.7f, h + 5}, {s * w, h}),
             Doodle::Line({s * w, h}, {s * w, -h}),
             Doodle::Curve({s * w, -h}, {s * w * 0.7f, -h + 5}, {s * w * 0.3f, -h + 5},
                           {0, -h - sag})}));
      p.L({0, h - sag}, {0, -h - sag}, 0.5f);
      if (k == 5) {
        // The cover shows as a border 6 units outside the pages, dipping 8 below the gutter. It
        // stops short of the page tops and has no top edge.
        p.P({{-w - 6, h - 8},
             {-w - 6, -h - 6},
             {-8, -h - sag - 8},
             {8, -h - sag - 8},
             {w + 6, -h - 6},
             {w + 6, h - 8}},
            false, 0.6f);
      }
      const int lines = k == 3 ? 4 : 3;
      for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < lines; ++i) {
          // Rows are spaced 1.2 h / lines downward from 0.55 h. With h = 80 and 4 lines, y is 44,
          // 20, -4 and -28. The last row is cut to 0.6 w so that it reads as the end of a
          // paragraph.
          float y = h * 0.55f - i * h * 1.2f / lines;
          p.L({s * w * 0.18f, y}, {s * w * (i == lines - 1 ? 0.6f : 0.82f), y}, 0.4f);
        }
      break;
    }
    default: {  // closed book seen flat, with pages down the side
      const float w = p.R(75, 90), h = p.R(90, 105);
      p.Rect(-w, -h, w, h);
      // The strip of pages is open along x = w, where the cover's own edge closes it. It is
      // slightly shorter than the cover at both ends.
      p.P({{w, h - 6}, {w + 14, h - 10}, {w + 14, -h + 2}, {w, -h + 6}}, false);
      p.L({-w + 18, -h}, {-w + 18, h}, 0.6f);
      p.L({-w * 0.2f, h * 0.4f}, {w * 0.7f, h * 0.4f}, 0.4f);
      break;
    }
  }
}

void Chair(Pen& p, int v) {
  const int k = v % 6;
  // y grows upward: the seat is near 0, the back rises from it by back, and the feet are at -leg.
  // The views below share these four sizes, so the proportions hold from one to the next.
  const float seat = p.R(0, 10), sw = p.R(60, 75), leg = p.R(80, 95), back = p.R(95, 115);
  switch (k) {
    case 0:
    case 4: {  // from the side
      // The stroke runs from the top of the back to the floor, then back up over itself, ending at
      // the seat corner where the next shape starts.
      p.S(Doodle::Join(
          {Doodle::Line({-sw, seat + back}, {-sw, -leg}), Doodle::Line({-sw, -leg}, {-sw, seat})}));
      p.Rect(-sw, seat, sw, seat + 10);
      p.L({sw - 4, seat}, {sw - 4, -leg}, 0.6f);
      // A second upright 10 units in gives the back its thickness. It stops on the top of the
      // seat, at seat + 10.
      p.L({-sw + 10, seat + back}, {-sw + 10, seat + 10}, 0.5f);
      if (k == 4)
        p.B({{-sw + 12, seat + 12}, {0, seat + 24}, {sw - 5, seat + 12}}, false, 0.5f);
      else
        p.L({-sw, seat + back * 0.6f}, {-sw + 10, seat + back * 0.6f}, 0.3f);
      break;
    }
    case 1:
    case 5: {  // three-quarter view
      // d shifts the far edge of the seat to the right and up. The back stands on that far edge,
      // so its points carry the + d in both directions.
      const float d = p.R(28, 36);
      p.P({{-sw, seat}, {sw, seat}, {sw + d, seat + d}, {-sw + d, seat + d}}, true);
      if (k == 1)
        p.P({{-sw + d, seat + d},
             {-sw + d, seat + d + back},
             {sw + d, seat + d + back},
             {sw + d, seat + d}},
            false);
      else
        p.S(Doodle::Join(
            {Doodle::Line({-sw + d, seat + d}, {-sw + d, seat + d + back * 0.8f}),
             Doodle::Curve({-sw + d, seat + d + back * 0.8f}, {-sw + d, seat + d + back * 1.1f},
                           {sw + d, seat + d + back * 1.1f}, {sw + d, seat + d + back * 0.8f}),
             Doodle::Line({sw + d, seat + d + back * 0.8f}, {sw + d, seat + d})}));
      p.L({-sw, seat}, {-sw, -leg}, 0.6f);
      p.L({sw, seat}, {sw, -leg}, 0.6f);
      // Back feet end at -leg + d, raised by the same offset as the far seat edge: with leg = 90
      // and d = 30, the front feet are at -90 and the back ones at -60.
      p.L({sw + d, seat + d}, {sw + d, -leg + d}, 0.6f);
      // This leg starts at the front edge, not at the far one, because the part above it is hidden
      // behind the seat. The 4 units keep it off the line of the back's upright.
      p.L({-sw + d + 4, seat}, {-sw + d + 4, -leg + d}, 0.6f);
      if (k == 1) p.L({-sw + d, seat + d + back * 0.6f}, {sw + d, seat + d + back * 0.6f}, 0.4f);
      break;
    }
    case 2: {  // from the front, slats in the back
      p.P({{-sw, seat}, {-sw, seat + back}, {sw, seat + back}, {sw, seat}}, false);
      // Here the seat slab hangs below the level seat, unlike in the side views where it lies
      // above, so the front legs start 12 lower.
      p.Rect(-sw - 5, seat - 12, sw + 5, seat);
      p.L({-sw, seat - 12}, {-sw, -leg}, 0.6f);
      p.L({sw, seat - 12}, {sw, -leg}, 0.6f);
      p.L({-sw * 0.33f, seat}, {-sw * 0.33f, seat + back}, 0.4f);
      p.L({sw * 0.33f, seat}, {sw * 0.33f, seat + back}, 0.4f);
      break;
    }
    default: {  // side view: a back leaning a little, thick seat, stretcher between the legs
      const float tall = back * 1.15f;
      // The back leans 14 units over its height and is left open at the bottom, where the seat
      // slab closes it.
      p.S(Doodle::Join({Doodle::Line({-sw, seat}, {-sw - 14, seat + tall}),
                        Doodle::Line({-sw - 14, seat + tall}, {-sw + 2, seat + tall}),
                        Doodle::Line({-sw + 2, seat + tall}, {-sw + 14, seat + 10})}));
      p.Rect(-sw, seat, sw, seat + 12);
      p.L({-sw + 4, seat}, {-sw + 4, -leg}, 0.6f);
      p.L({sw - 4, seat}, {sw - 4, -leg}, 0.6f);
      p.L({-sw + 4, -leg * 0.5f}, {sw - 4, -leg * 0.5f}, 0.4f);
      // At 0.6 of the height the rear edge has moved 0.6 * 14 = 8.4 units, so a rail from -sw - 8
      // to -sw + 8 just spans the back. Changing the lean means changing these ends too.
      p.L({-sw - 8, seat + tall * 0.6f}, {-sw + 8, seat + tall * 0.6f}, 0.3f);
      break;
    }
  }
}

void Table(Pen& p, int v) {
  const int k = v % 6;
  // top is the upper surface, the underside is top - th, and the feet are leg below that.
  const float w = p.R(100, 115), top = p.R(20, 35), th = p.R(10, 16), leg = p.R(80, 100);
  switch (k) {
    case 0:
    case 5: {  // from the front: top and four legs, crossbar for some
      p.Rect(-w, top - th, w, top);
      const float inset = p.R(8, 16);
      // Front legs are 12 wide and left open at the top, where the underside of the table closes
      // them.
      p.P({{-w + inset, top - th},
           {-w + inset, top - th - leg},
           {-w + inset + 12, top - th - leg},
           {-w + inset + 12, top - th}},
          false);
      p.P({{w - inset, top - th},
           {w - inset, top - th - leg},
           {w - inset - 12, top - th - leg},
           {w - inset - 12, top - th}},
          false);
      // The far pair stands 30 units further in and has 0.8 of the length, so that it looks more
      // distant. The crossbar of variant 5 is at 0.6 of the leg and therefore crosses this pair
      // too.
      p.L({-w + inset + 30, top - th}, {-w + inset + 30, top - th - leg * 0.8f}, 0.5f);
      p.L({w - inset - 30, top - th}, {w - inset - 30, top - th - leg * 0.8f}, 0.5f);
      if (k == 5)
        p.L({-w + inset + 12, top - th - leg * 0.6f}, {w - inset - 12, top - th - leg * 0.6f},
            0.4f);
      break;
    }
    case 1:
    case 4: {  // three-quarter view
      const float d = p.R(30, 40);
      p.P({{-w, top}, {w - d, top}, {w, top + d}, {-w + d, top + d}}, true);
      // Thickness is drawn on the near side and, with the next two lines, on the right side; the
      // far and left sides are out of sight.
      p.P({{-w, top}, {-w, top - th}, {w - d, top - th}, {w - d, top}}, false);
      p.L({w - d, top - th}, {w, top + d - th}, 0.5f);
      p.L({w, top + d - th}, {w, top + d}, 0.5f);
      // The legs are equally long, so the one at the far right corner, which starts d higher, also
      // ends d higher.
      for (Pt q : {Pt{-w + 8, top - th}, Pt{w - d - 8, top - th}, Pt{w - 6, top + d - th}})
        p.L(q, {q.x, q.y - leg}, 0.6f);
      if (k == 4)
        p.L({-w + d + 6, top + d - th - 4}, {-w + d + 6, top + d - th - leg * 0.75f}, 0.6f);
      break;
    }
    case 2: {  // round table with a cloth hanging in folds
      // The cloth covers 0.6 of the leg length, which leaves the lower part for the two legs drawn
      // last.
      const float drop = leg * 0.6f;
      p.E({0, top}, w, w * 0.22f);
      std::vector<Path> cloth = {Doodle::Line({-w, top}, {-w * 1.05f, top - drop})};
      const int folds = 6;
      // The hem flares to 1.05 w on each side, 2.1 w in all. With w = 100 and 6 folds, a step is
      // 35 and the first fold runs from -105 to -70.
      const float step = 2.1f * w / folds;
      // Each fold is the lower half of an ellipse, taken from 180 to 360 so that it goes left to
      // right and ends where the next begins. That keeps the cloth one continuous stroke from the
      // left rim to the right.
      for (int i = 0; i < folds; ++i)
        cloth.push_back(
            Doodle::Arc({-w * 1.05f + step * (i + 0.5f), top - drop}, step / 2, 10, 180, 360, 8));
      cloth.push_back(Doodle::Line({w * 1.05f, top - drop}, {w, top}));
      p.S(Doodle::Join(cloth));
      p.L({-w * 0.6f, top - drop - 8}, {-w * 0.62f, top - leg - 10}, 0.5f);
      p.L({w * 0.6f, top - drop - 8}, {w * 0.62f, top - leg - 10}, 0.5f);
      break;
    }
    default: {  // round top on one pedestal
      p.E({0, top}, w, w * 0.22f);
      p.S(Doodle::Join({Doodle::Arc({0, top}, w, w * 0.22f, 180, 360),
                        Doodle::Line({w, top}, {w, top - 8})}),
          0.5f);
      // The pedestal starts at the lowest point of the ellipse, 0.22 w below its centre, because
      // the part above is hidden by the table top.
      p.P({{-10, top - w * 0.22f}, {-10, top - leg}, {10, top - leg}, {10, top - w * 0.22f}},
          false);
      p.P({{-w * 0.5f, top - leg - 10}, {0, top - leg}, {w * 0.5f, top - leg - 10}}, false);
      break;
    }
  }
}

void Bed(Pen& p, int v) {
  const int k = v % 6;
  // L is half the length, mat the upper face of the mattress and mh its thickness; head and foot
  // are board heights above mat.
  const float L = p.R(95, 105), mat = p.R(0, 10), mh = p.R(30, 38), head = p.R(95, 115),
              foot = p.R(50, 62);
  const float legH = p.R(16, 24);
  // Headboard left, footboard right, mattress between.
  if (k == 2 || k == 4)
    p.S(Doodle::Join({Doodle::Line({-L, -legH}, {-L, mat + head - 20}),
                      Doodle::Arc({-L + 18, mat + head - 20}, 18, 20, 180, 0),
                      Doodle::Line({-L + 36, mat + head - 20}, {-L + 36, mat})}));
  else
    p.P({{-L, -legH}, {-L, mat + head}, {-L + 16, mat + head}, {-L + 16, mat}}, false);
  // The mattress begins at the inner edge of the square headboard, 16 units in, and ends at the
  // footboard's inner edge, 12 from the end.
  p.Rect(-L + 16, mat - mh, L - 12, mat);
  p.P({{L - 12, mat}, {L - 12, mat + foot}, {L, mat + foot}, {L, -legH}}, false);
  p.L({-L + 20, mat - mh}, {-L + 20, -legH}, 0.4f);
  p.L({L - 16, mat - mh}, {L - 16, -legH}, 0.4f);
  // The rounded headboard is 36 units wide and the square one 16, so the pillow starts 4 or 6
  // units clear of whichever was drawn. This test must match the one that picks the headboard.
  const float px = k == 2 || k == 4 ? -L + 40 : -L + 22;
  p.B({{px, mat + 2},
       {px + 2, mat + 34},
       {px + 35, mat + 40},
       {px + 58, mat + 34},
       {px + 56, mat + 4}},
      false, 0.6f);
  // Bedding starts from px, so it moves with the pillow: the pillow reaches px + 58, and the
  // covers begin at px + 62 or px + 66.
  switch (k) {
    case 0:
    case 2:
      p.S(Doodle::Line({px + 66, mat + 8}, {L - 14, mat + 8}), 0.6f);
      p.L({px + 66, mat + 8}, {px + 66, mat - mh}, 0.4f);
      break;
    case 1:
    case 4:
      p.B({{px + 62, mat}, {px + 76, mat + 20}, {L * 0.4f, mat + 20}, {L - 12, mat + 14}}, false,
          0.6f);
      break;
    case 3:
    case 5: {
      p.L({px + 66, mat + 6}, {L - 14, mat + 6}, 0.6f);
      // Zz of a sleeper above the pillow.
      float zx = px + 66, zy = mat + head * 0.8f;
      // The first Z is 14 units high, and the second is 20 high, 30 further right and 28 further
      // up. Rising and growing by these steps keeps the two from touching.
      for (int i = 0; i < 2; ++i) {
        float s = 14.0f + i * 6, x = zx + i * 30, y = zy + i * 28;
        p.P({{x, y + s}, {x + s, y + s}, {x, y}, {x + s, y}}, false, 0.3f);
      }
      break;
    }
  }
}

void Door(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(55, 65), h = p.R(110, 125);
  // The knob sits near the right edge, slightly below the middle; compositions that shift it do so
  // from these values.
  const float knobX = w * 0.7f, knobY = -h * 0.05f;
  switch (k) {
    case 0:
    case 4:
      p.Rect(-w, -h, w, h);
      if (k == 0) {
        p.Rect(-w * 0.65f, h * 0.15f, w * 0.65f, h * 0.8f, 0.5f);
        p.Rect(-w * 0.65f, -h * 0.8f, w * 0.65f, -h * 0.2f, 0.5f);
      } else {
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 2; ++j) {
            // i picks the column and j the row. Panels are 0.62 w by 0.62 h, so the columns cover
            // -0.75 w to -0.13 w and 0.1 w to 0.72 w, leaving a bar between them.
            float x0 = i ? w * 0.1f : -w * 0.75f, y0 = j ? h * 0.15f : -h * 0.8f;
            p.Rect(x0, y0, x0 + w * 0.62f, y0 + h * 0.62f, 0.4f);
          }
      }
      // Moved out to 0.82 w because the panels reach as far as 0.72 w; at the plain knobX the knob
      // would land on a panel of variant 4.
      p.Dot({knobX + w * 0.12f, knobY}, 5);
      break;
    case 1:  // arched top, round window, step
      // The sides stop at h - w so that an arch of radius w peaks exactly at h: with w = 60 and h
      // = 120 they end at 60. The bottom is left open, and the step's upper edge at -h closes it.
      p.S(Doodle::Join({Doodle::Line({-w, -h}, {-w, h - w}), Doodle::Arc({0, h - w}, w, w, 180, 0),
                        Doodle::Line({w, h - w}, {w, -h})}));
      p.E({0, h - w}, w * 0.4f, w * 0.4f, 0.4f);
      p.Dot({knobX, knobY}, 5);
      p.Rect(-w - 15, -h - 14, w + 15, -h, 0.6f);
      break;
    case 2:  // in its frame, with a keyhole
      p.P({{-w - 14, -h}, {-w - 14, h + 14}, {w + 14, h + 14}, {w + 14, -h}}, false);
      p.Rect(-w, -h, w, h);
      p.Dot({knobX, knobY}, 5);
      p.S(Doodle::Join({Doodle::Arc({knobX, knobY - 16}, 3, 3, 90, 450, 10),
                        Doodle::Line({knobX, knobY - 19}, {knobX, knobY - 27})}),
          0.2f);
      p.L({-w * 1.8f, -h}, {w * 1.8f, -h}, 0.6f);
      break;
    case 3: {  // standing open
      p.P({{-w, -h}, {-w, h}, {w, h}, {w, -h}}, false);
      // The leaf hangs on the right side of the opening. Its free edge is 18 units taller at both
      // top and bottom, which makes it look nearer, and the knob is at 0.8 of its width, away from
      // the hinge.
      const float ow = w * 0.9f;
      p.P({{w, -h}, {w, h}, {w + ow, h + 18}, {w + ow, -h - 18}}, true);
      p.Dot({w + ow * 0.8f, knobY}, 5);
      // The floor line runs further to the right because the open leaf reaches 1.9 w on that side.
      p.L({-w * 1.6f, -h}, {w * 2.6f, -h}, 0.6f);
      break;
    }
    default:  // with a little window and a mat
      p.Rect(-w, -h, w, h);
      p.Rect(-w * 0.55f, h * 0.3f, w * 0.55f, h * 0.8f, 0.4f);
      p.L({0, h * 0.3f}, {0, h * 0.8f}, 0.3f);
      // 0.55 h is halfway between the window's edges at 0.3 h and 0.8 h; it has to move with them.
      p.L({-w * 0.55f, h * 0.55f}, {w * 0.55f, h * 0.55f}, 0.3f);
      p.Dot({knobX, knobY}, 5);
      p.P({{-w * 0.8f, -h - 4}, {-w * 0.9f, -h - 16}, {w * 0.9f, -h - 16}, {w * 0.8f, -h - 4}},
          false, 0.4f);
      break;
  }
}

void Window(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(70, 85), h = p.R(75, 95);
  switch (k) {
    case 0:
      p.Rect(-w, -h, w, h);
      p.Rect(-w + 10, -h + 10, w - 10, h - 10, 0.6f);
      p.L({0, -h + 10}, {0, h - 10}, 0.5f);
      p.L({-w + 10, 0}, {w - 10, 0}, 0.5f);
      p.Rect(-w - 12, -h - 12, w + 12, -h, 0.6f);
      break;
    case 1:  // with curtains
      p.Rect(-w, -h, w, h);
      p.L({0, -h}, {0, h}, 0.5f);
      p.L({-w, 0}, {w, 0}, 0.5f);
      p.L({-w - 20, h + 12}, {w + 20, h + 12}, 0.6f);
      // s mirrors one curtain onto the other side. The outline goes along the rail, sweeps down
      // and outward to where the cloth is gathered, and stops there, leaving the outer edge open.
      for (int s = -1; s <= 1; s += 2)
        p.S(Doodle::Join({Doodle::Line({s * (w + 15), h + 12}, {s * w * 0.45f, h + 12}),
                          Doodle::Curve({s * w * 0.45f, h + 12}, {s * w * 0.5f, 0},
                                        {s * w * 0.8f, -h * 0.4f}, {s * (w + 5), -h * 0.6f}),
                          Doodle::Line({s * (w + 5), -h * 0.6f}, {s * (w + 15), -h * 0.6f})}));
      break;
    case 2:  // arched
      // As with an arched door, the arch starts at h - w. That can drop slightly below zero, for
      // example 75 - 85 = -10, but stays above the bottom edge at -h. The crossbar below sits at
      // the same height, where the curve begins.
      p.S(Doodle::Join({Doodle::Line({-w, -h}, {-w, h - w}), Doodle::Arc({0, h - w}, w, w, 180, 0),
                        Doodle::Line({w, h - w}, {w, -h}), Doodle::Line({w, -h}, {-w, -h})}));
      p.L({0, -h}, {0, h}, 0.5f);
      p.L({-w, h - w}, {w, h - w}, 0.5f);
      p.Rect(-w - 12, -h - 12, w + 12, -h, 0.6f);
      break;
    case 3:  // six panes
      p.Rect(-w, -h, w, h);
      p.L({0, -h}, {0, h}, 0.5f);
      // Two bars at a third of h above and below the middle, with the upright, make two columns of
      // three equal panes.
      p.L({-w, h / 3}, {w, h / 3}, 0.5f);
      p.L({-w, -h / 3}, {w, -h / 3}, 0.5f);
      p.Rect(-w - 12, -h - 12, w + 12, -h, 0.6f);
      break;
    case 4:  // with shutters
      p.Rect(-w * 0.7f, -h, w * 0.7f, h);
      p.L({0, -h}, {0, h}, 0.5f);
      p.L({-w * 0.7f, 0}, {w * 0.7f, 0}, 0.5f);
      for (int s = -1; s <= 1; s += 2) {
        // For s = -1 the corners arrive right to left, from -0.7 w to -1.3 w, so Rect has to cope
        // with x0 greater than x1. The shutters share their inner edges with the window frame.
        p.Rect(s * w * 0.7f, -h, s * w * 1.3f, h);
        for (float f : {0.45f, -0.45f}) p.L({s * w * 0.8f, h * f}, {s * w * 1.2f, h * f}, 0.3f);
      }
      break;
    default:  // with a flower box
      p.Rect(-w, -h * 0.7f, w, h);
      p.L({0, -h * 0.7f}, {0, h}, 0.5f);
      // The window runs from -0.7 h to h, so its middle is at 0.15 h, not at 0.
      p.L({-w, h * 0.15f}, {w, h * 0.15f}, 0.5f);
      p.P({{-w - 8, -h * 0.7f}, {-w + 4, -h - 10}, {w - 4, -h - 10}, {w + 8, -h * 0.7f}}, true,
          0.6f);
      // Three flowers at -0.6 w, 0 and 0.6 w, centred 14 units above the rim of the box.
      for (int i = -1; i <= 1; ++i)
        p.S(Scallop({i * w * 0.6f, -h * 0.7f + 14}, 13, 13, 5, 0.6f, 90), 0.3f);
      break;
  }
}

// A digit for clock faces, `s` tall, centred at c; only those a clock face needs.
Path Digit(char d, Pt c, float s) {
  // h is half the height and w half the width, so a digit fills c.y - h to c.y + h.
  const float h = s / 2, w = s * 0.3f;
  switch (d) {
    case '1':
      return Doodle::Poly({{c.x - w * 0.6f, c.y + h * 0.5f}, {c.x, c.y + h}, {c.x, c.y - h}},
                          false);
    case '2':
      // The upper arc is centred at 0.45 h with a height radius of 0.55 h, so it tops out at
      // exactly h. It is an ellipse of 0.3 s by 0.275 s, while Polar uses a circle of 0.3 s; the
      // diagonal therefore starts less than 0.01 s from the arc's end.
      return Doodle::Join({Doodle::Arc({c.x, c.y + h * 0.45f}, w, h * 0.55f, 160, -20),
                           Doodle::Line(Polar({c.x, c.y + h * 0.45f}, w, -20), {c.x - w, c.y - h}),
                           Doodle::Line({c.x - w, c.y - h}, {c.x + w, c.y - h})});
    case '3':
      // Two arcs stacked, both going clockwise. The first ends at -90 and the second starts at 90,
      // which is the same point, the centre c.
      return Doodle::Join({Doodle::Arc({c.x, c.y + h * 0.5f}, w, h * 0.5f, 150, -90),
                           Doodle::Arc({c.x, c.y - h * 0.5f}, w, h * 0.5f, 90, -150)});
    case '6':
      // The stem ends at the left of the lower loop, and the loop starts there at 180 and makes a
      // full turn to 540.
      return Doodle::Join(
          {Doodle::Curve({c.x + w * 0.8f, c.y + h}, {c.x - w, c.y + h},
                         {c.x - w * 1.2f, c.y - h * 0.2f}, {c.x - w, c.y - h * 0.5f}),
           Doodle::Arc({c.x, c.y - h * 0.5f}, w, h * 0.5f, 180, 540)});
    // Any character without its own case also draws a 9, so a new digit needs a case before it is
    // used.
    default:  // '9'
      return Doodle::Join(
          {Doodle::Arc({c.x, c.y + h * 0.5f}, w, h * 0.5f, 0, 360),
           Doodle::Curve({c.x + w, c.y + h * 0.5f}, {c.x + w * 1.1f, c.y - h * 0.2f},
                         {c.x + w, c.y - h}, {c.x - w * 0.8f, c.y - h})});
  }
}

void Hands(Pen& p, Pt c, float r) {
  // a1 stays in the upper half. The second hand is 90 to 250 further round, so the smaller angle
  // between the two is at least 90 degrees and they can't fall on top of each other.
  const float a1 = p.R(30, 150), a2 = a1 + p.R(90, 250);
  // One stroke from the tip of the long hand through the centre to the tip of the short one.
  p.S(Doodle::Join(
          {Doodle::Line(Polar(c, r * 0.75f, a1), c), Doodle::Line(c, Polar(c, r * 0.5f, a2))}),
      0.3f);
}

void Clock(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(85, 95);
  // Mirroring would turn the digits of variant 3 back to front, so it is switched off before
  // anything is drawn.
  p.mayMirror = false;
  switch (k) {
    case 0:
      p.E({0, 0}, r, r);
      // Marks at 0, 90, 180 and 270 degrees. They start at 0.8 r, just beyond the long hand, which
      // Hands draws to 0.75 r.
      for (int i = 0; i < 4; ++i)
        p.L(Polar({0, 0}, r * 0.8f, i * 90.0f), Polar({0, 0}, r * 0.95f, i * 90.0f), 0.2f);
      Hands(p, {0, 0}, r);
      break;
    case 1:
    case 5: {  // alarm clock with bells and feet
      const float cr = r * 0.8f;
      p.E({0, 0}, cr, cr);
      // The bells are mirror images: the angles -10 to 200 on the left become -20 to 190 on the
      // right. The feet at 235 and 305 are likewise placed evenly about 270.
      p.A(Polar({0, 0}, cr * 1.05f, 130), cr * 0.35f, cr * 0.35f, -10, 200);
      p.A(Polar({0, 0}, cr * 1.05f, 50), cr * 0.35f, cr * 0.35f, -20, 190);
      p.L(Polar({0, 0}, cr, 235), Polar({0, 0}, cr * 1.3f, 235), 0.3f);
      p.L(Polar({0, 0}, cr, 305), Polar({0, 0}, cr * 1.3f, 305), 0.3f);
      if (k == 5) {
        p.L({0, cr}, {0, cr * 1.2f}, 0.2f);
        for (int i = 0; i < 4; ++i)
          p.L(Polar({0, 0}, cr * 0.75f, i * 90.0f), Polar({0, 0}, cr * 0.9f, i * 90.0f), 0.2f);
      }
      Hands(p, {0, 0}, cr);
      break;
    }
    case 2:
      p.E({0, 0}, r, r);
      p.E({0, 0}, r * 0.88f, r * 0.88f, 0.6f);
      for (int i = 0; i < 4; ++i)
        p.L(Polar({0, 0}, r * 0.65f, i * 90.0f), Polar({0, 0}, r * 0.8f, i * 90.0f), 0.2f);
      Hands(p, {0, 0}, r * 0.9f);
      p.Dot({0, 0}, 4);
      break;
    case 3: {  // digits at the quarters
      p.E({0, 0}, r, r);
      const float s = r * 0.26f;
      // The 12 is two separate digits. Their offsets differ because the 1 lies to the left of its
      // centre: together they cover about -0.53 s to 0.6 s, nearly centred.
      p.S(Digit('1', {-s * 0.35f, r * 0.72f}, s), 0.2f);
      p.S(Digit('2', {s * 0.3f, r * 0.72f}, s), 0.2f);
      p.S(Digit('3', {r * 0.72f, 0}, s), 0.2f);
      p.S(Digit('6', {0, -r * 0.72f}, s), 0.2f);
      p.S(Digit('9', {-r * 0.72f, 0}, s), 0.2f);
      Hands(p, {0, 0}, r * 0.85f);
      break;
    }
    default: {  // square mantel clock
      const float s = r * 0.95f;
      // Corners of radius 15 are taken counterclockwise from the upper right. Three sides have no
      // Line of their own and come from running on from one arc to the next, so the arc order
      // matters; the last Line closes the right side.
      p.S(Doodle::Join({Doodle::Arc({s - 15, s - 15}, 15, 15, 0, 90),
                        Doodle::Arc({-s + 15, s - 15}, 15, 15, 90, 180),
                        Doodle::Arc({-s + 15, -s + 15}, 15, 15, 180, 270),
                        Doodle::Arc({s - 15, -s + 15}, 15, 15, 270, 360),
                        Doodle::Line({s, -s + 15}, {s, s - 15})}));
      p.L({-s * 0.8f, -s}, {-s * 0.8f, -s - 14}, 0.2f);
      p.L({s * 0.8f, -s}, {s * 0.8f, -s - 14}, 0.2f);
      p.E({0, 0}, s * 0.75f, s * 0.75f, 0.6f);
      for (int i = 0; i < 4; ++i)
        p.L(Polar({0, 0}, s * 0.55f, i * 90.0f), Polar({0, 0}, s * 0.68f, i * 90.0f), 0.2f);
      // Passing 0.7 s brings the long hand to 0.525 s, short of the marks that start at 0.55 s.
      Hands(p, {0, 0}, s * 0.7f);
      break;
    }
  }
}

void Lamp(Pen& p, int v) {
  const int k = v % 6;
  const float sw0 = p.R(35, 45), sw1 = p.R(70, 85), sh = p.R(60, 75);
  // y is the lower, wide edge of the shade; it narrows from sw1 to sw0 over the height sh. The
  // other parts of a lamp are placed relative to that edge.
  auto shade = [&](float y) { p.P({{-sw1, y}, {-sw0, y + sh}, {sw0, y + sh}, {sw1, y}}, true); };
  auto rays = [&](float y, float spread) {
    // Three strokes below y: the middle one falls straight down and the outer two run from 0.6 sw1
    // to spread times sw1, so a spread above 0.6 opens the light outward.
    for (int i = -1; i <= 1; ++i) p.L({i * sw1 * 0.6f, y - 10}, {i * sw1 * spread, y - 45}, 0.3f);
  };
  switch (k) {
    case 0:
    case 3: {  // table lamp
      const float stem = p.R(60, 80);
      shade(0);
      p.L({-4, 0}, {-4, -stem}, 0.5f);
      p.L({4, 0}, {4, -stem}, 0.5f);
      p.S(Doodle::Join({Doodle::Arc({0, -stem}, sw1 * 0.6f, 18, 180, 0),
                        Doodle::Line({sw1 * 0.6f, -stem}, {-sw1 * 0.6f, -stem})}));
      if (k == 0)
        p.S(Doodle::Join({Doodle::Line({sw0 * 0.5f, 2}, {sw0 * 0.5f, -30}),
                          Doodle::Arc({sw0 * 0.5f, -34}, 4, 4, 90, 450, 12)}),
            0.2f);
      else
        for (int s = -1; s <= 1; s += 2)
          p.L({s * (sw1 + 10), sh * 0.3f}, {s * (sw1 + 35), sh * 0.45f}, 0.3f);
      break;
    }
    case 1: {  // desk lamp on a jointed arm
      // This lamp uses fixed coordinates, so the random shade sizes drawn above don't affect it.
      // The lower arm starts at y = -90, inside the base, whose top is at -86.
      p.S(Doodle::Join(
          {Doodle::Arc({0, -100}, 55, 14, 180, 0), Doodle::Line({55, -100}, {-55, -100})}));
      p.L({0, -90}, {-40, 10}, 0.6f);
      p.E({-40, 10}, 7, 7, 0.2f);
      // Both arm sections end at the joint (-40, 10). The upper one runs to (30, 70), a little
      // inside the left edge of the head, so the head looks mounted on it.
      p.L({-40, 10}, {30, 70}, 0.6f);
      p.S(Doodle::Join({Doodle::Line({25, 80}, {80, 75}), Doodle::Line({80, 75}, {90, 25}),
                        Doodle::Line({90, 25}, {22, 60}), Doodle::Line({22, 60}, {25, 80})}));
      // Both ends move right with i, the lower ends faster (22 against 10), so the strokes fan
      // out: the first goes from (70, 20) to (85, -30), the last from (90, 4) to (129, -40).
      for (int i = 0; i < 3; ++i)
        p.L({70.0f + i * 10, 20.0f - i * 8}, {85.0f + i * 22, -30.0f - i * 5}, 0.3f);
      break;
    }
    case 2: {  // floor lamp
      shade(0);
      // With the shade above, this lamp is at least 250 units tall, more than the usual size, so
      // it depends on being fitted to the square.
      p.L({0, 0}, {0, -190}, 0.8f);
      p.S(Doodle::Join(
          {Doodle::Arc({0, -190}, 50, 12, 180, 0), Doodle::Line({50, -190}, {-50, -190})}));
      rays(0, 1.3f);
      break;
    }
    case 4: {  // round-bellied lamp
      shade(0);
      // The body is open at the neck, hidden by the shade's lower edge at 0, and ends at -80 on
      // the upper edge of the foot plate.
      p.B({{-8, 0},
           {-sw1 * 0.55f, -25},
           {-sw1 * 0.5f, -65},
           {-10, -80},
           {10, -80},
           {sw1 * 0.5f, -65},
           {sw1 * 0.55f, -25},
           {8, 0}},
          false);
      p.Rect(-sw1 * 0.5f, -92, sw1 * 0.5f, -80);
      p.L({-sw1 * 0.3f, -40}, {sw1 * 0.3f, -40}, 0.3f);
      break;
    }
    default: {  // hanging lamp with light below
      p.L({0, 120}, {0, sh}, 0.5f);
      p.S(Doodle::Join(
          {Doodle::Curve({-sw1, 0}, {-sw1 * 0.9f, sh * 0.9f}, {sw1 * 0.9f, sh * 0.9f}, {sw1, 0}),
           Doodle::Line({sw1, 0}, {-sw1, 0})}));
      p.A({0, 0}, 16, 14, 180, 360, 0.3f);
      // The bulb reaches down to -14 and the rays begin at -20, so they stay clear of it.
      rays(-10, 1.4f);
      break;
    }
  }
}

void Umbrella(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(95, 110), h = p.R(70, 85), shaft = p.R(100, 120);
  // Variant 4 fixes the count at 6 and makes no draw here.
  const int scallops = k == 4 ? 6 : p.RI(4, 5);
  // The dome runs from the left rim over the top to the right, and the scallops then return from
  // right to left, each ending where the next begins. With r = 100 and 5 scallops, step is 40 and
  // the centres are 80, 40, 0, -40 and -80, so the stroke ends at -100, where it began.
  std::vector<Path> canopy = {Doodle::Arc({0, 0}, r, h, 180, 0)};
  const float step = 2 * r / scallops;
  for (int i = 0; i < scallops; ++i)
    canopy.push_back(Doodle::Arc({r - step * (i + 0.5f), 0}, step / 2, step * 0.28f, 0, 180, 8));
  p.S(Doodle::Join(canopy));
  // Ribs from the tip to the scallop points.
  if (k != 1) {
    // Scallop points lie at r - step * i; the loop leaves out i = 0 and i = scallops, since the
    // dome's own ends are there. Variant 2 keeps the even ones, for fewer ribs.
    for (int i = 1; i < scallops; ++i) {
      if (k == 2 && i % 2) continue;
      float x = r - step * i;
      p.C({0, h}, {x * 0.6f, h * 0.85f}, {x * 0.95f, h * 0.4f}, {x, 0}, 0.4f);
    }
  }
  p.L({0, h}, {0, h + 14}, 0.2f);
  // The handle's arc goes from 0 to -180 around (-15, -shaft), so it continues the shaft downward
  // and hooks up to the left.
  p.S(Doodle::Join(
          {Doodle::Line({0, 0}, {0, -shaft}), Doodle::Arc({-15, -shaft}, 15, 15, 0, -180)}),
      0.6f);
  if (k == 1 || k == 3 || k == 5) {
    const int drops = k == 1 ? 4 : 3;
    for (int i = 0; i < drops; ++i) {
      // Drops are spread from -0.9 r to 0.9 r, with even ones pushed 10 to the right and odd ones
      // 25 higher. With r = 100 and 3 drops, x is -80, 0 and 100. The divisor needs at least two
      // drops.
      Pt d{-r * 0.9f + i * r * 1.8f / (drops - 1) + (i % 2 ? 0 : 10.0f), h + 30 + (i % 2) * 25.0f};
      if (k == 5)
        p.L({d.x + 8, d.y + 20}, {d.x - 4, d.y - 10}, 0.2f);
      else
        p.S(Doodle::Join({Doodle::Line({d.x, d.y + 14}, {d.x - 6, d.y}),
                          Doodle::Arc({d.x, d.y}, 6, 6, 180, 360),
                          Doodle::Line({d.x + 6, d.y}, {d.x, d.y + 14})}),
            0.2f);
    }
  }
}

void Glasses(Pen& p, int v) {
  const int k = v % 6;
  const float gap = p.R(22, 30), lr = p.R(38, 46);
  // Places the inner edge of each lens at gap / 2: with gap = 26 and lr = 42, cx is 55 and the
  // right lens covers 13 to 97.
  const float cx = gap / 2 + lr;
  // Called once for each side with the same shape, shifted but not mirrored, so the slightly
  // uneven outline of variant 3 leans the same way on both sides.
  auto lens = [&](float x) {
    switch (k) {
      case 1:
        p.Rect(x - lr, -lr * 0.6f, x + lr, lr * 0.6f);
        break;
      case 3:
        p.B({{x - lr, lr * 0.5f},
             {x + lr, lr * 0.55f},
             {x + lr * 0.8f, -lr * 0.6f},
             {x, -lr * 0.95f},
             {x - lr * 0.8f, -lr * 0.5f}},
            true);
        break;
      default:
        p.E({x, 0}, lr, lr * (k == 4 ? 0.8f : 1.0f));
        break;
    }
  };
  lens(-cx);
  lens(cx);
  if (k == 3)
    p.S(Doodle::Line({-gap / 2, lr * 0.5f}, {gap / 2, lr * 0.5f}), 0.2f);
  else
    p.A({0, -lr * 0.05f}, gap / 2 + 2, gap * 0.45f, 170, 10, 0.2f);
  // The rectangular lens is only 0.6 lr high, so its temples attach lower to stay well on the side
  // edge.
  const float ty = k == 1 ? lr * 0.4f : lr * 0.5f;
  if (k == 2) {  // temples going back in perspective
    p.S(Doodle::Poly({{-cx - lr, ty}, {-cx - lr - 30, ty + 35}, {-cx - lr - 20, ty + 55}}, false),
        0.4f);
    p.S(Doodle::Poly({{cx + lr, ty}, {cx + lr + 30, ty + 35}, {cx + lr + 40, ty + 20}}, false),
        0.4f);
  } else {
    // The temples go out 45 units and then bend down for the ear; left and right are mirror
    // images, unlike in variant 2.
    p.S(Doodle::Join({Doodle::Line({-cx - lr, ty}, {-cx - lr - 45, ty + 5}),
                      Doodle::Line({-cx - lr - 45, ty + 5}, {-cx - lr - 55, ty - 15})}),
        0.4f);
    p.S(Doodle::Join({Doodle::Line({cx + lr, ty}, {cx + lr + 45, ty + 5}),
                      Doodle::Line({cx + lr + 45, ty + 5}, {cx + lr + 55, ty - 15})}),
        0.4f);
  }
  if (k == 4 || k == 5) {
    // Only cx changes sign here, so the glint slants the same way on both lenses, as light from
    // one direction would.
    for (int s = -1; s <= 1; s += 2)
      p.L({s * cx - lr * 0.5f, lr * 0.35f}, {s * cx - lr * 0.2f, lr * 0.6f}, 0.2f);
  }
}

// Registered in the order of the word list.
Register key("key", Fitted(Key));
// Objects at namespace scope in one source file are constructed from top to bottom, so moving one
// of these lines changes the registration order.
Register book("book", Fitted(Book));
Register chair("chair", Fitted(Chair));
Register table("table", Fitted(Table));
Register bed("bed", Fitted(Bed));
Register door("door", Fitted(Door));
Register window("window", Fitted(Window));
Register clock("clock", Fitted(Clock));
Register lamp("lamp", Fitted(Lamp));
Register umbrella("umbrella", Fitted(Umbrella));
Register glasses("glasses", Fitted(Glasses));

}  // namespace
}  // namespace doodle::arta
