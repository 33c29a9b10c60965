/*
 * Checks the mixer by rendering short stretches at 44.1 kHz and reading both the samples and the
 * state kept for each voice. Constant clips make the output easy to read: a sample of zero means
 * that nothing sounds, and a slope means a fade. A voice is started, changed and stopped through
 * its identifier, and changes of loudness spread over the frames mixed afterwards. Advance moves
 * voices along without producing samples and has to agree with Mix about when they end.
 */
#include "platform/audio/software_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/test_clips.h"

using namespace test_clips;

namespace {

// Clips recorded at this rate and played at pitch 1 need no resampling, which keeps the expected
// numbers simple.
constexpr int kRate = 44100;

// The output is interleaved stereo, so frame f sits at 2f (left) and 2f + 1 (right). Each call
// carries on where the mixer's last one ended.
std::vector<int16_t> Render(SoftwareMixer& m, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  m.Mix(out.data(), frames);
  return out;
}

// Index of the last frame whose left sample is not silent, or -1.
int64_t LastSounding(const std::vector<int16_t>& out) {
  // The index is signed so that it can drop below zero and end the loop when everything is silent.
  for (int64_t f = static_cast<int64_t>(out.size() / 2) - 1; f >= 0; --f)
    if (out[static_cast<size_t>(2 * f)] != 0) return f;
  return -1;
}

TEST(SoftwareMixerTest, ResamplingChangesTheLengthByRateAndPitch) {
  // The length is 4410 x 44100 / (clipRate x pitch): a 48000 Hz clip at pitch 1 gives 4051.7
  // frames, and 22050 Hz at pitch 2 gives 4410 again.
  const struct {
    int clipRate;
    float pitch;
    double frames;  // how long the 4410-frame clip sounds at 44.1 kHz
  } cases[] = {
      {44100, 1.f, 4410}, {44100, 2.f, 2205}, {44100, 0.5f, 8820},  {44100, 1.5f, 2940},
      {22050, 1.f, 8820}, {22050, 2.f, 4410}, {48000, 1.f, 4051.7}, {11025, 0.25f, 70560},
  };
  for (const auto& c : cases) {
    SoftwareMixer device(kRate), clock(kRate);
    auto clip = Flat("c", c.clipRate, 4410);
    device.Start(Params(clip, 1, c.pitch));
    // The extra 500 frames make sure the last sound found is the clip's end and not the buffer's.
    const int64_t last = LastSounding(Render(device, static_cast<int>(c.frames) + 500));
    EXPECT_NEAR(static_cast<double>(last + 1), c.frames, 1.5) << c.clipRate << " x" << c.pitch;

    // The clock-only path the null backend uses ends the voice at the same moment.
    const VoiceId id = clock.Start(Params(clip, 1, c.pitch));
    // Two frames before the expected end the voice must live, and two frames after it the voice
    // must be gone.
    clock.Advance(static_cast<int64_t>(c.frames) - 2);
    EXPECT_TRUE(clock.State(id)) << c.clipRate << " x" << c.pitch;
    clock.Advance(4);
    EXPECT_FALSE(clock.State(id)) << c.clipRate << " x" << c.pitch;
  }
}

TEST(SoftwareMixerTest, ResampledSineKeepsItsShapeAndScalesItsFrequency) {
  // A 1 kHz tone recorded at 22.05 kHz, played at pitch 1.5 on 44.1 kHz, is a 1.5 kHz tone.
  SoftwareMixer m(kRate);
  m.Start(Params(Sine(22050, 1000, 22050, 0.5), 1, 1.5f));
  const auto out = Render(m, 2000);
  double worst = 0;
  // The first 100 frames are left out, so the start of the voice does not count towards the error.
  for (int f = 100; f < 2000; ++f) {
    const double want = 0.5 * std::sin(2 * M_PI * 1500.0 * f / kRate);
    worst = std::max(worst, std::fabs(out[2 * f] / 32767.0 - want));
    EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "mono reaches both sides";
  }
  EXPECT_LT(worst, 0.01);
}

TEST(SoftwareMixerTest, StereoKeepsItsSidesAndVolumeScales) {
  SoftwareMixer m(kRate);
  auto clip = AudioClip::FromSamples(
      "lr", kRate, 2,
      {8000, -4000, 8000, -4000, 8000, -4000, 8000, -4000, 8000, -4000, 8000, -4000});
  m.Start(Params(clip, 0.5f));
  const auto out = Render(m, 4);
  // Half of 8000 and of -4000. The opposite signs would reveal swapped or blended sides.
  EXPECT_NEAR(out[4], 4000, 2);   // frame 2, left
  EXPECT_NEAR(out[5], -2000, 2);  // frame 2, right
}

TEST(SoftwareMixerTest, VolumeStopAndPauseGlideInsteadOfJumping) {
  SoftwareMixer m(kRate);
  const VoiceId id = m.Start(Params(Flat("c", kRate, kRate), 1, 1, true));
  Render(m, 100);
  m.SetVolume(id, 0.f);
  auto out = Render(m, 400);
  // The clip is a constant 10000, so a hard cut would be one step of that size. Steps of at most
  // 50 need at least 200 frames, and the 400 rendered must be enough to reach zero.
  for (int f = 1; f < 400; ++f) EXPECT_LE(std::abs(out[2 * f] - out[2 * f - 2]), 50) << f;
  EXPECT_EQ(out[2 * 399], 0);
  EXPECT_EQ(m.State(id)->volume, 0.f);

  m.SetVolume(id, 1.f);
  Render(m, 400);
  m.SetPaused(id, true);
  Render(m, 400);
  // Read only after 400 frames, so that the fade into the pause is over before the position is
  // compared.
  const double held = m.State(id)->time;
  Render(m, 4000);
  EXPECT_DOUBLE_EQ(m.State(id)->time, held) << "a paused voice keeps its place";
  m.SetPaused(id, false);
  Render(m, 441);
  // 441 frames at 44100 Hz are 0.01 s.
  EXPECT_NEAR(m.State(id)->time, held + 0.01, 1e-6);

  m.Stop(id);
  out = Render(m, 400);
  EXPECT_GT(out[0], 9000) << "fades out rather than cutting";
  EXPECT_EQ(out[2 * 399], 0);
  EXPECT_FALSE(m.State(id));
}

TEST(SoftwareMixerTest, LoopWrapsAndKeepsSounding) {
  SoftwareMixer m(kRate);
  const VoiceId id = m.Start(Params(Flat("c", kRate, 100), 1, 1, true));
  const auto out = Render(m, 1050);
  // 1050 frames are ten passes of 100 and half of another, so the voice still sounds in the last
  // frame and stands at 50.
  EXPECT_EQ(LastSounding(out), 1049);
  ASSERT_TRUE(m.State(id));
  EXPECT_NEAR(m.State(id)->time, 50.0 / kRate, 1e-9);
  m.SetLoop(id, false);
  Render(m, 100);
  EXPECT_FALSE(m.State(id)) << "ends at the end of this pass";
}

TEST(SoftwareMixerTest, LoudSumsRoundOffInsteadOfWrapping) {
  SoftwareMixer m(kRate);
  // Together 96000, almost three times what a 16-bit sample can hold.
  for (int i = 0; i < 6; ++i) m.Start(Params(Flat("c", kRate, 1000, 16000)));
  const auto out = Render(m, 10);
  EXPECT_GT(out[10], 0.75 * 32767);
  EXPECT_GT(out[10], 32000) << "saturates near full scale, never wraps to negative";
  SoftwareMixer quiet(kRate);
  quiet.Start(Params(Flat("c", kRate, 1000, 16000)));
  EXPECT_NEAR(Render(quiet, 10)[10], 16000, 1) << "below the knee the sum is untouched";
}

TEST(SoftwareMixerTest, TooManyVoicesRetireTheOldestOneShotNotTheLoop) {
  SoftwareMixer m(kRate);
  const VoiceId music = m.Start(Params(Flat("music", kRate, kRate), 1, 1, true));
  const VoiceId first = m.Start(Params(Flat("coin", kRate, kRate)));
  // With the music and the first coin already playing, this goes seven over the limit. The music
  // is the oldest voice of all, so only its loop can spare it.
  for (size_t i = 0; i < SoftwareMixer::kMaxVoices + 5; ++i)
    m.Start(Params(Flat("coin", kRate, kRate)));
  m.Advance(1);
  EXPECT_EQ(m.voiceCount(), SoftwareMixer::kMaxVoices);
  EXPECT_TRUE(m.State(music));
  EXPECT_FALSE(m.State(first));
  // 0 is the identifier for no voice, returned when there is no clip to play.
  EXPECT_EQ(m.Start(Params(nullptr)), 0u);
}

}  // namespace
