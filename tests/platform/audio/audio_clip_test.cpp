#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/test_clips.h"
#include "platform/core/log.h"

using namespace test_clips;

namespace {

std::filesystem::path WriteTemp(const std::string& file, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / file;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(AudioClipTest, LoadsMonoWavKeepingItsRateAndSamples) {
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
  std::string ext = Le(0xFFFE, 2) + Le(2, 2) + Le(48000, 4) + Le(48000 * 4, 4) + Le(4, 2) +
                    Le(16, 2) + Le(22, 2) + Le(16, 2) + Le(3, 4) + Le(1, 2) + std::string(14, 'x');
  const std::vector<int16_t> samples{100, -100, 200, -200, 300, -300};
  auto clip =
      AudioClip::FromWav(Riff(Chunk("fmt ", ext) + Chunk("LIST", "abc") + Data(samples)), "stereo");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 48000);
  EXPECT_EQ(clip->frames(), 3);
  EXPECT_EQ(clip->samples(), samples);
}

TEST(AudioClipTest, RejectsBrokenFilesSayingWhy) {
  const std::vector<int16_t> some{1, 2, 3, 4};
  std::string cut = Riff(Fmt(1, 44100) + Data(some));
  cut.resize(cut.size() - 3);
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a RIFF/WAVE"},
      {"other container", "RIFX" + Le(4, 4) + "WAVE", "not a RIFF/WAVE"},
      {"no format", Riff(Data(some)), "no fmt chunk"},
      {"no samples chunk", Riff(Fmt(1, 44100)), "no data chunk"},
      {"8-bit", Riff(Fmt(1, 44100, 8) + Data(some)), "16-bit"},
      {"float", Riff(Fmt(1, 44100, 32, 3) + Data(some)), "not PCM"},
      {"surround", Riff(Fmt(6, 44100) + Data(some)), "6 channels"},
      {"rate 0", Riff(Fmt(1, 0) + Data(some)), "sample rate"},
      {"short fmt", Riff(Chunk("fmt ", Le(1, 2)) + Data(some)), "fmt chunk too short"},
      {"truncated data", cut, "cut short"},
      {"empty data", Riff(Fmt(2, 44100) + Data({7})), "no samples"},  // half a stereo frame
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(AudioClip::FromWav(c.bytes, "x", &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

TEST(AudioClipTest, LoadFailureReturnsNullAndLogsTheFile) {
  Log::ClearRecent();
  const auto path = WriteTemp("dg_audio_broken.wav", "RIFF....WAVEjunk");
  EXPECT_FALSE(AudioClip::Load(path.string()));
  EXPECT_NE(Log::Recent().find(path.string()), std::string::npos) << Log::Recent();
  std::filesystem::remove(path);

  Log::ClearRecent();
  EXPECT_FALSE(AudioClip::Load("/nonexistent/dg_missing.wav"));
  EXPECT_NE(Log::Recent().find("/nonexistent/dg_missing.wav"), std::string::npos);
}

}  // namespace
