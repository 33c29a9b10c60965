/*
 * Plays the Game scene with the robot on a fixed-step clock and checks that holding a match
 * changes nothing in it. Match builds the seeded game and catches its report through StampedLines,
 * so an unpaused and a paused run can be compared line by line. Play steps the world and, at
 * chosen world frames, calls Begin, runs held frames and calls End. The second test uses the same
 * Begin and End but compares a snapshot from Read before and during each hold. Match sets
 * program-wide state when built and resets it when destroyed, so only one may live at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "app/match_report.h"
#include "app/scenes/scenes.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/game_manager.h"
#include "match/match_pause.h"
#include "match/player.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "progression/binari_toggle.h"
#include "progression/coin_balance.h"
#include "progression/options_manager.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"

namespace {

constexpr double kStep = 1.0 / 60;
// A ceiling of 90,000 frames, or 1,500 seconds of game time, so that a match which never gets back
// to the menu fails the test instead of looping for ever.
constexpr long kMaxFrames = 1500 * 60;

// Each report line with the game time it was written at: an exact pause leaves both as they were.
class StampedLines : public std::streambuf {
 public:
  std::vector<std::string> lines;

 protected:
  // No buffer is set, so the stream hands over its characters here one by one. The stamp is taken
  // with a line's first character, not its newline, and a blank line still gets one. Text waits in
  // _line until its newline, so an unfinished last line never reaches lines.
  int overflow(int c) override {
    // A call with EOF brings no character to store. It returns 0 because returning EOF would tell
    // the stream that writing failed.
    if (c == EOF) return 0;
    if (_line.empty()) {
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "[%.4f] ", Time::timeAsDouble());
      _line = stamp;
    }
    if (c == '\n') {
      lines.push_back(_line);
      _line.clear();
    } else {
      _line.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::string _line;
};

MatchPause* ThePause() {
  GameObject* o = GameObject::Find("Pause");
  return o ? o->GetComponent<MatchPause>() : nullptr;
}

enum class Way { button, focus, options };

struct PauseAt {
  long frame;   // world frames played before it
  long length;  // frames held
  Way way;
};

// The Game scene played by the robot on the simulated clock, seeded as the headless demo.
class Match {
 public:
  Match() {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    CoinBalance::Set(20);
    Random::InitState(7);
    scenes::SetAutoplay(true);
    scenes::RegisterAll(app.scenes());
    // Set before the scene loads, so that a report line written during loading is caught too. The
    // destructor clears it because out dies with this object.
    MatchReport::sink = &out;
    app.scenes().LoadScene(scenes::kGame);
  }
  ~Match() {
    MatchReport::sink = nullptr;
    scenes::SetAutoplay(false);
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }

  void Begin(Way way) {
    switch (way) {
      case Way::button: ThePause()->Pause(); break;
      case Way::focus: app.SetFocus(false); break;
      case Way::options: PopUpsManager::Instance->OpenOptions(); break;
    }
  }
  void End(Way way) {
    switch (way) {
      case Way::button: ThePause()->Continue(); break;
      case Way::focus:
        app.SetFocus(true);
        ThePause()->Continue();
        break;
      case Way::options: OptionsManager::instance->Hide(); break;
    }
  }

  // Plays to the menu, pausing as `pauses` says; `underWay` gets the world frames at which a
  // match was under way.
  std::vector<std::string> Play(const std::vector<PauseAt>& pauses, std::vector<long>* underWay) {
    // Counts only the frames the match itself plays. Held frames are left out, so a frame number
    // found in an unpaused run points to the same moment in a paused one.
    long world = 0;
    size_t next = 0;
    while (!app.quitRequested() && world < kMaxFrames) {
      if (underWay && MatchPause::MatchUnderWay()) underWay->push_back(world);
      // Needs the pauses in ascending frame order: one whose frame has already passed never
      // matches and blocks those behind it. A pause does not advance world, so two on the same
      // frame would run one after the other.
      if (next < pauses.size() && pauses[next].frame == world) {
        const PauseAt& at = pauses[next++];
        if (!MatchPause::MatchUnderWay()) {
          ADD_FAILURE() << "no match under way at world frame " << world;
          continue;
        }
        Begin(at.way);  // between frames: the next frame is held
        EXPECT_TRUE(app.held());
        for (long i = 0; i < at.length; ++i) app.Step(kStep);
        End(at.way);
        EXPECT_FALSE(app.held());
        continue;
      }
      app.Step(kStep);
      ++world;
    }
    EXPECT_TRUE(app.quitRequested()) << "the match did not end at the menu";
    return lines.lines;
  }

  App app;
  EventSystem events{&app};
  StampedLines lines;
  std::ostream out{&lines};
};

TEST(MatchPauseTest, FiftyPausesOfAnyLengthLeaveTheReportAsItWas) {
  std::vector<long> underWay;
  std::vector<std::string> plain;
  {
    Match m;
    plain = m.Play({}, &underWay);
  }
  ASSERT_GT(plain.size(), 20u);
  ASSERT_GT(underWay.size(), 1000u);

  std::mt19937 pick(2024);  // its own generator: the game's stays untouched
  std::vector<long> frames;
  // std::sample keeps the input's order with these iterators, so the frames come out ascending, as
  // Play needs. They are also distinct, since the unpaused run recorded a world frame at most
  // once.
  std::sample(underWay.begin(), underWay.end(), std::back_inserter(frames), 50, pick);
  std::uniform_int_distribution<long> length(1, 40 * 60);
  std::vector<PauseAt> pauses;
  // Lengths run from 1 to 2,400 frames, which is up to 40 seconds, and the three ways take turns:
  // pause 0 is by button, 1 by focus, 2 by options, 3 by button again.
  for (size_t i = 0; i < frames.size(); ++i)
    pauses.push_back({frames[i], length(pick), static_cast<Way>(i % 3)});
  ASSERT_EQ(pauses.size(), 50u);

  std::vector<std::string> paused;
  {
    Match m;
    paused = m.Play(pauses, nullptr);
  }
  ASSERT_EQ(paused.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(paused[i], plain[i]) << "line " << i;
}

// What a turn is made of, read while it stands.
struct TurnState {
  float clock;
  int32_t second;
  std::vector<int> scores;
  size_t strokes;
  int lastStrokePoints;
  double gameTime;
  // Part of the comparison like the game time, so both clocks must stand still while the match is
  // held.
  double realTime;
  bool operator==(const TurnState&) const = default;
};

TurnState Read() {
  const GameManager& d = *GameManager::instance;
  TurnState s{d._actualTime, d._lastTime, {}, 0, 0, Time::timeAsDouble(),
              Time::realtimeSinceStartup()};
  for (const Player* p : d._actualPlayers) s.scores.push_back(p->Score());
  const Whiteboard& board = *Whiteboard::Instance;
  s.strokes = board.activeStrokes().size();
  // With no strokes yet, or no line on the last one, lastStrokePoints stays 0.
  if (!board.activeStrokes().empty())
    if (const LineRenderer* line = board.activeStrokes().back()->_LineRenderer.get())
      s.lastStrokePoints = line->positionCount();
  return s;
}

TEST(MatchPauseTest, NothingOfTheTurnMovesWhilePausedAndTheCardShowsOnlyForButtonAndFocus) {
  Match m;
  // Into a bot's turn, with its drawing under way.
  for (long i = 0; i < kMaxFrames && !m.app.quitRequested(); ++i) {
    m.app.Step(kStep);
    const GameManager* d = GameManager::instance;
    if (d && d->state() == GameManager::MatchState::drawingPhase && !d->_localPlayerTurn &&
        d->_lastTime >= 5)
      break;
  }
  ASSERT_EQ(GameManager::instance->state(), GameManager::MatchState::drawingPhase);
  MatchPause& pause = *ThePause();
  const CanvasGroup& card = *pause._card;

  struct Case {
    Way way;
    bool card;
  } cases[] = {{Way::button, true}, {Way::focus, true}, {Way::options, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    const TurnState before = Read();
    m.Begin(c.way);
    for (int i = 0; i < 30 * 60; ++i) m.app.Step(kStep);
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(card.alpha > 0, c.card);
    if (c.way == Way::options) {
      // Opened while the match stands, its switches answer.
      std::vector<BinariToggle*> switches;
      OptionsManager::instance->gameObject().GetComponentsInChildren(switches);
      ASSERT_EQ(std::count_if(switches.begin(), switches.end(),
                              [](const BinariToggle* s) {
                                return s->_propertyName == PreferenceKeys::kHaptic;
                              }),
                1);
      for (BinariToggle* s : switches)
        if (s->_propertyName == PreferenceKeys::kHaptic) {
          s->_slider->SetValue(0);
          EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kHaptic), -1);
          s->_slider->SetValue(1);
          EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kHaptic), 1);
        }
    }
    m.End(c.way);
    EXPECT_EQ(card.alpha, 0);
    m.app.RunSeconds(2);  // the turn goes on
    EXPECT_GT(GameManager::instance->_actualTime, before.clock);
  }
}

}  // namespace
