// SoftwareMixer: the voices that are sounding, and the code that mixes them into one stereo stream.
//
// Each voice steps through its clip at (clip rate / output rate) x pitch and reads between samples
// with a 4-point cubic, so rate conversion and pitch are one resampling, and pitch may change on
// every frame (the pen) without a click. Volume, pause and stop glide over 5 ms instead of jumping.
// The sum passes a soft knee above -2.5 dBFS, so a burst of overlapping coin sounds rounds off
// instead of clipping hard.
//
// Threads: the audio thread calls Mix while the main thread changes voices; one mutex, held for a
// buffer's mix (well under a millisecond) or one change. Finished voices are released on the main
// thread (in Start), so the audio thread never frees a clip.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/voice.h"

class SoftwareMixer {
 public:
  static constexpr int kChannels = 2;
  static constexpr size_t kMaxVoices = 64;  // past this the oldest non-looping voice gives way

  explicit SoftwareMixer(int outputRate);
  int outputRate() const { return _outputRate; }

  // 0 when the params hold no clip.
  VoiceId Start(VoiceParams params);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);
  void Seek(VoiceId id, double seconds);
  // nullopt once the voice has been stopped, has ended or was never there.
  std::optional<VoiceState> State(VoiceId id) const;
  size_t voiceCount() const;  // voices playing or paused

  // Audio thread: writes `frames` interleaved stereo frames.
  void Mix(int16_t* out, int frames);
  // Moves every voice on by `frames` output frames without making sound, changes taking effect at
  // once (the null backend's clock).
  void Advance(int64_t frames);

 private:
  struct Voice {
    VoiceId id = 0;
    VoiceParams params;
    double position = 0;  // in clip frames
    float gain = 0;       // what is applied now; glides towards target()
    bool paused = false;
    bool stopping = false;
    bool finished = false;
    float target() const { return paused || stopping ? 0.f : params.volume; }
    double step(int outputRate) const;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void MixVoice(Voice& v, float* acc, int frames);
  void MakeRoom();
  std::vector<Voice> TakeFinished();

  const int _outputRate;
  const float _glidePerFrame;
  mutable std::mutex _mutex;
  std::vector<Voice> _voices;  // oldest first
  std::vector<float> _acc;     // mix scratch, sized up front so the audio thread rarely allocates
};
