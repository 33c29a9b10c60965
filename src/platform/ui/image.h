// Image: a picture or a plain colour in the element's rectangle, with rounded corners, a border and
// a fill amount (timer pies, progress bars).
//
// The sprite is tinted by `color`; with no sprite the image is the colour itself. fillAmount below
// 1 shows only part of the shape: from the origin edge for Horizontal and Vertical, and as a clock
// sweep from the origin side (Top: twelve o'clock) for Radial360. A partial fill has no border.
#pragma once

#include <memory>

#include "platform/ui/graphic.h"
#include "platform/ui/shape_mesh.h"

class Sprite;

class Image : public Graphic {
 public:
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  enum class FillOrigin { Left, Right, Bottom, Top };

  std::shared_ptr<Sprite> sprite;
  float cornerRadius =
      0;  // canvas units of the element's own space; clamped to half the short side
  float borderWidth = 0;
  Color borderColor{0, 0, 0, 1};
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;  // the sprite keeps its proportions, centred in the rectangle

  // Shorthands for the usual set-ups.
  void SetRadial(FillOrigin origin = FillOrigin::Top, bool clockwise = true);
  void SetCircle();  // a disc: corners of half the short side

  void Draw(UiDrawContext& context) override;

  // The rectangle the picture covers inside `rect` (smaller than it with preserveAspect).
  Rect DrawRect(Rect rect) const;

 private:
  bool DrawAsBox(UiDrawContext& context, Rect r) const;
  std::vector<Vec2> Outline(Rect r, float pixelsPerUnit) const;
  std::vector<Vec2> FilledPart(const std::vector<Vec2>& outline, Rect r, Vec2& center) const;

  ShapeMesh _mesh;
};
