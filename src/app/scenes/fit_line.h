// FitLine: shrinks a one-line label until it fits its width, from the size it was given down to no
// less than minSize, so a long name stays whole and readable.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace scenes {
class FitLine : public Component {
 public:
  float minSize = 48;
  void LateUpdate() override;

 private:
  std::string _fitted;
  float _size = 0;  // the label's own size, read at the first fit
};
}  // namespace scenes
