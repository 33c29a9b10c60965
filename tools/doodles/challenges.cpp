// The bonus challenges' base pictures: each leaves out what its title asks the player to add
// (the snowman's hat and scarf, the vase's flowers, the cat's face ...), and leaves room for it.
// Drawn in the 0..255 square, y upward, as they stand on the board.
#include <cmath>
#include <vector>

#include "doodle.h"
#include "words_a_pen.h"

namespace doodle {
namespace {

using arta::Polar;
using arta::Smooth;

void Ring(Doodle& d, Pt c, float r, float w = 1.2f) { d.Stroke(Doodle::Ellipse(c, r, r), w); }

// A gentle line of ground across the picture.
void Ground(Doodle& d, float y, float x0 = 14, float x1 = 241) {
  d.Stroke(Doodle::Curve({x0, y}, {x0 + 70, y + 4}, {x1 - 70, y - 4}, {x1, y}), 1.0f);
}

// A row of waves from x0 to x1 at height y.
void Waves(Doodle& d, float y, float x0, float x1, int n, float h) {
  std::vector<Path> parts;
  const float step = (x1 - x0) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float a = x0 + step * i;
    parts.push_back(Doodle::Curve({a, y}, {a + step * 0.25f, y + h}, {a + step * 0.75f, y + h},
                                  {a + step, y}, 8));
  }
  d.Stroke(Doodle::Join(parts), 0.8f);
}

void Snowman(Doodle& d, int) {
  Ground(d, 26);
  Ring(d, {128, 78}, 52);   // body
  Ring(d, {128, 160}, 34);  // head: the hat goes above it, the scarf on the neck
  d.Stroke(Doodle::Ellipse({116, 168}, 3, 3), 0.2f);
  d.Stroke(Doodle::Ellipse({140, 168}, 3, 3), 0.2f);
  d.Stroke(Doodle::Poly({{128, 158}, {152, 152}, {128, 150}}, true), 0.3f);  // the carrot
  d.Stroke(Doodle::Arc({128, 152}, 14, 9, 200, 340), 0.4f);                 // a smile
  for (float y : {100.0f, 78.0f, 56.0f}) d.Stroke(Doodle::Ellipse({128, y}, 4, 4), 0.2f);
  // Stick arms with two fingers each.
  d.Stroke(Doodle::Line({80, 92}, {36, 122}), 0.8f);
  d.Stroke(Doodle::Line({46, 115}, {38, 134}), 0.4f);
  d.Stroke(Doodle::Line({176, 92}, {220, 122}), 0.8f);
  d.Stroke(Doodle::Line({210, 115}, {218, 134}), 0.4f);
}

void Vase(Doodle& d, int) {
  d.Stroke(Doodle::Line({20, 30}, {236, 30}), 0.8f);  // the table
  // A round-bellied vase with a narrow neck: the flowers go above it.
  d.Stroke(Smooth({{108, 140}, {102, 122}, {76, 102}, {66, 72}, {78, 44}, {100, 31}, {156, 31},
                   {178, 44}, {190, 72}, {180, 102}, {154, 122}, {148, 140}},
                  false, 6),
           1.0f);
  d.Stroke(Doodle::Ellipse({128, 142}, 28, 7), 0.4f);  // the rim
  d.Stroke(Doodle::Curve({72, 84}, {104, 94}, {152, 76}, {184, 84}), 0.5f);  // a painted band
  d.Stroke(Doodle::Curve({74, 64}, {106, 74}, {150, 56}, {182, 64}), 0.5f);
}

void Cat(Doodle& d, int) {
  // A sitting cat seen from the front; the face is left empty.
  d.Stroke(Smooth({{84, 196}, {74, 168}, {80, 134}, {104, 116}, {152, 116}, {176, 134},
                   {182, 168}, {172, 196}},
                  false, 6),
           0.8f);
  d.Stroke(Doodle::Poly({{84, 196}, {80, 236}, {112, 208}}, false), 0.5f);  // left ear
  d.Stroke(Doodle::Poly({{144, 208}, {176, 236}, {172, 196}}, false), 0.5f);  // right ear
  d.Stroke(Doodle::Curve({112, 208}, {122, 211}, {134, 211}, {144, 208}), 0.4f);  // the crown
  // The body and the tail.
  d.Stroke(Smooth({{102, 119}, {82, 90}, {74, 50}, {84, 24}, {128, 20}, {172, 24}, {182, 50},
                   {174, 90}, {154, 119}},
                  false, 6),
           0.8f);
  d.Stroke(Doodle::Line({112, 22}, {112, 52}), 0.3f);  // front legs
  d.Stroke(Doodle::Line({144, 22}, {144, 52}), 0.3f);
  d.Stroke(Doodle::Curve({178, 30}, {222, 26}, {236, 60}, {214, 96}), 0.8f);
}

void Cake(Doodle& d, int) {
  d.Stroke(Doodle::Ellipse({128, 30}, 104, 12), 0.6f);  // the plate
  // Two tiers, plain: candles and decorations are the player's.
  d.Stroke(Doodle::Poly({{46, 34}, {46, 96}, {210, 96}, {210, 34}}, false), 0.8f);
  d.Stroke(Doodle::Curve({46, 96}, {90, 104}, {166, 104}, {210, 96}), 0.5f);
  d.Stroke(Doodle::Poly({{80, 98}, {80, 150}, {176, 150}, {176, 98}}, false), 0.8f);
  d.Stroke(Doodle::Curve({80, 150}, {110, 157}, {146, 157}, {176, 150}), 0.5f);
}

void Fishbowl(Doodle& d, int) {
  d.Stroke(Doodle::Line({20, 22}, {236, 22}), 0.8f);  // the shelf
  // A round bowl open at the top, water inside, pebbles and a weed: no fish yet.
  std::vector<Pt> bowl;
  for (float a = 125; a <= 415; a += 10) bowl.push_back(Polar({128, 116}, 94, a));
  d.Stroke(Smooth(bowl, false, 3), 1.0f);
  d.Stroke(Doodle::Ellipse({128, 193}, 54, 8), 0.4f);  // the rim
  d.Stroke(Doodle::Curve({42, 160}, {90, 168}, {166, 152}, {214, 160}), 0.6f);  // the water
  for (int i = 0; i < 7; ++i)
    d.Stroke(Doodle::Ellipse({78.0f + 17 * i, 34.0f + (i % 2) * 4}, 8, 5), 0.2f);
  d.Stroke(Doodle::Curve({66, 40}, {54, 64}, {76, 80}, {64, 104}), 0.5f);  // a water weed
  d.Stroke(Doodle::Curve({72, 40}, {86, 60}, {68, 76}, {80, 94}), 0.5f);
}

void House(Doodle& d, int) {
  Ground(d, 40);
  // Walls, roof and a door; the windows, chimney and garden are the player's.
  d.Stroke(Doodle::Poly({{66, 41}, {66, 136}, {190, 136}, {190, 41}}, false), 0.8f);
  d.Stroke(Doodle::Poly({{54, 134}, {128, 196}, {202, 134}}, true), 0.8f);
  d.Stroke(Doodle::Poly({{112, 41}, {112, 92}, {144, 92}, {144, 41}}, false), 0.4f);
  d.Stroke(Doodle::Ellipse({138, 66}, 2.5f, 2.5f), 0.1f);
  // A path from the door.
  d.Stroke(Doodle::Curve({112, 40}, {108, 30}, {96, 22}, {86, 10}), 0.5f);
  d.Stroke(Doodle::Curve({144, 40}, {150, 30}, {164, 22}, {176, 10}), 0.5f);
}

void Sea(Doodle& d, int) {
  // The sea fills the lower half; the sky above is empty.
  d.Stroke(Doodle::Line({8, 124}, {247, 124}), 0.6f);  // the horizon
  Waves(d, 100, 12, 244, 7, 9);
  Waves(d, 72, 22, 236, 6, 10);
  Waves(d, 44, 8, 248, 7, 11);
  Waves(d, 16, 18, 238, 6, 10);
  // A little island with a palm on the horizon.
  d.Stroke(Doodle::Arc({196, 124}, 30, 12, 0, 180), 0.3f);
  d.Stroke(Doodle::Curve({196, 134}, {194, 146}, {200, 158}, {198, 168}), 0.3f);
  d.Stroke(Doodle::Curve({198, 168}, {186, 174}, {176, 168}, {170, 160}), 0.3f);
  d.Stroke(Doodle::Curve({198, 168}, {210, 176}, {220, 170}, {226, 160}), 0.3f);
}

void Scarecrow(Doodle& d, int) {
  Ground(d, 24);
  // A bare scarecrow: pole, cross bar and a sack head with a face; clothes and hat are the
  // player's.
  d.Stroke(Doodle::Line({128, 24}, {128, 150}), 0.6f);
  d.Stroke(Doodle::Line({36, 130}, {220, 130}), 0.6f);
  d.Stroke(Smooth({{128, 150}, {104, 158}, {98, 180}, {108, 200}, {128, 206}, {148, 200},
                   {158, 180}, {152, 158}},
                  true, 6),
           0.6f);
  d.Stroke(Doodle::Ellipse({116, 184}, 4, 4), 0.1f);  // button eyes
  d.Stroke(Doodle::Ellipse({140, 184}, 4, 4), 0.1f);
  d.Stroke(Doodle::Arc({128, 172}, 12, 7, 200, 340), 0.2f);
  for (float x : {26.0f, 60.0f, 190.0f, 228.0f}) {  // tufts of grass
    d.Stroke(Doodle::Poly({{x - 8, 25}, {x - 4, 38}, {x, 26}, {x + 4, 40}, {x + 8, 25}}, false),
             0.1f);
  }
}

void Boat(Doodle& d, int) {
  // The hull and a bare mast on the water; the sails are the player's.
  d.Stroke(Doodle::Poly({{36, 92}, {220, 92}, {186, 50}, {70, 50}}, true), 0.8f);
  d.Stroke(Doodle::Line({124, 92}, {124, 226}), 0.5f);
  d.Stroke(Doodle::Poly({{124, 226}, {146, 218}, {124, 210}}, false), 0.2f);  // a flag
  for (float x : {90.0f, 128.0f, 166.0f}) d.Stroke(Doodle::Ellipse({x, 72}, 6, 6), 0.2f);
  Waves(d, 34, 8, 248, 7, 8);
  Waves(d, 12, 20, 236, 6, 8);
}

void Sun(Doodle& d, int) {
  // A big round sun with rays and no face.
  Ring(d, {128, 128}, 70, 1.0f);
  for (int i = 0; i < 12; ++i) {
    const float a = 15.0f + 30.0f * i;
    d.Stroke(Doodle::Line(Polar({128, 128}, 84, a), Polar({128, 128}, i % 2 ? 112 : 120, a)),
             0.3f);
  }
}

RegisterChallenge snowman("snowman", Snowman);
RegisterChallenge vase("vase", Vase);
RegisterChallenge cat("cat", Cat);
RegisterChallenge cake("cake", Cake);
RegisterChallenge fishbowl("fishbowl", Fishbowl);
RegisterChallenge house("house", House);
RegisterChallenge sea("sea", Sea);
RegisterChallenge scarecrow("scarecrow", Scarecrow);
RegisterChallenge boat("boat", Boat);
RegisterChallenge sun("sun", Sun);

}  // namespace
}  // namespace doodle
