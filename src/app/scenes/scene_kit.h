// The small builders every scene file lays its interface out with.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/ui/icons.h"

class GameObject;
class Image;
class RectTransform;

namespace scenes {
// A rectangle at (x, y, w, h) from its parent's lower left corner.
RectTransform& Box(const std::string& name, GameObject& parent, Rect r);
// A plain coloured (optionally rounded) panel that lets touches through.
Image& Panel(const std::string& name, GameObject& parent, Rect r, Color color, float radius = 0);
// One of the interface's icons, kept in proportion inside r; touches pass through it.
Image& IconImage(GameObject& parent, Icon icon, Rect r, Color tint = Color::white());
}  // namespace scenes
