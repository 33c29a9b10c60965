// The game's own drawings, first half of the word list: dog to hat. Each picture is drawn
// around (0, 0), about 200 units across, and the pen fits it to the square. Every word has six
// compositions (v % 6); higher variants repeat them with fresh randomness.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle::arta {
namespace {

// A dog's head seen from the front: round head, floppy ears, muzzle, nose.
void DogFace(Pen& p, Pt c, float r, bool tongue, bool spot) {
  // Offsets are fractions of r with y pointing up, so the face scales as one piece. The outline
  // runs from c.y + r at the crown to c.y - r at the chin.
  p.B({{c.x, c.y + r},
       {c.x + r * 0.9f, c.y + r * 0.55f},
       {c.x + r * 0.95f, c.y - r * 0.3f},
       {c.x + r * 0.5f, c.y - r * 0.9f},
       {c.x, c.y - r},
       {c.x - r * 0.5f, c.y - r * 0.9f},
       {c.x - r * 0.95f, c.y - r * 0.3f},
       {c.x - r * 0.9f, c.y + r * 0.55f}},
      true);
  // s mirrors the ear by flipping the x offsets only. With r = 60 the ears reach 1.45 * 60 = 87
  // units from the centre, so they and not the skull set the width of the picture.
  for (int s = -1; s <= 1; s += 2)
    p.B({{c.x + s * r * 0.45f, c.y + r * 0.9f},
         {c.x + s * r * 1.2f, c.y + r * 0.75f},
         {c.x + s * r * 1.45f, c.y - r * 0.1f},
         {c.x + s * r * 1.25f, c.y - r * 0.7f},
         {c.x + s * r * 0.95f, c.y - r * 0.35f},
         {c.x + s * r * 0.85f, c.y + r * 0.5f}},
        false);
  // The patch shares its centre with the left eye drawn next, so the two must be moved together.
  if (spot) p.E({c.x - r * 0.38f, c.y + r * 0.22f}, r * 0.24f, r * 0.2f, 0.4f);
  p.Dot({c.x - r * 0.38f, c.y + r * 0.22f}, r * 0.07f);
  p.Dot({c.x + r * 0.38f, c.y + r * 0.22f}, r * 0.07f);
  // Mouth and tongue are placed from the nose, so shifting this point moves the whole muzzle. The
  // eyes and ears depend on c alone.
  Pt nose{c.x, c.y - r * 0.2f};
  p.S(Doodle::Join({Doodle::Arc(nose, r * 0.16f, r * 0.1f, 0, 360),
                    Doodle::Line({nose.x, nose.y - r * 0.1f}, {nose.x, nose.y - r * 0.3f})}),
      0.3f);
  // Each arc has radius 0.17r and its centre 0.17r to one side, so both meet at nose.x, exactly
  // where the line under the nose ends. Negative angles sweep below the centre, which gives the
  // two hanging cheeks.
  p.S(Doodle::Join(
          {Doodle::Arc({nose.x - r * 0.17f, nose.y - r * 0.3f}, r * 0.17f, r * 0.13f, 0, -170),
           Doodle::Arc({nose.x + r * 0.17f, nose.y - r * 0.3f}, r * 0.17f, r * 0.13f, -10, -180)}),
      0.4f);
  // The tongue goes down the left side, round the tip and up the right side. Its lowest point is
  // 0.58r + 0.12r = 0.7r below the nose, or 0.9r below c, which keeps it above the chin at 1.0r.
  if (tongue)
    p.S(Doodle::Join({Doodle::Line({nose.x - r * 0.12f, nose.y - r * 0.42f},
                                   {nose.x - r * 0.12f, nose.y - r * 0.58f}),
                      Doodle::Arc({nose.x, nose.y - r * 0.58f}, r * 0.12f, r * 0.12f, 180, 360),
                      Doodle::Line({nose.x + r * 0.12f, nose.y - r * 0.58f},
                                   {nose.x + r * 0.12f, nose.y - r * 0.42f})}),
        0.3f);
}

// Head of a dog facing left, with the snout in one outline and a floppy ear.
void DogHeadSide(Pen& p, Pt c, float hr) {
  // c is the middle of the skull, not of the whole head: the snout reaches 2.0 * hr to the left,
  // the back of the head only 0.9 * hr to the right. With hr = 34 that is 68 against about 31
  // units.
  p.B({{c.x + hr * 0.9f, c.y + hr * 0.3f},
       {c.x + hr * 0.4f, c.y + hr},
       {c.x - hr * 0.5f, c.y + hr * 0.85f},
       {c.x - hr * 0.9f, c.y + hr * 0.2f},
       {c.x - hr * 1.9f, c.y + hr * 0.05f},
       {c.x - hr * 2.0f, c.y - hr * 0.55f},
       {c.x - hr * 0.8f, c.y - hr * 0.75f},
       {c.x + hr * 0.3f, c.y - hr * 0.9f},
       {c.x + hr * 0.9f, c.y - hr * 0.2f}},
      true);
  p.B({{c.x + hr * 0.2f, c.y + hr * 0.85f},
       {c.x + hr * 0.8f, c.y + hr * 0.5f},
       {c.x + hr * 0.9f, c.y - hr * 0.6f},
       {c.x + hr * 0.45f, c.y - hr * 0.8f},
       {c.x + hr * 0.15f, c.y + hr * 0.2f}},
      false);
  // The eye and nose sizes are plain units and do not scale with hr. Both callers pass 34, so a
  // different head size would need these adjusted too.
  p.Dot({c.x - hr * 0.45f, c.y + hr * 0.25f}, 3);
  p.Dot({c.x - hr * 1.95f, c.y - hr * 0.15f}, 4.5f);
}

// A dog standing from the side, facing left: body, head, four legs, tail up.
void DogSide(Pen& p, float bl, float bh, float leg) {
  // bl and bh are half the length and half the height of the body, which is centred on the origin;
  // leg is how far the feet reach below it.
  p.B({{-bl, bh * 0.7f},
       {-bl * 0.6f, bh},
       {bl * 0.6f, bh},
       {bl, bh * 0.4f},
       {bl * 0.9f, -bh * 0.9f},
       {0, -bh},
       {-bl * 0.9f, -bh * 0.9f},
       {-bl * 1.05f, 0}},
      true);
  // The head's lowest point is bh + 20 - 0.9 * 34, about 10 units below the top of the back. That
  // overlap joins head to body without a drawn neck.
  DogHeadSide(p, {-bl * 0.8f, bh + 20}, 34);
  const float lw = 9;
  // Each leg is an open U that starts inside the body at -0.8 * bh, so no gap shows at the belly.
  // The legs of a pair are 0.3 * bl apart and 18 wide: at bl = 60 they just touch, and a shorter
  // body would make them overlap.
  for (float x : {-bl * 0.7f, -bl * 0.4f, bl * 0.4f, bl * 0.7f})
    p.P({{x - lw, -bh * 0.8f}, {x - lw, -bh - leg}, {x + lw, -bh - leg}, {x + lw, -bh * 0.8f}},
        false, 0.6f);
  p.C({bl * 0.95f, bh * 0.4f}, {bl + 20, bh + 10}, {bl + 30, bh + 30}, {bl + 25, bh + 50}, 0.8f);
}

// A dog sitting from the side, facing left: chest up, haunch at the back, tail on the ground.
void DogSit(Pen& p, float w, float h) {
  // The outline is left open between x = -0.3w and 0.05w at the top. The head drawn next dips
  // about 7 units below that height and covers the opening, so the head offset and these end
  // points belong together.
  p.B({{-w * 0.3f, h * 0.55f},
       {-w * 0.55f, 0},
       {-w * 0.5f, -h * 0.5f},
       {w * 0.6f, -h * 0.5f},
       {w * 0.75f, -h * 0.1f},
       {w * 0.4f, h * 0.3f},
       {w * 0.05f, h * 0.55f}},
      false);
  DogHeadSide(p, {-w * 0.2f, h * 0.55f + 24}, 34);
  for (float x : {-w * 0.42f, -w * 0.2f}) p.L({x, h * 0.05f}, {x, -h * 0.5f}, 0.5f);
  // Going from 200 down to 40 degrees takes the arc over the top, which gives the curve of the
  // thigh. Swapping in increasing angles past 200 would draw the underside instead.
  p.A({w * 0.35f, -h * 0.2f}, w * 0.3f, h * 0.28f, 200, 40, 0.5f);
  p.C({w * 0.62f, -h * 0.48f}, {w * 0.9f, -h * 0.52f}, {w * 1.1f, -h * 0.45f},
      {w * 1.15f, -h * 0.3f}, 0.6f);
}

// The six cases use three poses and vary them by flags or proportions. A negative v would give a
// negative remainder, unless it is a multiple of 6, and so land in the default case.
void Dog(Pen& p, int v) {
  switch (v % 6) {
    case 0:
      DogFace(p, {0, 0}, p.R(60, 70), true, false);
      break;
    case 3:
      DogFace(p, {0, 0}, p.R(60, 70), false, true);
      break;
    case 1:
      DogSide(p, p.R(60, 70), p.R(28, 34), p.R(30, 40));
      break;
    case 4:
      // Same pose as case 1 with a longer, flatter body and shorter legs, which makes a different
      // breed out of the same strokes.
      DogSide(p, p.R(85, 95), p.R(22, 26), p.R(20, 26));
      break;
    case 2:
      DogSit(p, p.R(100, 115), p.R(120, 135));
      break;
    default: {  // face with a collar and a tag
      float r = p.R(60, 68);
      DogFace(p, {0, 0}, r, false, false);
      // The collar's lowest point is 0.55r + 0.55r = 1.1r below the centre. The tag is centred at
      // 1.15r with radius 0.14r, so its upper edge at 1.01r overlaps the collar and it appears to
      // hang from it.
      p.A({0, -r * 0.55f}, r * 0.75f, r * 0.55f, 215, 325, 0.6f);
      p.E({0, -r * 1.15f}, r * 0.14f, r * 0.14f, 0.3f);
      break;
    }
  }
}

// A bird facing left: body, head, beak, eye, wing, tail, legs.
void BirdSide(Pen& p, float bw, float bh, bool legs, bool raisedWing) {
  // The head hangs on the body's size, and beak and eye hang on the head. For bw = 60 and bh = 40
  // the head sits at (-51, 30) with radius 24.8, and the beak tip lands near x = -98.
  const Pt hc{-bw * 0.85f, bh * 0.75f};
  const float hr = bh * 0.62f;
  p.E({0, 0}, bw, bh);
  p.E(hc, hr, hr);
  p.P({{hc.x - hr * 0.85f, hc.y + hr * 0.3f},
       {hc.x - hr * 1.9f, hc.y - hr * 0.05f},
       {hc.x - hr * 0.85f, hc.y - hr * 0.3f}},
      false, 0.5f);
  p.Dot({hc.x - hr * 0.25f, hc.y + hr * 0.2f}, 3);
  // The raised wing climbs to 2.9 * bh and ends at a different point on the back, leaving its root
  // open. The folded wing returns to its starting point and forms a closed shape on the body.
  if (raisedWing)
    p.S(Doodle::Join({Doodle::Curve({-bw * 0.35f, bh * 0.7f}, {-bw * 0.3f, bh * 1.8f},
                                    {0, bh * 2.6f}, {bw * 0.8f, bh * 2.9f}),
                      Doodle::Curve({bw * 0.8f, bh * 2.9f}, {bw * 0.6f, bh * 2.0f},
                                    {bw * 0.6f, bh * 1.2f}, {bw * 0.4f, bh * 0.6f})}));
  else
    p.S(Doodle::Join({Doodle::Curve({-bw * 0.35f, bh * 0.25f}, {-bw * 0.1f, bh * 0.6f},
                                    {bw * 0.5f, bh * 0.5f}, {bw * 0.75f, -bh * 0.1f}),
                      Doodle::Curve({bw * 0.75f, -bh * 0.1f}, {bw * 0.3f, -bh * 0.3f},
                                    {-bw * 0.2f, -bh * 0.2f}, {-bw * 0.35f, bh * 0.25f})}),
        0.6f);
  p.P({{bw * 0.9f, bh * 0.3f},
       {bw * 1.6f, bh * 0.75f},
       {bw * 1.7f, bh * 0.05f},
       {bw * 0.95f, -bh * 0.2f}},
      false);
  if (!legs) return;
  // The ankle point appears twice in the list: the stroke runs out to the front toe, back to the
  // ankle, then to the rear toe. This draws leg and foot without lifting the pen.
  for (float x : {-bw * 0.2f, bw * 0.2f})
    p.S(Doodle::Poly(
            {{x, -bh * 0.95f}, {x, -bh - 30}, {x - 10, -bh - 38}, {x, -bh - 30}, {x + 6, -bh - 39}},
            false),
        0.4f);
}

// k is kept in a variable because cases 3 and 4 share a body and test it again to choose the wing.
void Bird(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0:
      BirdSide(p, p.R(60, 70), p.R(40, 46), true, false);
      break;
    case 1:
      BirdSide(p, p.R(62, 72), p.R(28, 34), false, true);
      break;
    case 2: {  // on a branch
      p.S(Doodle::Line({-110, -70}, {110, -60}));
      p.L({60, -62}, {95, -35}, 0.5f);
      Leaf(p, {95, -35}, {120, -10}, 9, false);
      // The size is constant here because the branch and the leg ends are fixed coordinates. The
      // legs start at -0.8 * 42 = -33.6 on the belly and stop at -68, just past the branch, which
      // runs near -65 at that spot.
      const float bw = 55, bh = 42;
      p.B({{-bw, bh * 0.3f},
           {-bw * 0.5f, bh},
           {bw * 0.3f, bh * 0.6f},
           {bw * 1.5f, -bh * 0.2f},
           {bw * 0.5f, -bh * 0.8f},
           {-bw * 0.4f, -bh * 0.75f}},
          true);
      const Pt hc{-bw * 0.65f, bh * 1.05f};
      p.E(hc, 27, 26);
      p.P({{hc.x - 24, hc.y + 8}, {hc.x - 48, hc.y}, {hc.x - 24, hc.y - 6}}, false, 0.5f);
      p.Dot({hc.x - 6, hc.y + 6}, 3);
      p.A({-bw * 0.05f, -bh * 0.05f}, bw * 0.55f, bh * 0.35f, 180, 360, 0.5f);
      for (float x : {-15.0f, 8.0f}) p.L({x, -bh * 0.8f}, {x + 3, -68}, 0.3f);
      break;
    }
    case 3:
    case 4: {  // round little bird, one outline for head and body
      const float r = p.R(60, 70);
      // The point at 1.55r on the right is the tail, so head, body and tail come from this single
      // outline and only beak, eye, wing and legs are added.
      p.B({{-r * 0.15f, r * 1.05f},
           {-r * 0.85f, r * 0.55f},
           {-r * 0.95f, -r * 0.2f},
           {-r * 0.4f, -r * 0.85f},
           {r * 0.4f, -r * 0.85f},
           {r * 1.0f, -r * 0.3f},
           {r * 1.55f, r * 0.25f},
           {r * 0.9f, r * 0.2f},
           {r * 0.55f, r * 0.85f}},
          true);
      p.P({{-r * 0.75f, r * 0.65f}, {-r * 1.3f, r * 0.45f}, {-r * 0.88f, r * 0.3f}}, false, 0.5f);
      p.Dot({-r * 0.35f, r * 0.55f}, 3.5f);
      // The end angle is 380 rather than 20 so that the sweep passes through 270, the underside.
      // From 160 to 20 it would go over the top.
      if (k == 3)
        p.A({r * 0.2f, -r * 0.05f}, r * 0.5f, r * 0.35f, 160, 380, 0.5f);
      else
        p.S(Doodle::Join({Doodle::Curve({-r * 0.2f, r * 0.15f}, {r * 0.2f, r * 0.45f},
                                        {r * 0.7f, r * 0.2f}, {r * 0.75f, -r * 0.3f}),
                          Doodle::Curve({r * 0.75f, -r * 0.3f}, {r * 0.3f, -r * 0.35f},
                                        {-r * 0.1f, -r * 0.2f}, {-r * 0.2f, r * 0.15f})}),
            0.5f);
      for (float x : {-r * 0.25f, r * 0.15f})
        p.S(Doodle::Poly({{x, -r * 0.85f},
                          {x, -r * 1.25f},
                          {x - 9, -r * 1.32f},
                          {x, -r * 1.25f},
                          {x + 6, -r * 1.34f}},
                         false),
            0.4f);
      break;
    }
    default: {  // flying at us, wings spread
      const float r = p.R(22, 28), span = p.R(100, 115);
      p.E({0, 0}, r, r * 1.45f);
      p.E({0, r * 1.9f}, r * 0.75f, r * 0.75f);
      // Both curves share the wing tip at (s * span, 2.2r), and both roots lie on the body's side
      // at 0.6r and -0.5r. Multiplying x by s mirrors the whole wing.
      for (int s = -1; s <= 1; s += 2)
        p.S(Doodle::Join({Doodle::Curve({s * r * 0.8f, r * 0.6f}, {s * span * 0.4f, r * 2.4f},
                                        {s * span * 0.7f, r * 2.8f}, {s * span, r * 2.2f}),
                          Doodle::Curve({s * span, r * 2.2f}, {s * span * 0.7f, r * 0.4f},
                                        {s * span * 0.4f, -r * 0.2f}, {s * r * 0.8f, -r * 0.5f})}));
      // The head spans 1.15r to 2.65r in height, so the beak, with its tip at 1.3r, lies inside
      // the head, as it does when a bird is seen from the front.
      p.P({{-r * 0.25f, r * 1.7f}, {0, r * 1.3f}, {r * 0.25f, r * 1.7f}}, true, 0.3f);
      p.Dot({-r * 0.3f, r * 2.1f}, 2.5f);
      p.Dot({r * 0.3f, r * 2.1f}, 2.5f);
      p.P({{-r * 0.5f, -r * 1.3f},
           {-r * 0.9f, -r * 2.6f},
           {0, -r * 2.2f},
           {r * 0.9f, -r * 2.6f},
           {r * 0.5f, -r * 1.3f}},
          false, 0.6f);
      break;
    }
  }
}

void Flower(Pen& p, int v) {
  const int k = v % 6;
  // The blossom centre and the foot of the stem are exactly stem apart: stem = 100 gives cy = 45
  // and by = -55. Everything in this function is placed from these two heights.
  const float stem = p.R(100, 130), cy = stem * 0.45f, by = -stem * 0.55f;
  const float cr = p.R(18, 24);
  // Called after the petals, so its own random picks come after theirs; moving the call changes
  // which values each part receives. The stem starts at cy - cr, the lower edge of the centre
  // disc, and the opposite signs of bend give it a slight S shape.
  auto stemAndLeaves = [&](int leaves) {
    float bend = p.R(-10, 10);
    p.C({0, cy - cr}, {bend, cy - stem * 0.35f}, {-bend, by + stem * 0.3f}, {0, by});
    if (leaves >= 1) Leaf(p, {0, by + stem * 0.35f}, {p.R(45, 55), by + stem * 0.5f}, 13, true);
    // Only variants 0 and 5 ask for two leaves, so the last argument is true for 0 and false for
    // 5.
    if (leaves >= 2) Leaf(p, {0, by + stem * 0.2f}, {-p.R(45, 55), by + stem * 0.38f}, 13, k != 5);
  };
  switch (k) {
    case 0:
      p.E({0, cy}, cr, cr);
      p.S(Scallop({0, cy}, cr * 2.3f, cr * 2.3f, p.RI(6, 8), 0.55f, p.R(0, 60)));
      stemAndLeaves(2);
      break;
    case 1:
    case 4: {
      const int n = k == 1 ? 5 : 7;
      // Five broad petals or seven slim ones from the same loop. With cr = 20 the pair pl, pw is
      // 25 and 17 for variant 1, and 30 and 9 for variant 4.
      const float pl = k == 1 ? cr * 1.25f : cr * 1.5f, pw = k == 1 ? cr * 0.85f : cr * 0.45f;
      p.E({0, cy}, cr, cr);
      const float start = p.R(0, 60);
      for (int i = 0; i < n; ++i) {
        // The float constant keeps the division from truncating: seven petals stand about 51.4
        // degrees apart, not 51, so the ring closes evenly.
        float a = start + i * 360.0f / n;
        p.S(Turned(Polar({0, cy}, cr + pl * 0.92f, a), pl, pw, a), 0.6f);
      }
      stemAndLeaves(1);
      break;
    }
    case 2: {  // tulip
      const float w = p.R(34, 42), h = p.R(55, 65), top = cy + h * 0.5f, bot = cy - h * 0.5f;
      // Each part begins where the one before it ends: up the left side, across the zigzag rim,
      // down the right side to the starting point. The middle tip is 0.05h higher than the outer
      // ones.
      p.S(Doodle::Join({Doodle::Curve({0, bot}, {-w * 1.2f, bot}, {-w, top - h * 0.4f}, {-w, top}),
                        Doodle::Poly({{-w, top},
                                      {-w * 0.45f, top - h * 0.3f},
                                      {0, top + h * 0.05f},
                                      {w * 0.45f, top - h * 0.3f},
                                      {w, top}},
                                     false),
                        Doodle::Curve({w, top}, {w, top - h * 0.4f}, {w * 1.2f, bot}, {0, bot})}));
      // The stem starts at the bottom of the cup, bot, because this flower has no centre disc.
      // That is why stemAndLeaves, which starts at cy - cr, is not used here.
      p.C({0, bot}, {5, bot - stem * 0.3f}, {-5, by + stem * 0.3f}, {0, by});
      p.S(Doodle::Join(
          {Doodle::Curve({0, by}, {-40, by + 20}, {-50, by + 55}, {-45, by + 85}),
           Doodle::Curve({-45, by + 85}, {-20, by + 50}, {-10, by + 20}, {0, by + 8})}));
      p.S(Doodle::Join({Doodle::Curve({0, by}, {35, by + 15}, {45, by + 45}, {42, by + 70}),
                        Doodle::Curve({42, by + 70}, {20, by + 40}, {10, by + 15}, {0, by + 6})}));
      break;
    }
    case 3: {  // in a pot
      p.E({0, cy}, cr, cr);
      p.S(Scallop({0, cy}, cr * 2.2f, cr * 2.2f, p.RI(5, 7), 0.6f, p.R(0, 60)));
      // The stem stops at by + 20, the upper edge of the rim drawn below, so it does not run
      // through the pot. If the rim moves, this end has to move with it.
      p.C({0, cy - cr}, {4, cy - stem * 0.4f}, {-4, by + stem * 0.3f}, {0, by + 20});
      Leaf(p, {0, by + stem * 0.4f}, {45, by + stem * 0.55f}, 12, false);
      const float pw = p.R(45, 55);
      p.Rect(-pw * 1.1f, by + 20, pw * 1.1f, by + 2);
      // The pot is left open at the top because the lower edge of the rim, at the same height by +
      // 2, already closes it. The rim is 1.1 times as wide and overhangs on both sides.
      p.P({{-pw, by + 2}, {-pw * 0.75f, by - 55}, {pw * 0.75f, by - 55}, {pw, by + 2}}, false);
      break;
    }
    default: {  // round petals like a child draws
      p.E({0, cy}, cr, cr);
      const int n = 6;
      // With cr = 20, pr is 19 and the petal centres lie 36.15 from the middle. The petals reach
      // in to 17.15, just inside the disc, and neighbours 36.15 apart overlap slightly because 2 *
      // 19 = 38.
      const float start = p.R(0, 60), pr = cr * 0.95f;
      for (int i = 0; i < n; ++i)
        p.E(Polar({0, cy}, cr + pr * 0.85f, start + i * 60.0f), pr, pr, 0.6f);
      stemAndLeaves(2);
      break;
    }
  }
}

// A five-pointed star outline, point up.
Path StarPath(Pt c, float r, float inner = 0.42f, float start = 90) {
  // Ten points 36 degrees apart alternate between r for the tips at even i and r * inner for the
  // notches. inner is a fraction of r, not a length, and start is the angle of the first tip.
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) pts.push_back(Polar(c, i % 2 ? r * inner : r, start + i * 36.0f));
  return Doodle::Poly(pts, true);
}

// The pentagram drawn without lifting the pen.
Path Pentagram(Pt c, float r) {
  std::vector<Pt> pts;
  // A step of 144 degrees skips one tip each time: 90, 234, 378, 522, 666. Five steps make 720
  // degrees, two full turns, which leads back to the first tip.
  for (int i = 0; i < 5; ++i) pts.push_back(Polar(c, r, 90 + i * 144.0f));
  return Doodle::Poly(pts, true);
}

void Star(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(85, 100), inner = p.R(0.38f, 0.48f);
  switch (k) {
    case 0:
      p.S(StarPath({0, 0}, r, inner));
      // The small stars sit near 20, 135 and 250 degrees, up to 10 degrees either way. Their
      // centres are at 1.15r with radius 0.16r, so they come no closer to the middle than 0.99r.
      for (int i = 0; i < 3; ++i)
        p.S(StarPath(Polar({0, 0}, r * 1.15f, 20.0f + i * 115 + p.R(-10, 10)), r * 0.16f), 0.4f);
      break;
    case 1:
      p.S(StarPath({0, 0}, r, inner));
      p.Dot({-r * 0.14f, r * 0.05f}, 4);
      p.Dot({r * 0.14f, r * 0.05f}, 4);
      p.A({0, -r * 0.05f}, r * 0.15f, r * 0.12f, 200, 340, 0.3f);
      break;
    case 2:
      p.S(Pentagram({0, 0}, r));
      for (int i = 0; i < 4; ++i) {
        // The tips of the pentagram are at 18, 90, 162, 234 and 306 degrees. Starting at 55 puts
        // each dash within a degree of the middle of a gap; four dashes leave the gap on the lower
        // right empty.
        float a = 55 + i * 72.0f;
        p.L(Polar({0, 0}, r * 0.85f, a), Polar({0, 0}, r * 1.05f, a), 0.3f);
      }
      break;
    case 3:
      p.S(StarPath({0, 0}, r, inner));
      p.S(StarPath({0, -r * 0.03f}, r * 0.6f, inner), 0.6f);
      p.L(Polar({0, 0}, r * 1.1f, 130), Polar({0, 0}, r * 1.3f, 135), 0.3f);
      p.L(Polar({0, 0}, r * 1.1f, 150), Polar({0, 0}, r * 1.3f, 150), 0.3f);
      break;
    case 4: {  // shooting star
      // The star sits up and to the right so that the trail, pointing towards 225 degrees, has
      // room. With r = 90 the star is at (54, 54) and the middle streak ends near x = -67.
      Pt c{r * 0.6f, r * 0.6f};
      p.S(StarPath(c, r * 0.7f, inner, 100));
      for (int i = -1; i <= 1; ++i)
        p.L(Polar(c, r * 0.5f, 225 + i * 22.0f),
            Polar(c, r * (1.9f - std::abs(i) * 0.3f), 225 + i * 12.0f), 0.6f);
      break;
    }
    default:
      p.S(StarPath({0, 0}, r, inner));
      for (int i = 0; i < 5; ++i) {
        // These are the same angles as the star's tips, so each ray continues a point outwards,
        // from 1.1r to 1.3r.
        float a = 90 + i * 72.0f;
        p.L(Polar({0, 0}, r * 1.1f, a), Polar({0, 0}, r * 1.3f, a), 0.3f);
      }
      break;
  }
}

// A crescent opening to the right: outer arc, inner arc.
Path Crescent(Pt c, float r, float thick) {
  // The outer arc runs through 180 degrees, the left side, and the inner curve returns between the
  // same two end points. A larger thick pulls the inner edge further left, towards the outer arc,
  // so the crescent gets narrower, not wider.
  return Doodle::Join({Doodle::Arc(c, r, r, 60, 300),
                       Doodle::Curve(Polar(c, r, 300), {c.x - r * thick * 0.2f, c.y - r * 0.6f},
                                     {c.x - r * thick * 0.2f, c.y + r * 0.6f}, Polar(c, r, 60))});
}

void Moon(Pen& p, int v) {
  const int k = v % 6;
  const float r = p.R(75, 90), th = p.R(0.9f, 1.5f);
  // n must not exceed the five entries in spots; the calls here pass 2 to 4. The spots lie to the
  // right, where the crescent is open. A small of zero or less gives dots instead of stars.
  auto stars = [&](int n, float small) {
    static const Pt spots[] = {{60, 70}, {95, 10}, {70, -60}, {105, 85}, {40, -95}};
    for (int i = 0; i < n; ++i) {
      Pt s{spots[i].x + p.R(-6, 6), spots[i].y + p.R(-6, 6)};
      if (small > 0)
        p.S(StarPath(s, small * p.R(0.8f, 1.2f)), 0.3f);
      else
        p.Dot(s, 3);
    }
  };
  switch (k) {
    case 0:
      p.S(Crescent({0, 0}, r, th));
      stars(3, 14);
      break;
    case 1: {  // crescent with a sleepy face
      p.S(Crescent({0, 0}, r, th));
      // fx keeps the face within the crescent's body: with r = 80 it is -28, between the outer
      // edge at -80 and an inner edge a little left of zero. A single eyelid and the mouth suggest
      // a profile.
      float fx = -r * 0.35f;
      p.A({fx, r * 0.12f}, 9, 6, 200, 340, 0.2f);
      p.A({fx + 4, -r * 0.3f}, 12, 9, 200, 340, 0.2f);
      stars(2, 14);
      break;
    }
    case 2:  // full moon with craters
      p.E({0, 0}, r, r);
      p.E({-r * 0.3f, r * 0.3f}, r * 0.2f, r * 0.17f, 0.4f);
      p.E({r * 0.35f, -r * 0.1f}, r * 0.14f, r * 0.12f, 0.4f);
      p.E({-r * 0.15f, -r * 0.45f}, r * 0.11f, r * 0.1f, 0.4f);
      stars(2, 14);
      break;
    case 3:
      p.S(Crescent({0, 0}, r, th));
      stars(3, 0);
      p.S(StarPath({75, 40}, 16), 0.3f);
      break;
    case 4: {  // the two edges as two strokes
      // The geometry repeats Crescent for a centre at the origin, so a change to the shape there
      // has to be made here as well.
      p.A({0, 0}, r, r, 60, 300);
      p.C(Polar({0, 0}, r, 300), {-r * th * 0.2f, -r * 0.6f}, {-r * th * 0.2f, r * 0.6f},
          Polar({0, 0}, r, 60));
      stars(4, 11);
      break;
    }
    default: {  // crescent with craters and stars
      p.S(Crescent({0, 0}, r, th));
      p.E({-r * 0.7f, r * 0.2f}, r * 0.09f, r * 0.09f, 0.2f);
      p.E({-r * 0.6f, -r * 0.35f}, r * 0.07f, r * 0.07f, 0.2f);
      stars(3, 12);
      break;
    }
  }
}

// A cloud outline: bumps on top, a flatter bottom.
Path CloudPath(Pen& p, Pt c, float w, float h) {
  const int bumps = p.RI(3, 5);
  // The puffs start and end at this height. They stand on a half ellipse 0.9w wide to each side
  // and 0.7h high above it.
  const float base = c.y - h * 0.45f;
  auto on = [&](float deg) {
    return Pt{c.x + w * 0.9f * std::cos(deg * kPi / 180),
              base + h * 0.7f * std::sin(deg * kPi / 180)};
  };
  // Round puffs from the right end over the top to the left end, then the flat bottom back.
  std::vector<Path> parts;
  for (int i = 0; i < bumps; ++i) {
    Pt a = on(i * 180.0f / bumps), b = on((i + 1) * 180.0f / bumps);
    Pt m = Lerp(a, b, 0.5f);
    // r is half the distance between the puff's two feet, and round stretches its height on its
    // own, so every bump comes out a little flatter or fuller than its neighbours.
    float r = std::hypot(b.x - a.x, b.y - a.y) / 2, round = p.R(0.8f, 1.05f);
    // u is the unit vector along the chord and n is u turned a quarter to the right. The feet are
    // walked from right to left, so over the top u is (-1, 0) and n is (0, 1), outwards. The
    // opposite turn would dent the cloud. w and h must not be zero, since r divides here.
    Pt u{(b.x - a.x) / (2 * r), (b.y - a.y) / (2 * r)}, n{u.y, -u.x};
    Path puff;
    // At t = 0 the formula gives a, at t = pi it gives b, and halfway it gives m pushed out by r *
    // round. Each puff therefore starts exactly where the last one ended.
    for (int j = 0; j <= 12; ++j) {
      float t = j * kPi / 12;
      puff.push_back({m.x - r * u.x * std::cos(t) + r * round * n.x * std::sin(t),
                      m.y - r * u.y * std::cos(t) + r * round * n.y * std::sin(t)});
    }
    parts.push_back(puff);
  }
  parts.push_back(Doodle::Curve(on(180), {c.x - w * 0.4f, base - h * 0.1f},
                                {c.x + w * 0.4f, base - h * 0.1f}, on(0)));
  return Doodle::Join(parts);
}

// s is the distance from the middle to each eye, and lids, mouth width and height follow from it.
// The arcs from 200 to 340 degrees are lower halves, so they read as closed lids and a smile.
void Face(Pen& p, Pt c, float s, bool asleep) {
  if (asleep) {
    p.A({c.x - s, c.y + s * 0.4f}, s * 0.35f, s * 0.25f, 200, 340, 0.2f);
    p.A({c.x + s, c.y + s * 0.4f}, s * 0.35f, s * 0.25f, 200, 340, 0.2f);
  } else {
    p.Dot({c.x - s, c.y + s * 0.4f}, 3.5f);
    p.Dot({c.x + s, c.y + s * 0.4f}, 3.5f);
  }
  p.A({c.x, c.y}, s * 0.6f, s * 0.45f, 200, 340, 0.3f);
}

void Cloud(Pen& p, int v) {
  const int k = v % 6;
  const float w = p.R(95, 110), h = p.R(55, 70);
  switch (k) {
    case 0:
      p.S(CloudPath(p, {0, 0}, w, h));
      Face(p, {0, -h * 0.05f}, 22, false);
      break;
    case 1:
      p.S(CloudPath(p, {0, 10}, w, h));
      p.S(CloudPath(p, {w * 0.75f, -h * 1.1f}, w * 0.45f, h * 0.45f), 1.0f);
      p.B({{-w - 10, -h * 0.7f}, {-w * 0.6f, -h * 0.6f}, {-w * 0.3f, -h * 0.85f}}, false, 0.4f);
      p.B({{-w - 20, -h * 1.0f}, {-w * 0.7f, -h * 0.9f}, {-w * 0.4f, -h * 1.15f}}, false, 0.4f);
      break;
    case 2:
      // A big cloud in front of a smaller one, with a breeze.
      p.S(CloudPath(p, {0, 0}, w, h));
      // Nothing clips one outline against another here, so the rear cloud is given only as the two
      // arcs that show above and beside the front one.
      p.S(Doodle::Join({Doodle::Arc({w * 0.45f, h * 0.45f}, w * 0.3f, h * 0.55f, 150, 10),
                        Doodle::Arc({w * 0.9f, h * 0.05f}, w * 0.25f, h * 0.45f, 95, -60)}),
          0.8f);
      p.B({{-w - 30, -h * 0.2f}, {-w * 0.8f, -h * 0.1f}, {-w * 0.6f, -h * 0.3f}}, false, 0.3f);
      p.B({{-w - 40, -h * 0.55f}, {-w * 0.85f, -h * 0.45f}, {-w * 0.65f, -h * 0.65f}}, false, 0.3f);
      break;
    case 3:
      p.S(CloudPath(p, {-w * 0.25f, h * 0.4f}, w * 0.75f, h * 0.75f));
      p.S(CloudPath(p, {w * 0.55f, -h * 0.75f}, w * 0.5f, h * 0.5f), 1.0f);
      p.S(CloudPath(p, {-w * 0.6f, -h * 1.2f}, w * 0.4f, h * 0.4f), 1.0f);
      p.S(CloudPath(p, {w * 0.7f, h * 0.9f}, w * 0.3f, h * 0.3f), 0.8f);
      break;
    case 4:
      p.S(CloudPath(p, {0, 0}, w, h));
      for (int i = 0; i < 3; ++i) {
        // i % 2 is 1 only for the middle drop, which hangs 20 units lower. With h = 60 the three
        // drops are at -51, -71 and -51.
        Pt d{-w * 0.5f + i * w * 0.5f, -h * 0.85f - (i % 2) * 20.0f};
        p.S(Doodle::Join({Doodle::Line({d.x, d.y + 14}, {d.x - 6, d.y}),
                          Doodle::Arc({d.x, d.y}, 6, 6, 180, 360),
                          Doodle::Line({d.x + 6, d.y}, {d.x, d.y + 14})}),
            0.2f);
      }
      break;
    default:
      p.S(CloudPath(p, {0, 0}, w, h));
      Face(p, {0, -h * 0.05f}, 22, true);
      break;
  }
}

// Waves along the bottom: a row of little humps.
void Waves(Pen& p, float x0, float x1, float y, float hump) {
  std::vector<Path> parts;
  // About one hump per three hump heights, but at least three. For L = 100 and hump = 8 the row is
  // 240 long and gets 240 / 24 = 10 humps. hump must be above zero because it divides.
  const int n = std::max(3, static_cast<int>((x1 - x0) / (hump * 3)));
  // The step is worked out again from the whole number of humps, so they fill x0 to x1 exactly.
  // Each arc runs from 180 to 0, left to right over the top, and ends where the next begins.
  const float step = (x1 - x0) / n;
  for (int i = 0; i < n; ++i)
    parts.push_back(Doodle::Arc({x0 + step * (i + 0.5f), y}, step / 2, hump, 180, 0, 8));
  p.S(Doodle::Join(parts), 0.6f);
}

void Boat(Pen& p, int v) {
  const int k = v % 6;
  // The deck line is zero and keel is negative, so masts, sails and cabins are measured upwards
  // from the deck and the water hangs below keel.
  const float L = p.R(90, 105), hullH = p.R(28, 38), deck = 0, keel = -hullH;
  const float bottom = L * p.R(0.6f, 0.72f);
  auto hull = [&]() { p.P({{-L, deck}, {L, deck}, {bottom, keel}, {-bottom, keel}}, true); };
  const float mast = p.R(120, 145), mx = p.R(-8, 8);
  switch (k) {
    case 0:
    case 4:
      hull();
      p.L({mx, deck}, {mx, mast}, 0.8f);
      p.P({{mx + 4, mast - 5}, {mx + 4, deck + 12}, {mx + L * 0.8f, deck + 12}}, true);
      if (k == 4) {
        // The seams stop short of the sail's slanted edge. With L = 100 and mast = 130 the lower
        // one ends about 50 units out, where the sail is still about 60 wide.
        p.L({mx + 4, mast * 0.4f}, {mx + L * 0.5f, mast * 0.4f - 10}, 0.4f);
        p.L({mx + 4, mast * 0.65f}, {mx + L * 0.3f, mast * 0.65f - 8}, 0.4f);
        p.P({{mx, mast}, {mx - 25, mast - 8}, {mx, mast - 16}}, false, 0.3f);
      }
      Waves(p, -L - 20, L + 20, keel - 8, 8);
      break;
    case 1:
      hull();
      p.L({mx, deck}, {mx, mast}, 0.8f);
      p.P({{mx + 4, mast - 8}, {mx + 4, deck + 12}, {mx + L * 0.75f, deck + 12}}, true);
      p.P({{mx - 4, mast * 0.8f}, {mx - 4, deck + 12}, {mx - L * 0.6f, deck + 12}}, true);
      p.P({{mx, mast}, {mx + 25, mast - 8}, {mx, mast - 16}}, false, 0.3f);
      Waves(p, -L - 20, L + 20, keel - 6, 7);
      // The second row lies 22 units lower and is shorter and off centre, so the two rows do not
      // look like copies.
      Waves(p, -L * 0.6f, L * 0.8f, keel - 28, 6);
      break;
    case 2: {  // steamer with a funnel and smoke
      hull();
      const float cw = L * 0.55f, ch = p.R(30, 38);
      p.Rect(-cw, deck, cw, deck + ch);
      p.Rect(-cw * 0.3f, deck + ch, cw * 0.15f, deck + ch + p.R(35, 45));
      // The funnel rises at most 45 above the cabin roof. The smoke is centred 75 above it with a
      // half height of 18, which leaves a gap, and the shift of 30 lets it drift to the right.
      p.S(Scallop({-cw * 0.05f + 30, deck + ch + 75}, 30, 18, 5, 0.35f, 0), 0.6f);
      for (int i = 0; i < 3; ++i) p.E({-cw * 0.65f + i * cw * 0.65f, deck + ch * 0.5f}, 6, 6, 0.2f);
      Waves(p, -L - 20, L + 20, keel - 8, 8);
      break;
    }
    case 3: {  // little motor boat with a cabin
      hull();
      const float cw = L * 0.45f, ch = p.R(40, 50);
      // The right side slopes from half the cabin width at the roof to the full width at the deck,
      // like a windscreen. The base stays open because the hull's deck line closes it.
      p.P({{-cw, deck}, {-cw, deck + ch}, {cw * 0.5f, deck + ch}, {cw, deck}}, false);
      p.E({-cw * 0.55f, deck + ch * 0.5f}, 9, 9, 0.3f);
      p.E({-cw * 0.05f, deck + ch * 0.5f}, 9, 9, 0.3f);
      p.Rect(-cw * 0.6f, deck + ch, -cw * 0.3f, deck + ch + 25, 0.4f);
      Waves(p, -L - 20, L + 20, keel - 8, 8);
      break;
    }
    default: {  // ship with portholes
      hull();
      // The outer portholes are 0.4L from the middle, while the hull's bottom is at least 0.6L to
      // each side, so the circles stay within the slanting sides.
      for (int i = 0; i < 3; ++i) p.E({-L * 0.4f + i * L * 0.4f, -hullH * 0.45f}, 6, 6, 0.2f);
      p.L({mx, deck}, {mx, mast}, 0.8f);
      p.B({{mx + 4, mast - 5}, {mx + L * 0.55f, mast * 0.55f}, {mx + L * 0.7f, deck + 14}}, false);
      p.L({mx + L * 0.7f, deck + 14}, {mx + 4, deck + 14}, 0.5f);
      Waves(p, -L - 20, L + 20, keel - 8, 8);
      break;
    }
  }
}

void Hat(Pen& p, int v) {
  const int k = v % 6;
  switch (k) {
    case 0: {  // top hat
      const float bw = p.R(95, 110), cw = p.R(55, 65), ch = p.R(110, 130);
      p.E({0, 0}, bw, bw * 0.18f);
      p.P({{-cw, 4}, {-cw * 0.95f, ch}, {cw * 0.95f, ch}, {cw, 4}}, false);
      p.E({0, ch}, cw * 0.95f, cw * 0.15f, 0.6f);
      p.L({-cw, 30}, {cw, 30}, 0.6f);
      break;
    }
    case 1: {  // cowboy hat: brim curling up at both sides, dented crown
      const float bw = p.R(105, 115), cw = p.R(45, 52), ch = p.R(75, 90);
      // The brim runs from the left tip under the crown to the right tip and back in to (cw, 10).
      // The next stroke adds the left upper edge to (-cw, 10), so the stretch between is left free
      // for the crown.
      p.S(Doodle::Join({Doodle::Curve({-bw, 40}, {-bw * 0.75f, -20}, {-bw * 0.3f, -14}, {0, -14}),
                        Doodle::Curve({0, -14}, {bw * 0.3f, -14}, {bw * 0.75f, -20}, {bw, 40}),
                        Doodle::Curve({bw, 40}, {bw * 0.8f, 10}, {bw * 0.4f, 8}, {cw, 10})}));
      p.S(Doodle::Curve({-bw, 40}, {-bw * 0.8f, 10}, {-bw * 0.4f, 8}, {-cw, 10}));
      // The crown starts and ends on the same two points as the brim's upper edge. At the dent the
      // nearest control point equals the end point, which makes a sharp crease at 0.85 * ch
      // instead of a rounded dip.
      p.S(Doodle::Join(
          {Doodle::Curve({-cw, 10}, {-cw * 1.1f, ch * 0.6f}, {-cw * 0.9f, ch}, {-cw * 0.4f, ch}),
           Doodle::Curve({-cw * 0.4f, ch}, {-cw * 0.2f, ch}, {0, ch * 0.85f}, {0, ch * 0.85f}),
           Doodle::Curve({0, ch * 0.85f}, {0, ch * 0.85f}, {cw * 0.2f, ch}, {cw * 0.4f, ch}),
           Doodle::Curve({cw * 0.4f, ch}, {cw * 0.9f, ch}, {cw * 1.1f, ch * 0.6f}, {cw, 10})}));
      p.L({-cw * 1.02f, 26}, {cw * 1.02f, 26}, 0.4f);
      break;
    }
    case 2: {  // sun hat with a bow
      const float bw = p.R(105, 115), cw = p.R(52, 60), ch = p.R(55, 65);
      p.E({0, 0}, bw, bw * 0.25f);
      p.A({0, 0}, cw, ch, 0, 180);
      p.A({0, 2}, cw, 14, 180, 360, 0.4f);
      // Both loops of the bow begin and end at (0.4 * cw, 6), the knot. The first point is
      // repeated in the list, which closes each loop.
      p.P({{cw * 0.4f, 6}, {cw * 0.8f, 24}, {cw * 0.85f, -2}, {cw * 0.4f, 6}}, false, 0.3f);
      p.P({{cw * 0.4f, 6}, {cw * 0.1f, -12}, {cw * 0.05f, 14}, {cw * 0.4f, 6}}, false, 0.3f);
      break;
    }
    case 3: {  // cap with a visor
      const float r = p.R(65, 75);
      p.S(Doodle::Join({Doodle::Arc({0, 0}, r, r * 0.85f, 0, 180), Doodle::Line({-r, 0}, {r, 0})}));
      // The visor goes out along the upper edge to 1.9r, then back underneath to 0.4r, inside the
      // width of the cap, so it looks attached to the front.
      p.S(Doodle::Join(
          {Doodle::Curve({r * 0.95f, 2}, {r * 1.6f, 0}, {r * 2.0f, -12}, {r * 1.9f, -22}),
           Doodle::Curve({r * 1.9f, -22}, {r * 1.4f, -18}, {r, -10}, {r * 0.4f, -4})}));
      p.E({0, r * 0.85f + 5}, 7, 5, 0.2f);
      p.C({0, r * 0.85f}, {r * 0.45f, r * 0.7f}, {r * 0.55f, r * 0.3f}, {r * 0.5f, 0}, 0.4f);
      p.C({0, r * 0.85f}, {-r * 0.45f, r * 0.7f}, {-r * 0.55f, r * 0.3f}, {-r * 0.5f, 0}, 0.4f);
      break;
    }
    case 4: {  // felt hat with a band and a feather
      const float bw = p.R(100, 112), cw = p.R(55, 62), ch = p.R(65, 78);
      p.S(Doodle::Join({Doodle::Curve({-bw, 12}, {-bw * 0.8f, -8}, {-bw * 0.3f, -10}, {0, -10}),
                        Doodle::Curve({0, -10}, {bw * 0.3f, -10}, {bw * 0.8f, -8}, {bw, 12})}));
      // The middle point at 0.86 * ch is lower than the shoulders at ch on either side, which
      // gives the crease along the top of the felt.
      p.B({{-cw, 0},
           {-cw * 0.85f, ch * 0.85f},
           {-cw * 0.5f, ch},
           {0, ch * 0.86f},
           {cw * 0.5f, ch},
           {cw * 0.85f, ch * 0.85f},
           {cw, 0}},
          false);
      p.L({-cw * 0.97f, 18}, {cw * 0.97f, 18}, 0.5f);
      // The feather is drawn with the leaf helper. It starts just above the band at height 18 and
      // ends at 1.1 * ch, past the crown, so it stays visible above the hat.
      Leaf(p, {cw * 0.6f, 20}, {cw * 1.2f, ch * 1.1f}, 10, true);
      break;
    }
    default: {  // woolly hat with a pompom
      const float r = p.R(68, 78), band = p.R(22, 28);
      // The four lines follow each other end to start, up the left side, across, down and back, so
      // the cuff can be drawn in one go.
      p.S(Doodle::Join({Doodle::Line({-r, 0}, {-r, band}), Doodle::Line({-r, band}, {r, band}),
                        Doodle::Line({r, band}, {r, 0}), Doodle::Line({r, 0}, {-r, 0})}));
      p.A({0, band}, r * 0.95f, r * 0.95f, 0, 180);
      // The centre is 16 above the top of the dome and the half height is also 16, so the pompom
      // just touches the hat. Change both numbers together.
      p.E({0, band + r * 0.95f + 16}, 17, 16, 0.6f);
      for (int i = -2; i <= 2; ++i) p.L({i * r * 0.35f, 3}, {i * r * 0.35f, band - 3}, 0.2f);
      break;
    }
  }
}

// Registered in the order of the word list.
Register dog("dog", Fitted(Dog));
// Objects at namespace scope in one source file are constructed in the order they are defined, so
// moving these lines changes the order of registration. Between different source files the
// language gives no such order.
Register bird("bird", Fitted(Bird));
Register flower("flower", Fitted(Flower));
Register star("star", Fitted(Star));
Register moon("moon", Fitted(Moon));
Register cloud("cloud", Fitted(Cloud));
Register boat("boat", Fitted(Boat));
Register hat("hat", Fitted(Hat));

}  // namespace
}  // namespace doodle::arta
