// AudioManager: the music track (menu or match) on one source and the sound effects on another,
// with the stored music and effect switches.
//
// The first one created becomes instance; a later one destroys its whole object. The scene sets
// the two sources, the effect clips and the two tracks (LoadClips fills them from data/audio).
// Muting works through the sources' volumes: effects play whatever the "Sound" switch says. Music
// fades are game-time tweens of the music source's volume bound to this object; a fade does not
// stop a running one, but switching music on or off stops them all, so a late fade never brings
// back music the player switched off. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"
#include "services/music_clip.h"
#include "services/sound_clip.h"
#include "services/sound_enum.h"

class AudioManager : public Component {
 public:
  static constexpr const char* kMusicKey = "Music";  // -1 off, anything else on
  static constexpr const char* kSoundKey = "Sound";  // -1 off, anything else on
  static constexpr float kLowMusic = 0.1f;           // share of the menu volume under a pop-up

  static inline AudioManager* instance = nullptr;

  Ref<AudioSource> _musicJuke;
  Ref<AudioSource> _sfxJuke;
  std::vector<SoundClip> _soundClips;
  std::map<SoundEnum, SoundClip> _soundsDictionary;  // built at start from _soundClips
  MusicClip _menuMusic;
  MusicClip _gameMusic;

  // One clip per sound effect from data/audio/<name>.wav, plus menu_music.wav and game_music.wav,
  // all at volume 1. A file that does not load is logged by the loader and left out.
  void LoadClips();

  void PlaySound(SoundEnum s);
  void PlayButtonSound() { PlaySound(SoundEnum::button); }
  void MenuMusic() { StartTrack(_menuMusic); }
  void GameMusic() { StartTrack(_gameMusic); }
  void MusicOut();
  // Down to a tenth of the menu volume, and back up `interval` seconds after that fade ends.
  void MenuMusicLow(float interval);
  void PauseMusic(bool v);
  // -1 switches on, any other value off (the options switch passes -1 when it is on).
  void ToggleMusic(int i);
  void ToggleSFX(int i);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildDictionary();
  void StartTrack(const MusicClip& track);
  static bool MusicOff();
  Tween FadeMusic(float to, float delay = 0);
  void StopFades();

  bool _dictionaryBuilt = false;
  std::vector<Tween> _fades;
};
