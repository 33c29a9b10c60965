// A table for the bots and the waiting room: an audio manager whose effects the null backend
// records, a whiteboard, a drawings database made from stroke strings, a word manager, and a match
// director that never leaves its waiting state on its own (tests switch its drawing phase on and
// off). Fixed frames on a seeded clock.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/drawings_db.h"
#include "drawing/stroke.h"
#include "drawing/stroke_string.h"
#include "drawing/whiteboard.h"
#include "match/bot.h"
#include "match/game_manager.h"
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
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "services/audio_manager.h"
#include "words/word_manager.h"

class BotFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  void SetUp() override {
    Audio::Init(true);
    sounds = Audio::nullBackend();
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    Log::ClearRecent();
    BuildAudio();
  }
  void TearDown() override {
    Whiteboard::onClearRaisesSkill = nullptr;
    Audio::Shutdown();
  }

  void BuildAudio() {
    GameObject* o = GameObject::Create("Audio");
    auto& sfx = o->AddComponent<AudioSource>();
    auto& audio = o->AddComponent<AudioManager>();
    audio._sfxJuke = &sfx;
    for (int i = 0; i < kSoundCount; ++i) {
      audio._soundClips.push_back(
          {1, AudioClip::FromSamples(kSoundNames[i], 44100, 1, std::vector<int16_t>(441, 1000)),
           static_cast<SoundEnum>(i)});
    }
  }

  Whiteboard& Board() {
    GameObject* model = GameObject::Create("Stroke");
    model->AddComponent<LineRenderer>().width = 4;
    model->AddComponent<Stroke>();
    model->SetActive(false);
    GameObject* o = GameObject::Create("Whiteboard");
    auto& pen = o->AddComponent<AudioSource>();
    pen.SetClip(AudioClip::FromSamples("pen", 44100, 1, std::vector<int16_t>(44100, 1000)));
    pen.SetLoop(true);
    auto& board = o->AddComponent<Whiteboard>();
    board._Stroke = model->GetComponent<Stroke>();
    board._AudioSource = &pen;
    board._strokeColors = {Color::Hex(0x000000), Color::Hex(0xD32F2F), Color::Hex(0x1565C0)};
    return board;
  }

  // A drawing of `strokes` strokes of `points` points; its first x tells it apart from others.
  static std::string Drawing(int strokes, int points, float tag = 0) {
    std::vector<StrokeData> list(static_cast<size_t>(strokes));
    for (int s = 0; s < strokes; ++s) {
      StrokeData& stroke = list[static_cast<size_t>(s)];
      stroke.color = s % 3;
      for (int p = 0; p < points; ++p) {
        stroke.x.push_back(tag + static_cast<float>(10 * s + p));
        stroke.y.push_back(static_cast<float>(20 + p));
      }
    }
    return StrokeString::Write(list);
  }

  // Loads in the first frame (ten drawings a frame); a malformed string makes the load fail.
  DrawingsDB& Drawings(std::vector<UserDraw> drawings) {
    Construction scope;
    auto& db = GameObject::Create("Drawings")->AddComponent<DrawingsDB>();
    db._source = DrawingsSource::users;
    db._userDraws = std::move(drawings);
    return db;
  }

  WordManager& Words(const std::string& word) {
    auto& words = GameObject::Create("Words")->AddComponent<WordManager>();
    words.StartCoroutine(words.NewWord(word));
    return words;
  }

  // Waits for a waiting room that never comes: only the tests start and stop drawing phases.
  GameManager& Director(std::vector<Player*> seats) {
    Construction scope;
    auto& d = GameObject::Create("Director")->AddComponent<GameManager>();
    d._waitingRoomReady = [] { return false; };
    d._limitTime = 1e6f;
    d._actualPlayers = std::move(seats);
    return d;
  }

  Player& Seat(const std::string& name) {
    auto& seat = GameObject::Create(name)->AddComponent<Player>();
    seat.Init(Profile(name), false);
    return seat;
  }

  Bot& MakeBot(const std::string& name) {
    Construction scope;
    auto& bot = GameObject::Create(name)->AddComponent<Bot>();
    bot._hitIcon = &RectTransform::Create("Hit", &bot.gameObject());
    bot._missIcon = &RectTransform::Create("Miss", &bot.gameObject());
    bot.Init(Profile(name), false);
    return bot;
  }

  static std::shared_ptr<User> Profile(const std::string& name) {
    auto profile = std::make_shared<User>();
    profile->name = name;
    return profile;
  }

  void Frames(int n, double step = kStep) { app.Run(n, step); }
  void Seconds(double s, double step = kStep) { app.RunSeconds(s, step); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, double step = kStep) {
    for (int i = 0; i < maxSeconds / step; ++i) {
      if (done()) return true;
      app.Run(1, step);
    }
    return done();
  }

  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& r : sounds->records())
      if (r.kind == NullAudioBackend::Record::Kind::Play && r.clip == clip) ++n;
    return n;
  }

  App app;
  NullAudioBackend* sounds = nullptr;
};
