/*
 * Runs the audio manager on the null backend, whose records tell which clip was played or paused
 * and at what volume. The fixture gives the manager one music and one effects source. Fades are
 * followed by stepping frames and reading the music source's volume. Both switches are kept in
 * PlayerPrefs as 1 for on and -1 for off, and the toggle methods take the present value and store
 * its opposite.
 */
#include "services/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/player_prefs.h"

namespace {

using Kind = NullAudioBackend::Record::Kind;

// Makes a mono clip at 8000 frames a second, so 20 s gives 160000 frames. The tests tell clips
// apart by name; the constant sample value does not matter to them.
std::shared_ptr<AudioClip> Clip(std::string name, double seconds = 0.3) {
  const auto frames = static_cast<size_t>(seconds * 8000);
  return AudioClip::FromSamples(std::move(name), 8000, 1, std::vector<int16_t>(frames, 1000));
}

// A manager with a music and an effects source below it; the music source starts silent, as the
// scene sets it up, and loops.
class AudioManagerTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.05;

  void SetUp() override {
    // Audio is started first, because the null backend is fetched right after it and the sources
    // below are made on top of it.
    Audio::Init(true);
    null = Audio::nullBackend();
    PlayerPrefs::UseMemory();
    GameObject* root = GameObject::Create("Audio");
    audio = &root->AddComponent<AudioManager>();
    music = &GameObject::Create("Music", root)->AddComponent<AudioSource>();
    sfx = &GameObject::Create("Sfx", root)->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetVolume(0);
    audio->_musicJuke = music;
    audio->_sfxJuke = sfx;
    audio->_menuMusic = {0.8f, Clip("menu", 20)};
    audio->_gameMusic = {0.6f, Clip("game", 20)};
    audio->_soundClips = {{0.5f, Clip("coins"), SoundEnum::monedas},
                          {1.0f, Clip("click"), SoundEnum::button},
                          {0.7f, Clip("ranking"), SoundEnum::animacionRanking}};
    // The first frame runs with sources and clips already assigned. Whatever was recorded up to
    // then is dropped, so records() begins with the test's own first sound.
    Frames(1);
    null->ClearRecords();
  }
  void TearDown() override {
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  void Frames(int n) { app.Run(n, kStep); }
  void Seconds(double s) { app.RunSeconds(s, kStep); }

  App app;
  NullAudioBackend* null = nullptr;
  AudioManager* audio = nullptr;
  AudioSource* music = nullptr;
  AudioSource* sfx = nullptr;
};

// Four sounds are asked for and three are recorded, since one has no clip. The coins clip has
// volume 0.5 and the source 0.5, which gives 0.25. No frame passes between the calls, so all three
// voices are still sounding at the end.
TEST_F(AudioManagerTest, EffectsPlayOnceAtTheirVolumeAndMissingOnesAreSkipped) {
  sfx->SetVolume(0.5f);
  audio->PlaySound(SoundEnum::monedas);
  audio->PlayButtonSound();
  audio->PlaySound(SoundEnum::animacionRanking);
  audio->PlaySound(SoundEnum::pista);  // no clip set up
  const auto& r = null->records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].clip, "coins");
  EXPECT_TRUE(r[0].oneShot);
  EXPECT_FLOAT_EQ(r[0].volume, 0.25f) << "clip volume x source volume";
  EXPECT_EQ(r[1].clip, "click");
  EXPECT_EQ(r[2].clip, "ranking");
  EXPECT_EQ(null->voiceCount(), 3u) << "effects overlap";
}

TEST_F(AudioManagerTest, TheFirstClipOfASoundIsKept) {
  audio->_soundClips.push_back({1, Clip("other coins"), SoundEnum::monedas});
  // The fixture's frame has already gone by, so Start is called again by hand to make the manager
  // go through the longer clip list.
  audio->Start();
  audio->PlaySound(SoundEnum::monedas);
  EXPECT_EQ(null->records().back().clip, "coins");
  EXPECT_NE(Log::Recent().find("two clips for the sound monedas"), std::string::npos);
}

// The argument is the present setting, not the wanted one: 1 switches effects off and stores -1,
// while -1 switches them on and stores 1.
TEST_F(AudioManagerTest, TheEffectSwitchSetsTheVolumeAndFlushes) {
  audio->ToggleSFX(1);
  EXPECT_FLOAT_EQ(sfx->volume(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), -1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  // A muted effect is still played and recorded, only with volume 0.
  audio->PlaySound(SoundEnum::button);
  EXPECT_FLOAT_EQ(null->records().back().volume, 0) << "muting is the source's volume";
  audio->ToggleSFX(-1);
  EXPECT_FLOAT_EQ(sfx->volume(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
}

TEST_F(AudioManagerTest, MenuMusicFadesInUnlessMusicIsOff) {
  audio->MenuMusic();
  ASSERT_FALSE(null->records().empty());
  EXPECT_EQ(null->records().back().clip, "menu");
  EXPECT_TRUE(music->isPlaying());
  // The volume is still on its way after 0.25 s and has reached the clip's 0.8 after 0.55 s.
  Seconds(0.25);
  EXPECT_GT(music->volume(), 0.f);
  EXPECT_LT(music->volume(), 0.8f);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(music->volume(), 0.8f);

  PlayerPrefs::SetInt("Music", -1);
  // 0.3 is neither silence nor the volume of one of the tracks, so any fade started while music is
  // off would show. GameMusic still changes the track, and MusicOut leaves the volume alone too.
  music->SetVolume(0.3f);
  audio->GameMusic();
  EXPECT_EQ(null->records().back().clip, "game");
  Seconds(1);
  EXPECT_FLOAT_EQ(music->volume(), 0.3f) << "the track plays at the present volume";
  audio->MusicOut();
  Seconds(1);
  EXPECT_FLOAT_EQ(music->volume(), 0.3f);
}

TEST_F(AudioManagerTest, SwitchingMusicOnUsesTheVolumeOfTheTrackOnTheSource) {
  struct Case {
    bool gameTrack;
    float volume;
  };
  for (const Case c : {Case{false, 0.8f}, Case{true, 0.6f}}) {
    // Storing music as off first keeps the track from fading in, so the volume checked below comes
    // from the toggle alone. It has to fit the track now on the source: 0.8 for the menu, 0.6 for
    // the game.
    PlayerPrefs::SetInt("Music", -1);
    c.gameTrack ? audio->GameMusic() : audio->MenuMusic();
    audio->ToggleMusic(-1);
    EXPECT_FLOAT_EQ(music->volume(), c.volume) << "at once, no fade";
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    audio->ToggleMusic(1);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), -1);
    EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges()) << "the music switch does not flush";
  }
}

TEST_F(AudioManagerTest, MenuMusicLowDipsForTheIntervalAndComesBack) {
  music->SetVolume(0.8f);
  audio->MenuMusicLow(5);
  Seconds(0.55);
  EXPECT_FLOAT_EQ(music->volume(), 0.08f);
  Seconds(4.9);  // 5.45 s in: still low
  EXPECT_FLOAT_EQ(music->volume(), 0.08f);
  Seconds(0.35);  // 5.8 s in: rising
  EXPECT_GT(music->volume(), 0.08f);
  EXPECT_LT(music->volume(), 0.8f);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(AudioManagerTest, SwitchingMusicOffStopsAFadeThatWouldBringItBack) {
  music->SetVolume(0.8f);
  audio->MenuMusicLow(5);
  // At 1 s the music is low and the rise is still to come. The 6 s after the switch run past the
  // time when it would have ended, so a fade left running would be heard.
  Seconds(1);
  audio->ToggleMusic(1);
  Seconds(6);
  EXPECT_FLOAT_EQ(music->volume(), 0);
}

TEST_F(AudioManagerTest, MusicOutAndPause) {
  music->SetVolume(0.8f);
  audio->MenuMusic();
  // The fade-out begins while the fade-in has only just started. It must replace it, or the two
  // would pull the volume in opposite directions.
  audio->MusicOut();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(music->volume(), 0);
  audio->PauseMusic(true);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(null->records().back().kind, Kind::Pause);
  audio->PauseMusic(false);
  EXPECT_TRUE(music->isPlaying());
}

// The manager from the fixture stays the instance, and the later one takes its whole game object
// with it, checked after one frame.
TEST_F(AudioManagerTest, ALaterManagerRemovesItsWholeObject) {
  GameObject* other = GameObject::Create("Audio 2");
  other->AddComponent<AudioManager>();
  Frames(1);
  EXPECT_EQ(GameObject::Find("Audio 2"), nullptr);
  EXPECT_EQ(AudioManager::instance, audio);
}

TEST_F(AudioManagerTest, LoadClipsFindsEverySoundOfTheGame) {
  AppPaths::SetDataDir(DG_SOURCE_DATA_DIR);
  audio->LoadClips();
  // The path is reset before the checks, because a failed ASSERT leaves the test at once and later
  // tests would then keep this data directory.
  AppPaths::Reset();
  ASSERT_EQ(audio->_soundClips.size(), static_cast<size_t>(kSoundCount));
  for (int i = 0; i < kSoundCount; ++i) {
    // The list is in enum order and clip names equal kSoundNames at the same index, so enum, name
    // table and sound files have to be changed together when a sound is added.
    EXPECT_EQ(audio->_soundClips[i].Sound, static_cast<SoundEnum>(i));
    EXPECT_EQ(audio->_soundClips[i].Clip->name(), kSoundNames[i]);
  }
  ASSERT_TRUE(audio->_menuMusic.Clip && audio->_gameMusic.Clip);
  EXPECT_EQ(audio->_menuMusic.Clip->name(), "menu_music");
  // The loaded clips can be played straight away, with no further call to Start.
  audio->PlaySound(SoundEnum::userJoined);
  EXPECT_EQ(null->records().back().clip, "userJoined");
}

}  // namespace
