// The match presentation's tests: an app on fixed frames of the simulated clock, a seeded random,
// preferences in memory, and an audio manager whose effects the null backend records with the
// real time they played at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/player.h"
#include "match/user.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/audio_manager.h"
#include "services/sound_enum.h"

// Runs a component test on a stepped clock with nothing left to the machine's audio or stored
// preferences. SetUp starts audio on the null backend, switches preferences to memory, seeds the
// random with 7 and gives an AudioManager one clip per sound. Run and Frame then advance the app
// by `step`, and Plays reads back from the backend's records when a sound started. A derived SetUp
// must call this one before it plays sounds or touches preferences, and its TearDown must end with
// this one, which shuts the audio down.
class PresentationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    sounds = Audio::nullBackend();
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    GameObject* o = GameObject::Create("Audio");
    auto& sfx = o->AddComponent<AudioSource>();
    auto& audio = o->AddComponent<AudioManager>();
    audio._sfxJuke = &sfx;
    // Each clip is 441 samples at 44100 Hz, so 10 ms long, and bears its sound's name, by which
    // Plays matches the records.
    for (int i = 0; i < kSoundCount; ++i) {
      auto clip = AudioClip::FromSamples(kSoundNames[i], 44100, 1, std::vector<int16_t>(441, 1000));
      audio._soundClips.push_back({1, clip, static_cast<SoundEnum>(i)});
    }
  }
  void TearDown() override { Audio::Shutdown(); }

  void Run(double seconds) { app.RunSeconds(seconds, step); }
  void Frame() { app.Run(1, step); }

  // Real times at which `sound` started, in order.
  std::vector<double> Plays(SoundEnum sound) const {
    std::vector<double> times;
    for (const auto& r : sounds->records())
      if (r.kind == NullAudioBackend::Record::Kind::Play && r.clip == SoundName(sound))
        times.push_back(r.realTime);
    return times;
  }

  Player& Seat(const std::string& name, int score, int turnPoints,
               PlayerInputState state = PlayerInputState::guess, bool guessed = false) {
    auto& seat = GameObject::Create(name)->AddComponent<Player>();
    Setup(seat, name, score, turnPoints, state, guessed);
    return seat;
  }
  static void Setup(Player& seat, const std::string& name, int score, int turnPoints,
                    PlayerInputState state, bool guessed) {
    auto profile = std::make_shared<User>();
    profile->name = name;
    // Init comes first, so the values written below stand whatever it sets.
    seat.Init(profile, false);
    seat._score = score;
    seat.currentTurnPoints = turnPoints;
    seat._state = state;
    seat._PlayerData->PlayerTurn.guessed = guessed;
  }

  static Text& Label(GameObject& parent, const std::string& name, const std::string& text = "") {
    Text& t = RectTransform::Create(name, &parent).gameObject().AddComponent<Text>();
    t.text = text;
    return t;
  }
  static GameObject& Mark(GameObject& parent, const std::string& name) {
    return RectTransform::Create(name, &parent).gameObject();
  }

  // Seconds per frame, read at every Run and Frame, so a derived fixture can change it in its own
  // SetUp.
  double step = 1.0 / 60;
  App app;
  NullAudioBackend* sounds = nullptr;
};
