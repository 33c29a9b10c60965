/*
 * Panel and IconImage both go through Box for a placed child object, then add an Image with
 * raycastTarget off, so decoration does not swallow touches.
 */
#include "app/scenes/scene_kit.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace scenes {

RectTransform& Box(const std::string& name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Place({0, 0}, {r.x, r.y}, {r.w, r.h});
  return rt;
}

Image& Panel(const std::string& name, GameObject& parent, Rect r, Color color, float radius) {
  Image& image = Box(name, parent, r).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

// The object takes its name from the icon, so two of the same icon under one parent share a name.
Image& IconImage(GameObject& parent, Icon icon, Rect r, Color tint) {
  Image& image = Box(Icons::Name(icon), parent, r).gameObject().AddComponent<Image>();
  image.sprite = Icons::Get(icon);
  image.preserveAspect = true;
  image.color = tint;
  image.raycastTarget = false;
  return image;
}

}  // namespace scenes
