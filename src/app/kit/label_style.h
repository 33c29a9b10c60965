// LabelStyle: what the kit knows about a label it made: its type style (so its size and floor),
// the ink role it is written in and the role of the surface behind it. A check reads it to test
// that the text stays above its floor and reads at 7:1 on its background.
#pragma once

#include "app/kit/theme.h"
#include "platform/core/component.h"

namespace scenes {

class LabelStyle : public Component {
 public:
  Style style = Style::body;
  Role ink = Role::ink;
  Role background = Role::paper;

  float floor(const Theme& theme = Theme::Default()) const { return theme.type(style).floor; }
};

}  // namespace scenes
