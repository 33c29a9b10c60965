/*
 * Keeps a stored on/off setting, its slider and its two images in step; Awake reads the store, and
 * slider changes write it.
 */
#include "progression/comfort_switch.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

bool ComfortSwitch::IsOn(std::string_view key, bool onByDefault) {
  if (!PlayerPrefs::HasKey(key)) return onByDefault;
  return PlayerPrefs::GetInt(key) == 1;
}

void ComfortSwitch::Awake() {
  _state = IsOn(_key, _onByDefault);
  ShowState();
  if (Slider* slider = _slider.get()) {
    // The listener holds a Ref, not this, so a call after the switch is gone finds null.
    Ref<ComfortSwitch> self(this);
    slider->onValueChanged.AddListener([self](float) {
      if (ComfortSwitch* s = self.get()) s->Toggle();
    });
  }
}

void ComfortSwitch::Toggle() {
  // Without a slider the state stays as it was and is simply stored again.
  if (const Slider* slider = _slider.get()) _state = slider->value() != 0;
  PlayerPrefs::SetInt(_key, _state ? 1 : -1);
  PlayerPrefs::Save();
  Log::Info(_key + " " + std::to_string(PlayerPrefs::GetInt(_key)));
  ShowState();
}

void ComfortSwitch::ShowState() {
  // Setting it with notice would call Toggle again.
  if (Slider* slider = _slider.get()) slider->SetValueWithoutNotify(_state ? 1.0f : 0.0f);
  if (Image* on = _imgOn.get()) on->gameObject().SetActive(_state);
  if (Image* off = _imgOff.get()) off->gameObject().SetActive(!_state);
}
