/*
 * Puts a six-row screen together by hand, fills the director's list of seats, calls Show, then
 * reads texts, marks, fades and recorded sounds as frames pass. Show reads its players from the
 * director, so that list must be set before the call. A row opens with the score from before the
 * turn next to the points won in it; after a pause the points move over to the score one at a
 * time, each with a sound. Much of the timing is checked against how long the screen stays up and
 * how much of that is kept for reading.
 */
#include "presentation/end_round_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_manager.h"
#include "presentation/end_round_player.h"
#include "presentation_fixture.h"
#include "progression/frame_collector.h"

namespace {

// A screen as a scene puts it together: the screen object with the back fade and the panel group
// (the screen component's own object) holding the rows; the front fade beside the screen.
class EndRoundScreenTest : public PresentationFixture {
 protected:
  // Handles to the parts of one row, so that a test can check what is on screen without asking the
  // view.
  struct Row {
    EndRoundPlayer* view;
    Text *name, *score, *points;
    GameObject *tick, *cross, *pencil;
    CanvasGroup* scoreCanvas;
  };

  void SetUp() override {
    PresentationFixture::SetUp();
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    director->_waitingRoomReady = [] { return false; };  // the match itself never starts

    GameObject& root = *GameObject::Create("End of turn");
    screenObject = &RectTransform::Create("Screen", &root).gameObject();
    back = &RectTransform::Create("Back fade", screenObject).gameObject().AddComponent<Image>();
    // Both fades and the panel group start at opacity 0, so the first Show has to bring them up
    // itself.
    back->color.a = 0;
    GameObject& panel = RectTransform::Create("Panel", screenObject).gameObject();
    group = &panel.AddComponent<CanvasGroup>();
    group->alpha = 0;
    screen = &panel.AddComponent<EndRoundScreen>();
    front = &RectTransform::Create("Front fade", &root).gameObject().AddComponent<Image>();
    front->color.a = 0;
    background = &RectTransform::Create("Background", &panel).gameObject().AddComponent<Image>();
    screen->Background = background;
    screen->_backFade = back;
    screen->_frontFade = front;
    screen->_playerLeft = &Mark(panel, "Player left");
    screen->_winDraw = &Mark(panel, "winDraw");
    screen->_winGuess = &Mark(panel, "winGuess");
    screen->_failGuess = &Mark(panel, "failGuess");
    screen->_failDraw = &Mark(panel, "failDraw");
    screen->_playerLeft->SetActive(false);
    // Six rows cover the largest table used here; with fewer seats the rest show whether unused
    // rows are left alone.
    for (int i = 0; i < 6; ++i) {
      rows.push_back(BuildRow(panel, i));
      screen->_endRoundPlayers.push_back(rows.back().view);
    }
    // The screen starts switched off, so a test that finds it active knows that Show did it.
    screenObject->SetActive(false);
  }

  Row BuildRow(GameObject& panel, int i) {
    GameObject& o = RectTransform::Create("Row " + std::to_string(i), &panel).gameObject();
    Row row;
    row.view = &o.AddComponent<EndRoundPlayer>();
    // The filler texts tell a row that was never written from one that was.
    row.name = &Label(o, "Name", "scene name");
    row.score = &Label(o, "Score", "scene score");
    row.points = &Label(o, "Points");
    row.tick = &Mark(o, "Tick");
    row.cross = &Mark(o, "Cross");
    row.pencil = &Mark(o, "Pencil");
    row.scoreCanvas =
        &RectTransform::Create("Points chip", &o).gameObject().AddComponent<CanvasGroup>();
    row.view->_name = row.name;
    row.view->_score = row.score;
    row.view->_pointsText = row.points;
    row.view->right = row.tick;
    row.view->wrong = row.cross;
    row.view->pencil = row.pencil;
    row.view->_scoreCanvas = row.scoreCanvas;
    row.view->Frame = &Mark(o, "Frame").AddComponent<Image>();
    row.view->_skin = &Mark(o, "Avatar").AddComponent<Image>();
    return row;
  }

  // Drawer Ada (28 before, 12 this turn), Bruno guessed for 30, Cleo found nothing.
  void ThreeSeats() {
    // The first number is the total with this turn's points already in it, the second those
    // points. A row must therefore subtract: 40 and 12 open as "28" and "+12".
    director->_actualPlayers = {&Seat("Ada", 40, 12, PlayerInputState::draw),
                                &Seat("Bruno", 30, 30, PlayerInputState::guess, true),
                                &Seat("Cleo", 7, 0, PlayerInputState::guess, false)};
  }

  static bool Shown(const GameObject* o) { return o->activeSelf(); }

  GameManager* director = nullptr;
  GameObject* screenObject = nullptr;
  EndRoundScreen* screen = nullptr;
  CanvasGroup* group = nullptr;
  Image *back = nullptr, *front = nullptr, *background = nullptr;
  std::vector<Row> rows;
};

TEST_F(EndRoundScreenTest, RowsShowMarksOldScoresAndTheTurnsPoints) {
  ThreeSeats();
  screen->Show(EndRoundType::winDraw, false);
  Frame();
  struct Expect {
    const char* name;
    const char* score;
    const char* points;
    bool tick, cross, pencil;
  };
  // The drawer gets the pencil whatever the points; a guesser gets the tick or the cross by
  // whether the word was found. Bruno's whole score comes from this turn, so his row opens at 30 -
  // 30 = 0.
  const Expect expected[] = {
      {"Ada", "28", "+12", false, false, true},
      {"Bruno", "0", "+30", true, false, false},
      {"Cleo", "7", "", false, true, false},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].name);
    const Row& r = rows[i];
    EXPECT_EQ(r.name->text, expected[i].name);
    EXPECT_EQ(r.score->text, expected[i].score);
    EXPECT_EQ(r.points->text, expected[i].points);
    EXPECT_EQ(Shown(r.tick), expected[i].tick);
    EXPECT_EQ(Shown(r.cross), expected[i].cross);
    EXPECT_EQ(Shown(r.pencil), expected[i].pencil);
  }
  // Rows beyond the seats keep what the scene put there.
  for (int i = 3; i < 6; ++i) {
    EXPECT_EQ(rows[i].name->text, "scene name");
    EXPECT_EQ(rows[i].score->text, "scene score");
  }
}

TEST_F(EndRoundScreenTest, DrawersTwelvePointsCountUpOneEveryTenthOfASecond) {
  director->_actualPlayers = {&Seat("Ada", 40, 12, PlayerInputState::draw),
                              &Seat("Cleo", 7, 0, PlayerInputState::guess)};
  const double shownAt = Time::realtimeSinceStartup();
  screen->Show(EndRoundType::winDraw, false);
  // Just short of the first step, due about 2.75 s after Show, so nothing may have moved or
  // sounded yet.
  Run(2.7);
  EXPECT_EQ(rows[0].score->text, "28");
  EXPECT_EQ(rows[0].points->text, "+12");
  EXPECT_TRUE(Plays(SoundEnum::points).empty());

  // Each step: one sound, the score one up, the points one down; "+1" is followed by nothing.
  std::vector<std::string> pointsSeen, scoresSeen;
  // The limit of 200 frames, about 3.3 s, ends the loop if the count hangs; twelve steps need
  // little more than 1.1 s.
  for (int i = 0; i < 200 && rows[0].view->_points > 0; ++i) {
    Frame();
    // A text is noted only when it changes, and the score is read in the same frame. The two lists
    // thus pair up, "+12" with "28" and "+11" with "29", and a score that lagged behind its points
    // would show.
    if (pointsSeen.empty() || pointsSeen.back() != rows[0].points->text) {
      pointsSeen.push_back(rows[0].points->text);
      scoresSeen.push_back(rows[0].score->text);
    }
  }
  std::vector<std::string> wantPoints, wantScores;
  // From 12 down to 0 is thirteen texts for twelve steps, as the opening state is listed too.
  for (int left = 12; left >= 0; --left) {
    wantPoints.push_back(left > 0 ? "+" + std::to_string(left) : "");
    wantScores.push_back(std::to_string(40 - left));
  }
  EXPECT_EQ(pointsSeen, wantPoints);
  EXPECT_EQ(scoresSeen, wantScores);

  const std::vector<double> plays = Plays(SoundEnum::points);
  ASSERT_EQ(plays.size(), 12u) << "the guesser with 0 points plays nothing";
  EXPECT_NEAR(plays.front() - shownAt, 2.75, 0.05);
  // The tolerance is a little over one frame, because a step can only fall on a frame.
  for (size_t i = 1; i < plays.size(); ++i) EXPECT_NEAR(plays[i] - plays[i - 1], 0.1, 0.02);
  EXPECT_EQ(rows[1].score->text, "7");
  EXPECT_EQ(rows[1].points->text, "");
}

// The director hides the screen 6 s after Show. A first finder can win 63 points in one turn: at
// one point every 0.1 s such a count would still run when the screen goes.
TEST_F(EndRoundScreenTest, EveryRowReachesItsTotalInTimeToBeRead) {
  // At 0.1 s each, 63 points would take 6.3 s, longer than the screen is up, so long counts must
  // step faster. The 0 covers a row with nothing to count.
  const int points[] = {0, 12, 17, 33, 50, 63};
  std::vector<Player*> seats;
  for (int p : points) seats.push_back(&Seat("Seat " + std::to_string(p), 100 + p, p));
  director->_actualPlayers = seats;
  const double shownAt = Time::realtimeSinceStartup();
  screen->Show(EndRoundType::winGuess, false);
  // The moment by which every count must be over: the time on screen less the part kept for
  // reading.
  const double readFrom = EndRoundView::kShownTime - EndRoundView::kReadableTime;
  Run(readFrom + 1.0 / 60);
  for (size_t i = 0; i < std::size(points); ++i) {
    SCOPED_TRACE(points[i]);
    EXPECT_EQ(rows[i].score->text, std::to_string(100 + points[i]));
    EXPECT_EQ(rows[i].points->text, "");
  }
  EXPECT_LE(Time::realtimeSinceStartup() - shownAt, readFrom + 2.0 / 60);
  const size_t sounds = Plays(SoundEnum::points).size();
  EXPECT_EQ(sounds, 12u + 17u + 33u + 50u + 63u) << "a sound for every point";
  // With the run above this ends one frame before the screen's time is up, so the whole reading
  // time is watched.
  Run(EndRoundView::kReadableTime - 2.0 / 60);
  EXPECT_EQ(Plays(SoundEnum::points).size(), sounds) << "nothing moves while it is read";
}

TEST_F(EndRoundScreenTest, EachResultColoursThePanelAndShowsOnlyItsMark) {
  ThreeSeats();
  struct Case {
    EndRoundType type;
    bool win;
    GameObject* mark;
  };
  const Case cases[] = {
      {EndRoundType::winDraw, true, screen->_winDraw.get()},
      {EndRoundType::winGuess, true, screen->_winGuess.get()},
      {EndRoundType::failGuess, false, screen->_failGuess.get()},
      {EndRoundType::failDraw, false, screen->_failDraw.get()},
  };
  // There is no Hide between the cases, so each Show must also take away the mark left by the one
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    screen->Show(c.type, false);
    EXPECT_EQ(background->color, c.win ? screen->winColor : screen->failColor);
    for (GameObject* m : {screen->_winDraw.get(), screen->_winGuess.get(), screen->_failGuess.get(),
                          screen->_failDraw.get()})
      EXPECT_EQ(Shown(m), m == c.mark);
  }
}

TEST_F(EndRoundScreenTest, PlayerLeftMarkStaysUntilHide) {
  ThreeSeats();
  GameObject* left = screen->_playerLeft.get();
  screen->Show(EndRoundType::failDraw, true);
  EXPECT_TRUE(Shown(left));
  screen->Show(EndRoundType::failDraw, false);
  EXPECT_TRUE(Shown(left)) << "a later Show does not hide it";
  screen->Hide();
  // Long enough for Hide to switch the screen off, which happens about half a second after the
  // call.
  Run(0.6);
  EXPECT_FALSE(Shown(left));
  screen->Show(EndRoundType::failDraw, false);
  EXPECT_FALSE(Shown(left));
}

TEST_F(EndRoundScreenTest, FadesInBehindThenPanelAndHidesUnderTheFrontFade) {
  ThreeSeats();
  screen->Show(EndRoundType::winGuess, false);
  EXPECT_TRUE(screenObject->activeSelf());
  // At 0.28 s the back fade is complete and the panel has barely begun; by 0.83 s the panel is
  // full as well.
  Run(0.28);
  EXPECT_FLOAT_EQ(back->color.a, 1);
  EXPECT_LT(group->alpha, 0.2f) << "the panel waits for the back fade";
  Run(0.55);
  EXPECT_FLOAT_EQ(group->alpha, 1);

  screen->Hide();
  // The two runs read the screen at 0.45 s and 0.55 s, on either side of the switch-off. The front
  // fade is nearly opaque then, which covers the sudden change, and it has cleared again by 1.1 s.
  Run(0.45);
  EXPECT_TRUE(screenObject->activeSelf()) << "still under a rising front fade";
  Run(0.1);
  EXPECT_FALSE(screenObject->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(back->color.a, 0);
  EXPECT_GT(front->color.a, 0.8f);
  Run(0.55);
  EXPECT_FLOAT_EQ(front->color.a, 0);
}

TEST_F(EndRoundScreenTest, RowShowsTheSeatsFrameAndHidesAMissingOne) {
  {
    // Lets the collector wake with its frame list filled. The type is written ::Frame because
    // inside these tests a plain Frame means the fixture's method that steps the app.
    Construction building;
    auto& frames = GameObject::Create("Frames")->AddComponent<FrameCollector>();
    frames._framesResource.clear();
    ::Frame gold;
    gold._id = 2;
    gold._frame.color = Color::Hex(0xE8B84A);
    frames._Frames = {gold};
  }
  Player& framed = Seat("Ada", 10, 0);
  framed.user()->frame = 2;
  Player& plain = Seat("Bruno", 10, 0);
  plain.user()->frame = 5;  // no such frame
  director->_actualPlayers = {&framed, &plain};
  screen->Show(EndRoundType::failGuess, false);
  Image* first = rows[0].view->Frame.get();
  Image* second = rows[1].view->Frame.get();
  EXPECT_TRUE(first->enabled());
  EXPECT_NE(first->sprite, nullptr);
  EXPECT_FALSE(second->enabled()) << "no picture: no plain square either";
}

TEST_F(EndRoundScreenTest, NextTurnsRowStartsFreshAfterAnUnfinishedCount) {
  director->_actualPlayers = {&Seat("Ada", 100, 50, PlayerInputState::draw)};
  screen->Show(EndRoundType::winDraw, false);
  // The count starts near 2.75 s, so at 4 s it has begun but still has points left.
  Run(4);  // part way through 50 points
  EXPECT_TRUE(rows[0].view->counting());
  screen->Hide();
  // Covers the whole hide, front fade up and down, before the row is used again.
  Run(1.2);
  EXPECT_FALSE(rows[0].view->counting()) << "hiding the screen stops the count";

  // The same seat now has 105 points, 5 of them new, so the row must open at 100 and keep nothing
  // of the count that was cut off.
  Setup(*director->_actualPlayers[0], "Ada", 105, 5, PlayerInputState::guess, true);
  screen->Show(EndRoundType::winGuess, false);
  // Read with no frame in between: Show writes the texts before it returns.
  EXPECT_EQ(rows[0].score->text, "100");
  EXPECT_EQ(rows[0].points->text, "+5");
  // The points chip had faded out before the earlier count began, so Show must make it visible
  // again.
  EXPECT_FLOAT_EQ(rows[0].scoreCanvas->alpha, 1);
  Run(4);
  EXPECT_EQ(rows[0].score->text, "105");
  EXPECT_EQ(rows[0].points->text, "");
}

// At another pace the director keeps the screen up for that share of 6 s, and a first find at
// once on that pace's clock (its whole limit plus 3) still counts up in time to be read: the row
// waits and steps at the pace, and steps faster only to fit.
TEST_F(EndRoundScreenTest, AtEveryPaceTheLongestCountEndsInTimeToBeRead) {
  struct Case {
    float pace;
    int most;  // 60 s at Normal
  };
  // The most points are the pace's share of 60 s plus 3: 1.5 gives 90 + 3 = 93, and 0.75 gives 45
  // + 3 = 48.
  for (const Case c : {Case{1.5f, 93}, Case{1, 63}, Case{0.75f, 48}}) {
    SCOPED_TRACE(c.pace);
    director->_pace = c.pace;
    director->_actualPlayers = {&Seat("First", 100 + c.most, c.most),
                                &Seat("Drawer", 30, 10, PlayerInputState::draw)};
    // Sounds are counted per case, so those of the pace before must go first.
    sounds->ClearRecords();
    const double shownAt = Time::realtimeSinceStartup();
    screen->Show(EndRoundType::winGuess, false);
    const double shown = EndRoundView::kShownTime * c.pace;
    // The reading time scales with the pace as well: at 1.5 the screen is up for 9 s and the part
    // kept for reading is half as long again.
    const double readFrom = shown - EndRoundView::kReadableTime * c.pace;
    Run(readFrom + 1.0 / 60);
    EXPECT_EQ(rows[0].score->text, std::to_string(100 + c.most));
    EXPECT_EQ(rows[0].points->text, "");
    EXPECT_EQ(rows[1].score->text, "30");
    // Both rows play into this one list: at pace 1.5 that is 93 + 10 = 103 sounds. The first is
    // due at 2.5 * 1.5 + 0.25 = 4 s, as the waits stretch with the pace but the chip's fade does
    // not.
    const std::vector<double> plays = Plays(SoundEnum::points);
    ASSERT_EQ(plays.size(), static_cast<size_t>(c.most + 10));
    // The chip shows the points for 2 s and fades (0.25 s); the count begins 0.5 s later.
    EXPECT_NEAR(plays.front() - shownAt, 2.5 * c.pace + 0.25, 0.05);
    Run(shown - readFrom - 2.0 / 60);
    EXPECT_EQ(Plays(SoundEnum::points).size(), plays.size()) << "nothing moves while it is read";
    // Closes the screen fully, so the next pace starts with no fade or count still running.
    screen->Hide();
    Run(1.2);
  }
}

}  // namespace
