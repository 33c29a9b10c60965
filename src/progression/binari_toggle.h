// BinariToggle: an on/off switch of the options, kept under a plain key of the preferences store:
// "Sound", "Music" or "Haptic". The slider (0 to 1) is the switch; 0 is off.
//
// A stored value other than 1 means off and is applied when the switch is created (so a player who
// switched the music off hears none); a key never written means on, and nothing is applied or
// written until the switch is pressed. The switch listens to its slider only 0.05 s after it was
// created, so setting the slider then is not taken for a press.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

class Image;
class Slider;

class BinariToggle : public Component {
 public:
  static constexpr float kListenDelay = 0.05f;

  std::string _propertyName;
  bool _state = true;
  Ref<Slider> _slider;
  Ref<Image> _imgOff;
  Ref<Image> _imgOn;

  // The slider's value changed: the switch follows it, stores it and applies it.
  void Toggle();

  void Awake() override;

 private:
  Routine ListenLater();
  void ApplyProperty() const;
  void ShowImages() const;
};
