/*
 * Turns the device's safe area from pixels into the panel's anchors, at Awake and then whenever an
 * Update finds it changed.
 */
#include "ads/safe_area_resizer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/device_screen.h"
#include "platform/ui/rect_transform.h"

namespace Orvalis {

void SafeAreaResizer::Awake() {
  Panel = GetComponent<RectTransform>();
  if (!Panel) {
    Log::Error("SafeAreaResizer: \"" + gameObject().name() + "\" has no interface rectangle; removed");
    GameObject::Destroy(&gameObject());
    return;
  }
  Refresh();
}

void SafeAreaResizer::Refresh() {
  const Rect area = DeviceScreen::SafeArea();
  if (area != LastSafeArea) ApplySafeArea(area);
}

void SafeAreaResizer::ApplySafeArea(Rect r) {
  // Stored before the panel check, so an unchanged area is not tried again.
  LastSafeArea = r;
  RectTransform* panel = Panel.get();
  if (!panel) return;
  const float w = static_cast<float>(DeviceScreen::Width());
  const float h = static_cast<float>(DeviceScreen::Height());
  // Anchors are fractions of the screen: with width 1000, x 50 and w 900 give 0.05 and 0.95.
  panel->anchorMin = {r.x / w, r.y / h};
  panel->anchorMax = {(r.x + r.w) / w, (r.y + r.h) / h};
}

}  // namespace Orvalis
