// AudioSource: plays clips for its object.
//
// One main voice (Play, Stop, Pause; isPlaying and time describe it) and any number of one-shots
// on top of it and of each other (PlayOneShot). Volume, pitch and mute apply at once to every
// voice that is sounding, one-shots at volume x their scale, so a music fade or a mute reaches what
// already plays. Pause, UnPause and Stop take the one-shots along; a one-shot started while the
// source is paused still sounds.
// Disabling the component stops its voices; the app going to the background pauses them until it
// returns (a Pause of the game's own stays in force).
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/component.h"

class AudioClip;

class AudioSource : public Component {
 public:
  // Settings. Defaults: no clip, no loop, volume 1, pitch 1, not muted, not playing on awake.
  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  void SetClip(std::shared_ptr<AudioClip> clip);  // another clip stops the main voice
  bool loop() const { return _loop; }
  void SetLoop(bool loop);
  float volume() const { return _volume; }
  void SetVolume(float volume);  // limited to 0..1
  float pitch() const { return _pitch; }
  void SetPitch(float pitch);  // speed factor, limited to 0.25..4
  bool mute() const { return _mute; }
  void SetMute(bool mute);
  bool playOnAwake = false;  // play the clip each time the component is enabled

  // Plays the clip from its start on the main voice, replacing what the main voice played.
  void Play();
  // Plays `clip` once over whatever sounds; a null clip does nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;  // the main voice sounds: started, not paused, not ended
  float time() const;      // seconds into the main voice's clip; 0 when it is not there
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct OneShot {
    VoiceId id;
    float scale;
  };

  float Loudness(float scale) const { return _mute ? 0.f : _volume * scale; }
  void ApplyVolume();
  void ApplyPaused();
  void DropEndedOneShots();

  std::shared_ptr<AudioClip> _clip;
  bool _loop = false;
  float _volume = 1;
  float _pitch = 1;
  bool _mute = false;
  VoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
  bool _paused = false;     // by Pause
  bool _appPaused = false;  // by the app going to the background
};
