/*
 * Drives a button, a slider, a layout row, scroll lists and a text field with injected pointer,
 * key and text input, then checks their state, geometry and listener calls. Tests inject input and
 * step frames so that it takes effect and animations settle; where a check follows without a
 * frame, the change has to show at once. The slider, carousel and input-field fixtures build their
 * control in SetUp and record its callbacks in a vector, so a test can check which calls came and
 * in what order. Rects are x, y, width, height in canvas units, with y up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace {

// Base classes are destroyed after the members of classes derived from them, so what UiFixture
// owns can outlive the vectors that the derived fixtures' listeners write to.
class ControlsTest : public ::testing::Test, public UiFixture {};

// ---- Button ----

TEST_F(ControlsTest, ButtonShowsPressedWhileHeldAndDisabledWhenNotInteractable) {
  // The rect spans x 340 to 740 and y 800 to 950, so its centre is (540, 875), the point pressed
  // below.
  Button& b = Panel("play", nullptr, {340, 800, 400, 150}).gameObject().AddComponent<Button>();
  RectTransform& rt = b.rectTransform();
  int clicks = 0;
  b.onClick.AddListener([&clicks] { ++clicks; });
  EXPECT_EQ(b.state(), Selectable::State::Normal);

  events.InjectPointerDown({540, 875});
  // Twenty frames give the feedback scale time to come within 0.001 of pressedScale.
  Frame(20);
  EXPECT_EQ(b.state(), Selectable::State::Pressed);
  EXPECT_NEAR(rt.feedbackScale, b.pressedScale, 1e-3f);
  EXPECT_LT(b.StateTint().r, 1);
  EXPECT_EQ(rt.localScale().x, 1);  // the pressed look leaves the scale to tweens

  events.InjectPointerMove({100, 100});  // slid off: not pressed-looking, and no click there
  Frame();
  EXPECT_EQ(b.state(), Selectable::State::Normal);
  // The pointer comes back and lifts with no frame in between; since the press began on this
  // button, it still counts as one click.
  events.InjectPointerMove({540, 875});
  events.InjectPointerUp({540, 875});
  Frame(20);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b.state(), Selectable::State::Normal);
  EXPECT_NEAR(rt.feedbackScale, 1, 1e-3f);

  b.interactable = false;
  EXPECT_EQ(b.state(), Selectable::State::Disabled);
  EXPECT_LT(b.StateTint().a, 1);
  // Neither a tap nor a direct Press() may reach the listeners while the button is disabled, so
  // the count stays at 1.
  Tap({540, 875});
  b.Press();
  EXPECT_EQ(clicks, 1);

  b.interactable = true;
  auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
  // The button's own flag is true again, so Disabled can now come only from the group on the
  // canvas above it.
  group.interactable = false;
  EXPECT_EQ(b.state(), Selectable::State::Disabled);
  group.interactable = true;
  Tap({540, 875});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, InteractableFollowsGroupsAboveAsTheTreeChanges) {
  RectTransform& locked = Box("locked", nullptr, {0, 0, 1080, 960});
  RectTransform& open = Box("open", nullptr, {0, 960, 1080, 960});
  auto& lockedGroup = locked.gameObject().AddComponent<CanvasGroup>();
  lockedGroup.interactable = false;
  Button& b = Panel("b", &open.gameObject(), {0, 0, 300, 150}).gameObject().AddComponent<Button>();
  EXPECT_TRUE(b.IsInteractable());

  // No frame runs between the move or the SetEnabled calls and their checks, so IsInteractable
  // must answer for the tree as it stands, not from a result kept since the last frame.
  b.gameObject().SetParent(&locked.gameObject());
  EXPECT_FALSE(b.IsInteractable()) << "moved under a locked group";
  lockedGroup.SetEnabled(false);
  EXPECT_TRUE(b.IsInteractable()) << "a disabled group says nothing";
  lockedGroup.SetEnabled(true);
  EXPECT_FALSE(b.IsInteractable());
  GameObject::Destroy(&lockedGroup);
  // The check waits one frame, so the group need not be gone the moment Destroy returns.
  Frame();
  EXPECT_TRUE(b.IsInteractable()) << "the group is gone";

  auto& own = b.gameObject().AddComponent<CanvasGroup>();
  own.interactable = false;
  EXPECT_FALSE(b.IsInteractable()) << "a group on the control itself counts";
  // Back under the open parent, only the button's own group, which moved along with it, still
  // blocks it.
  b.gameObject().SetParent(&open.gameObject());
  EXPECT_FALSE(b.IsInteractable());
  own.interactable = true;
  EXPECT_TRUE(b.IsInteractable());
}

// A click calls the listeners that were there when it began. The first press gives "once" and
// "always"; "later", added during that press, is first heard on the second. Because "once" removed
// itself, the second press neither repeats it nor adds another "later".
TEST_F(ControlsTest, AListenerMayRemoveItselfOrAddAnotherDuringAClick) {
  Button& b = Panel("b", nullptr, {0, 0, 200, 200}).gameObject().AddComponent<Button>();
  std::vector<std::string> calls;
  // Declared before the listener because the lambda captures it by reference: the id is assigned
  // when AddListener returns and read only later, during the press.
  uint64_t once = 0;
  once = b.onClick.AddListener([&] {
    calls.push_back("once");
    b.onClick.RemoveListener(once);
    b.onClick.AddListener([&] { calls.push_back("later"); });
  });
  b.onClick.AddListener([&] { calls.push_back("always"); });
  b.Press();
  b.Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always", "later"}));
}

// ---- Slider ----

class SliderTest : public ControlsTest {
 protected:
  // The track is 800 wide and starts at x = 140, so a pointer at x stands for the value (x - 140)
  // / 800, limited to 0..1. The fill and the handle sit in an area stretched over the track, and
  // the slider places them through their anchors.
  void SetUp() override {
    RectTransform& track = Box("track", nullptr, {140, 900, 800, 60});
    track.gameObject().AddComponent<Image>();
    slider = &track.gameObject().AddComponent<Slider>();
    RectTransform& fillArea = RectTransform::Create("fill area", &track.gameObject());
    fillArea.Stretch();
    RectTransform& fill = RectTransform::Create("fill", &fillArea.gameObject());
    fill.gameObject().AddComponent<Image>();
    RectTransform& handle = RectTransform::Create("handle", &fillArea.gameObject());
    handle.sizeDelta = {60, 0};
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsThePointer) {
  // (340 - 140) / 800 = 0.25.
  events.InjectPointerDown({340, 930});  // a quarter along
  Frame();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  // These stand for 0.45, 0.75 and 1.325; the last is beyond the track's end at x = 940 and clamps
  // to 1.
  for (float x : {500.0f, 740.0f, 1200.0f}) {
    events.InjectPointerMove({x, 1100});  // above the track: x still counts
    Frame();
  }
  EXPECT_FLOAT_EQ(slider->value(), 1);  // clamped past the end
  events.InjectPointerUp({1200, 1100});
  Frame();
  // ASSERT rather than EXPECT: an empty vector must end the test here, before values[0] and back()
  // are read.
  ASSERT_GE(values.size(), 3u);
  EXPECT_NEAR(values[0], 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(values.back(), 1);
  // At value 1 the fill's right anchor and the handle's anchor have both reached the right end of
  // their area.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 1);
}

TEST_F(SliderTest, WholeNumbersMakeATwoPositionSwitch) {
  slider->wholeNumbers = true;
  // (300 - 140) / 800 = 0.2 rounds to 0, and the tap at x = 700 gives 0.7, which rounds to 1.
  Tap({300, 930});
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_TRUE(values.empty());  // already 0: no change, no call
  Tap({700, 930});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  // The silent reset records nothing, and 0.4 then rounds to the 0 already set, so the single 1
  // from the second tap stays the only call.
  slider->SetValueWithoutNotify(0);
  slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_EQ(values, (std::vector<float>{1}));
}

// ---- Horizontal layout ----

TEST_F(ControlsTest, LayoutPlacesChildrenAndComesBackWhenReenabled) {
  RectTransform& row = Box("row", nullptr, {40, 1000, 1000, 140});
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = 10;
  layout.childAlignment = HorizontalLayoutGroup::Alignment::UpperCenter;
  std::vector<RectTransform*> tokens;
  for (int i = 0; i < 3; ++i) {
    RectTransform& t = RectTransform::Create("token", &row.gameObject());
    t.sizeDelta = {100, 140};
    tokens.push_back(&t);
  }
  Frame();
  // 3 x 100 + 2 x 10 = 320 wide, centred in 1000: starts at 340 from the row's left.
  for (int i = 0; i < 3; ++i) {
    // anchoredPosition is where the token's centre lies from the row's top left, hence + 50 for
    // half its width and -70 for half its height. For i = 1 that is 340 + 110 + 50 = 500.
    // canvasRect().x is the left edge, so it takes the row's own x of 40 and no half width.
    EXPECT_FLOAT_EQ(tokens[i]->anchoredPosition.x, 340 + 110 * i + 50);
    EXPECT_FLOAT_EQ(tokens[i]->anchoredPosition.y, -70);
    EXPECT_FLOAT_EQ(tokens[i]->canvasRect().x, 40 + 340 + 110 * i);
  }
  layout.SetEnabled(false);
  tokens[1]->anchoredPosition.y = 0;  // a token jumps while the layout is off
  Frame(3);
  EXPECT_FLOAT_EQ(tokens[1]->anchoredPosition.y, 0);
  layout.SetEnabled(true);
  // No frame has run since SetEnabled(true), so enabling the layout must place the children
  // itself.
  EXPECT_FLOAT_EQ(tokens[1]->anchoredPosition.y, -70);

  tokens[2]->gameObject().SetActive(false);  // inactive children leave the row
  Frame();
  // Two tokens take 2 x 100 + 10 = 210, so the row starts at (1000 - 210) / 2 = 395.
  EXPECT_FLOAT_EQ(tokens[0]->anchoredPosition.x, 395 + 50);

  layout.fitWidthToChildren = true;
  layout.padding.left = layout.padding.right = 20;
  layout.childAlignment = HorizontalLayoutGroup::Alignment::MiddleLeft;
  // Apply works at once, without a frame. The row shrinks to the 210 of its two active tokens plus
  // 20 of padding on each side. The second token's centre is then at 20 of padding, 110 for the
  // first token and the gap, and 50 for half its own width.
  layout.Apply();
  EXPECT_FLOAT_EQ(row.rect().w, 210 + 40);
  EXPECT_FLOAT_EQ(tokens[1]->anchoredPosition.x, 20 + 110 + 50);
}

// ---- Scroll list with snapping ----

class CarouselTest : public ControlsTest {
 protected:
  // Builds an 800-wide view on five pages of the same width, so page i is in place when the
  // content's x is -800 * i, from 0 down to -3200.
  void SetUp() override {
    RectTransform& view = Box("carousel", nullptr, {140, 800, 800, 300});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = RectTransform::Create("content", &view.gameObject());
    // With anchors and pivot on the left edge, anchoredPosition.x is the content's left edge
    // measured from the view's left edge: 0 on the first page, negative further on.
    content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
    // The width starts at 0 because the layout group sets it from the pages: 5 x 800 = 4000.
    content.sizeDelta = {0, 300};
    auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.fitWidthToChildren = true;
    row.childAlignment = HorizontalLayoutGroup::Alignment::MiddleLeft;
    for (int i = 0; i < 5; ++i) {
      RectTransform& page = RectTransform::Create("page", &content.gameObject());
      page.sizeDelta = {800, 300};
      page.gameObject().AddComponent<Image>();
    }
    scroll->content = &content;
    scroll->snapping = true;
    scroll->onIndexChanged.AddListener([this](int i) { changes.push_back(i); });
    // Lets the layout size the content before a test scrolls it.
    Frame();
  }
  ScrollRect* scroll = nullptr;
  std::vector<int> changes;
};

TEST_F(CarouselTest, SlowDragSettlesOnTheNearestPage) {
  EXPECT_EQ(scroll->currentIndex(), 0);
  // The content stops at -500, which is 0.625 of a page, so it rounds up to page 1.
  Drag({800, 950}, {300, 950}, 60);  // 500 of 800 units, slowly: page 1 is nearer
  Frame(40);
  EXPECT_FALSE(scroll->moving());
  EXPECT_EQ(scroll->currentIndex(), 1);
  EXPECT_NEAR(scroll->content->anchoredPosition.x, -800, 0.5f);
  // From -800 this reaches -1000, or 1.25 pages, so the nearest is still page 1. The index does
  // not change and onIndexChanged stays silent.
  Drag({700, 950}, {500, 950}, 40);  // 200, slowly: back to the same page
  Frame(40);
  EXPECT_EQ(scroll->currentIndex(), 1);
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(CarouselTest, AQuickFlickMovesOnByOnePage) {
  // 150 of 800 is under a fifth of a page, so distance alone would go back to page 0; the speed at
  // release decides.
  Drag({700, 950}, {550, 950}, 2);  // 150 units in 2 frames: far below half a page, but fast
  Frame(40);
  EXPECT_EQ(scroll->currentIndex(), 1);
  EXPECT_NEAR(scroll->content->anchoredPosition.x, -800, 0.5f);
}

TEST_F(CarouselTest, SnapToClampsAndNeverLeavesThePages) {
  scroll->SnapTo(3);
  Frame(40);
  EXPECT_EQ(scroll->currentIndex(), 3);
  // With false the list is in place before any frame runs, and 99 is cut to 4, the last index.
  scroll->SnapTo(99, false);
  EXPECT_EQ(scroll->currentIndex(), 4);
  EXPECT_NEAR(scroll->content->anchoredPosition.x, -3200, 0.5f);
  Drag({300, 950}, {900, 950}, 2);  // flick towards the start
  Frame(60);
  EXPECT_EQ(scroll->currentIndex(), 3);
  Drag({900, 950}, {100, 950}, 90);  // slowly, on past the last page: held at it
  Frame(60);
  EXPECT_EQ(scroll->currentIndex(), 4);
  EXPECT_NEAR(scroll->content->anchoredPosition.x, -3200, 0.5f);
  // One entry for each change of index; the clamped 99 is reported as 4.
  EXPECT_EQ(changes, (std::vector<int>{3, 4, 3, 4}));
}

TEST_F(ControlsTest, AListWithoutSnappingGlidesAndStopsAtItsEnd) {
  RectTransform& view = Box("list", nullptr, {0, 800, 1080, 150});
  view.gameObject().AddComponent<Image>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = RectTransform::Create("content", &view.gameObject());
  content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
  // 2000 units of content in a 1080-wide view can move between x = 0 and 1080 - 2000 = -920.
  content.sizeDelta = {2000, 150};
  scroll.content = &content;
  Drag({900, 870}, {700, 870}, 2);
  // The position at release is the baseline: moving left makes x smaller, so a later, lower x
  // proves that the list went on without the pointer.
  const float released = content.anchoredPosition.x;
  EXPECT_TRUE(scroll.moving());
  Frame(30);
  EXPECT_LT(content.anchoredPosition.x, released);  // glided on
  Frame(600);
  EXPECT_FALSE(scroll.moving());
  Drag({100, 870}, {1000, 870}, 2);  // hard towards the start: stops at its left edge
  Frame(600);
  EXPECT_FLOAT_EQ(content.anchoredPosition.x, 0);
  Drag({1000, 870}, {0, 870}, 1);  // and at its right end
  Frame(600);
  EXPECT_FLOAT_EQ(content.anchoredPosition.x, 1080 - 2000);
}

// ---- Input field ----

class InputFieldTest : public ControlsTest {
 protected:
  // The box's centre is (540, 965), where the tests tap to focus it. The three listeners share one
  // log with a prefix each, so a test can check the order between different events and not just
  // within one.
  void SetUp() override {
    Image& box = Panel("name", nullptr, {140, 900, 800, 130});
    field = &box.gameObject().AddComponent<InputField>();
    RectTransform& textRect = RectTransform::Create("text", &box.gameObject());
    textRect.Stretch(20, 10, 20, 10);
    auto& text = textRect.gameObject().AddComponent<Text>();
    RectTransform& hintRect = RectTransform::Create("placeholder", &box.gameObject());
    hintRect.Stretch(20, 10, 20, 10);
    auto& hint = hintRect.gameObject().AddComponent<Text>();
    hint.text = "Your name";
    field->textComponent = &text;
    field->placeholder = &hint;
    field->characterLimit = 12;
    field->onValueChanged.AddListener(
        [this](const std::string& s) { log.push_back("value:" + s); });
    field->onSubmit.AddListener([this](const std::string& s) { log.push_back("submit:" + s); });
    field->onEndEdit.AddListener([this](const std::string& s) { log.push_back("end:" + s); });
  }
  // The app outlives this fixture's members, and unloading it ends the edit.
  void TearDown() override { field->onEndEdit.RemoveAllListeners(); }
  InputField* field = nullptr;
  std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldAndEnterConfirms) {
  events.InjectText("ignored");  // not focused yet
  Frame();
  EXPECT_EQ(field->text(), "");
  Tap({540, 965});
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(events.wantsTextInput());
  // Two injections in one frame give two "value:" entries in the log, so the listener runs for
  // each piece of text and not once a frame.
  events.InjectText("Ana");
  // The literal is split before the final "a" because a hex escape takes in as many hex digits as
  // follow it: unsplit, the "a" would become part of \xAD.
  events.InjectText(
      " Mar\xC3\xAD"
      "a");
  Frame();
  EXPECT_EQ(field->text(),
            "Ana Mar\xC3\xAD"
            "a");
  EXPECT_EQ(field->textComponent->text, field->text());
  EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
  events.InjectKey(UiKey::Enter);
  Frame();
  EXPECT_FALSE(field->focused());
  // Enter reports the submit first and the end of the edit after it.
  EXPECT_EQ(log, (std::vector<std::string>{"value:Ana",
                                           "value:Ana Mar\xC3\xAD"
                                           "a",
                                           "submit:Ana Mar\xC3\xAD"
                                           "a",
                                           "end:Ana Mar\xC3\xAD"
                                           "a"}));
}

TEST_F(InputFieldTest, LimitControlCharactersAndEmojiAreHandledWhole) {
  field->ActivateInputField();
  // Newline, tab, DEL and the 0x01 byte are dropped and only "Bob" is kept.
  events.InjectText(
      "Bob\n\t\x7F"
      "\x01");
  events.InjectText("\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD");  // a waving hand with a skin tone
  Frame();
  EXPECT_EQ(field->text(), "Bob\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD");
  events.InjectKey(UiKey::Backspace);  // both code points of the emoji go at once
  // The caret goes from the end to between "o" and "b", so the "o" typed next gives "Boob" with
  // the caret at 3.
  events.InjectKey(UiKey::Left);
  events.InjectText("o");
  Frame();
  EXPECT_EQ(field->text(), "Boob");
  EXPECT_EQ(field->caretIndex(), 3u);
  // "Boob" uses 4 of the 12 characters, so "01234567" goes in at the caret, ahead of the last "b",
  // and the rest is cut off.
  events.InjectText("0123456789ABCDEF");  // only 8 more fit in 12 characters
  Frame();
  EXPECT_EQ(field->text(), "Boo01234567b");
  events.InjectKey(UiKey::Home);
  // Delete removes the character after the caret, so the caret stays at 0.
  events.InjectKey(UiKey::Delete);
  Frame();
  EXPECT_EQ(field->text(), "oo01234567b");
  EXPECT_EQ(field->caretIndex(), 0u);
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndTagsStayText) {
  Panel("elsewhere", nullptr, {0, 0, 1080, 300});
  Tap({540, 965});
  events.InjectText("<b>Bo");
  Frame();
  // With rich text off, the "<b>" a user types is shown as typed instead of being read as markup.
  EXPECT_FALSE(field->textComponent->richText);
  Tap({540, 100});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(log.back(), "end:<b>Bo");
  EXPECT_TRUE(field->caretVisible() == false);
  // Once the edit has ended, typed text must leave the field as it was.
  events.InjectText("x");
  Frame();
  EXPECT_EQ(field->text(), "<b>Bo");
}

TEST_F(InputFieldTest, CaretBlinksOnRealTimeAndSitsAfterTheText) {
  field->ActivateInputField();
  events.InjectText("Hi");
  Frame();
  EXPECT_TRUE(field->caretVisible());
  Frame(36);  // 0.6 s: past half the one-second cycle
  EXPECT_FALSE(field->caretVisible());
  // About 1.1 s after the typing, so the caret is in the visible half of its second cycle.
  Frame(30);
  EXPECT_TRUE(field->caretVisible());
  RectTransform* caret = RectTransform::Of(field->textComponent->gameObject().FindChild("Caret"));
  // Ends the test if there is no caret, as the pointer is dereferenced below.
  ASSERT_NE(caret, nullptr);
  const Rect text = field->textComponent->rectTransform().canvasRect();
  EXPECT_GT(caret->canvasRect().x, text.x + 20);  // after "Hi", inside the box
  EXPECT_LT(caret->canvasRect().x, text.x + 120);
}

}  // namespace
