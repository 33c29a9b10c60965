/*
 * Exercises a browser that groups drawings by word over several frames and then shows them one at
 * a time on the whiteboard. View() builds it with a word list, a drawings panel and two labels;
 * the tests step it with ShowWord(), NextDraw() and NextWord(). Each asset has its own number as
 * its coordinates, so Shown() can read from the board which drawing is displayed. Stepping only
 * works once the grouping has finished, which is why most tests run WarmUp() first.
 */
#include "drawing/draw_visualizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

class DrawVisualizerTest : public BoardFixture {
 protected:
  // One asset a word, point (i, i) so each drawing can be told apart; assets of `word` in a row.
  static std::vector<UserDraw> Assets(const std::vector<std::pair<std::string, int>>& words) {
    std::vector<UserDraw> v;
    // The number runs on across words: {a, 3}, {b, 1}, {c, 2} gives a the assets 0 to 2, b asset 3
    // and c assets 4 and 5.
    int i = 0;
    for (const auto& [word, count] : words)
      for (int k = 0; k < count; ++k, ++i)
        v.push_back({std::to_string(i) + "|" + std::to_string(i) + "@0", word, 0});
    return v;
  }
  DrawVisualizer& View(std::vector<UserDraw> assets) {
    // Holds back waking until the assets and widgets below are assigned.
    Construction scope;
    GameObject* o = GameObject::Create("Playback");
    list = &RectTransform::Create("List", o).gameObject().AddComponent<CanvasGroup>();
    panel = &RectTransform::Create("Panel", o).gameObject().AddComponent<CanvasGroup>();
    panel->SetVisible(false);
    word = &RectTransform::Create("Word", &panel->gameObject()).gameObject().AddComponent<Text>();
    count = &RectTransform::Create("Count", &panel->gameObject()).gameObject().AddComponent<Text>();
    auto& view = o->AddComponent<DrawVisualizer>();
    view._userDraws = std::move(assets);
    view._wordList = list;
    view._drawings = panel;
    view._word = word;
    view._cont = count;
    return view;
  }
  // The first point shown on the board, back in stored units.
  float Shown() const {
    // Assets are numbered from 0, so -1 cannot be mistaken for one of them.
    if (board->activeStrokes().empty()) return -1;
    // Undoes the board's horizontal scale of 0.8 * 0.75 = 0.6: asset 2 is drawn at x 1.2, and 1.2
    // / 0.6 gives 2 again.
    return board->activeStrokes()[0]->_LineRenderer->GetPosition(0).x / (0.8f * 0.75f);
  }

  CanvasGroup* list = nullptr;
  CanvasGroup* panel = nullptr;
  Text* word = nullptr;
  Text* count = nullptr;
};

TEST_F(DrawVisualizerTest, GroupsByTheWordAsWrittenTwentyAFrame) {
  std::vector<UserDraw> assets = Assets({{"cat", 20}, {"Cat", 20}, {"cat", 5}});
  DrawVisualizer& view = View(assets);
  // Running totals for 45 assets at 20 a frame; the third frame takes the 5 that are left.
  const size_t grouped[] = {20, 40, 45};
  for (size_t frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(view.loaded());
    EXPECT_FALSE(list->interactable) << "the list waits for the grouping";
    app.Run(1);
    size_t n = 0;
    for (const auto& g : view.words()) n += g.second.size();
    EXPECT_EQ(n, grouped[frame]) << "after frame " << frame + 1;
  }
  EXPECT_TRUE(view.loaded());
  EXPECT_TRUE(list->interactable);
  ASSERT_EQ(view.words().size(), 2u);
  EXPECT_EQ(view.words()[0].first, "cat");
  EXPECT_EQ(view.words()[0].second.size(), 25u);
  // The last five cats are assets 40 to 44. They join the existing group behind its first 20, so
  // asset 40 becomes element 20.
  EXPECT_EQ(view.words()[0].second[20]._strokeDataString, assets[40]._strokeDataString);
  EXPECT_EQ(view.words()[1].first, "Cat");
}

TEST_F(DrawVisualizerTest, ChosenWordShowsItsCountAndFirstDrawingOnAClearedBoard) {
  DrawVisualizer& view = View(Assets({{"sun", 2}, {"tree", 7}}));
  // These frames finish the grouping as well as the board's own warm-up.
  WarmUp();
  // Four strokes are put on the board so that clearing can be seen: without it the count below
  // would be 5, not 1.
  DrawStrokes(4);
  view.ShowWord("tree");
  EXPECT_EQ(count->text, "7");
  EXPECT_EQ(word->text, "tree") << "the word itself without a localization service";
  EXPECT_FALSE(list->interactable);
  EXPECT_FLOAT_EQ(list->alpha, 0);
  EXPECT_TRUE(panel->interactable);
  EXPECT_TRUE(panel->blocksRaycasts);
  ASSERT_EQ(board->GetStrokesAmount(), 1) << "the old strokes are gone";
  // The two suns are assets 0 and 1, so tree begins at 2.
  EXPECT_FLOAT_EQ(Shown(), 2) << "tree's first drawing";
  // (x, y) lands at (0.6 x, 0.6 y + 1.3).
  EXPECT_EQ(board->activeStrokes()[0]->_LineRenderer->GetPosition(0), (Vec3{1.2f, 2.5f, 0}));

  view.BackToList();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  EXPECT_TRUE(list->interactable);
  EXPECT_FALSE(panel->blocksRaycasts);
}

TEST_F(DrawVisualizerTest, BrowsingWaitsForTheGroupingAndStaysInsideTheWordShown) {
  DrawVisualizer& view = View(Assets({{"a", 3}, {"b", 1}, {"c", 2}}));
  // No frame has run yet, so nothing is grouped and the step that follows must leave the index at
  // 0.
  view.ShowWord("a");
  view.NextDraw(1);
  EXPECT_EQ(view.currentDrawIndex(), 0) << "inactive until grouped";
  WarmUp();
  ASSERT_TRUE(view.loaded());

  view.ShowWord("a");
  view.NextDraw(1);
  view.NextDraw(1);
  EXPECT_EQ(view.currentDrawIndex(), 2);
  EXPECT_FLOAT_EQ(Shown(), 2);
  view.ShowWord("c");
  EXPECT_EQ(view.currentDrawIndex(), 0) << "a new word starts at its first drawing";
  EXPECT_FLOAT_EQ(Shown(), 4);
  view.NextDraw(1);
  EXPECT_FLOAT_EQ(Shown(), 5) << "bounded by c's list, not a's";
  view.NextDraw(1);
  EXPECT_FLOAT_EQ(Shown(), 4) << "wrapped to c's first";
  view.NextDraw(-1);
  EXPECT_FLOAT_EQ(Shown(), 5) << "wrapped to c's last";

  // The steps start from c, the last word. Forward wraps to a, back wraps to c again, then b and a
  // follow. The shown value is the number of each word's first asset: 0, 4, 3, 0.
  const struct {
    int dir;
    const char* word;
    float shown;
  } steps[] = {{1, "a", 0}, {-1, "c", 4}, {-1, "b", 3}, {-1, "a", 0}};
  for (const auto& s : steps) {
    view.NextWord(s.dir);
    EXPECT_EQ(view.currentWord(), s.word);
    EXPECT_EQ(view.currentDrawIndex(), 0);
    EXPECT_FLOAT_EQ(Shown(), s.shown) << s.word;
  }
  EXPECT_EQ(count->text, "3");
}

TEST_F(DrawVisualizerTest, MalformedDrawingLeavesTheBoardEmpty) {
  // The trailing % announces a second stroke that is empty. The readable first stroke must not
  // appear either, while the count still says 1 because it counts assets, not drawings that could
  // be read.
  DrawVisualizer& view = View({{"1|1@0%", "bad", 0}});
  WarmUp();
  view.ShowWord("bad");
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  EXPECT_EQ(count->text, "1");
}

}  // namespace
