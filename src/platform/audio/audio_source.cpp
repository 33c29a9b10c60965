/*
 * Plays one main voice and a list of one-shots through the current backend, holding only their
 * ids. The setters store a value and push it to the voices already sounding, while Play and
 * PlayOneShot give the stored values to new ones. Pauses by the game and by the app are kept in
 * separate flags that ApplyPaused joins, so ending one does not end the other.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"

namespace {
// The fallback catches NaN and infinity; std::clamp alone would let NaN through.
float Limit(float v, float lo, float hi, float fallback) {
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves the voice playing.
  if (clip == _clip) return;
  Audio::backend().Stop(_voice);
  _voice = 0;
  _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  Audio::backend().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
  _volume = Limit(volume, 0, 1, _volume);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = Limit(pitch, 0.25f, 4, _pitch);
  AudioBackend& b = Audio::backend();
  b.SetPitch(_voice, _pitch);
  for (const OneShot& s : _oneShots) b.SetPitch(s.id, _pitch);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

// Volume 0.5 gives the main voice 0.5 and a one-shot of scale 2 a loudness of 1. Muting sends 0
// but leaves _volume alone, so unmuting restores it.
void AudioSource::ApplyVolume() {
  AudioBackend& b = Audio::backend();
  b.SetVolume(_voice, Loudness(1));
  for (const OneShot& s : _oneShots) b.SetVolume(s.id, Loudness(s.scale));
}

void AudioSource::ApplyPaused() {
  AudioBackend& b = Audio::backend();
  const bool paused = _paused || _appPaused;
  b.SetPaused(_voice, paused);
  for (const OneShot& s : _oneShots) b.SetPaused(s.id, paused);
}

// Run before a one-shot is added, so the list does not keep growing with ended sounds.
void AudioSource::DropEndedOneShots() {
  AudioBackend& b = Audio::backend();
  std::erase_if(_oneShots, [&b](const OneShot& s) { return !b.State(s.id); });
}

void AudioSource::Play() {
  if (!_clip) return;
  AudioBackend& b = Audio::backend();
  // Stopped before its id is overwritten, or the old voice would play on out of this source's
  // reach.
  b.Stop(_voice);
  _paused = false;
  _voice = b.Play({_clip, Loudness(1), _pitch, _loop, false, name()});
  ApplyPaused();  // the one-shots resume with it, and the app may be in the background
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  DropEndedOneShots();
  const float scale = Limit(volumeScale, 0, 2, 1);
  AudioBackend& b = Audio::backend();
  const VoiceId id = b.Play({std::move(clip), Loudness(scale), _pitch, false, true, name()});
  // Nothing started, so there is no voice to keep track of.
  if (id == 0) return;
  _oneShots.push_back({id, scale});
  if (_appPaused) b.SetPaused(id, true);  // a new one-shot sounds even on a paused source
}

void AudioSource::Stop() {
  AudioBackend& b = Audio::backend();
  b.Stop(_voice);
  for (const OneShot& s : _oneShots) b.Stop(s.id);
  _voice = 0;
  _oneShots.clear();
  // _appPaused is left as it is: only OnApplicationPause changes it, so a Play in the background
  // starts paused.
  _paused = false;
}

void AudioSource::Pause() {
  _paused = true;
  ApplyPaused();
}

void AudioSource::UnPause() {
  _paused = false;
  ApplyPaused();
}

bool AudioSource::isPlaying() const {
  const auto state = Audio::backend().State(_voice);
  return state && !state->paused;
}

float AudioSource::time() const {
  const auto state = Audio::backend().State(_voice);
  return state ? static_cast<float>(state->time) : 0.f;
}

void AudioSource::SetTime(float seconds) { Audio::backend().Seek(_voice, seconds); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
  _appPaused = paused;
  ApplyPaused();
}
