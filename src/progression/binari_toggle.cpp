/*
 * Keeps _state, the slider and the two images in step with one preference. Awake reads the stored
 * value before ListenLater attaches the slider's listener; from then on each change runs Toggle,
 * which takes _state from the slider and hands it to the audio manager or, for haptics, to the
 * preferences.
 */
#include "progression/binari_toggle.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "progression/preference_keys.h"
#include "services/audio_manager.h"

namespace {
// The audio service takes -1 for "on" and anything else for "off".
int AudioArgument(bool on) { return on ? -1 : 1; }
}  // namespace

void BinariToggle::Awake() {
  Slider* slider = _slider.get();
  if (PlayerPrefs::HasKey(_propertyName) && PlayerPrefs::GetInt(_propertyName) != 1) {
    _state = false;
    if (slider) slider->SetValue(slider->value() == 0 ? 1.0f : 0.0f);
    ApplyProperty();
    ShowImages();
  } else {
    _state = true;
    if (slider) slider->SetValue(1);
  }
  StartCoroutine(ListenLater());
}

Routine BinariToggle::ListenLater() {
  co_await WaitForSeconds(kListenDelay);
  Ref<BinariToggle> self(this);
  if (Slider* slider = _slider.get())
    slider->onValueChanged.AddListener([self](float) {
      // The slider keeps this listener, so the reference is checked on each change in case the
      // switch is gone.
      if (BinariToggle* t = self.get()) t->Toggle();
    });
}

void BinariToggle::Toggle() {
  if (const Slider* slider = _slider.get()) _state = slider->value() != 0;
  ApplyProperty();
  ShowImages();
}

// A property name other than these three changes nothing.
void BinariToggle::ApplyProperty() const {
  if (_propertyName == PreferenceKeys::kSound) {
    if (AudioManager* audio = AudioManager::instance) audio->ToggleSFX(AudioArgument(_state));
  } else if (_propertyName == PreferenceKeys::kMusic) {
    if (AudioManager* audio = AudioManager::instance) audio->ToggleMusic(AudioArgument(_state));
  } else if (_propertyName == PreferenceKeys::kHaptic) {
    // Off is stored as -1, which Awake reads as off because it is not 1.
    PlayerPrefs::SetInt(_propertyName, _state ? 1 : -1);
    PlayerPrefs::Save();
    Log::Info(_propertyName + " " + std::to_string(PlayerPrefs::GetInt(_propertyName)));
  }
}

void BinariToggle::ShowImages() const {
  if (Image* on = _imgOn.get()) on->gameObject().SetActive(_state);
  if (Image* off = _imgOff.get()) off->gameObject().SetActive(!_state);
}
