// HorizontalLayoutGroup: lines up its active children from left to right.
//
// Children keep their own sizes. The row of children is placed inside the padding by
// childAlignment; each child is anchored to the top left corner of the group, so its vertical
// anchored position reads as in the usual layout model (a 140-high child in a 140-high row sits at
// y = -70). The layout is applied every LateUpdate while enabled, and at once when enabled again:
// switch it off to animate the children freely, on to put them back in their places.
// With fitWidthToChildren the group's own width becomes the row's width plus the padding.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

class RectTransform;

class HorizontalLayoutGroup : public Component {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool fitWidthToChildren = false;

  void Apply();
  float RowWidth() const;  // the children and the spacing between them

  void OnEnable() override;
  void LateUpdate() override;

 private:
  float RowWidthIn(std::optional<Rect> selfRect) const;  // nullopt: the group has no rectangle
};
