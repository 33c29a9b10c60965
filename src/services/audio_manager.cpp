/*
 * Plays one-shot effects and one music track at a time through two sources. LoadClips fills a list
 * of effects, BuildDictionary indexes copies of it by sound, and PlaySound looks the clip up
 * there. StartTrack puts a track on the music source and FadeMusic moves that source's volume.
 * Started fades are remembered in _fades, so ToggleMusic can stop them before it sets the volume
 * directly.
 */
#include "services/audio_manager.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resources.h"
#include "platform/tween/tweens.h"
#include "progression/constants.h"

namespace {
std::shared_ptr<AudioClip> LoadAudio(const std::string& name) {
  const std::filesystem::path path = Resources::Path("audio/" + name + ".wav");
  return path.empty() ? nullptr : AudioClip::Load(path.string());
}
}  // namespace

void AudioManager::Awake() {
  if (instance && instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void AudioManager::Start() { BuildDictionary(); }

void AudioManager::OnDestroy() {
  // A duplicate destroyed by Awake must leave the pointer to the first one alone.
  if (instance == this) instance = nullptr;
}

void AudioManager::LoadClips() {
  _soundClips.clear();
  for (int i = 0; i < kSoundCount; ++i) {
    const auto sound = static_cast<SoundEnum>(i);
    if (auto clip = LoadAudio(SoundName(sound))) _soundClips.push_back({1, std::move(clip), sound});
  }
  _menuMusic = {1, LoadAudio("menu_music")};
  _gameMusic = {1, LoadAudio("game_music")};
  // The map holds copies of the old clips, so the next PlaySound must rebuild it.
  _dictionaryBuilt = false;
}

void AudioManager::BuildDictionary() {
  _soundsDictionary.clear();
  for (const SoundClip& entry : _soundClips) {
    if (!_soundsDictionary.emplace(entry.Sound, entry).second)
      Log::Error(std::string("AudioManager: two clips for the sound ") + SoundName(entry.Sound) +
                 "; the first is kept");
  }
  _dictionaryBuilt = true;
}

// A component that plays a sound in its own Start may come before ours: build on first use.
void AudioManager::PlaySound(SoundEnum s) {
  if (!_dictionaryBuilt) BuildDictionary();
  const auto found = _soundsDictionary.find(s);
  if (found == _soundsDictionary.end() || !found->second.Clip || !_sfxJuke) return;
  _sfxJuke->PlayOneShot(found->second.Clip, found->second.Volume);
}

bool AudioManager::MusicOff() { return PlayerPrefs::GetInt(kMusicKey) == -1; }

void AudioManager::StartTrack(const MusicClip& track) {
  if (!_musicJuke) return;
  // The track starts even when music is off, because ToggleMusic changes only the volume and never
  // calls Play.
  _musicJuke->SetClip(track.Clip);
  _musicJuke->Play();
  if (!MusicOff()) FadeMusic(track.Volume);
}

void AudioManager::MusicOut() {
  if (!MusicOff()) FadeMusic(0);
}

void AudioManager::MenuMusicLow(float interval) {
  if (MusicOff()) return;
  const float full = _menuMusic.Volume;
  // With a menu volume of 1 this fades to 0.1, waits `interval` seconds and fades back to 1, the
  // value captured at the call.
  FadeMusic(full * kLowMusic).OnComplete([this, full, interval] { FadeMusic(full, interval); });
}

void AudioManager::PauseMusic(bool v) {
  if (!_musicJuke) return;
  if (v) {
    _musicJuke->Pause();
  } else {
    _musicJuke->UnPause();
  }
}

void AudioManager::ToggleMusic(int i) {
  // A running fade would overwrite the volume set at the end of this method.
  StopFades();
  const bool on = i == -1;
  PlayerPrefs::SetInt(kMusicKey, on ? 1 : -1);  // no flush: the next one takes it along
  if (!_musicJuke) return;
  // Without a game clip the comparison could match a source that has no clip either, hence the
  // first test.
  const bool gameTrack = _gameMusic.Clip && _musicJuke->clip() == _gameMusic.Clip;
  _musicJuke->SetVolume(on ? (gameTrack ? _gameMusic.Volume : _menuMusic.Volume) : 0.f);
}

void AudioManager::ToggleSFX(int i) {
  const bool on = i == -1;
  PlayerPrefs::SetInt(kSoundKey, on ? 1 : -1);
  PlayerPrefs::Save();
  if (_sfxJuke) _sfxJuke->SetVolume(on ? 1.f : 0.f);
}

// Bound to our own object: the fade (and its completion, which calls back into us) dies with
// the service; a destroyed source just stops receiving values.
Tween AudioManager::FadeMusic(float to, float delay) {
  Ref<AudioSource> source = _musicJuke;
  Tween fade = Tweens::To(
      &gameObject(), [source] { return source ? source->volume() : 0.f; },
      [source](float v) {
        if (source) source->SetVolume(v);
      },
      to, Constants::MUSIC_CHANGE);
  fade.SetDelay(delay);
  // Ended fades are dropped here, or the list would grow with each new fade.
  std::erase_if(_fades, [](const Tween& t) { return !t.IsActive(); });
  _fades.push_back(fade);
  return fade;
}

void AudioManager::StopFades() {
  for (Tween& t : _fades) t.Kill();
  _fades.clear();
}
