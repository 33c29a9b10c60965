// HyperLinkPointer: makes the links of a rich text label tappable.
//
// A tap on a link opens its target only when that is one of the game's own addresses; any other
// target is logged and left closed. The label must catch touches (raycastTarget).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handler.h"

class Text;

class HyperLinkPointer : public Component, public PointerHandler {
 public:
  Ref<Text> _text;  // the label on this object when not set

  HyperLinkPointer() : PointerHandler(kClick) {}

  // Opens the link under a canvas point, if there is one; true when it was opened.
  bool OpenLinkAt(Vec2 canvasPoint);

  void OnPointerClick(const PointerEvent& e) override;
  void Start() override;
};
