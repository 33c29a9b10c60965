/*
 * Plays turns and whole matches of a GameManager frame by frame and checks points, state changes,
 * timing, sounds and what reaches the screens. Recording views note the calls made to them, while
 * the tests write the director's fields directly and read them back. Time moves only through the
 * fixture's helpers: ToState and ToClock step frames until a phase or a clock reading, RunUntil
 * until a condition holds, RunSeconds for a fixed span. Limits, drawer and views are therefore set
 * before the first of these calls. A state wait returns at once if the state already holds, so
 * reaching the next turn's end means waiting for an intermediate state first.
 */
#include "match/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

#include "drawing/drawings_db.h"
#include "match/celebration_view.h"
#include "match/end_round_view.h"
#include "match/ranking_view.h"
#include "match_fixture.h"
#include "platform/core/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "progression/constants.h"
#include "progression/pop_up_abstract.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/quest_manager.h"
#include "progression/quest_slot.h"
#include "services/localization_manager.h"
#include "words/keyboard.h"
#include "words/word_manager.h"

namespace {

class RecordingEndRound : public EndRoundView {
 public:
  // One entry for each Show call, in order, so a screen shown twice is as visible to a test as a
  // wrong type.
  std::vector<EndRoundType> shown;
  int hides = 0;
  void Show(EndRoundType type, bool) override { shown.push_back(type); }
  void Hide() override { ++hides; }
};

class RecordingRanking : public RankingView {
 public:
  std::vector<Player*> positions;
  // Kept apart from positions because the two calls come at different moments: booking as the
  // match ends, positions only after the celebration.
  std::vector<Player*> booked;
  void BookPrize(const std::vector<Player*>& players) override { booked = players; }
  void SetPositions(const std::vector<Player*>& players) override { positions = players; }
  void HideEndScreen() override {}
};

// Records the prizes it is asked to show.
class RecordingPrizeScreen : public PopUpAbstract {
 public:
  std::vector<int> prizes;
  using PopUpAbstract::Show;
  // Declaring this overload would hide the inherited Show functions; the using line above keeps
  // them callable.
  void Show(int, int prize, float) { prizes.push_back(prize); }
};

class RecordingCelebration : public CelebrationView {
 public:
  std::string winner;
  bool local = false;
  // Copies the name instead of keeping the reference, so the record does not depend on how long
  // the User lives.
  void Init(const User& user, bool phoneUser) override {
    winner = user.name;
    local = phoneUser;
  }
};

class GameManagerTest : public MatchFixture {
 protected:
  // Reads the director's list as it is now. The end of a match sorts that list, so a seat number
  // means local, Ada, Bruno only until then.
  Player* Seat(int i) const { return director->_actualPlayers[static_cast<size_t>(i)]; }
  // A seat finds the word now: the local player through the director, a bot as a bot does.
  void Find(int seat) {
    if (seat == 0) {
      director->WinRound(local);
    } else {
      // Seat 1 is bots[0] and seat 2 is bots[1]. Outside the drawing phase this call does nothing,
      // whereas the direct WinRound above still reaches the director.
      bots[static_cast<size_t>(seat - 1)]->Find();
    }
  }
  // The bots still count forced hits, but return before waiting and finding. Without this, a bot
  // could find the word 2 to 5 s after another seat and upset a test's own schedule.
  void NoForcedFinds() {
    for (TestBot* b : bots) b->forcedFinds = false;
  }
  // Call it before the turn ends, or the director has no screen to report to. The returned
  // reference belongs to the created game object.
  RecordingEndRound& EndRoundScreen() {
    auto& screen = GameObject::Create("EndRound")->AddComponent<RecordingEndRound>();
    director->_EnRoundScreen = &screen;
    return screen;
  }
};

// ---- Scoring ------------------------------------------------------------------------------------

struct Finding {
  int seat;
  float at;  // seconds of the drawing phase
};
// One turn with its expected points. Finds must be in ascending time, since the clock can only be
// run forward from one to the next.
struct ScoringCase {
  const char* name;
  float limit;
  int drawer;
  std::vector<Finding> finds;
  std::vector<int> points;  // per seat: local, Ada, Bruno
  float clockEnd;           // > 0: the clock ends the turn at this time
};

// GoogleTest picks this up by name and prints the case with it in failure messages, in place of
// the raw bytes of the struct.
void PrintTo(const ScoringCase& c, std::ostream* os) { *os << c.name; }

class ScoringTest : public GameManagerTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(ScoringTest, FindersAndDrawerScore) {
  const ScoringCase& c = GetParam();
  NoForcedFinds();
  director->_limitTime = c.limit;
  director->ActualTurn(c.drawer);
  for (const Finding& f : c.finds) {
    // Fails if the turn ended before this find was due, so a wrong schedule is not mistaken for a
    // scoring error.
    ASSERT_TRUE(ToClock(f.at)) << "find at " << f.at;
    Find(f.seat);
  }
  ASSERT_TRUE(ToState(State::endOfTurn));
  // Read before any further frame, because the clock is reset for the next turn.
  const float endedAt = director->_actualTime;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Seat(i)->_score, c.points[static_cast<size_t>(i)]) << "seat " << i;
    // Total and turn points agree here because exactly one turn is played from a score of zero.
    EXPECT_EQ(Seat(i)->currentTurnPoints, c.points[static_cast<size_t>(i)]) << "seat " << i;
  }
  if (c.clockEnd > 0) {
    EXPECT_GE(endedAt, c.clockEnd - 1e-4f);
    // The clock moves in frames of 1/60 s, so it may overshoot by up to a frame: for an end at 11
    // the accepted range is about 11 to 11.025.
    EXPECT_LT(endedAt, c.clockEnd + 1.5f / 60);
  }
  // A seat that never found the word has no entry at all.
  for (int i = 0; i < 3; ++i) {
    // The drawer enters the list together with the first finder, so with no finds nobody is listed
    // yet at this point.
    const bool found = i == c.drawer && !c.finds.empty();
    bool listed = found;
    for (const Finding& f : c.finds) listed |= f.seat == i;
    EXPECT_EQ(std::count(director->_winners.begin(), director->_winners.end(), Seat(i)),
              listed ? 1 : 0)
        << "seat " << i;
  }
}

// In BotDrawsLocalFirst the find at 5.5 s counts as second 5, giving 60 - 5 + 3 = 58. Bruno at 20
// s gets 60 - 20 = 40, without the bonus for being first, and Ada draws for two finders, 2 * 5 =
// 10. The names become part of the test names, which allow only letters, digits and underscores,
// hence Limit10_5.
INSTANTIATE_TEST_SUITE_P(
    Turns, ScoringTest,
    ::testing::Values(
        // 60 - 22 + 3 = 41; 60 - 30 = 30; the drawer 5 a finder.
        ScoringCase{"Limit60", 60, 0, {{1, 22.7f}, {2, 30.2f}}, {10, 41, 30}, 0},
        // The first whole second not below 10.5 ends it; 10 - 10 = 0, plus 3 for the first.
        ScoringCase{"Limit10_5", 10.5f, 0, {{1, 10.2f}}, {5, 3, 0}, 11},
        ScoringCase{"BotDrawsLocalFirst", 60, 1, {{0, 5.5f}, {2, 20}}, {58, 10, 40}, 0},
        ScoringCase{"NobodyFinds", 4, 2, {}, {0, 0, 0}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, DrawerPointsStopAtFifty) {
  // Twelve seats: eleven finders would be 55.
  NoForcedFinds();
  std::vector<TestBot*> more;
  for (int i = 0; i < 9; ++i) more.push_back(&Bot("Extra" + std::to_string(i)));
  for (TestBot* b : more) {
    b->forcedFinds = false;
    director->_actualPlayers.push_back(b);
  }
  // Grows with the seat list, so that each of the 3 + 9 = 12 seats has a flag position.
  director->_turnFlagPositions.resize(12, 0);
  ASSERT_TRUE(ToClock(1));
  Find(1);
  Find(2);
  for (TestBot* b : more) b->Find();
  // No frame is stepped after the last find, so this also shows that the turn ends inside that
  // call and not on the next frame.
  ASSERT_EQ(director->state(), State::endOfTurn) << "every seat has found it";
  EXPECT_EQ(local->currentTurnPoints, 50);
}

// ---- End of a turn
// --------------------------------------------------------------------------------

struct ResultCase {
  const char* name;
  int drawer;
  std::vector<int> finders;
  // Seen from the local player's side: draw or guess, won or failed.
  EndRoundType result;
  bool lostRound;  // the perderRonda sound instead of acertar
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class TurnResultTest : public GameManagerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(TurnResultTest, EndOfTurnScreenAndSound) {
  const ResultCase& c = GetParam();
  NoForcedFinds();
  RecordingEndRound& screen = EndRoundScreen();
  // Short, because where a seat never finds the word it is the clock that must end the turn.
  director->_limitTime = 5;
  director->ActualTurn(c.drawer);
  ASSERT_TRUE(ToClock(1));
  for (int seat : c.finders) Find(seat);
  ASSERT_TRUE(ToState(State::endOfTurn));
  // Baseline taken on entering the end of the turn; only plays after it are compared.
  const int lost = Plays("perderRonda");
  // Just past the 1 s wait before the screen, and far short of the next turn, so exactly one Show
  // is expected.
  RunSeconds(1.1);
  ASSERT_EQ(screen.shown, std::vector<EndRoundType>{c.result});
  EXPECT_EQ(Plays("perderRonda") - lost, c.lostRound ? 1 : 0);
  if (c.finders.empty()) {
    // The list was still empty when the turn ended; the drawer is put in before the screen
    // appears, and gets no points for it.
    EXPECT_EQ(director->_winners, std::vector<Player*>{Seat(c.drawer)})
        << "the drawer, for the rows";
    EXPECT_EQ(Seat(c.drawer)->_score, 0);
  }
}

// A turn that nobody solves is failDraw even when the local player was guessing. failGuess needs
// another seat to have found the word while the local player did not.
INSTANTIATE_TEST_SUITE_P(
    Results, TurnResultTest,
    ::testing::Values(ResultCase{"LocalDrewNobodyFound", 0, {}, EndRoundType::failDraw, true},
                      ResultCase{"BotDrewNobodyFound", 1, {}, EndRoundType::failDraw, true},
                      ResultCase{"LocalDrewBotFound", 0, {2}, EndRoundType::winDraw, false},
                      ResultCase{"BotDrewLocalFound", 1, {0}, EndRoundType::winGuess, false},
                      ResultCase{"BotDrewOtherBotFound", 1, {2}, EndRoundType::failGuess, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every wait of the end of a turn: 1 s, 6 s, a frame, 1 s, 0.5 s (real time), then the next turn.
TEST_F(GameManagerTest, EndOfTurnKeepsItsTimetable) {
  RecordingEndRound& screen = EndRoundScreen();
  director->_limitTime = 3;
  ASSERT_TRUE(ToState(State::endOfTurn));
  // Unscaled time, since the last of the waits runs on real time. All the times below count from
  // the end of the turn.
  const float start = Time::unscaledTime();
  auto since = [&] { return Time::unscaledTime() - start; };

  ASSERT_TRUE(RunUntil([&] { return !screen.shown.empty(); }));
  EXPECT_NEAR(since(), 1, 1.5 / 60) << "the screen comes after the points and 1 s";
  EXPECT_EQ(local->_state, PlayerInputState::draw) << "seats keep their turn state under it";

  ASSERT_TRUE(RunUntil([&] { return local->_state == PlayerInputState::none; }));
  // 1 + 6 = 7 s. The seats lose their turn state while the screen is still up, which the unchanged
  // hide count below confirms.
  EXPECT_NEAR(since(), 7, 1.5 / 60);
  EXPECT_EQ(screen.hides, 0);
  ASSERT_TRUE(RunUntil([&] { return screen.hides == 1; }));
  EXPECT_NEAR(since(), 7, 2.5 / 60) << "one frame later the screen goes";

  ASSERT_TRUE(ToState(State::choosingNotice));
  // 7 + 1 + 0.5 = 8.5 s plus the single frame. The tolerance widens along the sequence because
  // each wait can end only on a frame, and the overshoots add up.
  EXPECT_NEAR(since(), 8.5, 3.5 / 60);
  EXPECT_EQ(director->ActualTurn(), 1);
  EXPECT_FALSE(director->LocalPlayerTurn());
}

// A quest reward reported mid-turn would cover the word row and keyboard while the clock runs.
TEST_F(GameManagerTest, QuestNoticesAndRewardsOfATurnWaitForItsEnd) {
  RecordingEndRound& screen = EndRoundScreen();
  NoForcedFinds();
  auto& popUps = GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();
  auto& prize = GameObject::Create("Prize")->AddComponent<RecordingPrizeScreen>();
  popUps.SetPrizeScreen(prize);
  QuestManager* quests = nullptr;
  {
    // While this scope is open the component does not wake, so the quest list is in place before
    // the manager starts using it.
    Construction build;
    quests = &GameObject::Create("Quests")->AddComponent<QuestManager>();
    Quest quest;
    quest._id = 1;
    quest._type = QuestType::wordsGuessed;
    // One reported word completes the first step and pays 10 coins; the second step, at 5 words,
    // stays out of reach.
    quest._steps = {{1, 10, 0, QuestReward::coins}, {5, 20, 0, QuestReward::coins}};
    quests->_quests = {quest};
  }
  RectTransform& notice = RectTransform::Create("Notice");
  auto& slot = notice.gameObject().AddComponent<QuestSlot>();
  slot._notification = true;
  quests->_notification = &slot;
  CoinBalance::Set(5);
  // The local find comes at 2 s and Bruno never finds the word, so the clock runs on for about 6 s
  // in which an early notice or reward would be caught.
  director->_limitTime = 8;
  director->ActualTurn(1);  // Ada draws, the local player guesses

  ASSERT_TRUE(ToClock(2));
  quests->PostProgress(QuestType::wordsGuessed, 1);  // as the word row reports the local find
  Find(0);
  // 5 + 10 = 15: the coins arrive with the progress call, and only the display is held back.
  EXPECT_EQ(CoinBalance::Get(), 15) << "booked at once";
  // Stops at whichever happens first: the phase ending, the notice moving or a prize appearing.
  // The checks below then tell which it was.
  ASSERT_TRUE(RunUntil([&] {
    return director->state() != State::drawingPhase || notice.anchoredPosition.y != 0 ||
           !prize.prizes.empty();
  }));
  EXPECT_EQ(director->state(), State::endOfTurn) << "nothing shown during the drawing phase";
  EXPECT_TRUE(prize.prizes.empty());
  EXPECT_FLOAT_EQ(notice.anchoredPosition.y, 0);

  ASSERT_TRUE(RunUntil([&] { return !screen.shown.empty(); }));
  EXPECT_EQ(prize.prizes, (std::vector<int>{10})) << "shown with the end-of-turn screen";
  // Gives the notice time to travel to its resting height.
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(notice.anchoredPosition.y, QuestSlot::kNoticeY);
}

TEST_F(GameManagerTest, LateRequestsToEndATurnDoNothing) {
  NoForcedFinds();
  RecordingEndRound& screen = EndRoundScreen();
  director->_limitTime = 4;
  ASSERT_TRUE(ToState(State::endOfTurn));
  const std::vector<int> before = {local->_score, bots[0]->_score, bots[1]->_score};

  // Calls the director directly, because the bot's own Find would return early and never put the
  // late request to it.
  director->WinRound(bots[0]);                          // a late find
  director->StartCoroutine(director->EndRound(false));  // a second end request
  // Longer than the 8.5 s end-of-turn sequence, so a second one would have shown its screen, but
  // too short for the next turn to end by itself.
  RunSeconds(9);
  EXPECT_EQ(screen.shown.size(), 1u);
  EXPECT_EQ(screen.hides, 1);
  EXPECT_EQ(director->ActualTurn(), 1) << "the turn advanced once";
  EXPECT_EQ((std::vector<int>{local->_score, bots[0]->_score, bots[1]->_score}), before);
}

TEST_F(GameManagerTest, ASeatFindsTheWordOnlyOnce) {
  NoForcedFinds();
  ASSERT_TRUE(ToClock(2.5f));
  director->WinRound(bots[0]);
  director->WinRound(bots[0]);
  // The finder comes first and the drawer is added behind it, once. Counting the repeat would make
  // three entries for three seats and end the turn.
  EXPECT_EQ(director->_winners, (std::vector<Player*>{bots[0], local}));
  EXPECT_EQ(director->state(), State::drawingPhase) << "a repeated find is not a third finder";
}

// ---- Forced finds -------------------------------------------------------------------------------

TEST_F(GameManagerTest, FirstFindOfTheLocalDrawingForcesTheOtherBots) {
  ASSERT_TRUE(ToClock(5));
  Find(1);
  EXPECT_EQ(bots[0]->forcedHits, 0);
  // Already counted without stepping a frame: the director starts the forced find within the
  // WinRound call.
  EXPECT_EQ(bots[1]->forcedHits, 1);
  ASSERT_TRUE(ToState(State::endOfTurn));
  // Found at 5 s plus a wait of 2 to 5 s, so the turn ends between 7 and 10 s on its clock.
  EXPECT_GE(director->_actualTime, 7 - 1e-3f);
  EXPECT_LE(director->_actualTime, 10 + 1.5f / 60) << "forced within 2 to 5 s";
  EXPECT_EQ(director->_winners.back(), bots[1]);
}

TEST_F(GameManagerTest, ABotsFindWhileTheLocalPlayerGuessesForcesNothing) {
  director->ActualTurn(1);
  ASSERT_TRUE(ToClock(5));
  Find(2);
  // Twice the longest forced wait of 5 s, so a forced find started by mistake would have happened
  // by now.
  RunSeconds(10);
  EXPECT_EQ(director->state(), State::drawingPhase) << "the local player is still guessing";
  EXPECT_EQ(bots[0]->forcedHits + bots[1]->forcedHits, 0);
  Find(0);
  EXPECT_EQ(director->state(), State::endOfTurn) << "the last finder ends the turn at once";
  EXPECT_EQ(bots[0]->forcedHits + bots[1]->forcedHits, 0) << "nobody was left";
}

TEST_F(GameManagerTest, LocalFindOfABotDrawingForcesTheRemainingBots) {
  director->ActualTurn(1);
  ASSERT_TRUE(ToClock(5));
  Find(0);
  EXPECT_EQ(bots[0]->forcedHits, 0) << "the drawer is among the winners";
  EXPECT_EQ(bots[1]->forcedHits, 1);
  ASSERT_TRUE(ToState(State::endOfTurn));
  // The local find at 5 s plus at most 5 s of waiting; without forcing, the turn would last until
  // the 60 s limit.
  EXPECT_LE(director->_actualTime, 10 + 1.5f / 60);
}

// ---- The clock ----------------------------------------------------------------------------------

TEST_F(GameManagerTest, HintOffersOnlyWhileTheLocalPlayerGuesses) {
  PlayerPrefs::SetInt(PreferenceKeys::_coinsKey, 1000);
  auto& words = GameObject::Create("Words")->AddComponent<WordManager>();
  words._hints = &GameObject::Create("Hints")->AddComponent<CanvasGroup>();
  words._lettersAvailable = 100;
  director->_wordManager = &words;
  director->_limitTime = 10;

  std::vector<float> offers;
  // Runs to the given state and notes the turn clock in each frame where a new "pista" play shows
  // up, since that sound marks an offer.
  auto watch = [&](State until) {
    int seen = Plays("pista");
    return RunUntil([&] {
      if (Plays("pista") > seen) {
        seen = Plays("pista");
        offers.push_back(director->_actualTime);
      }
      return director->state() == until;
    });
  };
  ASSERT_TRUE(ToState(State::drawingPhase));
  ASSERT_TRUE(watch(State::endOfTurn));
  EXPECT_TRUE(offers.empty()) << "never while the local player draws";

  // The previous turn's end is still the current state, so watching for endOfTurn now would return
  // at once. Reaching the drawing phase first moves on to Ada's turn.
  ASSERT_TRUE(ToState(State::drawingPhase));
  ASSERT_FALSE(director->LocalPlayerTurn());
  ASSERT_TRUE(watch(State::endOfTurn));
  // Offers come every 4 s, so a 10 s turn has room for those at 4 and 8; the next would fall at
  // 12.
  ASSERT_EQ(offers.size(), 2u);
  // The hint clock restarts in the frame of each offer, so each offer may come a frame later.
  EXPECT_NEAR(offers[0], 4, 1.5 / 60);
  EXPECT_NEAR(offers[1], 8, 2.5 / 60);
}

TEST_F(GameManagerTest, RedClockWarnsEverySecondAndRaisesTheBots) {
  auto& fill = RectTransform::Create("Clock").gameObject().AddComponent<Image>();
  director->_timerFillGuessing = {&fill};
  director->_limitTime = 10;
  director->ActualTurn(1);
  ASSERT_TRUE(ToClock(5));
  // Half of the 10 s is gone, so 1 - 5 / 10 = 0.5 is left; the tolerance stands for 0.2 s of
  // clock.
  EXPECT_NEAR(fill.fillAmount, 0.5f, 0.02f);
  EXPECT_FALSE(director->_redTimer);
  // The impacts counted further down are searched in the whole recent log, so it has to start
  // empty.
  Log::ClearRecent();
  const int warnings = Plays("pocoTiempo");

  // The clock is still normal at 5 s and red by now; the bots are raised once at that change, not
  // on each frame or second after it.
  ASSERT_TRUE(ToClock(6.6f));
  EXPECT_TRUE(director->_redTimer);
  for (TestBot* bot : bots) {
    ASSERT_EQ(bot->skillRaises.size(), 1u) << "the drawer too, once";
    EXPECT_GE(bot->skillRaises[0], 5);
    EXPECT_LE(bot->skillRaises[0], 14);
  }
  // The colour takes a moment to reach its final value.
  RunSeconds(0.3);
  EXPECT_EQ(fill.color, director->_warningFill);

  ASSERT_TRUE(ToState(State::endOfTurn));
  EXPECT_EQ(Plays("pocoTiempo") - warnings, 4) << "at 7, 8, 9 and 10 s";
  EXPECT_EQ(Count(Log::Recent(), "light impact"), 3) << "not in the second that ends the turn";
  EXPECT_EQ(bots[0]->skillRaises.size(), 1u);

  // The clock is reset for the next turn of this role.
  RunSeconds(9);
  EXPECT_EQ(fill.color, director->_okayFill);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1);
  EXPECT_FALSE(director->_redTimer);
}

// ---- Rounds, the flag, the end of the match
// -------------------------------------------------------

TEST_F(GameManagerTest, TurnFlagVisitsEverySeatInTurn) {
  // Two rounds of three seats make the six turns of the loop.
  director->_rounds = 2;
  director->_limitTime = 2;
  std::vector<float> flagAt;
  for (int turn = 0; turn < 6; ++turn) {
    ASSERT_TRUE(ToState(State::drawingPhase)) << "turn " << turn;
    flagAt.push_back(flag->anchoredPosition.x);
    if (turn == 1) {
      // The fixture parks the flag at y = 500, so 0 proves that it has moved into place.
      EXPECT_EQ(flag->anchoredPosition.y, 0) << "slid in at the start";
    }
    // Without this wait the next pass would still find the same drawing phase and record the same
    // position twice.
    ASSERT_TRUE(ToState(State::endOfTurn));
  }
  EXPECT_EQ(flagAt, (std::vector<float>{-208, 0, 208, -208, 0, 208}));
  ASSERT_TRUE(ToState(State::endOfMatch));
  RunSeconds(0.5);
  EXPECT_EQ(flag->anchoredPosition.y, GameManager::kFlagHiddenY);
}

TEST_F(GameManagerTest, EndOfMatchRanksSeatsAndBanksTheLocalScoreOnce) {
  // An empty scene is enough: the match only needs the name to be registered to be able to leave
  // for it.
  app.scenes().Register(GameManager::kMenuScene, [](Scene&) {});
  auto& ranking = GameObject::Create("Ranking")->AddComponent<RecordingRanking>();
  auto& celebration = GameObject::Create("Celebration")->AddComponent<RecordingCelebration>();
  director->_resultManager = &ranking;
  director->_celebrator = &celebration;
  PlayerPrefs::SetInt(PreferenceKeys::_scorePoints, 7);
  director->_rounds = 1;
  director->_limitTime = 2;
  // Nobody finds a word in the short turns, so the scores set here are final and the order must be
  // 30, 20, 12.
  local->_score = 12;
  bots[0]->_score = 30;
  bots[1]->_score = 20;

  ASSERT_TRUE(ToState(State::result));
  EXPECT_EQ(director->_actualPlayers, (std::vector<Player*>{bots[0], bots[1], local}));
  // 7 stored + 12 from this match = 19, and the next line checks that the sum was also saved.
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_scorePoints), 19);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(ranking.booked, director->_actualPlayers) << "the prize is booked as the match ends";
  EXPECT_EQ(celebration.winner, "Ada");
  EXPECT_FALSE(celebration.local);
  EXPECT_TRUE(ranking.positions.empty()) << "the ranking waits for the celebration";

  ASSERT_TRUE(ToState(State::ranking));
  EXPECT_EQ(ranking.positions, director->_actualPlayers);
  EXPECT_FALSE(celebration.gameObject().activeSelf());
  // Runs the result step again; banking twice would give 19 + 12 = 31.
  director->StartCoroutine(director->SetResult());
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::_scorePoints), 19) << "once per match";

  director->ContinueEndMatch();
  RunSeconds(1);
  // Only the app is asked here, since the director goes away with the match scene.
  EXPECT_EQ(app.scenes().activeScene().name(), GameManager::kMenuScene);
}

// ---- Word offer and choosing notice
// --------------------------------------------------------------

TEST_F(GameManagerTest, WordOfferTakesUpToFourShuffledWordsOfTheDrawings) {
  auto database = [](const std::vector<std::string>& words) {
    Construction scope;  // the drawings are set before the database wakes and loads them
    auto& db = GameObject::Create("Drawings")->AddComponent<DrawingsDB>();
    db._source = DrawingsSource::users;
    for (const std::string& w : words) db._userDraws.push_back({"10|10#200|200@0", w, 1});
    return &db;
  };
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"CAT", "SUN", "FISH", "HOUSE", "TREE", "CUP"},
        std::vector<std::string>{"CAT", "SUN"}}) {
    DrawingsDB* db = database(words);
    ASSERT_TRUE(RunUntil([&] { return db->DrawingsLoaded; }, 1));
    director->ShowWordOptions();
    RunSeconds(0.1);
    const std::vector<std::string>& offered = director->offeredWords();
    // Four of the six words, then both of the two. The template argument is needed because 4 is an
    // int and size() is not, so the type cannot be deduced.
    EXPECT_EQ(offered.size(), std::min<size_t>(4, words.size()));
    for (const std::string& w : offered) {
      EXPECT_EQ(std::count(offered.begin(), offered.end(), w), 1) << w;
      EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
    }
    // Removed, with a few frames to take effect, so the next pass offers words from its own
    // database alone.
    GameObject::Destroy(&db->gameObject());
    RunSeconds(0.1);
  }
}

TEST_F(GameManagerTest, ChoosingNoticeNamesTheBotDrawerForThreeToFiveSeconds) {
  auto& notice = RectTransform::Create("Notice").gameObject().AddComponent<CanvasGroup>();
  auto& text = RectTransform::Create("Advise").gameObject().AddComponent<Text>();
  director->_fakeWordSelector = &notice;
  director->_fakeSelectorAdvise = &text;
  director->ActualTurn(1);
  ASSERT_TRUE(ToState(State::choosingNotice));
  const float start = Time::time();
  RunSeconds(0.5);
  // rfind with position 0 can match only at the start, so this tests that the text begins with the
  // drawer's name.
  EXPECT_EQ(text.text.rfind("Ada ", 0), 0u) << text.text;
  EXPECT_TRUE(notice.gameObject().activeSelf());
  EXPECT_EQ(notice.alpha, 1);
  ASSERT_TRUE(ToState(State::drawingPhase));
  const float waited = Time::time() - start;
  // The random 3 to 5 s wait has the menu delay on top; the small margins cover frame steps.
  EXPECT_GE(waited, 3 + Constants::MENU_DELAY - 0.05f);
  EXPECT_LE(waited, 5 + Constants::MENU_DELAY + 0.1f);
  EXPECT_FALSE(notice.gameObject().activeSelf());
}

TEST_F(GameManagerTest, BoardClearsRaiseOnlyTheBotsByOneOrTwo) {
  for (int i = 0; i < 20; ++i) director->IncreaseBotsSkill();
  for (TestBot* bot : bots) {
    ASSERT_EQ(bot->skillRaises.size(), 20u);
    for (int v : bot->skillRaises) EXPECT_TRUE(v == 1 || v == 2) << v;
    // With even odds, twenty equal picks in a row have a chance of 2 in 2^20, and the fixture's
    // fixed seed makes the outcome the same on each run.
    EXPECT_NE(std::count(bot->skillRaises.begin(), bot->skillRaises.end(), 1), 0);
    EXPECT_NE(std::count(bot->skillRaises.begin(), bot->skillRaises.end(), 2), 0);
  }
}

// ---- Small services
// -------------------------------------------------------------------------------

TEST_F(GameManagerTest, KeyboardFollowsTheLanguage) {
  struct Case {
    const char* language;
    bool en, es, fr;
  };
  auto keyboard = [](const char* name) {
    return &GameObject::Create(name)->AddComponent<Keyboard>();
  };
  director->_EN_Keyboard = keyboard("EN");
  director->_ES_Keyboard = keyboard("ES");
  director->_FR_Keyboard = keyboard("FR");
  auto& localization = GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  // PT and IT have no keyboard of their own here and fall back to EN. The three keyboards are
  // reused from case to case, so each case must also switch off the one before.
  for (const Case c : {Case{"EN", true, false, false}, Case{"ES", false, true, false},
                       Case{"FR", false, false, true}, Case{"PT", true, false, false},
                       Case{"IT", true, false, false}}) {
    localization.SetLanguage(
        LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(c.language)));
    director->SetUpKeyboardByLanguage();
    EXPECT_EQ(director->_EN_Keyboard->gameObject().activeSelf(), c.en) << c.language;
    EXPECT_EQ(director->_ES_Keyboard->gameObject().activeSelf(), c.es) << c.language;
    EXPECT_EQ(director->_FR_Keyboard->gameObject().activeSelf(), c.fr) << c.language;
  }
}

}  // namespace
