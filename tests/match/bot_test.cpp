/*
 * Plays bots through guessing, skill raises, drawing replays and their seat row, frame by frame on
 * the fixture's seeded clock. Tests that need a turn seat the bot with a director and switch the
 * drawing phase on by hand; a find is then proved by the bot's presence in the director's
 * _winners. Waits are random, so several tests repeat over seeds and assert ranges. Such loops
 * destroy their bot and run a frame before the next round, which keeps an old bot from acting on
 * the new one's board or turn.
 */
#include "match/bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bot_fixture.h"
#include "ads/ads_central.h"
#include "platform/ui/text.h"

namespace {

class BotTest : public BotFixture {
 protected:
  // A table where `bot` guesses or draws: a drawer seat, the bot, and a seat that never finds the
  // word, so one find neither ends the turn nor forces anybody.
  GameManager& Table(Bot& bot, bool botDraws = false) {
    // Only seats the players and opens the phase. The bot gets no input state here, so a test that
    // wants it to guess or draw by itself still has to call SetPlayerInput.
    Player& other = Seat("Other");
    GameManager& d =
        botDraws ? Director({&bot, &other}) : Director({&Seat("Drawer"), &bot, &other});
    Frames(1);
    d.GameActive(true);
    return d;
  }
  // Searches the current director's winners by address, and answers false when there is no
  // director.
  static bool Found(const Bot& bot) {
    const GameManager* d = GameManager::instance;
    return d && std::find(d->_winners.begin(), d->_winners.end(), &bot) != d->_winners.end();
  }
  // Adds n finished strokes of two points each. x starts at 0 again in each call, so strokes from
  // separate calls may lie on top of each other, which does not matter where only their number
  // counts.
  void DrawStrokes(Whiteboard& board, int n) {
    for (int i = 0; i < n; ++i) {
      board.StartStroke();
      board.NewStroke();
      board.NewPoint({float(i), 1, 0});
      board.NewPoint({float(i), 2, 0});
      board.FinishStroke();
    }
  }
};

// ---- Guessing ----------------------------------------------------------------------------------

TEST_F(BotTest, NoFindWhileTheBoardShowsThreeStrokesAndAtMostTwoEarlyMisses) {
  Whiteboard& board = Board();
  Frames(Whiteboard::kWarmupStrokes + 1);
  DrawStrokes(board, 3);
  Player& drawer = Seat("Drawer");
  GameManager& director = Director({&drawer});
  Frames(1);
  int seedsWithTwoMisses = 0, seedsWithoutMiss = 0;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    Bot& bot = MakeBot("Bot " + std::to_string(seed));
    Player& other = Seat("Other");
    // Board, drawer and director are shared by the 24 seeds while the bot and the other seat are
    // new, so seats and winners have to be set again for each seed.
    director._actualPlayers = {&drawer, &bot, &other};
    director._winners.clear();
    director.GameActive(true);
    Frames(1);
    bot.SetPlayerInput(PlayerInputState::guess);
    bot.IncreaseSkill(200);  // whatever the skill, three strokes give nothing to find
    const float start = Time::unscaledTime();
    std::vector<float> misses;
    // At one point per half second, 100 points take 50 s, so a 60 s watch is long enough for the
    // raise to reach the cap checked below.
    while (Time::unscaledTime() - start < 60) {
      Frames(1);
      // The list's size doubles as the last count seen, so a miss is timed on the frame in which
      // it first shows.
      if (bot.wrongGuessesShown() > static_cast<int>(misses.size()))
        misses.push_back(Time::unscaledTime() - start);
    }
    EXPECT_FALSE(Found(bot));
    EXPECT_EQ(bot._skillLevel, Bot::kMaxSkill);
    ASSERT_LE(misses.size(), 2u);
    for (float at : misses) {
      EXPECT_GE(at, 6 - 1e-3f) << "no miss in the first 6 s";
      EXPECT_LE(at, 15 + 1e-3f) << "misses come only before the first real try";
    }
    // Each comparison adds 1 or 0. Both totals must end above zero, otherwise a bot that never
    // misses would also satisfy the limit of two.
    seedsWithTwoMisses += misses.size() == 2;
    seedsWithoutMiss += misses.empty();

    DrawStrokes(board, 1);  // a fourth stroke: the next try, at most 7 s away, finds it
    EXPECT_TRUE(RunUntil([&] { return Found(bot); }, 7.1));
    // Back to three strokes, the state the next seed starts from.
    board.DeleteLastStroke();
    GameObject::Destroy(&bot.gameObject());
    GameObject::Destroy(&other.gameObject());
    Frames(1);
  }
  EXPECT_GT(seedsWithTwoMisses, 0) << "two misses do happen";
  EXPECT_GT(seedsWithoutMiss, 0) << "and so does none";
}

TEST_F(BotTest, FindShowsTheHitIconAndReachesTheDirectorOnce) {
  Bot& bot = MakeBot("Ada");
  GameManager& director = Table(bot);
  // Called directly, so the find does not depend on the skill or on the timing of tries.
  bot.WordCorrect();
  bot.WordCorrect();  // a second find of the same turn changes nothing
  EXPECT_TRUE(Found(bot));
  EXPECT_EQ(std::count(director._winners.begin(), director._winners.end(), &bot), 1);
  EXPECT_TRUE(bot._PlayerData->PlayerTurn.guessed);
  EXPECT_EQ(Plays("acertar"), 1);
  struct Sample {
    double at;
    float y;
  };
  // Out over 0.25 s, one second shown, back over 0.25 s.
  const double start = Time::timeAsDouble();
  // Each wait covers only what is left until the sample time, so frame rounding does not add up.
  // The icon is fully out from 0.25 to 1.25 s, which holds 0.3 and 1.2, and is back at 1.5, before
  // 1.55.
  for (Sample s : {Sample{0.3, -125}, Sample{1.2, -125}, Sample{1.55, 0}}) {
    Seconds(s.at - (Time::timeAsDouble() - start));
    EXPECT_FLOAT_EQ(bot._hitIcon->anchoredPosition.y, s.y) << "at " << s.at << " s";
  }
}

TEST_F(BotTest, MissIconStaysTwoSecondsAndNothingShowsOutsideTheDrawingPhase) {
  Bot& bot = MakeBot("Ada");
  GameManager& director = Table(bot);
  bot.WordWrong();  // out over 0.25 s, two seconds shown, back over 0.25 s
  Seconds(0.3);
  EXPECT_FLOAT_EQ(bot._missIcon->anchoredPosition.y, -125);
  Seconds(1.9);
  EXPECT_FLOAT_EQ(bot._missIcon->anchoredPosition.y, -125) << "still out 2.2 s in";
  // Now 2.55 s in, just past the 2.5 s that the whole movement takes.
  Seconds(0.35);
  EXPECT_FLOAT_EQ(bot._missIcon->anchoredPosition.y, 0);

  director.GameActive(false);
  bot.WordWrong();
  bot.WordCorrect();
  Seconds(0.5);
  EXPECT_EQ(bot._missIcon->anchoredPosition.y, 0);
  EXPECT_EQ(bot._hitIcon->anchoredPosition.y, 0);
  // Still the miss from before the phase ended: the later WordWrong was not counted.
  EXPECT_EQ(bot.wrongGuessesShown(), 1);
  EXPECT_FALSE(Found(bot));
}

TEST_F(BotTest, ForcedFindComesTwoToFiveSecondsLaterUnlessTheTurnHasEnded) {
  const struct {
    const char* name;
    double endTurnAfter;  // seconds; 0: the turn goes on
  } cases[] = {{"turn goes on", 0}, {"turn ends after 1 s", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      Random::InitState(seed);
      Bot& bot = MakeBot("Ada");
      GameManager& director = Table(bot);
      bot.StartCoroutine(bot.ForceCorrectHit());
      const float start = Time::unscaledTime();
      // One second is shorter than the smallest wait of 2 s, so in this case the turn is over
      // before a forced find can land, whatever the seed.
      if (c.endTurnAfter > 0) {
        Seconds(c.endTurnAfter);
        director.GameActive(false);
      }
      const bool found = RunUntil([&] { return Found(bot); }, 6);
      EXPECT_EQ(found, c.endTurnAfter == 0);
      if (found) {
        EXPECT_GE(Time::unscaledTime() - start, 2 - 1e-3f);
        EXPECT_LE(Time::unscaledTime() - start, 5 + 2 * kStep);
      }
      // Longer than the 0.25 s slide, so after a find the icon is fully out.
      Seconds(0.3);
      EXPECT_FLOAT_EQ(bot._hitIcon->anchoredPosition.y, found ? -125 : 0);
      // The next round's Table makes its own director, and Found looks at GameManager::instance,
      // so this one has to go first.
      GameObject::Destroy(&director.gameObject());
      GameObject::Destroy(&bot.gameObject());
      Frames(1);
    }
  }
}

// ---- Skill -------------------------------------------------------------------------------------

TEST_F(BotTest, SkillRaiseStepsEveryHalfSecondWithinZeroToHundred) {
  // Traces: 10 gains a point at 0.5 and 1.0 s, giving 12. 98 + 5 would be 103 and stops at 100.
  // 103 + 1 comes back to 100, and -5 + 1 goes up to 0. In the last case 50 becomes 51 at 0.5 s,
  // NoneMode sets 0 at 0.75 s, and the steps at 1.0, 1.5 and 2.0 s give 3.
  const struct {
    const char* name;
    int start, raise;
    double noneModeAt;  // seconds; 0: never
    double after;
    int expected;
  } cases[] = {
      {"one point every 0.5 s", 10, 4, 0, 1.05, 12},
      {"stops at 100", 98, 5, 0, 3, 100},
      {"above 100 from tries: pulled back", 103, 1, 0, 0.6, 100},
      {"below 0: pulled up", -5, 1, 0, 0.6, 0},
      {"NoneMode resets it but does not stop the raise", 50, 4, 0.75, 2.1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bot& bot = MakeBot("Ada");
    Frames(1);
    bot._skillLevel = c.start;
    bot.IncreaseSkill(c.raise);
    if (c.noneModeAt > 0) {
      Seconds(c.noneModeAt);
      bot.NoneMode();
      EXPECT_EQ(bot._skillLevel, 0);
    }
    // The after time counts from the start of the raise, so the part already spent before NoneMode
    // is taken off.
    Seconds(c.after - c.noneModeAt);
    EXPECT_EQ(bot._skillLevel, c.expected);
    GameObject::Destroy(&bot.gameObject());
    Frames(1);
  }
}

// ---- Drawing -----------------------------------------------------------------------------------

struct Replays {
  std::vector<int> strokes;   // strokes of each finished replay, in order
  std::vector<double> rests;  // from a replay's last point to the board's clear
};

class BotDrawingTest : public BotTest {
 protected:
  // Samples the board once a frame. A fall from some strokes to none closes a replay, recorded
  // with the highest stroke count seen since the previous clear. A replay still running when the
  // time is up is not recorded.
  Replays Watch(Whiteboard& board, double seconds) {
    Replays out;
    int peak = 0;
    size_t lastPoints = 0;
    int lastStrokes = 0;
    double lastChange = Time::timeAsDouble();
    for (int i = 0; i < seconds / kStep; ++i) {
      Frames(1);
      const int n = board.GetStrokesAmount();
      const size_t points = board.currentStroke() ? board.currentStroke()->_Positions.size() : 0;
      // The clearing frame leaves lastChange alone, so the rest is measured from the last change
      // in the drawing and not from the clear itself.
      if (n == 0 && lastStrokes > 0) {
        out.strokes.push_back(peak);
        out.rests.push_back(Time::timeAsDouble() - lastChange);
        peak = 0;
      } else if (n != lastStrokes || points != lastPoints) {
        lastChange = Time::timeAsDouble();
      }
      peak = std::max(peak, n);
      lastStrokes = n;
      lastPoints = points;
    }
    return out;
  }
};

TEST_F(BotDrawingTest, ReplaysFollowEachOtherAndNeverRepeatWhenTheWordHasOthers) {
  // The three drawings have 1, 2 and 3 strokes, so a replay's stroke count is enough to tell which
  // one was shown.
  const struct {
    const char* name;
    std::vector<UserDraw> drawings;
  } cases[] = {
      {"three drawings", {{Drawing(1, 2), "CAT"}, {Drawing(2, 2), "CAT"}, {Drawing(3, 2), "CAT"}}},
      {"one drawing", {{Drawing(2, 2), "CAT"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Whiteboard& board = Board();
    DrawingsDB& db = Drawings(c.drawings);
    WordManager& words = Words("CAT");
    Bot& bot = MakeBot("Ada");
    GameManager& director = Table(bot, true);
    bot.SetPlayerInput(PlayerInputState::draw);
    const Replays seen = Watch(board, 60);
    ASSERT_GE(seen.strokes.size(), 6u);
    for (size_t i = 1; i < seen.strokes.size(); ++i) {
      if (c.drawings.size() > 1) {
        EXPECT_NE(seen.strokes[i], seen.strokes[i - 1]) << "replay " << i;
      } else {
        EXPECT_EQ(seen.strokes[i], 2) << "replay " << i;
      }
    }
    for (double rest : seen.rests) {
      EXPECT_GE(rest, 2 - 1e-4);
      EXPECT_LE(rest, 4 + 2 * kStep);
    }
    bot.NoneMode();  // the turn is over: the board stays as it is
    const int left = board.GetStrokesAmount();
    // Longer than the longest rest of 4 s, so a clear or a new replay still pending would show up.
    Seconds(10);
    EXPECT_EQ(board.GetStrokesAmount(), left);
    // The objects differ in type, so the list names Component* as their common base; a bare braced
    // list of these pointers would not compile.
    for (Component* o : std::initializer_list<Component*>{&board, &db, &words, &bot, &director})
      GameObject::Destroy(&o->gameObject());
    Frames(1);
  }
}

TEST_F(BotDrawingTest, FirstPausesAreExactAndLaterOnesFreshDraws) {
  constexpr double step = 1.0 / 256;  // exact in binary, so the pauses land on frames
  constexpr float Ts = 1, Tp = 0.5f;
  int jitteredPoints = 0;
  Whiteboard& board = Board();
  Drawings({{Drawing(2, 3), "CAT"}});
  Words("CAT");
  Frames(Whiteboard::kWarmupStrokes + 1, step);
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    board.ClearWhiteBoard(false);
    Bot& bot = MakeBot("Ada");
    bot._timeBetweenStrokes = Ts;
    bot._timeBetweenPoints = Tp;
    Frames(1, step);
    const double start = Time::timeAsDouble();
    // Started directly and not through DrawMode, whose extra delay of 0.5 to 1 s would blur the
    // first pauses.
    bot.MakeBotDraw();
    std::vector<double> strokeAt, pointAt;
    // The time limit ends the loop if a replay stalls; the size checks below then fail.
    while (pointAt.size() < 6 && Time::timeAsDouble() - start < 10) {
      Frames(1, step);
      const double now = Time::timeAsDouble() - start;
      if (board.GetStrokesAmount() > static_cast<int>(strokeAt.size())) strokeAt.push_back(now);
      size_t points = 0;
      // Sums all strokes on the board, so the total climbs from 1 to 6 instead of restarting with
      // the second stroke.
      for (const Stroke* s : board.activeStrokes()) points += s->_Positions.size();
      if (points > pointAt.size()) pointAt.push_back(now);
    }
    ASSERT_EQ(strokeAt.size(), 2u);
    ASSERT_EQ(pointAt.size(), 6u);
    // The first two pauses are the unvaried base values: 1 s is 256 steps and 0.5 s is 128, so the
    // first stroke shows at 1 s and its first point at 1.5 s.
    EXPECT_NEAR(strokeAt[0], Ts, 1e-9);
    EXPECT_NEAR(pointAt[0], Ts + Tp, 1e-9);
    // Points 0 to 2 belong to the first stroke and 3 to 5 to the second. The gap from 2 to 3 is
    // left out because it also contains the pause between strokes.
    const double gaps[] = {pointAt[1] - pointAt[0], pointAt[2] - pointAt[1],
                           pointAt[4] - pointAt[3], pointAt[5] - pointAt[4]};
    for (double gap : gaps) {
      EXPECT_GE(gap, Tp * 2 / 3 - 1e-9);
      // A pause ends on the first frame at or after its time, so it can run up to one step long
      // but not short.
      EXPECT_LE(gap, Tp * 4 / 3 + step);
      jitteredPoints += std::abs(gap - Tp) > step;
    }
    const double strokePause = strokeAt[1] - pointAt[2];
    EXPECT_GE(strokePause, Ts * 2 / 3 - 1e-9);
    EXPECT_LE(strokePause, Ts * 4 / 3 + step);
    // The stored square lands on the board through its mapping.
    const Vec3 first = board.activeStrokes()[0]->_Positions[0];
    // Drawing puts the first point of its first stroke at (0, 20). Both axes are scaled, and y is
    // shifted as well.
    EXPECT_FLOAT_EQ(first.x, 0 * board.ScaleFactor());
    EXPECT_FLOAT_EQ(first.y, 20 * board.ScaleFactor() + board.OffsetY());
    GameObject::Destroy(&bot.gameObject());
    Frames(1, step);
  }
  // Eight seeds with four gaps each give 32, so more than half must differ from the base by over
  // one step.
  EXPECT_GT(jitteredPoints, 16) << "later pauses are drawn afresh, not the base";
}

TEST_F(BotDrawingTest, DrawingStartsHalfToOneSecondAfterDrawMode) {
  // The test never sets the bot's _timeBetweenStrokes, so this has to equal the value a new bot
  // comes with. The first stroke is then due between 1.1 and 1.6 s.
  constexpr float Ts = 0.6f;
  Whiteboard& board = Board();
  Drawings({{Drawing(1, 2), "CAT"}});
  Words("CAT");
  Frames(Whiteboard::kWarmupStrokes + 1);
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Random::InitState(seed);
    board.ClearWhiteBoard(false);
    Bot& bot = MakeBot("Ada");
    Frames(1);
    const double start = Time::timeAsDouble();
    bot.DrawMode();
    ASSERT_TRUE(RunUntil([&] { return board.GetStrokesAmount() > 0; }, 3));
    const double at = Time::timeAsDouble() - start;
    EXPECT_GE(at, 0.5 + Ts - 1e-4) << "seed " << seed;
    EXPECT_LE(at, 1 + Ts + 2 * kStep) << "seed " << seed;
    GameObject::Destroy(&bot.gameObject());
    Frames(1);
  }
}

TEST_F(BotDrawingTest, ClearingAMultipleOfFiveStrokesRaisesEveryBotsSkill) {
  const struct {
    int strokes;
    bool raised;
  } cases[] = {{5, true}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.strokes) + " strokes");
    Whiteboard& board = Board();
    DrawingsDB& db = Drawings({{Drawing(c.strokes, 2), "CAT"}});
    WordManager& words = Words("CAT");
    Bot& drawer = MakeBot("Ada");
    Bot& guesser = MakeBot("Bruno");
    GameManager& director = Director({&drawer, &guesser});
    Frames(Whiteboard::kWarmupStrokes + 1);
    director.GameActive(true);
    drawer.SetPlayerInput(PlayerInputState::draw);
    // Waits for the full count first, as the empty board before the replay would already satisfy
    // the next wait.
    ASSERT_TRUE(RunUntil([&] { return board.GetStrokesAmount() == c.strokes; }, 10));
    ASSERT_TRUE(RunUntil([&] { return board.GetStrokesAmount() == 0; }, 8));
    Seconds(1.1);  // two raise steps
    // The guesser never receives an input state, which shows that the raise reaches bots that are
    // not drawing.
    for (const Bot* bot : {&drawer, &guesser}) {
      if (c.raised) {
        EXPECT_GE(bot->_skillLevel, 1) << bot->GetName();
        EXPECT_LE(bot->_skillLevel, 2) << bot->GetName();
      } else {
        EXPECT_EQ(bot->_skillLevel, 0) << bot->GetName();
      }
    }
    for (Component* o :
         std::initializer_list<Component*>{&board, &db, &words, &drawer, &guesser, &director})
      GameObject::Destroy(&o->gameObject());
    Frames(1);
  }
}

TEST_F(BotDrawingTest, AWordWithoutDrawingsLeavesTheBoardEmpty) {
  Whiteboard& board = Board();
  Drawings({{Drawing(2, 2), "CAT"}});
  Words("FISH");
  Bot& bot = MakeBot("Ada");
  Table(bot, true);
  bot.SetPlayerInput(PlayerInputState::draw);
  // Time enough for repeated attempts, so a bot that kept clearing the empty board would be heard.
  Seconds(20);
  EXPECT_EQ(board.GetStrokesAmount(), 0);
  EXPECT_EQ(Plays("borrarDibujo"), 0) << "no clears of an empty board";
  // SetUp empties the recent log, so the word can only come from this test.
  EXPECT_NE(Log::Recent().find("FISH"), std::string::npos) << "the missing drawing is logged";
}

// ---- Seat --------------------------------------------------------------------------------------

TEST_F(BotTest, LoadingRowShowsNobodyUntilItsMarkerGoes) {
  Bot& bot = MakeBot("Ada");
  GameObject& marker = *GameObject::Create("Loading", &bot.gameObject());
  bot.Loading = &marker;
  Text& label = RectTransform::Create("Name", &bot.gameObject()).gameObject().AddComponent<Text>();
  bot._nameText = &label;
  // MakeBot ran Init before the label existed, so it is called again here, and once more after the
  // marker is hidden, to write the name.
  bot.Init(Profile("Carmen"), false);
  EXPECT_EQ(label.text, "");
  marker.SetActive(false);
  bot.Init(Profile("Carmen"), false);
  EXPECT_EQ(label.text, "Carmen");
}

TEST_F(BotTest, PauseNoticeFlipsTheFlagOnlyWhileTheBotIsEnabled) {
  Bot& bot = MakeBot("Ada");
  Frames(1);
  // The notice carries no on or off value: each one flips the flag, so pause and resume must
  // arrive in pairs.
  AdsCentral::OnApplicationPause.Raise();
  EXPECT_TRUE(bot._waiting);
  AdsCentral::OnApplicationPause.Raise();
  EXPECT_FALSE(bot._waiting);
  bot.gameObject().SetActive(false);
  AdsCentral::OnApplicationPause.Raise();
  EXPECT_FALSE(bot._waiting);
  // The event is static and outlives the bot, so a disabled bot must have removed its listener.
  EXPECT_FALSE(AdsCentral::OnApplicationPause.HasListeners());
}

}  // namespace
