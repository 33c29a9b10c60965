/*
 * Drives an AudioSource against the silent backend, which records what it is asked to do and keeps
 * voices running on the App's simulated clock. SetUp starts Audio in silent mode before it adds
 * the source. The tests then read the records to see what was requested, or a voice's state to see
 * what is sounding now. Running the App moves playback on, so lengths and positions are checked
 * without waiting in real time.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/test_clips.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"

using namespace test_clips;
using Kind = NullAudioBackend::Record::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    // Audio owns this backend, and the pointer is good only until the next Init or Shutdown.
    null = Audio::nullBackend();
    ASSERT_TRUE(null);
    source = &GameObject::Create("Sfx")->AddComponent<AudioSource>();
  }
  // gtest destroys the fixture's members after TearDown, so the App and its source outlive the
  // backend used here.
  void TearDown() override { Audio::Shutdown(); }

  // Reports an ended voice as a failure and returns a default state, so the test goes on without
  // reading an empty optional.
  VoiceState Voice(VoiceId id) {
    auto s = null->State(id);
    EXPECT_TRUE(s) << "voice " << id << " has ended";
    return s.value_or(VoiceState{});
  }
  // Gives the voice of the newest record whatever its kind, so take it right after the play you
  // mean. There must be at least one record.
  VoiceId LastPlayed() { return null->records().back().voice; }

  App app;
  NullAudioBackend* null = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> music = Seconds("music", 2.0, 22050);
  std::shared_ptr<AudioClip> coin = Seconds("coin", 0.3);
};

TEST_F(AudioSourceTest, RecordsPlaysOneShotsAndStopsWithTheirSettings) {
  source->SetClip(music);
  source->SetLoop(true);
  source->SetVolume(0.8f);
  source->SetPitch(1.25f);
  source->Play();
  source->PlayOneShot(coin, 0.5f);
  source->Stop();

  const auto& r = null->records();
  // Setting the clip, loop, volume and pitch leaves no record. The four come from Play,
  // PlayOneShot and a Stop that ends two voices, the main one first.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, Kind::Play);
  EXPECT_EQ(r[0].clip, "music");
  EXPECT_EQ(r[0].source, "Sfx");
  EXPECT_FLOAT_EQ(r[0].volume, 0.8f);
  EXPECT_FLOAT_EQ(r[0].pitch, 1.25f);
  EXPECT_TRUE(r[0].loop);
  EXPECT_FALSE(r[0].oneShot);
  EXPECT_EQ(r[1].kind, Kind::Play);
  EXPECT_EQ(r[1].clip, "coin");
  EXPECT_FLOAT_EQ(r[1].volume, 0.4f) << "source volume x scale";
  EXPECT_TRUE(r[1].oneShot);
  EXPECT_FALSE(r[1].loop);
  EXPECT_EQ(r[2].kind, Kind::Stop);
  EXPECT_EQ(r[2].clip, "music");
  EXPECT_EQ(r[3].kind, Kind::Stop);
  EXPECT_EQ(r[3].clip, "coin") << "Stop takes the one-shots along";
  EXPECT_EQ(null->voiceCount(), 0u);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayDoesNotCutThem) {
  source->PlayOneShot(coin);
  source->PlayOneShot(coin);
  source->SetClip(music);
  source->Play();
  source->Play();  // restarts the main voice only
  // Two coins and one music voice: the second Play replaced the first main voice and did not add a
  // fourth.
  EXPECT_EQ(null->voiceCount(), 3u);
  EXPECT_FALSE(source->clip() == nullptr);
  // A null clip starts nothing and is no error.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(null->voiceCount(), 3u);
}

TEST_F(AudioSourceTest, VolumePitchAndMuteReachWhatIsPlaying) {
  source->SetClip(music);
  source->Play();
  const VoiceId main = LastPlayed();
  source->PlayOneShot(coin, 0.5f);
  const VoiceId shot = LastPlayed();

  source->SetVolume(0.25f);  // what a music fade does every frame
  EXPECT_FLOAT_EQ(Voice(main).volume, 0.25f);
  // A one-shot keeps its own scale for as long as it sounds: 0.25 x 0.5 = 0.125.
  EXPECT_FLOAT_EQ(Voice(shot).volume, 0.125f);
  source->SetPitch(1.5f);
  EXPECT_FLOAT_EQ(Voice(main).pitch, 1.5f);
  EXPECT_FLOAT_EQ(Voice(shot).pitch, 1.5f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(Voice(main).volume, 0.f);
  EXPECT_FLOAT_EQ(Voice(shot).volume, 0.f);
  // Muting leaves the volume and the scale in place, so unmuting brings back the same 0.125.
  source->SetMute(false);
  EXPECT_FLOAT_EQ(Voice(shot).volume, 0.125f);

  // Out-of-range settings are clamped: 7 becomes 1, and a pitch of 0 becomes 0.25. A voice at
  // pitch 0 would never reach its end.
  source->SetVolume(7.f);
  EXPECT_FLOAT_EQ(source->volume(), 1.f);
  source->SetPitch(0.f);
  EXPECT_FLOAT_EQ(source->pitch(), 0.25f);
}

TEST_F(AudioSourceTest, PlaybackFollowsTheSimulatedClock) {
  auto half = Seconds("half", 0.5);
  source->SetClip(half);
  source->Play();
  app.RunSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
  app.RunSeconds(0.3);
  EXPECT_FALSE(source->isPlaying()) << "a 0.5 s clip has ended after 0.55 s";
  // Once the clip has ended, the position reads 0 and not the clip's length.
  EXPECT_FLOAT_EQ(source->time(), 0.f);

  source->SetPitch(2.f);
  source->Play();
  // At pitch 2 the 0.5 s clip lasts 0.25 s, so it still sounds after 0.2 s and has ended after 0.3
  // s.
  app.RunSeconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  app.RunSeconds(0.1);
  EXPECT_FALSE(source->isPlaying()) << "twice as fast, half as long";

  source->SetPitch(1.f);
  source->SetLoop(true);
  source->Play();
  app.RunSeconds(1.2);
  EXPECT_TRUE(source->isPlaying());
  // Two full passes of 0.5 s take up 1.0 of the 1.2 s, which leaves 0.2 s into the third.
  EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceOnTheClock) {
  source->SetClip(music);
  source->Play();
  app.RunSeconds(0.5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  app.RunSeconds(1.0);
  // The second spent paused does not count, so the later 0.5 s brings the position to 1.0 and not
  // to 2.0.
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  source->UnPause();
  app.RunSeconds(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  const auto& r = null->records();
  EXPECT_EQ(r[r.size() - 2].kind, Kind::Pause);
  EXPECT_EQ(r.back().kind, Kind::UnPause);
}

TEST_F(AudioSourceTest, AppBackgroundPausesEverythingAndKeepsTheGamesOwnPause) {
  source->SetClip(music);
  source->Play();
  source->PlayOneShot(coin);
  app.SetPaused(true);
  EXPECT_TRUE(Voice(LastPlayed()).paused);
  EXPECT_FALSE(source->isPlaying());
  // A one-shot started in the background is created but held, and it begins once the App returns.
  source->PlayOneShot(coin);
  EXPECT_TRUE(Voice(LastPlayed()).paused) << "nothing sounds in the background";
  app.SetPaused(false);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(Voice(LastPlayed()).paused);

  // The game's pause and the App's are kept apart: coming back to the foreground lifts only the
  // App's.
  source->Pause();
  app.SetPaused(true);
  app.SetPaused(false);
  EXPECT_FALSE(source->isPlaying()) << "the game's pause outlasts the background";
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakePlaysOnEnable) {
  source->SetClip(music);
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_EQ(null->voiceCount(), 0u);

  AudioSource* jingle = nullptr;
  {
    // Holds back waking until the brace closes, so the clip and playOnAwake are set by then.
    // Otherwise the source would wake with neither.
    Construction c;
    jingle = &GameObject::Create("Jingle")->AddComponent<AudioSource>();
    jingle->SetClip(coin);
    jingle->playOnAwake = true;
  }
  EXPECT_TRUE(jingle->isPlaying());
  EXPECT_EQ(null->records().back().source, "Jingle");
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  source->SetClip(music);
  source->Play();
  source->SetClip(coin);
  EXPECT_FALSE(source->isPlaying());
  // The newest record is the stop of the old clip, which shows that SetClip does not start the new
  // one.
  EXPECT_EQ(null->records().back().kind, Kind::Stop);
  EXPECT_EQ(null->records().back().clip, "music");
}

TEST_F(AudioSourceTest, AReplacedBackendLeavesOldVoicesHarmless) {
  source->SetClip(music);
  source->Play();
  Audio::Init(true);  // e.g. audio restarted: the old voice is gone with its backend
  EXPECT_FALSE(source->isPlaying());
  // The source still remembers a voice that the new backend never had. These calls must pass
  // without a record there.
  source->SetVolume(0.5f);
  source->Stop();
  // Asks Audio again, because the fixture's pointer belongs to the backend that was replaced.
  EXPECT_TRUE(Audio::nullBackend()->records().empty());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
