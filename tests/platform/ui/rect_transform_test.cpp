/*
 * Checks how anchors, pivot, position, size, scale and rotation combine into a rectangle in canvas
 * units, with y pointing up. Each test that needs a canvas builds its own UiFixture as a local, so
 * nothing carries over between tests. Fields are set and the rectangle is read straight back
 * without a frame in between, so results have to follow the current fields and hierarchy at once.
 * The one exception is a destroyed component, which is checked after a frame.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

void ExpectRect(Rect want, Rect got) {
  EXPECT_NEAR(want.x, got.x, 1e-3f);
  EXPECT_NEAR(want.y, got.y, 1e-3f);
  EXPECT_NEAR(want.w, got.w, 1e-3f);
  EXPECT_NEAR(want.h, got.h, 1e-3f);
}

// Size is the anchor span times the parent's size plus sizeDelta, and the pivot lands at its place
// between the anchors plus position. For "middle half across": width 0.5 * 1080 + 0 = 540 and
// height 0 + 60; the pivot is at (540, 960 + 100), so the lower left corner is (540 - 270, 1060 -
// 30) = (270, 1030).
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect canvas;  // expected canvas rectangle under the 1080 x 1920 root
};

TEST(RectTransformTest, AnchorsAndPivotsGiveTheCanvasRect) {
  const AnchorCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       {490, 910, 100, 100}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 50}, {20, 1840, 200, 50}},
      {"bottom right, pivot at its corner",
       {1, 0},
       {1, 0},
       {1, 0},
       {-10, 10},
       {300, 130},
       {770, 10, 300, 130}},
      {"pivot off the anchor point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {100, 40},
       {540, 960, 100, 40}},
      {"stretched, inset by negative size",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -100},
       {20, 50, 1040, 1820}},
      {"middle half across, fixed height",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0.5f, 0.5f},
       {0, 100},
       {0, 60},
       {270, 1030, 540, 60}},
      {"bar stretched along the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, -20},
       {-20, 150},
       {10, 1750, 1060, 150}},
  };
  UiFixture ui;
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = RectTransform::Create(c.name, &ui.canvas.gameObject());
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    ExpectRect(c.canvas, rt.canvasRect());
  }
}

TEST(RectTransformTest, ChildrenFollowTheirParentsRectScaleAndRotation) {
  UiFixture ui;
  RectTransform& parent = ui.Box("parent", nullptr, {100, 200, 400, 300});
  RectTransform& child = RectTransform::Create("child", &parent.gameObject());
  // The insets are left, bottom, right and top: x 100 + 10, y 200 + 20, width 400 - 10 - 30 = 360,
  // height 300 - 20 - 40 = 240.
  child.Stretch(10, 20, 30, 40);
  ExpectRect({110, 220, 360, 240}, child.canvasRect());

  // Scale about the parent's pivot (its lower left corner here) carries the child along.
  parent.localScale() = {2, 2, 1};
  // The child's offset (10, 20) doubles to (20, 40) along with its size, while the parent's corner
  // stays at (100, 200).
  ExpectRect({120, 240, 720, 480}, child.canvasRect());

  // A quarter turn about the pivot: the child's bounds turn with it, and hit tests follow.
  parent.localScale() = {1, 1, 1};
  parent.localRotation() = 90;
  // The turn is counterclockwise and takes (x, y) to (-y, x). The child's own span of x 10 to 370
  // and y 20 to 260 becomes x -260 to -20 and y 10 to 370, and adding (100, 200) gives this
  // rectangle.
  ExpectRect({-160, 210, 240, 360}, child.canvasRect());
  EXPECT_TRUE(child.ContainsCanvasPoint({0, 400}));
  // This point was inside the child before the turn, and (0, 400) was outside it.
  EXPECT_FALSE(child.ContainsCanvasPoint({200, 400}));
}

TEST(RectTransformTest, ParentRectFollowsReparentingAndRectTransformsAddedBetween) {
  UiFixture ui;
  RectTransform& wide = ui.Box("wide", nullptr, {0, 0, 800, 400});
  RectTransform& narrow = ui.Box("narrow", nullptr, {0, 0, 200, 100});
  RectTransform& child = RectTransform::Create("child", &wide.gameObject());
  child.Stretch();
  EXPECT_EQ(child.parentRect(), &wide);
  EXPECT_FLOAT_EQ(child.rect().w, 800);

  // No layout call follows the move, so the stretched width must come from the new parent by
  // itself.
  child.gameObject().SetParent(&narrow.gameObject());
  EXPECT_EQ(child.parentRect(), &narrow);
  EXPECT_FLOAT_EQ(child.rect().w, 200);

  // A plain object slipped in between has no rectangle of its own until it gets one.
  GameObject* holder = GameObject::Create("holder", &narrow.gameObject());
  child.gameObject().SetParent(holder);
  EXPECT_EQ(child.parentRect(), &narrow);
  RectTransform& own = holder->AddComponent<RectTransform>();
  own.SetSize({50, 60});
  // The child's own parent link hasn't changed here. A nearest rectangle remembered from before
  // would now be out of date.
  EXPECT_EQ(child.parentRect(), &own);
  EXPECT_FLOAT_EQ(child.rect().w, 50);

  // Removes just the component, so the holder goes back to being a plain object. The reference own
  // must not be used after this.
  GameObject::Destroy(&own);
  ui.Frame();
  EXPECT_EQ(child.parentRect(), &narrow);
  EXPECT_FLOAT_EQ(child.rect().w, 200);
}

TEST(RectTransformTest, LocalPointsRoundTripAndZeroScaleTouchesNothing) {
  UiFixture ui;
  RectTransform& box = ui.Box("box", nullptr, {300, 300, 200, 100});
  box.pivot = {0.5f, 0.5f};
  // Unequal scales and a rotation give different results in a different order, so an inverse that
  // undid them in the wrong order would not return to p.
  box.localScale() = {1.5f, 0.5f, 1};
  box.localRotation() = 30;
  const Vec2 p{420, 380};
  const Vec2 back = box.LocalToCanvas().Apply(box.CanvasToLocal(p));
  EXPECT_NEAR(back.x, p.x, 1e-3f);
  EXPECT_NEAR(back.y, p.y, 1e-3f);

  box.localScale() = {0, 0, 1};
  // At zero scale the box collapses to a single point, and even that point must not count as a
  // hit.
  EXPECT_FALSE(box.ContainsCanvasPoint(box.canvasCenter()));
}

TEST(RectTransformTest, SizeSettersRespectStretchedAnchors) {
  UiFixture ui;
  RectTransform& bar = RectTransform::Create("bar", &ui.canvas.gameObject());
  bar.anchorMin = {0, 0.5f};
  bar.anchorMax = {1, 0.5f};
  bar.SetSize({500, 80});
  // Across, the anchors span the full 1080, so a width of 500 needs a delta of -580. Upwards the
  // anchors coincide, so the delta is the height itself.
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, 500 - 1080);
  EXPECT_FLOAT_EQ(bar.sizeDelta.y, 80);
  EXPECT_FLOAT_EQ(bar.rect().w, 500);
}

}  // namespace
