#include "drawing/whiteboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board_fixture.h"
#include "drawing/color_button.h"
#include "drawing/local_draw_input.h"
#include "drawing/steady_hand.h"
#include "drawing/stroke.h"
#include "platform/core/log.h"
#include "platform/render/stroke_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using WhiteboardTest = BoardFixture;

std::vector<Vec3> Points(const Stroke& s) { return s._LineRenderer->positions(); }

TEST_F(WhiteboardTest, WarmUpMakesAHundredStrokesThenLeavesTheBoardEmpty) {
  Frames(Whiteboard::kWarmupStrokes);
  EXPECT_TRUE(board->warmingUp());
  EXPECT_EQ(board->strokeObjectsMade(), 100u) << "one stroke a frame";
  EXPECT_EQ(board->GetStrokesAmount(), 0) << "warm-up strokes are not on the board";

  Frames(1);
  EXPECT_FALSE(board->warmingUp());
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  int shown = 0;
  for (size_t i = 0; i < board->gameObject().childCount(); ++i)
    shown += board->gameObject().child(i)->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 0) << "every warm-up stroke went back to the pool";

  const LineRenderer& made = *board->gameObject().child(0)->GetComponent<LineRenderer>();
  EXPECT_FLOAT_EQ(made.width, 4) << "set up like the (inactive) template";
  DrawStrokes(100);
  EXPECT_EQ(board->GetStrokesAmount(), 100);
  EXPECT_EQ(board->strokeObjectsMade(), 100u) << "no new objects for the first 100 strokes";
  DrawStrokes(1);
  EXPECT_EQ(board->strokeObjectsMade(), 101u);
}

// A player who starts drawing before the warm-up ends keeps the stroke.
TEST_F(WhiteboardTest, StrokeDrawnDuringWarmUpSurvivesIt) {
  Frames(40);
  Stroke& early = Draw({{5, 5}, {50, 50}});
  Frames(30);
  board->DeleteLastStroke();  // undo takes the player's stroke, not an invisible warm-up one
  EXPECT_FALSE(early.gameObject().activeSelf());
  Stroke& kept = Draw({{5, 5}, {60, 60}});
  Frames(40);
  ASSERT_FALSE(board->warmingUp());
  ASSERT_EQ(board->activeStrokes(), std::vector<Stroke*>{&kept});
  EXPECT_TRUE(kept.gameObject().activeSelf());
  EXPECT_EQ(Points(kept).size(), 2u);
}

TEST_F(WhiteboardTest, UndoRemovesTheNewestStrokeWithItsSound) {
  WarmUp();
  board->DeleteLastStroke();
  EXPECT_EQ(Plays("borrarTrazo"), 0) << "undo on an empty board is silent";

  Stroke& a = Draw({{0, 0}, {1, 1}});
  Stroke& b = Draw({{2, 2}, {3, 3}});
  Stroke& c = Draw({{4, 4}, {5, 5}});
  board->DeleteLastStroke();
  EXPECT_EQ(board->activeStrokes(), (std::vector<Stroke*>{&a, &b}));
  EXPECT_FALSE(c.gameObject().activeSelf());
  EXPECT_EQ(c._LineRenderer->positionCount(), 0);
  EXPECT_EQ(Plays("borrarTrazo"), 1);
  EXPECT_EQ(board->currentStroke(), &c) << "the removed stroke stays current until a new one";
  Log::ClearRecent();
  board->DeleteStroke(c);  // already idle: the pool refuses it
  EXPECT_EQ(Plays("borrarTrazo"), 1);
  EXPECT_NE(Log::Recent().find("returned to the pool twice"), std::string::npos);
  EXPECT_EQ(board->activeStrokes().size(), 2u);

  // Points without a new stroke go to that idle stroke and never show; the next stroke is clean.
  board->NewPoint({9, 9});
  Stroke& d = Draw({{6, 6}});
  EXPECT_EQ(&d, &c) << "recycled";
  EXPECT_EQ(Points(d), (std::vector<Vec3>{{6, 6}}));
}

TEST_F(WhiteboardTest, ClearRaisesTheBotsSkillOnlyOnMultiplesOfFive) {
  WarmUp();
  int raised = 0;
  Whiteboard::onClearRaisesSkill = [&raised] { ++raised; };
  const struct {
    int strokes;
    int raises;
  } cases[] = {{0, 1}, {5, 1}, {10, 1}, {7, 0}, {1, 0}};
  for (const auto& c : cases) {
    raised = 0;
    DrawStrokes(c.strokes);
    sounds->ClearRecords();
    board->ClearWhiteBoard(true);
    EXPECT_EQ(raised, c.raises) << c.strokes << " strokes";
    EXPECT_EQ(board->GetStrokesAmount(), 0);
    EXPECT_EQ(Plays("borrarDibujo"), 1);
    EXPECT_EQ(Plays("borrarTrazo"), 0) << "a clear is one sound, not one per stroke";
  }
  Whiteboard::onClearRaisesSkill = nullptr;
  DrawStrokes(5);
  board->ClearWhiteBoard(false);  // no match director: nothing to raise, nothing fails
  EXPECT_EQ(board->GetStrokesAmount(), 0);
}

TEST_F(WhiteboardTest, BotColourIndexIsClampedIntoThePalette) {
  WarmUp();
  const struct { int asked, used; } cases[] = {{-3, 0}, {0, 0}, {4, 4}, {7, 7}, {99, 7}};
  for (const auto& c : cases) {
    board->SetColorStroke(c.asked);
    Stroke& s = Draw({{1, 1}});
    EXPECT_EQ(board->currentStrokeColorIndex(), c.used) << c.asked;
    EXPECT_EQ(s._LineRenderer->color, palette[size_t(c.used)]) << c.asked;
    EXPECT_EQ(s.GetStrokeData().color, c.used) << c.asked;
  }
}

// A colour button: swatch and ring images inside a slot; the slot's position is its index.
ColorButton& AddSwatch(GameObject& palette) {
  RectTransform& slot = RectTransform::Create("Slot", &palette);
  RectTransform& swatch = RectTransform::Create("Swatch", &slot.gameObject());
  auto& ring =
      RectTransform::Create("Ring", &swatch.gameObject()).gameObject().AddComponent<Image>();
  auto& image = swatch.gameObject().AddComponent<Image>();
  swatch.gameObject().AddComponent<Button>();
  auto& button = swatch.gameObject().AddComponent<ColorButton>();
  button._image = &image;
  button._selector = &ring;
  return button;
}

TEST_F(WhiteboardTest, SwatchesPickColoursAndAResetClearGoesBackToTheFirst) {
  RectTransform& row = RectTransform::Create("Palette");
  std::vector<ColorButton*> swatches;
  for (int i = 0; i < 4; ++i) swatches.push_back(&AddSwatch(row.gameObject()));
  WarmUp();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(swatches[size_t(i)]->paletteIndex(), i);
    EXPECT_EQ(swatches[size_t(i)]->_image->color, palette[size_t(i)]);
  }

  swatches[2]->_button->Press();
  EXPECT_EQ(Draw({{1, 1}})._LineRenderer->color, palette[2]);
  swatches[3]->_button->Press();
  EXPECT_EQ(swatches[2]->_selector->color, swatches[2]->_selectorColorBase) << "deselected";
  EXPECT_EQ(swatches[3]->_selector->color, swatches[3]->_selectorColor);
  swatches[3]->_button->Press();
  EXPECT_EQ(swatches[3]->_selector->color, swatches[3]->_selectorColor) << "pressed again: kept";

  board->ClearWhiteBoard(true);
  Stroke& next = Draw({{1, 1}});
  EXPECT_EQ(next._LineRenderer->color, palette[0]);
  EXPECT_EQ(next.GetStrokeData().color, 0) << "the stroke records the colour it shows";
  // The ring follows the pen: back on the first swatch, off the one pressed last turn.
  app.Run(1);
  EXPECT_EQ(swatches[0]->_selector->color, swatches[0]->_selectorColor);
  EXPECT_EQ(swatches[3]->_selector->color, swatches[3]->_selectorColorBase);

  swatches[1]->_button->Press();
  board->ClearWhiteBoard(false);
  EXPECT_EQ(Draw({{1, 1}})._LineRenderer->color, palette[1]) << "kept without reset";
}

// Pen sound from the travel between the last two points: level = d / regulator in 0..1, pitch
// the level within the clamps, volume the level up to 0.5.
TEST_F(WhiteboardTest, PenSoundFollowsTheTravelBetweenPoints) {
  const struct {
    float regulator, step, minPitch, maxPitch, pitch, volume;
  } cases[] = {
      {0, 3, 0.7f, 1.2f, 0.7f, 0},        // no regulator: level 0
      {2, 3, 0.6f, 0.9f, 0.9f, 0.5f},     // level 1, pitch held at the top clamp
      {2, 3, 0.6f, 1.5f, 1.0f, 0.5f},     // level 1 is below a high clamp
      {8, 2, 0.25f, 1.0f, 0.25f, 0.25f},  // level 0.25
      {4, 1, 0.5f, 1.0f, 0.5f, 0.25f},    // level 0.25, pitch raised to the bottom clamp
      {-2, 3, 0.6f, 1.0f, 0.6f, 0},       // a negative quotient counts as 0
  };
  WarmUp();
  for (const auto& c : cases) {
    board->_pitchRegulator = c.regulator;
    board->_pitchMinClamp = c.minPitch;
    board->_pitchMaxClamp = c.maxPitch;
    board->NewStroke();
    for (int i = 0; i < 3; ++i) board->NewPoint({c.step * float(i), 0, 7.0f * float(i)});
    EXPECT_FLOAT_EQ(pen->pitch(), c.pitch) << c.regulator << " " << c.step;
    EXPECT_FLOAT_EQ(pen->volume(), c.volume) << c.regulator << " " << c.step;
  }
}

TEST_F(WhiteboardTest, FirstTwoPointsAfterStartUpLeaveTheSoundAlone) {
  WarmUp();
  board->_pitchRegulator = 2;
  board->NewStroke();
  board->NewPoint({0, 0});
  board->NewPoint({3, 0});
  EXPECT_FLOAT_EQ(pen->pitch(), 1);
  EXPECT_FLOAT_EQ(pen->volume(), 0);
  // The list carries over: a new stroke's first point is measured from the last stroke's end.
  board->NewStroke();
  board->NewPoint({3, 1});
  EXPECT_FLOAT_EQ(pen->volume(), 0.5f);
}

TEST_F(WhiteboardTest, VolumeFadesWithinAFifthOfASecondOnceThePenStops) {
  WarmUp();
  board->_pitchRegulator = 2;
  board->StartStroke();
  board->NewStroke();
  for (int i = 0; i < 3; ++i) board->NewPoint({3.0f * float(i), 0});
  Frames(1);
  EXPECT_FLOAT_EQ(pen->volume(), 0.5f) << "picked up by the fade routine";
  for (int i = 3; i < 20; ++i) {  // a point every frame keeps the sound up
    board->NewPoint({3.0f * float(i), 0});
    Frames(1);
    EXPECT_GT(pen->volume(), 0.45f) << i;
  }
  Frames(6);
  EXPECT_GT(pen->volume(), 0);
  EXPECT_LT(pen->volume(), 0.5f);
  Frames(9);  // 15 frames = 0.25 s after the last point
  EXPECT_FLOAT_EQ(pen->volume(), 0);
  EXPECT_TRUE(pen->isPlaying()) << "the stroke is not finished";
  board->FinishStroke();
  EXPECT_FALSE(pen->isPlaying());
}

TEST_F(WhiteboardTest, TapLeavesATwoPointDotAndMakesNoPenSound) {
  WarmUp();
  sounds->ClearRecords();
  // The local player's pointer down, then up without a drag.
  board->NewStroke();
  board->NewPoint({40, 40});
  board->NewPoint({40, 40});
  board->FinishStroke();
  Stroke& dot = *board->currentStroke();
  EXPECT_EQ(Points(dot), (std::vector<Vec3>{{40, 40}, {40, 40}}));
  EXPECT_EQ(dot.GetStrokeData().x, (std::vector<float>{40, 40}));
  EXPECT_EQ(Plays("pen"), 0) << "the pen sound starts only on drag start";

  board->StartStroke();  // a drag does start it
  EXPECT_EQ(Plays("pen"), 1);
}

struct FakeInput : Component, LocalDrawInput {
  bool on = false;
  bool InputEnabled() const override { return on; }
};

TEST_F(WhiteboardTest, FirstPointWithoutAStrokeNeedsTheLocalInput) {
  WarmUp();
  board->NewPoint({1, 1});
  EXPECT_EQ(board->currentStroke(), nullptr) << "no input on the board: dropped";
  auto& input = board->gameObject().AddComponent<FakeInput>();
  board->NewPoint({1, 1});
  EXPECT_EQ(board->currentStroke(), nullptr) << "input disabled: dropped";
  input.on = true;
  board->NewPoint({2, 2});
  ASSERT_NE(board->currentStroke(), nullptr);
  EXPECT_EQ(Points(*board->currentStroke()), (std::vector<Vec3>{{2, 2}}));
}

TEST_F(WhiteboardTest, OptionsPanelIsOffWhileAStrokeIsDrawn) {
  auto& options = RectTransform::Create("Options").gameObject().AddComponent<CanvasGroup>();
  board->_drawOptions = &options;
  WarmUp();
  board->NewStroke();
  board->NewPoint({1, 1});
  EXPECT_FALSE(options.interactable);
  EXPECT_FALSE(options.blocksRaycasts);
  board->FinishStroke();
  EXPECT_TRUE(options.interactable);
  EXPECT_TRUE(options.blocksRaycasts);
  board->StartStroke();
  EXPECT_FALSE(options.interactable);
}

StrokeData Data(std::vector<float> x, std::vector<float> y, int color) {
  StrokeData s;
  s.x = std::move(x);
  s.y = std::move(y);
  s.color = color;
  return s;
}

TEST_F(WhiteboardTest, UpdateWhiteboardShowsExactlyTheGivenStrokes) {
  WarmUp();
  const std::vector<StrokeData> three = {Data({0, 100}, {0, 200}, 2), Data({255}, {255}, 99),
                                         Data({10, 20, 30}, {40, 50, 60}, -1)};
  board->UpdateWhiteboard(nullptr);
  EXPECT_EQ(board->GetStrokesAmount(), 0);

  board->UpdateWhiteboard(&three);
  ASSERT_EQ(board->GetStrokesAmount(), 3);
  Stroke& first = *board->activeStrokes()[0];
  EXPECT_EQ(Points(first), (std::vector<Vec3>{{0, 1.3f}, {75, 151.3f}}));
  EXPECT_EQ(first._LineRenderer->color, palette[2]);
  const Stroke& second = *board->activeStrokes()[1];
  EXPECT_EQ(second._LineRenderer->color, palette[7]) << "clamped for the colour";
  EXPECT_EQ(second._colorIdx, 99) << "recorded as given";
  EXPECT_EQ(board->activeStrokes()[2]->_LineRenderer->color, palette[0]);
  EXPECT_TRUE(first.GetStrokeData().x.empty()) << "the stroke's own points are not touched";

  DrawStrokes(2);
  const std::vector<Stroke*> five = board->activeStrokes();
  ASSERT_EQ(five.size(), 5u);
  sounds->ClearRecords();
  const std::vector<StrokeData> again = {Data({1}, {1}, 1), Data({2}, {2}, 1), Data({3}, {3}, 1)};
  board->UpdateWhiteboard(&again);
  EXPECT_EQ(board->activeStrokes(), (std::vector<Stroke*>{five[0], five[1], five[2]}));
  EXPECT_EQ(Points(*five[2]), (std::vector<Vec3>{{2.25f, 3.55f}}));
  EXPECT_FALSE(five[3]->gameObject().activeSelf());
  EXPECT_FALSE(five[4]->gameObject().activeSelf());
  EXPECT_EQ(Plays("borrarTrazo"), 2) << "each removed stroke goes with DeleteStroke";
}

TEST_F(WhiteboardTest, FinishedStrokesAreBakedAndComeOutOnUndo) {
  auto& layer = board->gameObject().AddComponent<StrokeLayer>();
  board->_strokeLayer = &layer;
  WarmUp();
  board->NewStroke();
  board->NewPoint({1, 1});
  board->NewPoint({9, 9});
  EXPECT_TRUE(layer.baked().empty()) << "the live stroke is drawn live";
  board->FinishStroke();
  Stroke& a = *board->currentStroke();
  Stroke& b = Draw({{3, 3}, {4, 4}});
  EXPECT_EQ(layer.baked(),
            (std::vector<LineRenderer*>{a._LineRenderer.get(), b._LineRenderer.get()}));
  board->DeleteLastStroke();
  EXPECT_EQ(layer.baked(), std::vector<LineRenderer*>{a._LineRenderer.get()});
  board->ClearWhiteBoard(false);
  EXPECT_TRUE(layer.baked().empty());
  const std::vector<StrokeData> one = {Data({1, 2}, {1, 2}, 3)};
  board->UpdateWhiteboard(&one);
  EXPECT_EQ(layer.baked().size(), 1u);
}

TEST_F(WhiteboardTest, UndoBringsBackWhatThePlayersClearTookAway) {
  WarmUp();
  Draw({{0, 0}, {1, 1}});
  board->SetColorStroke(2);
  Draw({{2, 2}, {3, 3}, {4, 4}});
  board->ClearByPlayer();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  board->ClearByPlayer();  // a second clear of the empty board keeps the first one's drawing

  Draw({{9, 9}, {8, 8}});  // drawn after the clear: undone first
  board->DeleteLastStroke();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  board->DeleteLastStroke();
  ASSERT_EQ(board->GetStrokesAmount(), 2);
  const Stroke& a = *board->activeStrokes()[0];
  const Stroke& b = *board->activeStrokes()[1];
  EXPECT_EQ(Points(a), (std::vector<Vec3>{{0, 0}, {1, 1}}));
  EXPECT_EQ(Points(b), (std::vector<Vec3>{{2, 2}, {3, 3}, {4, 4}}));
  EXPECT_EQ(b._colorIdx, 2);
  EXPECT_EQ(b._LineRenderer->color, board->GetStrokeColor(2));
  EXPECT_EQ(b._strokeData.x, (std::vector<float>{2, 3, 4})) << "the data comes back too";

  board->DeleteLastStroke();
  board->DeleteLastStroke();
  board->DeleteLastStroke();  // nothing more to bring back
  EXPECT_EQ(board->GetStrokesAmount(), 0);

  // Any other clear (the turn's end, a bot) is final.
  Draw({{5, 5}, {6, 6}});
  board->ClearByPlayer();
  board->ClearWhiteBoard(true);
  board->DeleteLastStroke();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
}

// The player's steady stroke, point by point: what the line shows and what the stroke keeps (its
// data, for the guessers, the playback and the drawings file) are the same points, as many as
// the finger gave; each point meshes only the smoothing's lag, however long the stroke; after the
// lift they are the settled smoothing, with both ends where the finger was. A plain hand stroke,
// a bot's stroke and a stored drawing keep every point as it came.
TEST_F(WhiteboardTest, SteadyHandStrokeKeepsItsSmoothedPath) {
  WarmUp();
  std::vector<Vec3> drawn;
  for (int i = 0; i < 150; ++i)
    drawn.push_back(
        {1.5f * float(i), 40 + 20 * std::sin(float(i) / 30) + (i % 2 ? 1.5f : -1.5f), 0});
  std::vector<Vec2> flat;
  for (const Vec3& p : drawn) flat.push_back(p.xy());
  const std::vector<Vec2> settled = SteadyHand::Smooth(flat, board->ScaleFactor());

  board->NewHandStroke(true);
  Stroke& s = *board->currentStroke();
  LineRenderer& line = *s._LineRenderer;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const size_t meshed = line.pointsMeshed();
    board->NewPoint(drawn[i]);
    line.Mesh(0.1f);
    ASSERT_EQ(Points(s).size(), i + 1);
    ASSERT_EQ(s.GetStrokeData().x.size(), i + 1);
    ASSERT_EQ(Points(s).back(), drawn[i]) << "the newest point is where the finger is";
    // The provisional points, the newly final one and the new point.
    ASSERT_LE(line.pointsMeshed() - meshed, static_cast<size_t>(SteadyHand::kLag) + 2);
  }
  board->FinishStroke();
  ASSERT_EQ(Points(s).size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(Points(s)[i].xy(), settled[i]) << i;
    EXPECT_EQ(s.GetStrokeData().x[i], settled[i].x) << i;
    EXPECT_EQ(s.GetStrokeData().y[i], settled[i].y) << i;
  }
  EXPECT_EQ(Points(s).front(), drawn.front());
  EXPECT_EQ(Points(s).back(), drawn.back());
  EXPECT_NE(Points(s), drawn);

  board->NewHandStroke(false);
  for (const Vec3& p : drawn) board->NewPoint(p);
  board->FinishStroke();
  EXPECT_EQ(Points(*board->currentStroke()), drawn);
  EXPECT_EQ(Points(Draw(drawn)), drawn);
  StrokeData stored;
  for (const Vec3& p : drawn) stored.x.push_back(p.x), stored.y.push_back(p.y);
  board->NewStroke(stored, 0);
  ASSERT_EQ(Points(*board->currentStroke()).size(), drawn.size());
  EXPECT_FLOAT_EQ(Points(*board->currentStroke())[75].y,
                  drawn[75].y * board->ScaleFactor() + board->OffsetY());
}

// A new stroke, or the stroke taken off the board, while a steady stroke is still provisional:
// the first is settled as if lifted, the second leaves no smoothing behind.
TEST_F(WhiteboardTest, ASteadyStrokeInterruptedIsSettledOrDropped) {
  WarmUp();
  std::vector<Vec2> flat;
  board->NewHandStroke(true);
  for (int i = 0; i < 60; ++i) {
    flat.push_back({float(i), (i % 2 ? 1.0f : -1.0f)});
    board->NewPoint(flat.back());
  }
  Stroke& first = *board->currentStroke();
  board->NewStroke();  // a bot starts drawing without a lift (the turn ended under the finger)
  const std::vector<Vec2> settled = SteadyHand::Smooth(flat, board->ScaleFactor());
  ASSERT_EQ(Points(first).size(), settled.size());
  for (size_t i = 0; i < settled.size(); ++i) EXPECT_EQ(Points(first)[i].xy(), settled[i]);

  board->NewHandStroke(true);
  board->NewPoint({1, 1, 0});
  board->ClearWhiteBoard(false);
  board->NewPoint({2, 2, 0});  // goes to the idle stroke, as any point after a clear
  board->FinishStroke();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  EXPECT_EQ(Points(Draw({{3, 3}, {4, 4}, {5, 5}})), (std::vector<Vec3>{{3, 3}, {4, 4}, {5, 5}}));
}

}  // namespace
