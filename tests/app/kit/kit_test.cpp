#include "app/kit/kit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/kit/label_style.h"
#include "app/kit/surface.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace scenes {
namespace {

// Every ink the screens write in, on every fill it is written on.
TEST(ThemeTest, TextPairsReadAtSevenToOne) {
  const Theme& th = Theme::Default();
  const std::vector<std::pair<Role, Role>> pairs = {
      {Role::ink, Role::paper},       {Role::ink, Role::card},      {Role::ink, Role::row},
      {Role::quiet, Role::paper},     {Role::quiet, Role::card},    {Role::accent, Role::card},
      {Role::onAccent, Role::accent}, {Role::onAccent, Role::good}, {Role::onAccent, Role::bad},
      {Role::goldInk, Role::card},    {Role::goldInk, Role::paper}, {Role::good, Role::goodSoft},
      {Role::ink, Role::medalGold},   {Role::ink, Role::medalSilver},
      {Role::ink, Role::medalBronze}, {Role::ink, Role::accentSoft}, {Role::ink, Role::flag},
  };
  for (auto [ink, fill] : pairs)
    EXPECT_GE(th.Contrast(ink, fill), 7.0f)
        << static_cast<int>(ink) << " on " << static_cast<int>(fill);
  EXPECT_NEAR(Theme::Contrast(Color::black(), Color::white()), 21.0f, 0.01f);
}

TEST(ThemeTest, TypeScaleKeepsItsFloors) {
  const Theme& th = Theme::Default();
  for (int s = 0; s < static_cast<int>(Style::count_); ++s) {
    const TypeStyle& t = th.type(static_cast<Style>(s));
    EXPECT_LE(t.floor, t.size);
    EXPECT_GE(t.floor, 36);
  }
  EXPECT_GE(th.type(Style::body).floor, 48);
  EXPECT_GE(th.type(Style::button).floor, 48);
  EXPECT_GE(th.type(Style::caption).floor, 36);
  EXPECT_GE(th.target, 130);
}

class KitTest : public ::testing::Test {
 protected:
  App app;
  Kit kit;
  GameObject& ui = GameObject::Create("UI")->AddComponent<Canvas>().gameObject();
};

// An area is from the parent's top left, y down, whatever the anchor; the canvas is y up.
TEST_F(KitTest, AreaIsFromTheTopLeftForEveryAnchor) {
  Image& card = kit.Card(ui, {100, 200, 800, 600});
  EXPECT_EQ(card.rectTransform().canvasRect(), (Rect{100, 1120, 800, 600}));
  for (Anchor a : {Anchor::topLeft, Anchor::top, Anchor::topRight, Anchor::left, Anchor::centre,
                   Anchor::right, Anchor::bottomLeft, Anchor::bottom, Anchor::bottomRight,
                   Anchor::stretch}) {
    RectTransform& box = kit.Box(card.gameObject(), {40, 50, 300, 100}, a);
    EXPECT_EQ(box.canvasRect(), (Rect{140, 1570, 300, 100})) << static_cast<int>(a);
  }
}

// Anchors decide what the element keeps when its parent grows.
TEST_F(KitTest, AnchorKeepsItsEdgeWhenTheParentResizes) {
  Image& card = kit.Card(ui, {0, 0, 1000, 1000});
  RectTransform& bottom = kit.Box(card.gameObject(), {100, 800, 200, 100}, Anchor::bottomLeft);
  RectTransform& top = kit.Box(card.gameObject(), {100, 100, 200, 100});
  RectTransform& all = kit.Box(card.gameObject(), {100, 100, 800, 800}, Anchor::stretch);
  card.rectTransform().sizeDelta.y = 1200;  // grows downward: its top left stays
  const Rect c = card.rectTransform().canvasRect();
  EXPECT_EQ(top.canvasRect().y + 100, c.y + c.h - 100);  // still 100 below the top
  EXPECT_EQ(bottom.canvasRect().y, c.y + 100);           // still 100 above the bottom
  EXPECT_EQ(all.canvasRect().h, 1000);
}

TEST_F(KitTest, PivotMovesWithoutMovingTheElement) {
  RectTransform& box = kit.Box(ui, {100, 100, 300, 200});
  const Rect before = box.canvasRect();
  Kit::Pivot(box, {0.5f, 0.5f});
  EXPECT_EQ(box.canvasRect(), before);
  EXPECT_EQ(box.pivot, (Vec2{0.5f, 0.5f}));
}

// A label knows its style, its floor and what it is drawn on; a button's label is on the face.
TEST_F(KitTest, LabelsKnowTheirStyleAndBackground) {
  Image& card = kit.Card(ui, {0, 0, 1000, 800});
  Text& onCard = kit.Label(kit.Box(card.gameObject(), {0, 0, 500, 200}).gameObject(),
                           {0, 0, 500, 100}, Style::caption, Role::quiet);
  Text& onPaper = kit.Label(ui, {0, 900, 500, 100}, Style::title);
  Button& button = kit.Button(card.gameObject(), {0, 300, 600, 150}, "play", Look::danger);
  Text* caption = button.gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(caption, nullptr);

  struct Case {
    Text* text;
    Style style;
    Role ink, background;
  };
  for (const Case& c : {Case{&onCard, Style::caption, Role::quiet, Role::card},
                        Case{&onPaper, Style::title, Role::ink, Role::paper},
                        Case{caption, Style::button, Role::onAccent, Role::bad}}) {
    const LabelStyle* tag = c.text->GetComponent<LabelStyle>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->style, c.style);
    EXPECT_EQ(tag->ink, c.ink);
    EXPECT_EQ(tag->background, c.background);
    EXPECT_EQ(tag->floor(), kit.theme().type(c.style).floor);
    EXPECT_EQ(c.text->fontSize, kit.theme().type(c.style).size);
    EXPECT_EQ(c.text->color, kit.theme().colour(c.ink));
  }
  EXPECT_FALSE(onCard.richText);  // a player's text shows as typed
  EXPECT_EQ(button.gameObject().GetComponent<Surface>()->fill, Role::bad);
}

// A face smaller than a finger still takes a touch of the target size, and passes it on.
TEST_F(KitTest, SmallFaceGetsATargetSizedTouchArea) {
  int taps = 0;
  Button& small = kit.IconButton(ui, {500, 500, 90, 90}, Icon::Undo, Look::primary, [&] { ++taps; });
  Button& big = kit.IconButton(ui, {100, 100, 150, 150}, Icon::Undo);
  EXPECT_EQ(big.gameObject().childCount(), 1u);  // the icon only
  RectTransform* touch = nullptr;
  for (size_t i = 0; i < small.gameObject().childCount(); ++i)
    if (small.gameObject().child(i)->name() == "Touch area")
      touch = RectTransform::Of(small.gameObject().child(i));
  ASSERT_NE(touch, nullptr);
  const Rect r = touch->canvasRect();
  EXPECT_EQ(r.w, 130);
  EXPECT_EQ(r.h, 130);
  EXPECT_EQ(r.center(), small.rectTransform().canvasRect().center());
  auto* canvas = ui.GetComponent<Canvas>();
  Graphic* hit = canvas->Raycast({r.x + 5, r.y + 5});  // outside the face, inside the area
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().GetComponentInParent<Button>(), &small);
  small.Press();
  EXPECT_EQ(taps, 1);
}

// An icon and its caption stay side by side in the middle, inside the face, however long the
// caption is: a short one leaves equal room at both ends, a long one fits itself to the room.
TEST_F(KitTest, IconAndCaptionStayCentredAndInsideTheFace) {
  for (const char* caption : {"Go", "A caption far too long for any button of this size at all"}) {
    SCOPED_TRACE(caption);
    Button& b = kit.Button(ui, {90, 1000, 600, 160}, Icon::Play, "", Look::good, Layout::row);
    Text* text = b.gameObject().GetComponentInChildren<Text>();
    ASSERT_NE(text, nullptr);
    text->text = caption;
    app.Run(2, 1.0 / 60);
    const Rect face = b.rectTransform().canvasRect();
    const Rect icon = RectTransform::Of(b.gameObject().child(0))->canvasRect();
    const Rect label = text->rectTransform().canvasRect();
    const float drawn = text->layout().width;
    EXPECT_TRUE(text->fit().inside);
    EXPECT_GE(text->fit().size, kit.theme().type(Style::button).floor);
    EXPECT_LT(icon.x + icon.w, label.x);
    EXPECT_GE(icon.x, face.x);
    EXPECT_LE(label.x + drawn, face.x + face.w);
    const float leftRoom = icon.x - face.x, rightRoom = face.x + face.w - (label.x + drawn);
    EXPECT_NEAR(leftRoom, rightRoom, 6);
  }
}

}  // namespace
}  // namespace scenes
