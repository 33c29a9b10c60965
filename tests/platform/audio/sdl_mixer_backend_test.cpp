#include "platform/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/test_clips.h"
#include "platform/core/log.h"

namespace {

// SDL reads its audio driver from the environment. Its silent "dummy" driver stands for a sound
// card here: what runs on it runs on a device.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override {
    Audio::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

TEST_F(SdlMixerBackendTest, OpensADeviceAndMixesOurVoices) {
  Log::ClearRecent();
  Audio::Init(false);
  AudioBackend& b = Audio::backend();
  EXPECT_STREQ(b.name(), "sdl_mixer") << Log::Recent();
  EXPECT_FALSE(Audio::nullBackend());
  const VoiceId id = b.Play(test_clips::Params(test_clips::Seconds("tone", 5.0), 0.1f, 1.f, true));
  auto state = b.State(id);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->clip, "tone");
  b.SetPitch(id, 1.5f);
  EXPECT_FLOAT_EQ(b.State(id)->pitch, 1.5f);
  Audio::Shutdown();
  EXPECT_TRUE(Audio::nullBackend()) << "after shutdown the silent stand-in takes over";
}

// A machine without a sound card: the driver starts but its device does not open (here SDL's
// file driver with a file it cannot write), or no driver starts at all. The game goes on silently,
// on the stand-in that keeps time as a device would, and a later open still works.
TEST_F(SdlMixerBackendTest, ADeviceThatDoesNotOpenLeavesTheSilentStandIn) {
  const struct {
    const char* driver;
    const char* file;
  } cases[] = {{"disk", "/nonexistent/dg/out.raw"}, {"no-such-driver", ""}};
  for (const auto& c : cases) {
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    setenv("SDL_DISKAUDIOFILE", c.file, 1);
    std::string why;
    EXPECT_FALSE(SdlMixerBackend::Open(&why)) << c.driver;
    EXPECT_FALSE(why.empty()) << c.driver;
    Log::ClearRecent();
    Audio::Init(false);
    EXPECT_TRUE(Audio::nullBackend()) << c.driver;
    EXPECT_NE(Log::Recent().find("no sound device"), std::string::npos) << Log::Recent();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init(false);
    EXPECT_STREQ(Audio::backend().name(), "sdl_mixer") << "after " << c.driver;
    Audio::Shutdown();
  }
}

}  // namespace
