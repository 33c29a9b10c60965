/*
 * Sends taps, drags and key presses through the fixture's event system and checks which element
 * receives them and in what order. Probes sit on interface panels and append to the fixture's log;
 * a Board stands in the world and keeps its own log with positions. Taken() empties the shared
 * log, so an expectation covers just the input since the one before it. Tests that inject events
 * by hand must run Frame() before they read the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/world_pointer_handler.h"
#include "ui_fixture.h"

namespace {

// Writes what it receives into a shared log, as "name.event".
class Probe : public Component, public PointerHandler {
 public:
  // The mask says which events the probe asks for, and kDrag covers begin, drag and end together.
  // The log is held by reference, so it has to outlive the probe.
  Probe(std::vector<std::string>& log, std::string name,
        unsigned events = kDown | kUp | kClick | kDrag)
      : PointerHandler(events), _log(log), _name(std::move(name)) {}
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }

 private:
  void Note(const char* what) { _log.push_back(_name + "." + what); }
  std::vector<std::string>& _log;
  std::string _name;
};

// The world counterpart of Probe. Its area reaches 2 world units each way from the origin.
class Board : public Component, public WorldPointerHandler {
 public:
  Rect area{-2, -2, 4, 4};
  std::vector<std::string> log;
  std::vector<Vec3> points;
  bool HitWorld(Vec2 w) const override { return area.Contains(w); }
  void OnWorldPointerDown(const WorldPointerEvent& e) override { Note("down", e); }
  void OnWorldBeginDrag(const WorldPointerEvent& e) override { Note("begin", e); }
  void OnWorldDrag(const WorldPointerEvent& e) override { Note("drag", e); }
  void OnWorldEndDrag(const WorldPointerEvent& e) override { Note("end", e); }
  void OnWorldPointerUp(const WorldPointerEvent& e) override { Note("up", e); }

 private:
  // Pushes to both lists together, so points[i] is the world position of the event in log[i].
  void Note(const char* what, const WorldPointerEvent& e) {
    log.push_back(what);
    points.push_back(e.worldPosition);
  }
};

class PointerRoutingTest : public ::testing::Test, public UiFixture {
 protected:
  std::vector<std::string> log;
  // Panels made without a parent become siblings on the fixture's canvas in call order, and a
  // later one lies above an earlier one. The tests depend on this to decide what covers what.
  Probe& ProbeOn(const std::string& name, Rect r, GameObject* parent = nullptr) {
    Image& img = Panel(name, parent, r);
    return img.gameObject().AddComponent<Probe>(log, name);
  }
  // Swaps an empty vector in and returns the old contents. The vector object itself stays where it
  // is, so the probes' references remain valid.
  std::vector<std::string> Taken() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

// The panels overlap from 200 to 500 on both axes, so (300, 300) is inside both, while (150, 150)
// is inside "back" alone.
TEST_F(PointerRoutingTest, TopmostSiblingTakesThePressAndClick) {
  ProbeOn("back", {100, 100, 400, 400});
  ProbeOn("front", {200, 200, 400, 400});
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"front.down", "front.up", "front.click"}));
  Tap({150, 150});  // only the back one is there
  EXPECT_EQ(Taken(), (Log{"back.down", "back.up", "back.click"}));
  canvas.gameObject().child(1)->SetAsFirstSibling();  // "front" now drawn first, below "back"
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"back.down", "back.up", "back.click"}));
}

TEST_F(PointerRoutingTest, RaycastTargetOffLetsThePressThrough) {
  ProbeOn("below", {100, 100, 400, 400});
  Image& cover = Panel("cover", nullptr, {100, 100, 400, 400});
  // The cover has the same rectangle as the probe and was added later, so it would be hit first if
  // it were still a raycast target.
  cover.raycastTarget = false;
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"below.down", "below.up", "below.click"}));
}

TEST_F(PointerRoutingTest, GroupsDecideWhetherPressesPassBlockOrStop) {
  ProbeOn("below", {100, 100, 400, 400});
  RectTransform& holder = Box("holder", nullptr, {0, 0, 1080, 1920});
  auto& group = holder.gameObject().AddComponent<CanvasGroup>();
  Button& button = Panel("button", &holder.gameObject(), {100, 100, 400, 400})
                       .gameObject()
                       .AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });

  struct Case {
    const char* name;
    float alpha;
    bool interactable, blocks;
    int clicks;  // the button's
    Log below;   // what the panel beneath gets
  };
  const Case cases[] = {
      {"normal", 1, true, true, 1, {}},
      {"transparent but blocking", 0, true, true, 1, {}},
      {"not interactable: stops clicks, still blocks", 1, false, true, 0, {}},
      {"not blocking: passes through",
       1,
       true,
       false,
       0,
       {"below.down", "below.up", "below.click"}},
  };
  // The rows share one button and one group, so each row sets all three fields and zeroes the
  // count. Taken() in the last expectation clears the log for the next row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group.alpha = c.alpha;
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocks;
    clicks = 0;
    Tap({300, 300});
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(Taken(), c.below);
  }
}

TEST_F(PointerRoutingTest, ANestedGroupThatDoesNotBlockCannotReopenAParentsBlock) {
  ProbeOn("below", {100, 100, 400, 400});
  RectTransform& outer = Box("outer", nullptr, {0, 0, 1080, 1920});
  outer.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  RectTransform& inner = Box("inner", &outer.gameObject(), {0, 0, 1080, 1920});
  // The outer group's false must win over this true. If the nearest group alone decided, "hidden"
  // would take the press, being above "below" on the same rectangle.
  inner.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = true;
  ProbeOn("hidden", {100, 100, 400, 400}, &inner.gameObject());
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"below.down", "below.up", "below.click"}));
}

TEST_F(PointerRoutingTest, ReleasingAwayFromThePressDoesNotClick) {
  ProbeOn("a", {100, 100, 200, 200});
  ProbeOn("b", {600, 100, 200, 200});
  events.dragThreshold = 1e6f;  // no drag handler should start either way
  events.InjectPointerDown({150, 150});
  events.InjectPointerUp({650, 150});
  Frame();
  // The up goes to the probe that was pressed, although the pointer is over "b" by then. "b" hears
  // nothing, and "a" gets no click because the release is not on it.
  EXPECT_EQ(Taken(), (Log{"a.down", "a.up"}));
}

TEST_F(PointerRoutingTest, ADragOnAListUnderAButtonGivesUpThePress) {
  RectTransform& view = Box("view", nullptr, {0, 500, 1080, 400});
  view.gameObject().AddComponent<Image>();
  view.gameObject().AddComponent<Probe>(log, "list", PointerHandler::kDrag);
  // Placed relative to the view, the key covers x 100 to 300 and y 600 to 800 on the canvas, so
  // the press at (200, 700) lands on its middle. It doesn't ask for kDrag, which leaves the drag
  // to the list above it in the hierarchy.
  Panel("key", &view.gameObject(), {100, 100, 200, 200})
      .gameObject()
      .AddComponent<Probe>(log, "key",
                           PointerHandler::kDown | PointerHandler::kUp | PointerHandler::kClick);
  Drag({200, 700}, {500, 700}, 3);
  // The key gets its up as soon as the list has begun, before the first drag event, and no click
  // follows. The three steps of the move give three drag events.
  EXPECT_EQ(Taken(), (Log{"key.down", "list.begin", "key.up", "list.drag", "list.drag", "list.drag",
                          "list.end"}));
  // A small wobble under the threshold is still a tap.
  Drag({200, 700}, {205, 703}, 2);
  // Moving 5 across and 3 up is about 5.8 units in all. The list never begins, so the key keeps
  // its press and the click goes through.
  EXPECT_EQ(Taken(), (Log{"key.down", "key.up", "key.click"}));
}

TEST_F(PointerRoutingTest, HigherCanvasWinsAndBehindCanvasLosesToTheWorld) {
  auto& popup = GameObject::Create("Popup")->AddComponent<Canvas>();
  popup.SetSortingOrder(10);
  auto& background = GameObject::Create("Background")->AddComponent<Canvas>();
  background.SetSortingOrder(-1);
  ProbeOn("main", {0, 0, 1080, 960});
  ProbeOn("popup", {0, 0, 540, 960}, &popup.gameObject());
  ProbeOn("backdrop", {0, 0, 1080, 1920}, &background.gameObject());
  auto& cameraObject = *GameObject::Create("Camera");
  cameraObject.AddComponent<Camera>();  // orthographic size 5: 10 world units high
  // With 10 world units over 1920, one unit is 192 on the canvas. The board's area therefore spans
  // x 156 to 924 and y 576 to 1344 around the centre (540, 960).
  Board& board = GameObject::Create("Board")->AddComponent<Board>();

  Tap({200, 500});
  EXPECT_EQ(Taken(), (Log{"popup.down", "popup.up", "popup.click"}));
  Tap({800, 500});
  EXPECT_EQ(Taken(), (Log{"main.down", "main.up", "main.click"}));
  Tap({540, 1400});  // no front element: the board takes it (world (0, 2.5) is outside its area)
  EXPECT_EQ(Taken(), (Log{"backdrop.down", "backdrop.up", "backdrop.click"}));
  EXPECT_TRUE(board.log.empty());
  Tap({540, 1100});  // world (0, ~0.73): on the board
  // The backdrop covers this point as well, but its canvas has a negative order, so the board
  // comes before it. "main" ends at y 960 and "popup" does too, so neither is in the way.
  EXPECT_TRUE(Taken().empty());
  EXPECT_EQ(board.log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerRoutingTest, WorldHandlerFollowsThePointerInWorldUnits) {
  GameObject::Create("Camera")->AddComponent<Camera>();
  Board& board = GameObject::Create("Board")->AddComponent<Board>();
  Camera& cam = *Camera::main();
  // The screen points are derived from world points, so the expected positions don't depend on the
  // screen's size. The path ends at x 3, past the board's edge at 2.
  const Vec2 from = cam.WorldToScreenPoint(Vec2{-1, 0}), to = cam.WorldToScreenPoint(Vec2{3, 1});
  Drag(from, to, 4);
  // Four steps give four drags after the begin, and the drag ends before the up arrives.
  EXPECT_EQ(board.log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "drag",
                                                 "end", "up"}));
  // The first point belongs to "down" and the last to "up", as Note() records a position with
  // every event.
  EXPECT_NEAR(board.points.front().x, -1, 1e-3f);
  EXPECT_NEAR(board.points.back().x, 3, 1e-3f);  // off the board's area, still followed
  EXPECT_NEAR(board.points.back().y, 1, 1e-3f);

  // An interface element over the board keeps the press for itself.
  board.log.clear();
  ProbeOn("tools", {0, 0, 1080, 1920});
  Tap(from);
  EXPECT_TRUE(board.log.empty());
  EXPECT_EQ(Taken(), (Log{"tools.down", "tools.up", "tools.click"}));
}

// The second argument of the inject calls is the pointer's id. Finger 0 presses "a" and finger 1
// presses "b", with the second press and release falling entirely inside the first.
TEST_F(PointerRoutingTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  ProbeOn("a", {0, 0, 540, 1920});
  ProbeOn("b", {540, 0, 540, 1920});
  events.multiTouchEnabled = false;
  events.InjectPointerDown({100, 100}, 0);
  events.InjectPointerDown({900, 100}, 1);
  events.InjectPointerUp({900, 100}, 1);
  events.InjectPointerUp({100, 100}, 0);
  Frame();
  // The second finger is ignored for both its down and its up, and it must not disturb the first
  // finger's press, which still ends in a click.
  EXPECT_EQ(Taken(), (Log{"a.down", "a.up", "a.click"}));

  events.multiTouchEnabled = true;
  events.InjectPointerDown({100, 100}, 0);
  events.InjectPointerDown({900, 100}, 1);
  events.InjectPointerUp({900, 100}, 1);
  events.InjectPointerUp({100, 100}, 0);
  Frame();
  // Each finger now has a press of its own. All four events are handled within one frame in the
  // order they were injected, so b's whole tap appears between a's down and a's up.
  EXPECT_EQ(Taken(), (Log{"a.down", "b.down", "b.up", "b.click", "a.up", "a.click"}));
}

TEST_F(PointerRoutingTest, InactiveAndScaledAwayElementsCatchNothing) {
  ProbeOn("below", {100, 100, 400, 400});
  Probe& hidden = ProbeOn("hidden", {100, 100, 400, 400});
  hidden.gameObject().SetActive(false);
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"below.down", "below.up", "below.click"}));
  hidden.gameObject().SetActive(true);
  // The element is active again, so the zero scale alone has to keep it from being hit. Such a
  // scale has no inverse, so a canvas point can't be mapped into the element's own space.
  RectTransform::Of(&hidden.gameObject())->localScale() = {0, 0, 1};
  Tap({300, 300});
  EXPECT_EQ(Taken(), (Log{"below.down", "below.up", "below.click"}));
}

TEST_F(PointerRoutingTest, BackKeyRaisesTheBackEvent) {
  int backs = 0;
  // The callback writes to backs by reference. backs is declared first, so it is destroyed after
  // the subscription.
  Subscription s = events.backPressed.Subscribe([&backs] { ++backs; });
  events.InjectKey(UiKey::Back);
  Frame();
  EXPECT_EQ(backs, 1);
}

}  // namespace
