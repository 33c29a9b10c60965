// ComfortSwitch: an on/off switch of the comfort settings (steady hand, colour-blind-safe colours),
// kept under a plain key of the preferences store: 1 on, -1 off, written and flushed at each press.
//
// Unlike the sound switches it has a default of its own for a key never written (steady hand on,
// safe colours off), and a stored value other than 1 reads as off. The slider (0 to 1) is the
// switch; it is set without notice when the switch is created, so only presses are heard.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Image;
class Slider;

class ComfortSwitch : public Component {
 public:
  std::string _key;
  bool _onByDefault = false;
  bool _state = false;
  Ref<Slider> _slider;
  Ref<Image> _imgOff;
  Ref<Image> _imgOn;

  // What the store says for `key`: 1 on, another value off, nothing written `onByDefault`.
  static bool IsOn(std::string_view key, bool onByDefault);

  // The slider's value changed: the switch follows it and stores it.
  void Toggle();

  void Awake() override;

 private:
  void ShowState();
};
