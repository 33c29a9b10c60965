/*
 * Resamples the voices into a float buffer, sums them and soft-clips the sum to 16 bits. The
 * control methods set a voice's wanted values under the mutex; MixVoice, or Advance where nothing
 * is heard, then moves gain and position and marks voices finished. A voice goes from live to
 * finished, by way of stopping if it is cut short, and Find returns only live ones, so an id is
 * dead to callers while its fade still sounds. Finished voices stay in the list until a later
 * Start takes them out.
 */
#include "platform/audio/software_mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace {

constexpr double kGlideSeconds = 0.005;
constexpr float kKnee = 0.75f;  // -2.5 dBFS
constexpr int kScratchFrames = 8192;
std::atomic<VoiceId> gNextId{1};

// Non-finite input becomes silence first, because clamp alone would let a NaN through into the
// sum.
float ClampVolume(float v) { return std::clamp(std::isfinite(v) ? v : 0.f, 0.f, 2.f); }
// The lower bound keeps the step above zero, so a playing voice always moves forward.
float ClampPitch(float p) { return std::clamp(std::isfinite(p) ? p : 1.f, 0.25f, 4.f); }

// Sample k of channel c; outside the clip: wraps when looping, silence otherwise.
float SampleAt(const AudioClip& clip, int64_t k, int c, bool loop) {
  const int64_t n = clip.frames();
  if (k < 0 || k >= n) {
    if (!loop) return 0;
    // The second modulo brings negative indices into range: with n = 100, k = -1 gives 99, which
    // Cubic needs at the start of a loop.
    k = ((k % n) + n) % n;
  }
  return clip.samples()[static_cast<size_t>(k * clip.channels() + c)] * (1.f / 32768.f);
}

// Catmull-Rom through the four samples around `pos`.
float Cubic(const AudioClip& clip, double pos, int c, bool loop) {
  // At a whole position t is 0 and the result is sample i itself; halfway it is (-p0 + 9 p1 + 9 p2
  // - p3) / 16, which can overshoot the samples.
  const double base = std::floor(pos);
  const auto i = static_cast<int64_t>(base);
  const float t = static_cast<float>(pos - base);
  const float p0 = SampleAt(clip, i - 1, c, loop), p1 = SampleAt(clip, i, c, loop);
  const float p2 = SampleAt(clip, i + 1, c, loop), p3 = SampleAt(clip, i + 2, c, loop);
  const float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
  const float b = p0 - 2.5f * p1 + 2.f * p2 - 0.5f * p3;
  const float d = 0.5f * (p2 - p0);
  return ((a * t + b) * t + d) * t + p1;
}

// The tanh part leaves the knee with slope 1, so the curve has no corner, and it never passes 1,
// so the scaled result fits 16 bits. An input of 1 gives 0.75 + 0.25 * tanh(1), about 0.94.
float SoftClip(float x) {
  const float m = std::fabs(x);
  if (m <= kKnee) return x;
  const float y = kKnee + (1 - kKnee) * std::tanh((m - kKnee) / (1 - kKnee));
  return x < 0 ? -y : y;
}

// min and max land exactly on the target, which the gain == 0 tests in MixVoice depend on.
float Glide(float gain, float target, float step) {
  return gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
}

}  // namespace

double SoftwareMixer::Voice::step(int outputRate) const {
  // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output steps by 1.
  return static_cast<double>(params.clip->frequency()) / outputRate * params.pitch;
}

// At 44100 Hz the gain moves by 1 / 220.5 per frame, so a fade from 1 takes 5 ms and one from 2
// takes 10 ms.
SoftwareMixer::SoftwareMixer(int outputRate)
    : _outputRate(outputRate),
      _glidePerFrame(static_cast<float>(1.0 / (kGlideSeconds * outputRate))),
      _acc(static_cast<size_t>(kScratchFrames) * kChannels) {}

VoiceId SoftwareMixer::Start(VoiceParams params) {
  // An empty clip is refused because looping divides by the length and Seek needs a last frame.
  if (!params.clip || params.clip->frames() == 0) return 0;
  params.volume = ClampVolume(params.volume);
  params.pitch = ClampPitch(params.pitch);
  // Must stay declared before the lock: locals are destroyed in reverse order, so the mutex is
  // free again before any clip is released.
  std::vector<Voice> done;  // released after the lock
  std::lock_guard lock(_mutex);
  done = TakeFinished();
  MakeRoom();
  Voice v;
  v.id = gNextId++;
  v.params = std::move(params);
  v.gain = v.params.volume;  // clips begin at silence themselves; a glide would blunt attacks
  _voices.push_back(std::move(v));
  return _voices.back().id;
}

// The chosen voice only starts to fade and stays in the list until it is silent. If every live
// voice loops, none gives way and the new one is added on top.
void SoftwareMixer::MakeRoom() {
  size_t live = 0;
  for (const Voice& v : _voices) live += !v.finished && !v.stopping;
  if (live < kMaxVoices) return;
  for (Voice& v : _voices)
    if (!v.finished && !v.stopping && !v.params.loop) {
      v.stopping = true;
      return;
    }
}

std::vector<SoftwareMixer::Voice> SoftwareMixer::TakeFinished() {
  // Stable, so the voices that remain keep their starting order, by which MakeRoom finds the
  // oldest.
  const auto done = std::stable_partition(_voices.begin(), _voices.end(),
                                          [](const Voice& v) { return !v.finished; });
  std::vector<Voice> out(std::make_move_iterator(done), std::make_move_iterator(_voices.end()));
  _voices.erase(done, _voices.end());
  return out;
}

SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
  for (Voice& v : _voices)
    if (v.id == id && !v.finished && !v.stopping) return &v;  // a stopped voice only fades out
  return nullptr;
}

const SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) const {
  return const_cast<SoftwareMixer*>(this)->Find(id);
}

void SoftwareMixer::Stop(VoiceId id) {
  std::lock_guard lock(_mutex);
  if (Voice* v = Find(id)) v->stopping = true;
}

void SoftwareMixer::SetPaused(VoiceId id, bool paused) {
  std::lock_guard lock(_mutex);
  if (Voice* v = Find(id)) v->paused = paused;
}

void SoftwareMixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(_mutex);
  if (Voice* v = Find(id)) v->params.volume = ClampVolume(volume);
}

void SoftwareMixer::SetPitch(VoiceId id, float pitch) {
  std::lock_guard lock(_mutex);
  if (Voice* v = Find(id)) v->params.pitch = ClampPitch(pitch);
}

void SoftwareMixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(_mutex);
  if (Voice* v = Find(id)) v->params.loop = loop;
}

void SoftwareMixer::Seek(VoiceId id, double seconds) {
  std::lock_guard lock(_mutex);
  Voice* v = Find(id);
  if (!v || !std::isfinite(seconds)) return;
  // Clamped to the last frame, so a seek past the end neither wraps nor ends the voice by itself:
  // 10 s into a 2 s clip at 44100 Hz gives 88199.
  const double last = static_cast<double>(v->params.clip->frames() - 1);
  v->position = std::clamp(seconds * v->params.clip->frequency(), 0.0, last);
}

std::optional<VoiceState> SoftwareMixer::State(VoiceId id) const {
  std::lock_guard lock(_mutex);
  const Voice* v = Find(id);
  if (!v) return std::nullopt;
  const VoiceParams& p = v->params;
  return VoiceState{p.clip->name(), p.source,  p.volume,  p.pitch,
                    p.loop,         p.oneShot, v->paused, v->position / p.clip->frequency()};
}

size_t SoftwareMixer::voiceCount() const {
  std::lock_guard lock(_mutex);
  return static_cast<size_t>(std::count_if(
      _voices.begin(), _voices.end(), [](const Voice& v) { return !v.finished && !v.stopping; }));
}

void SoftwareMixer::Mix(int16_t* out, int frames) {
  std::lock_guard lock(_mutex);
  const size_t samples = static_cast<size_t>(frames) * kChannels;
  // Grows only for a request above 8192 frames and never shrinks.
  if (_acc.size() < samples) _acc.resize(samples);
  std::fill_n(_acc.begin(), samples, 0.f);
  for (Voice& v : _voices)
    if (!v.finished) MixVoice(v, _acc.data(), frames);
  for (size_t i = 0; i < samples; ++i)
    out[i] = static_cast<int16_t>(std::lround(SoftClip(_acc[i]) * 32767.f));
}

void SoftwareMixer::MixVoice(Voice& v, float* acc, int frames) {
  const AudioClip& clip = *v.params.clip;
  const double n = static_cast<double>(clip.frames());
  // Read once, as the mutex held by Mix keeps the pitch from changing within a buffer.
  const double step = v.step(_outputRate);
  const bool stereo = clip.channels() == 2;
  for (int f = 0; f < frames; ++f) {
    v.gain = Glide(v.gain, v.target(), _glidePerFrame);
    // Tested before the pause, or a paused voice that is stopped would hold its place and never
    // finish.
    if (v.gain == 0 && v.stopping) {
      v.finished = true;
      return;
    }
    if (v.gain == 0 && v.paused) return;  // holds its place until resumed
    const float l = Cubic(clip, v.position, 0, v.params.loop);
    const float r = stereo ? Cubic(clip, v.position, 1, v.params.loop) : l;
    acc[2 * f] += l * v.gain;
    acc[2 * f + 1] += r * v.gain;
    v.position += step;
    if (v.position >= n) {
      if (!v.params.loop) {
        v.finished = true;
        return;
      }
      // Keeps the overshoot instead of restarting at 0, so loops stay in time: 100.5 in a clip of
      // 100 frames becomes 0.5.
      v.position = std::fmod(v.position, n);
    }
  }
}

void SoftwareMixer::Advance(int64_t frames) {
  std::lock_guard lock(_mutex);
  for (Voice& v : _voices) {
    if (v.finished) continue;
    v.gain = v.target();
    if (v.stopping) v.finished = true;
    if (v.finished || v.paused) continue;
    const double n = static_cast<double>(v.params.clip->frames());
    // One step covers any length of time: a looping clip of 44100 frames at step 1, advanced by
    // 110250 from the start, lands on 22050.
    v.position += v.step(_outputRate) * static_cast<double>(frames);
    if (v.position < n) continue;
    if (v.params.loop)
      v.position = std::fmod(v.position, n);
    else
      v.finished = true;
  }
}
