#include "platform/audio/sdl_mixer_backend.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/test_clips.h"
#include "platform/core/log.h"

namespace {

// Machines without a sound card (CI) must still come up on SDL's dummy driver, not fail.
TEST(SdlMixerBackendTest, OpensEvenWithoutASoundCard) {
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
  Audio::Shutdown();
}

}  // namespace
