/*
 * Keeps voices moving by the clock alone: each call first converts the real time passed into
 * output frames and advances the mixer by them, then reads or changes the voice. Records are
 * copied from the voice's state, so they are taken while the mixer still finds it.
 */
#include "platform/audio/null_audio_backend.h"

#include <cmath>

#include "platform/core/time.h"

NullAudioBackend::NullAudioBackend() : _frame(std::llround(Time::realtimeSinceStartup() * kRate)) {}

void NullAudioBackend::CatchUp() {
  // Rounded from the absolute time, not summed from steps, so rounding errors don't build up: 0.5
  // s is frame 22050 however many calls led there.
  const int64_t now = std::llround(Time::realtimeSinceStartup() * kRate);
  if (now > _frame) _mixer.Advance(now - _frame);
  _frame = now;  // a clock that went back (a new App) starts counting afresh
}

void NullAudioBackend::Add(Record::Kind kind, VoiceId id, const VoiceState& s) {
  // A full list drops its oldest 2048 entries at once, so the rest is shifted once per 2048
  // additions; positions in records() then change.
  if (_records.size() >= kMaxRecords)
    _records.erase(_records.begin(), _records.begin() + kMaxRecords / 2);
  _records.push_back({kind, id, s.clip, s.source, s.volume, s.pitch, s.loop, s.oneShot,
                      Time::realtimeSinceStartup()});
}

size_t NullAudioBackend::voiceCount() {
  CatchUp();
  return _mixer.voiceCount();
}

VoiceId NullAudioBackend::Play(const VoiceParams& params) {
  CatchUp();
  const VoiceId id = _mixer.Start(params);
  // Read back from the mixer, so the record holds the clamped volume and pitch; a refused start
  // leaves none.
  if (auto s = _mixer.State(id)) Add(Record::Kind::Play, id, *s);
  return id;
}

void NullAudioBackend::Stop(VoiceId id) {
  CatchUp();
  // Recorded before the stop, because State no longer finds a stopping voice.
  if (auto s = _mixer.State(id)) Add(Record::Kind::Stop, id, *s);
  _mixer.Stop(id);
}

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
  CatchUp();
  auto s = _mixer.State(id);
  if (!s || s->paused == paused) return;
  Add(paused ? Record::Kind::Pause : Record::Kind::UnPause, id, *s);
  _mixer.SetPaused(id, paused);
}

void NullAudioBackend::SetVolume(VoiceId id, float volume) {
  CatchUp();
  _mixer.SetVolume(id, volume);
}

void NullAudioBackend::SetPitch(VoiceId id, float pitch) {
  CatchUp();
  _mixer.SetPitch(id, pitch);
}

void NullAudioBackend::SetLoop(VoiceId id, bool loop) {
  CatchUp();
  _mixer.SetLoop(id, loop);
}

void NullAudioBackend::Seek(VoiceId id, double seconds) {
  CatchUp();
  _mixer.Seek(id, seconds);
}

std::optional<VoiceState> NullAudioBackend::State(VoiceId id) {
  CatchUp();
  return _mixer.State(id);
}
