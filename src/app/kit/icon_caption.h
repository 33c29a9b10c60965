// IconCaption: keeps an icon and its caption side by side in the middle of their parent, whatever
// the caption's length in the current language. The caption fits itself to the room (shrinking to
// its floor, as every label does).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

class RectTransform;
class Text;

namespace scenes {

class IconCaption : public Component {
 public:
  Ref<RectTransform> icon;
  Ref<Text> caption;
  float gap = 28;
  float margin = 30;  // kept clear at each end of the parent

  void LateUpdate() override;

 private:
  std::string _laidOut;
};

}  // namespace scenes
