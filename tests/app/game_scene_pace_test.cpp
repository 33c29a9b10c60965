#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ads_assembly.h"
#include "app/match_report.h"
#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "match/player.h"
#include "match/players_sync.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"
#include "progression/quest_manager.h"
#include "services/pace.h"
#include "words/word_selector.h"

namespace {

// A frame step that puts none of the match's round timings (whole seconds, the clock's shares, the
// robot's pauses) on a frame boundary, where float rounding could move an event by a frame
// between two runs.
constexpr double kStep = 1.0 / 54.86;
constexpr int kLimit = 60;  // the Game scene's turn clock at Normal

// The turn clock, to the frame, at every find the report lists (the drawer's entry skipped), read
// where the report reads its whole seconds.
class FindClock : public Component {
 public:
  std::vector<float> times;

  void LateUpdate() override {
    const GameManager* d = GameManager::instance;
    if (!d) return;
    const auto state = d->state();
    if (d->_winners.size() < _seen) _seen = 0;  // a new turn
    const bool turnEnding = state == GameManager::MatchState::endOfTurn &&
                            _last == GameManager::MatchState::drawingPhase;
    if (state == GameManager::MatchState::drawingPhase || turnEnding) {
      for (; _seen < d->_winners.size(); ++_seen)
        if (_seen != 1) times.push_back(d->_actualTime);
    }
    _last = state;
  }

 private:
  size_t _seen = 0;
  GameManager::MatchState _last = GameManager::MatchState::waiting;
};

struct Find {
  std::string finder;
  int second = 0;  // as the report prints it
  int points = 0;
  float clock = 0;  // to the frame
};

struct Turn {
  std::string header;  // "Turn 1.2: Walter draws HOUSE"
  std::vector<Find> finds;
  std::string drew;  // "  Walter drew +10"
};

struct Match {
  std::string report;
  std::vector<Turn> turns;
  float limit = 0;
  float pace = 0;
};

// One autoplay match of the Game scene, seed 7, at a pace. The frame step is stretched by the
// pace too, so that a wait stretched by it lasts the same number of frames: the shared random
// generator is then drawn in the same order, and the two matches can be set side by side turn by
// turn. (At one step for both, the frame rounding of the bots' short point pauses shifts the order
// of draws within the first turns, and the matches part ways.) What runs on its own clock and draws
// from the generator too is kept out: the ad network never starts, and the match has no quests,
// whose reward pop-up throws confetti.
Match PlayAt(PaceLevel level) {
  SimulatedAdSettings quiet;
  quiet.init = -1;
  AdsAssembly::SetUp(quiet, false);
  Audio::Init(true);
  PlayerPrefs::UseMemory();
  PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
  CoinBalance::Set(20);
  Pace::Set(level);
  Random::InitState(7);
  std::ostringstream out;
  Match match;
  {
    App app;
    EventSystem events(&app);
    scenes::SetAutoplay(true);
    scenes::RegisterAll(app.scenes());
    MatchReport::sink = &out;
    app.scenes().LoadScene(scenes::kGame);
    FindClock& clock = GameObject::Create("Find clock")->AddComponent<FindClock>();
    GameObject::DontDestroyOnLoad(&clock.gameObject());
    const double step = kStep * Pace::Scale(level);
    for (int s = 0; s < 1500 && !app.quitRequested(); ++s) {
      if (QuestManager* quests = QuestManager::instance) quests->_questsList.clear();
      app.Run(60, step);
      if (const GameManager* d = GameManager::instance) {
        match.limit = d->_limitTime;
        match.pace = d->_pace;
      }
    }
    EXPECT_TRUE(app.quitRequested()) << "the run did not end at the menu\n" << out.str();
    std::vector<float> times = clock.times;
    MatchReport::sink = nullptr;
    scenes::SetAutoplay(false);
    app.scenes().UnloadAll();

    const std::regex turn(R"(Turn \d\.\d: .+ draws \S+)");
    const std::regex find(R"(  (.+) found it at (\d+) s \(\+(\d+)\))");
    const std::regex drew(R"(  .+ drew \+\d+)");
    std::smatch m;
    size_t next = 0;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      if (std::regex_match(line, turn)) {
        match.turns.push_back({line, {}, {}});
      } else if (std::regex_match(line, m, find) && !match.turns.empty()) {
        const float at = next < times.size() ? times[next] : -1;
        ++next;
        match.turns.back().finds.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), at});
      } else if (std::regex_match(line, drew) && !match.turns.empty()) {
        match.turns.back().drew = line;
      }
    }
    EXPECT_EQ(next, times.size()) << "a find the report did not list";
  }
  match.report = out.str();
  AdsAssembly::SetUp(std::nullopt, false);
  Audio::Shutdown();
  PlayerPrefs::UseMemory();
  return match;
}

// The same match at another pace: the same turns, words and finders in the same order, every find
// at the pace's share of the clock (to a frame), and the points of the normal clock: the seconds
// left, shrunk or stretched back, so a pace earns what the same find earns at Normal (to a second).
void ExpectSameMatchAtPace(const Match& normal, const Match& paced, float scale) {
  EXPECT_FLOAT_EQ(paced.pace, scale);
  EXPECT_FLOAT_EQ(paced.limit, kLimit * scale);
  ASSERT_EQ(normal.turns.size(), 9u) << normal.report;
  ASSERT_EQ(paced.turns.size(), normal.turns.size()) << paced.report;
  const float frame = static_cast<float>(kStep) * scale;
  for (size_t t = 0; t < normal.turns.size(); ++t) {
    const Turn& a = normal.turns[t];
    const Turn& b = paced.turns[t];
    SCOPED_TRACE(a.header);
    EXPECT_EQ(b.header, a.header);
    EXPECT_EQ(b.drew, a.drew);
    ASSERT_EQ(b.finds.size(), a.finds.size()) << paced.report;
    for (size_t f = 0; f < a.finds.size(); ++f) {
      const Find& x = a.finds[f];
      const Find& y = b.finds[f];
      EXPECT_EQ(y.finder, x.finder);
      EXPECT_NEAR(y.clock, x.clock * scale, frame) << x.finder;
      EXPECT_EQ(y.second, static_cast<int>(y.clock)) << x.finder;
      const int bonus = f == 0 ? 3 : 0;
      EXPECT_EQ(x.points, kLimit - x.second + bonus);
      const int left = static_cast<int>(kLimit * scale) - y.second;
      EXPECT_EQ(y.points, static_cast<int>(std::lround(left / scale)) + bonus) << x.finder;
      EXPECT_NEAR(y.points, x.points, 1) << x.finder;
    }
  }
}

TEST(GameScenePaceTest, RelaxedAndLivelyPlayTheNormalMatchAtTheirPace) {
  const Match normal = PlayAt(PaceLevel::Normal);
  EXPECT_FLOAT_EQ(normal.pace, 1);
  EXPECT_FLOAT_EQ(normal.limit, kLimit);
  int finds = 0;
  for (const Turn& t : normal.turns) finds += static_cast<int>(t.finds.size());
  EXPECT_GT(finds, 9) << "a match with few finds would compare little";

  {
    SCOPED_TRACE("relaxed");
    ExpectSameMatchAtPace(normal, PlayAt(PaceLevel::Relaxed), 1.5f);
  }
  {
    SCOPED_TRACE("lively");
    ExpectSameMatchAtPace(normal, PlayAt(PaceLevel::Lively), 0.75f);
  }
}

// What a player who does nothing meets in the Game scene, timed on the simulated clock: the
// waiting room's pie and countdown, the word offer's countdown (it picks by itself), a turn clock
// nobody beats (nothing is drawn, so no bot can find the word), and the end of that turn. Every
// one of them takes the pace's share of its Normal time.
TEST(GameScenePaceTest, EveryCountdownAPlayerMeetsRunsAtThePace) {
  struct Case {
    PaceLevel level;
    float scale;
  };
  for (const Case c : {Case{PaceLevel::Relaxed, 1.5f}, Case{PaceLevel::Normal, 1},
                       Case{PaceLevel::Lively, 0.75f}}) {
    SCOPED_TRACE(std::string(Pace::Name(c.level)));
    SimulatedAdSettings quiet;
    quiet.init = -1;
    AdsAssembly::SetUp(quiet, false);
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    Pace::Set(c.level);
    Random::InitState(7);
    {
      App app;
      EventSystem events(&app);
      scenes::RegisterAll(app.scenes());
      app.scenes().LoadScene(scenes::kGame);
      app.Step(kStep);
      const Image* pie =
          PlayersSync::Instance ? PlayersSync::Instance->_countdownPie.get() : nullptr;
      ASSERT_NE(pie, nullptr);
      const double start = Time::realtimeSinceStartup();
      double countdownAt = -1, roomGoneAt = -1, offerAt = -1, chosenAt = -1, turnAt = -1,
             turnEndAt = -1, nextTurnAt = -1;
      float pieAtTen = -1;
      const WordSelector* selector = nullptr;
      using State = GameManager::MatchState;
      for (int i = 0; i < 200 * 60 && nextTurnAt < 0; ++i) {
        app.Step(kStep);
        const double now = Time::realtimeSinceStartup();
        const PlayersSync* room = PlayersSync::Instance;
        const GameManager* d = GameManager::instance;
        ASSERT_NE(d, nullptr);
        if (!selector) selector = d->_wordSelector.get();
        if (pieAtTen < 0 && now - start >= 10) pieAtTen = pie->fillAmount;
        if (countdownAt < 0 && room && room->phase() == PlayersSync::Phase::countdown)
          countdownAt = now;
        if (roomGoneAt < 0 && room && room->phase() == PlayersSync::Phase::done) roomGoneAt = now;
        if (offerAt < 0 && selector && selector->countingDown()) offerAt = now;
        if (chosenAt < 0 && selector && !selector->chosenWord().empty()) chosenAt = now;
        if (turnAt < 0 && d->state() == State::drawingPhase) turnAt = now;
        if (turnAt >= 0 && turnEndAt < 0 && d->state() == State::endOfTurn) turnEndAt = now;
        if (turnEndAt >= 0 && d->state() != State::endOfTurn) nextTurnAt = now;
      }
      // Each wait ends in the first frame past it, so chained waits may each run a frame over.
      const double frame = 1.5 * kStep, frames = 4 * frame;
      EXPECT_NEAR(pieAtTen, 1 - 10 / (15 * c.scale), 0.01) << "the pie empties over 15 s at Normal";
      EXPECT_NEAR(roomGoneAt - countdownAt, 0.25 + 3 * c.scale, frames) << "3, 2, 1: a second each";
      EXPECT_NEAR(chosenAt - offerAt, 10 * c.scale, frame) << "the offer picks by itself";
      EXPECT_NEAR(turnEndAt - turnAt, 60 * c.scale, frame) << "nobody found the word";
      // The pause before the end-of-turn screen and the screen itself, then the way to the next
      // turn at its own speed: 1 s, one frame, 0.5 s.
      EXPECT_NEAR(nextTurnAt - turnEndAt, 7 * c.scale + 1.5, frames);
      app.scenes().UnloadAll();
    }
    AdsAssembly::SetUp(std::nullopt, false);
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
}

}  // namespace
