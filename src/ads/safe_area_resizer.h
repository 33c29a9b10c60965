// SafeAreaResizer: keeps the interface panel it sits on inside the screen's safe area (clear of
// notches and rounded corners), following the area when it changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

class RectTransform;

namespace Orvalis {

class SafeAreaResizer : public Component {
 public:
  Ref<RectTransform> Panel;
  Rect LastSafeArea;  // pixels; all 0 until the first apply

  void Refresh();
  void ApplySafeArea(Rect r);

  void Awake() override;
  void Update() override { Refresh(); }
};

}  // namespace Orvalis
