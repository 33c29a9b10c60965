// SplashAnimFunctions: what the splash animation calls at its chosen moments: its sound, and the
// move on to the next scene.
//
// The sound plays when the first splash flag is 0 or the second is 1, so a fresh install always
// hears it; nothing in the game writes either flag.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

class AudioClip;
class AudioSource;

class SplashAnimFunctions : public Component {
 public:
  std::shared_ptr<AudioClip> sound;
  std::string sceneToGo = "Game";
  Ref<AudioSource> _audioSource;  // the one on this object, added when there is none

  void PlaySound();
  // Replaces the splash with sceneToGo.
  void GoToScene();

  void Awake() override;
};
