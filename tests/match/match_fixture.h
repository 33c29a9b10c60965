// A match table for the director's tests: the local seat, two bot seats of our own, a profile
// keeper, an audio manager whose effects the null backend records, and a turn flag. Fixed 1/60 s
// frames on a seeded clock; a small robot picks the first offered word when the local player is
// offered words.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/bot_seat.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/player.h"
#include "match/user.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "services/audio_manager.h"
#include "services/firebase_auth_manager.h"

// A bot seat that records what the director asks of it. Its forced find lands 2 to 5 s later,
// as a bot's does, unless forcedFinds is off.
class TestBot : public Player, public BotSeat {
 public:
  std::vector<int> skillRaises;
  int forcedHits = 0;
  bool forcedFinds = true;

  void IncreaseSkill(int v) override { skillRaises.push_back(v); }
  Routine ForceCorrectHit() override {
    ++forcedHits;
    if (!forcedFinds) co_return;
    co_await WaitForSecondsRealtime(Random::Range(2.0f, 5.0f));
    Find();
  }
  // What a bot's find does: nothing once the drawing phase is over.
  void Find() {
    GameManager* director = GameManager::instance;
    if (!director || !director->GameActive()) return;
    WordCorrect();
    director->WinRound(this);
  }
};

class MatchFixture : public ::testing::Test {
 protected:
  using State = GameManager::MatchState;

  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 44100, 1, std::vector<int16_t>(441, 1000));
  }

  void SetUp() override {
    Audio::Init(true);
    sounds = Audio::nullBackend();
    PlayerPrefs::UseMemory();
    Random::InitState(42);
    Log::ClearRecent();
    BuildAudio();
    GameObject::Create("Profiles")->AddComponent<FirebaseAuthManager>();
    local = &GameObject::Create("Local")->AddComponent<PhoneUser>();
    bots = {&Bot("Ada"), &Bot("Bruno")};
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    alive = director;
    director->_actualPlayers = {local, bots[0], bots[1]};
    director->_limitTime = 60;
    flag = &RectTransform::Create("Flag");
    flag->anchoredPosition = {-208, 500};
    director->_turnFlag = flag;
  }
  void TearDown() override { Audio::Shutdown(); }

  void BuildAudio() {
    GameObject* o = GameObject::Create("Audio");
    auto& sfx = o->AddComponent<AudioSource>();
    auto& audio = o->AddComponent<AudioManager>();
    audio._sfxJuke = &sfx;
    for (int i = 0; i < kSoundCount; ++i)
      audio._soundClips.push_back({1, Clip(kSoundNames[i]), static_cast<SoundEnum>(i)});
  }

  TestBot& Bot(const std::string& name) {
    auto& bot = GameObject::Create(name)->AddComponent<TestBot>();
    auto profile = std::make_shared<User>();
    profile->name = name;
    bot.Init(profile, false);
    return bot;
  }

  // One frame; the robot answers a word offer with the first word, once per offer.
  void Step() {
    app.Run(1, 1.0 / 60.0);
    if (!alive) return;  // the match loaded another scene: the director is gone
    if (director->state() != State::wordOffer) {
      picked = false;
    } else if (!picked) {
      picked = true;
      director->SetWord(pick);
    }
  }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 120) {
    for (int i = 0; i < maxSeconds * 60; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  void RunSeconds(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) Step();
  }
  bool ToState(State s) {
    return RunUntil([&] { return director->state() == s; });
  }
  // Into the drawing phase of the current turn, then to `t` seconds of its clock.
  bool ToClock(float t) {
    return ToState(State::drawingPhase) && RunUntil([&] { return director->_actualTime >= t; }) &&
           director->state() == State::drawingPhase;
  }

  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& r : sounds->records())
      if (r.kind == NullAudioBackend::Record::Kind::Play && r.clip == clip) ++n;
    return n;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  App app;
  NullAudioBackend* sounds = nullptr;
  PhoneUser* local = nullptr;
  std::vector<TestBot*> bots;
  GameManager* director = nullptr;
  Ref<GameManager> alive;
  RectTransform* flag = nullptr;
  std::string pick = "CAT";
  bool picked = false;
};
