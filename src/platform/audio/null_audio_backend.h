// NullAudioBackend: no sound, and a record of what the game asked to hear.
//
// Implements every AudioBackend call on a SoftwareMixer that is moved on by the engine's real-time
// clock (Time::realtimeSinceStartup) instead of a sound card, so voices end, loop and report their
// time as on a device: in tests and headless runs that is the simulated clock.
// Records Play (one-shot or not), Stop, Pause and UnPause of live voices, with clip, source,
// volume, pitch and loop. Volume and pitch changes are not records (the pen and the music fades
// change them every frame); read them live with State().
// Limits: keeps the last kMaxRecords records. Used by tests and --headless; depends on nothing
// outside the engine core.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/software_mixer.h"

class NullAudioBackend : public AudioBackend {
 public:
  static constexpr int kRate = 44100;
  static constexpr size_t kMaxRecords = 4096;

  struct Record {
    enum class Kind { Play, Stop, Pause, UnPause };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;
    std::string source;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    double realTime = 0;  // Time::realtimeSinceStartup when it happened
  };

  NullAudioBackend();

  const std::vector<Record>& records() const { return _records; }
  void ClearRecords() { _records.clear(); }
  size_t voiceCount();  // voices still sounding (or paused) now

  const char* name() const override { return "null"; }
  VoiceId Play(const VoiceParams& params) override;
  void Stop(VoiceId id) override;
  void SetPaused(VoiceId id, bool paused) override;
  void SetVolume(VoiceId id, float volume) override;
  void SetPitch(VoiceId id, float pitch) override;
  void SetLoop(VoiceId id, bool loop) override;
  void Seek(VoiceId id, double seconds) override;
  std::optional<VoiceState> State(VoiceId id) override;

 private:
  void CatchUp();  // moves the voices to the present of the real-time clock
  void Add(Record::Kind kind, VoiceId id, const VoiceState& state);

  SoftwareMixer _mixer{kRate};
  int64_t _frame = 0;  // output frames the mixer has been moved on to
  std::vector<Record> _records;
};
