/*
 * Checks how WAV bytes become an AudioClip of 16-bit samples and how unusable bytes are turned
 * down. Inputs are put together from the chunk helpers in test_clips, so a test can set or break a
 * single header field. They go to FromWav in memory, or through a temporary file to Load. The two
 * report failure differently: FromWav fills the caller's string, while Load returns null and puts
 * the path in the log.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/test_clips.h"
#include "platform/core/log.h"

using namespace test_clips;

namespace {

// An existing file of that name is overwritten, and the caller removes the file afterwards.
std::filesystem::path WriteTemp(const std::string& file, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / file;
  // The stream is a temporary that closes at the end of this statement, so the bytes are written
  // out before the path is returned. Binary mode keeps sample bytes that look like line ends
  // unchanged.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(AudioClipTest, LoadsMonoWavKeepingItsRateAndSamples) {
  // The smallest steps and both int16 limits show that 16-bit data passes through without scaling
  // or clipping.
  const std::vector<int16_t> samples{0, 1, -1, 32767, -32768, 1234, -4321, 0};
  const auto path = WriteTemp("dg_audio_mono.wav", Riff(Fmt(1, 22050) + Data(samples)));
  auto clip = AudioClip::Load(path.string());
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "dg_audio_mono");
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frames(), 8);
  EXPECT_FLOAT_EQ(clip->length(), 8.f / 22050);
  EXPECT_EQ(clip->samples(), samples);
  std::filesystem::remove(path);
}

TEST(AudioClipTest, ReadsStereoPastOddChunksAndExtensibleFormat) {
  // WAVE_FORMAT_EXTENSIBLE with the PCM sub-format, then a 3-byte chunk that needs its pad byte.
  const std::string pcmGuid("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
  // The tag 0xFFFE moves the real encoding into the sub-format at the end. The 22 counts the bytes
  // that follow it: 2 for the valid bits, 4 for the speaker mask and 16 for the sub-format.
  std::string ext = Le(0xFFFE, 2) + Le(2, 2) + Le(48000, 4) + Le(48000 * 4, 4) + Le(4, 2) +
                    Le(16, 2) + Le(22, 2) + Le(16, 2) + Le(3, 4) + pcmGuid;
  const std::vector<int16_t> samples{100, -100, 200, -200, 300, -300};
  // The LIST size field says 3, but the next chunk starts 4 bytes on. A reader that skipped only 3
  // would take the pad byte for the start of the "data" id.
  auto clip =
      AudioClip::FromWav(Riff(Chunk("fmt ", ext) + Chunk("LIST", "abc") + Data(samples)), "stereo");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_EQ(clip->frames(), 3);
  EXPECT_EQ(clip->samples(), samples);
}

// Other encodings come out as 16-bit samples at the file's rate; wider files as stereo.
TEST(AudioClipTest, ConvertsOtherEncodingsTo16BitMonoOrStereo) {
  const auto u8 = [](std::vector<uint8_t> v) { return Chunk("data", std::string(v.begin(), v.end())); };
  const auto f32 = [](std::vector<float> v) {
    std::string body(v.size() * 4, '\0');
    // Copies the floats as the host stores them, which is the order WAV wants on a little-endian
    // machine.
    std::memcpy(body.data(), v.data(), body.size());
    return Chunk("data", body);
  };
  // An 8-bit sample becomes (value - 128) x 256, so 255 gives 32512 and 0 gives -32768. A float is
  // scaled by about 32767, so 0.5 gives about 16383.
  const struct {
    const char* what;
    std::string bytes;
    int channels;
    std::vector<int16_t> samples;  // empty: only the shape is checked
  } cases[] = {
      {"8-bit, unsigned around 128", Riff(Fmt(1, 8000, 8) + u8({128, 255, 0})), 1,
       {0, 127 * 256, -128 * 256}},
      {"32-bit float", Riff(Fmt(1, 8000, 32, 3) + f32({0.0f, 0.5f, -1.0f})), 1,
       {0, 16383, -32767}},
      {"six channels", Riff(Fmt(6, 8000) + Data(std::vector<int16_t>(12, 1000))), 2, {}},
  };
  for (const auto& c : cases) {
    std::string why;
    auto clip = AudioClip::FromWav(c.bytes, "x", &why);
    ASSERT_TRUE(clip) << c.what << ": " << why;
    EXPECT_EQ(clip->frequency(), 8000) << c.what;
    EXPECT_EQ(clip->channels(), c.channels) << c.what;
    // Twelve values in six channels make 2 frames. The mixed-down values depend on the weights
    // given to each channel, so they are not compared.
    if (c.samples.empty()) {
      EXPECT_EQ(clip->frames(), 2) << c.what;
      continue;
    }
    ASSERT_EQ(clip->samples().size(), c.samples.size()) << c.what;
    // The tolerance of 2 allows for rounding and for scaling by either 32767 or 32768.
    for (size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_NEAR(clip->samples()[i], c.samples[i], 2) << c.what << " sample " << i;
  }
}

TEST(AudioClipTest, RejectsBrokenFilesSayingWhy) {
  const std::vector<int16_t> some{1, 2, 3, 4};
  std::string cut = Riff(Fmt(1, 44100) + Data(some));
  // The headers still promise 8 bytes of samples, but only 5 are left.
  cut.resize(cut.size() - 3);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"other container", "RIFX" + Le(4, 4) + "WAVE"},
      {"no format", Riff(Data(some))},
      {"no samples chunk", Riff(Fmt(1, 44100))},
      {"rate 0", Riff(Fmt(1, 0) + Data(some))},
      {"short fmt", Riff(Chunk("fmt ", Le(1, 2)) + Data(some))},
      {"unknown encoding", Riff(Fmt(1, 44100, 16, 0x55) + Data(some))},
      {"truncated data", cut},
      {"half a stereo frame", Riff(Fmt(2, 44100) + Data({7}))},
      {"no samples", Riff(Fmt(2, 44100) + Data({}))},
  };
  for (const auto& c : cases) {
    // Declared afresh for each case, so a reason left by the case before cannot satisfy the check.
    // Only its presence is tested, which leaves the wording free to change.
    std::string why;
    EXPECT_FALSE(AudioClip::FromWav(c.bytes, "x", &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(AudioClipTest, LoadFailureReturnsNullAndLogsTheFile) {
  // Emptied first, so a path found in the log can only come from the load that follows.
  Log::ClearRecent();
  // The container ids are right, so the failure comes from the chunks and not from the first
  // check.
  const auto path = WriteTemp("dg_audio_broken.wav", "RIFF....WAVEjunk");
  EXPECT_FALSE(AudioClip::Load(path.string()));
  EXPECT_NE(Log::Recent().find(path.string()), std::string::npos) << Log::Recent();
  std::filesystem::remove(path);

  Log::ClearRecent();
  EXPECT_FALSE(AudioClip::Load("/nonexistent/dg_missing.wav"));
  EXPECT_NE(Log::Recent().find("/nonexistent/dg_missing.wav"), std::string::npos);
}

}  // namespace
