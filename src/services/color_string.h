// ColorString: a colour debugging aid: a sprite's colour written as text ("RGBA(1.000, 0.500,
// 0.000, 1.000)") that can be edited while the game runs and applied again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class SpriteRenderer;

class ColorString : public Component {
 public:
  std::string _colorString;
  Color _color;
  Color _colorB;
  Ref<SpriteRenderer> _rend;

  // What the A key does: reads _colorString into _colorB and the renderer's colour. Text that is
  // not four numbers in that form is logged and changes nothing.
  void ApplyColorString();

  static std::string ToText(Color color);
  static std::optional<Color> FromText(std::string_view text);

  void Start() override;
};
