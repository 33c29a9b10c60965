/*
 * Awake prepares the audio source, which PlaySound later triggers if the stored flags allow it;
 * GoToScene works independently of both.
 */
#include "services/splash_anim_functions.h"

#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

void SplashAnimFunctions::Awake() {
  AudioSource* source = GetComponent<AudioSource>();
  if (!source) source = &gameObject().AddComponent<AudioSource>();
  // The source must stay silent until PlaySound has checked the flags.
  source->playOnAwake = false;
  source->SetClip(sound);
  _audioSource = source;
}

void SplashAnimFunctions::PlaySound() {
  // A flag that was never stored counts as 0 here, which makes this condition true.
  const bool firstClear = PlayerPrefs::GetInt(PreferenceKeys::_firstSplashKey) == 0;
  const bool secondSet = PlayerPrefs::GetInt(PreferenceKeys::_secondSplashKey) == 1;
  if ((firstClear || secondSet) && _audioSource) _audioSource->Play();
}

void SplashAnimFunctions::GoToScene() { App::Get().scenes().LoadScene(sceneToGo); }
