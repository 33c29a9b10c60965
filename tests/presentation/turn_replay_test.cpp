#include "presentation/turn_replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/match_fixture.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "presentation/end_round_screen.h"

namespace {

// What a finger (or a bot) does to the board on one frame of the drawing phase.
struct Act {
  enum Kind { point, undo, clearAll, botClear } kind = point;
  int frame = 0;   // frames after the pen begins
  int stroke = 0;  // a new number starts a new stroke
  int color = 0;
  Vec3 at;
  bool steady = false;  // a stroke of the player's finger with the steady hand on
};

// Plays a script of acts on the board, frame by frame.
class Pen : public Component {
 public:
  std::vector<Act> acts;
  size_t next = 0;
  int frames = 0;
  int stroke = -1;

  void Begin(std::vector<Act> script) {
    acts = std::move(script);
    next = 0;
    frames = 0;
    stroke = -1;
  }
  bool done() const { return next >= acts.size(); }

  void Update() override {
    Whiteboard* board = Whiteboard::Instance;
    for (; board && next < acts.size() && acts[next].frame <= frames; ++next) {
      const Act& a = acts[next];
      switch (a.kind) {
        case Act::point:
          if (a.stroke != stroke) {
            board->SetColorStroke(a.color);
            board->StartStroke();
            if (a.steady) {
              board->NewHandStroke(true);
            } else {
              board->NewStroke();
            }
            stroke = a.stroke;
          }
          board->NewPoint(a.at);
          break;
        case Act::undo:
          board->DeleteLastStroke();
          break;
        case Act::clearAll:
          board->ClearByPlayer();
          break;
        case Act::botClear:
          board->ClearWhiteBoard(false);
          break;
      }
    }
    ++frames;
  }
};

// `count` points of stroke `stroke`, one every `every` frames from frame `from`; x tells strokes
// apart.
std::vector<Act> Line(int stroke, int color, int from, int count, int every) {
  std::vector<Act> acts;
  for (int i = 0; i < count; ++i)
    acts.push_back(
        {Act::point, from + i * every, stroke, color, {10.0f * stroke + 1, 2.0f + i, 0}});
  return acts;
}
std::vector<Act> Join(std::initializer_list<std::vector<Act>> parts) {
  std::vector<Act> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
Act Do(Act::Kind kind, int frame) {
  Act act;
  act.kind = kind;
  act.frame = frame;
  return act;
}

// The match table of the director's tests with a board, a pen, and an end-of-turn screen whose
// "Watch again" is a plain button.
class TurnReplayTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    GameObject* model = GameObject::Create("Stroke");
    model->AddComponent<LineRenderer>().width = 4;
    model->AddComponent<Stroke>();
    model->SetActive(false);
    board = &GameObject::Create("Whiteboard")->AddComponent<Whiteboard>();
    board->_Stroke = model->GetComponent<Stroke>();
    board->_strokeColors = {Color::Hex(0x000000), Color::Hex(0xD32F2F), Color::Hex(0x1565C0)};
    pen = &GameObject::Create("Pen")->AddComponent<Pen>();

    GameObject& root = RectTransform::Create("End of turn").gameObject();
    GameObject& screenObject = RectTransform::Create("Screen", &root).gameObject();
    screenGroup = &screenObject.AddComponent<CanvasGroup>();
    GameObject& panel = RectTransform::Create("Panel", &screenObject).gameObject();
    panel.AddComponent<CanvasGroup>().alpha = 0;
    screen = &panel.AddComponent<EndRoundScreen>();
    screenObject.SetActive(false);

    GameObject& watch = RectTransform::Create("Watch again", &root).gameObject();
    replay = &watch.AddComponent<TurnReplay>();
    offer = &RectTransform::Create("Offer", &watch).gameObject().AddComponent<CanvasGroup>();
    offer->alpha = 0;
    button =
        &RectTransform::Create("Button", &offer->gameObject()).gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { replay->WatchAgain(); });
    offer->gameObject().SetActive(false);
    replay->_offer = offer;
    replay->_button = button;
    replay->_stepAside = {screenGroup};
    screen->_replay = replay;
    director->_EnRoundScreen = screen;
  }

  // The drawing phase of the current turn with `script` drawn, then every other seat finds the
  // word at once.
  void DrawTurn(const std::vector<Act>& script) {
    ASSERT_TRUE(ToState(State::drawingPhase));
    pen->Begin(script);
    ASSERT_TRUE(RunUntil([&] { return pen->done(); }));
    Step();
    const Player* drawer = director->_actualPlayers[director->ActualTurn()];
    if (drawer != local) director->WinRound(local);
    for (TestBot* bot : bots)
      if (bot != drawer) bot->Find();
    ASSERT_EQ(director->state(), State::endOfTurn);
    Step();  // the replay takes the turn's drawing at the end of the frame the turn ends in
  }
  // The drawing phase of the next turn `seat` draws; the turns before it end at once.
  void ToDrawingTurnOf(int seat) {
    for (int turns = 0; turns < 4; ++turns) {
      ASSERT_TRUE(ToState(State::drawingPhase));
      if (director->ActualTurn() == seat) return;
      DrawTurn({});
      ASSERT_TRUE(RunUntil([&] { return director->state() != State::endOfTurn; }, 20));
    }
    FAIL() << "seat " << seat << " never drew";
  }
  bool ToOffer() {
    return RunUntil([&] { return offer->gameObject().activeSelf() && offer->interactable; }, 10);
  }
  size_t ShownPoints() const {
    size_t n = 0;
    for (size_t i = 0; i < replay->shownLines(); ++i) n += replay->lines()[i]->positionCount();
    return n;
  }
  // Frames from the replay's first point to its last, and for every frame between, the points
  // shown then.
  struct Watched {
    int frames = -1;
    std::vector<size_t> shown;
  };
  Watched Watch(size_t total) {
    Watched w;
    for (int i = 0; i < 60 * 60 && replay->running(); ++i) {
      Step();
      const size_t n = ShownPoints();
      if (n == 0) continue;
      w.shown.push_back(n);
      if (n == total && w.frames < 0) w.frames = static_cast<int>(w.shown.size()) - 1;
    }
    return w;
  }
  static size_t Points(const std::vector<Act>& script) {
    size_t n = 0;
    for (const Act& a : script) n += a.kind == Act::point;
    return n;
  }

  Whiteboard* board = nullptr;
  Pen* pen = nullptr;
  CanvasGroup* screenGroup = nullptr;
  EndRoundScreen* screen = nullptr;
  TurnReplay* replay = nullptr;
  CanvasGroup* offer = nullptr;
  Button* button = nullptr;
};

// Two strokes: ten points six frames apart, a rest of 30 frames, eight points three frames apart.
// Drawn over 105 frames (1.75 s), so watched over 210.
const std::vector<Act> kTwoStrokes = Join({Line(0, 1, 0, 10, 6), Line(1, 2, 84, 8, 3)});

TEST_F(TurnReplayTest, ReplaysEveryStrokeInOrderAtHalfThePaceItWasDrawn) {
  DrawTurn(kTwoStrokes);
  ASSERT_TRUE(ToOffer());
  button->Press();
  const Watched w = Watch(Points(kTwoStrokes));

  EXPECT_NEAR(w.frames, 210, 2) << "twice the 105 frames it was drawn in";
  // At every frame, the points drawn so far are those drawn within half the time watched so far.
  for (size_t f = 0; f < w.shown.size() && static_cast<int>(f) <= w.frames; ++f) {
    size_t expected = 0;
    for (const Act& a : kTwoStrokes) expected += 2 * a.frame <= static_cast<int>(f);
    ASSERT_LE(std::abs(static_cast<int>(w.shown[f]) - static_cast<int>(expected)), 1)
        << "frame " << f << " of the replay";
  }
  // Stroke for stroke what the board shows, in its colours.
  ASSERT_EQ(replay->shownLines(), 2u);
  const std::vector<Stroke*>& strokes = board->activeStrokes();
  ASSERT_EQ(strokes.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const LineRenderer& line = *replay->lines()[i];
    EXPECT_EQ(line.positions(), strokes[i]->_Positions) << "stroke " << i;
    EXPECT_EQ(line.color, board->_strokeColors[i + 1]) << "stroke " << i;
  }
  // The screen stepped aside for it and is back; so is the button.
  EXPECT_FALSE(replay->running());
  ASSERT_TRUE(ToOffer());
  EXPECT_FLOAT_EQ(screenGroup->alpha, 1);
}

// The steady hand still moves a stroke's newest points after they reach the board; the replay
// shows the stroke as it settled, not the finger's raw path.
TEST_F(TurnReplayTest, ReplaysASteadiedStrokeAsItSettled) {
  std::vector<Act> wobbly;
  for (int i = 0; i < 80; ++i) {
    Act a{Act::point, i * 2, 0, 0, {2.0f * i, (i % 2 ? 3.0f : -3.0f), 0}};
    a.steady = true;
    wobbly.push_back(a);
  }
  DrawTurn(wobbly);
  ASSERT_TRUE(ToOffer());
  button->Press();
  Watch(Points(wobbly));
  ASSERT_EQ(replay->shownLines(), 1u);
  ASSERT_EQ(board->activeStrokes().size(), 1u);
  const std::vector<Vec3>& settled = board->activeStrokes()[0]->_Positions;
  ASSERT_EQ(settled.size(), wobbly.size());
  EXPECT_NE(settled[40].y, wobbly[40].at.y) << "the fixture's wobble was smoothed";
  EXPECT_EQ(replay->lines()[0]->positions(), settled);
}

// A turn nobody watches again moves on when it always did; a watched one waits for the replay
// and a calm moment after it, then moves on in the same steps.
TEST_F(TurnReplayTest, TheNextTurnWaitsForTheReplayAndStartsAfterIt) {
  // Drawn over 4 s: watched for 8 s, past the 6 s the screen stays up.
  const std::vector<Act> longer = Join({Line(0, 0, 0, 21, 6), Line(1, 0, 132, 19, 6)});
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "not watched");
    DrawTurn(longer);
    const int turn = director->ActualTurn();
    const double ended = Time::timeAsDouble();
    double replayEnded = 0;
    if (watched) {
      ASSERT_TRUE(ToOffer());
      button->Press();
      while (replay->running()) {
        Step();
        ASSERT_EQ(director->ActualTurn(), turn) << "the turn went on during the replay";
        ASSERT_EQ(director->state(), State::endOfTurn);
        ASSERT_EQ(director->_actualPlayers[turn]->_state, PlayerInputState::draw);
      }
      replayEnded = Time::timeAsDouble();
      EXPECT_GT(replayEnded - ended, 1 + EndRoundView::kShownTime);
    }
    ASSERT_TRUE(RunUntil([&] { return director->ActualTurn() != turn; }, 30));
    const double movedOn = Time::timeAsDouble();
    // 1 s before the screen, its 6 s, a frame, 1 s, then the turn flag moves.
    const double expected =
        watched ? replayEnded + TurnReplay::kComeBack + TurnReplay::kCalm + 1.0 / 60 + 1
                : ended + 1 + EndRoundView::kShownTime + 1.0 / 60 + 1;
    EXPECT_NEAR(movedOn, expected, 3.0 / 60);
    ASSERT_TRUE(RunUntil([&] { return director->state() == State::choosingNotice; }, 2));
    // The next turn starts on a clean board, with no replay left over it.
    EXPECT_EQ(replay->shownLines(), 0u);
    EXPECT_FALSE(offer->gameObject().activeSelf() && offer->interactable);
  }
}

TEST_F(TurnReplayTest, PressingAgainWhileItRunsStartsNoSecondReplay) {
  DrawTurn(kTwoStrokes);
  ASSERT_TRUE(ToOffer());
  const double pressed = Time::timeAsDouble();
  button->Press();
  button->Press();  // the same frame
  RunSeconds(1);
  ASSERT_TRUE(replay->running());
  button->Press();  // mid-way: the button has gone, and a call on its own does nothing either
  replay->WatchAgain();
  ASSERT_TRUE(RunUntil([&] { return !replay->running(); }, 20));
  EXPECT_EQ(replay->replaysStarted(), 1);
  EXPECT_EQ(replay->shownLines(), 2u);
  EXPECT_EQ(ShownPoints(), Points(kTwoStrokes));
  // Not begun again: stepping aside, twice the 1.75 s it was drawn in, the look at the end.
  EXPECT_NEAR(Time::timeAsDouble() - pressed, TurnReplay::kStepAside + 3.5 + TurnReplay::kLinger,
              3.0 / 60);
  // Once it is over the button is offered again, and a new press starts a new replay.
  ASSERT_TRUE(ToOffer());
  button->Press();
  EXPECT_EQ(replay->replaysStarted(), 2);
  EXPECT_TRUE(replay->running());
}

// What the board last showed is the turn's drawing: undone strokes are not in it, a drawing put
// back by undoing "Clear all" keeps its times, and a bot that had only begun another drawing
// leaves the one it finished.
TEST_F(TurnReplayTest, TheTurnsDrawingIsWhatTheBoardLastShowed) {
  const std::vector<Act> a =
      Join({Line(0, 0, 0, 5, 6), Line(1, 0, 40, 5, 6), Line(2, 0, 80, 5, 6)});
  struct Case {
    const char* name;
    bool botDraws;
    std::vector<Act> script;
    std::vector<int> strokes;  // the first x of each stroke watched again
  };
  const Case cases[] = {
      {"undo", false, Join({a, {Do(Act::undo, 110)}}), {1, 11}},
      {"clear, then a new drawing",
       false,
       Join({a, {Do(Act::clearAll, 110)}, Line(3, 0, 120, 4, 6)}),
       {31}},
      {"clear, then its undo",
       false,
       Join({a, {Do(Act::clearAll, 110), Do(Act::undo, 120)}}),
       {1, 11, 21}},
      {"clear at the end", false, Join({a, {Do(Act::clearAll, 110)}}), {1, 11, 21}},
      {"nothing drawn", false, {}, {}},
      {"bot begins again",
       true,
       Join({a, {Do(Act::botClear, 110)}, Line(3, 0, 130, 4, 6)}),
       {1, 11, 21}},
      {"bot finishes again",
       true,
       Join({a,
             {Do(Act::botClear, 110)},
             Line(3, 0, 130, 4, 6),
             Line(4, 0, 160, 4, 6),
             Line(5, 0, 190, 4, 6)}),
       {31, 41, 51}},
  };
  director->_rounds = 10;  // room for every case
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The local player draws turn 0 of every round; the first bot, turn 1.
    ASSERT_NO_FATAL_FAILURE(ToDrawingTurnOf(c.botDraws ? 1 : 0));
    ASSERT_NO_FATAL_FAILURE(DrawTurn(c.script));
    std::vector<int> watched;
    for (const TurnReplay::RecordedStroke& s : replay->turnDrawing())
      watched.push_back(static_cast<int>(s.points.front().position.x));
    EXPECT_EQ(watched, c.strokes);
    if (c.strokes.empty()) {
      RunSeconds(2);
      EXPECT_FALSE(offer->gameObject().activeSelf()) << "nothing to watch, so no button";
    } else {
      // Every stroke keeps the pace it was drawn at: five points six frames apart.
      for (const TurnReplay::RecordedStroke& s : replay->turnDrawing())
        EXPECT_NEAR(s.points.back().time - s.points.front().time,
                    static_cast<float>(s.points.size() - 1) * 6 / 60, 0.02f);
    }
    ASSERT_TRUE(RunUntil([&] { return director->state() != State::endOfTurn; }, 20));
  }
}

}  // namespace
