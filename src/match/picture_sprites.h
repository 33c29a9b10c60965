// PictureSprites: the catalogues' pictures as sprites for the seats and their rows.
//
// A picture is one emoji (drawn once from the colour emoji font) or a .png path below data/; a
// frame is a ring drawn by code. Both are cached for the run, so a seat that shows the same avatar
// every turn never draws it twice.
#pragma once

#include <memory>
#include <string_view>

class FrameRing;
class Sprite;

class PictureSprites {
 public:
  static constexpr int kRingSide = 256;  // pixels of a ring picture

  // nullptr when the picture cannot be drawn (no emoji font, a missing file): show nothing.
  static std::shared_ptr<Sprite> Of(std::string_view picture);
  // A square picture: transparent inside, the ring at the rim, in the ring's style.
  static std::shared_ptr<Sprite> Ring(const FrameRing& ring);
};
