/*
 * Steps an App frame by frame, without a real screen or player, to check seats, the local player's
 * seat, drawing input and ranking rows. SeatFixture builds a seat with its child objects inside a
 * Construction scope, and the tests then call the seat's methods, let simulated time pass and read
 * its images, texts and record. PhoneUserTest adds a stored profile, a PlayerInput and the two
 * option groups that the local seat swaps. PlayerInputTest has its own fixture, where injected
 * touches travel through the event system and the camera to strokes on a board. Timed checks sit
 * just before and just after the expected moment.
 */
#include "match/player.h"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "drawing/steady_hand.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/phone_user.h"
#include "match/player_input.h"
#include "match/player_ranking.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/emoji_collector.h"
#include "progression/frame_collector.h"
#include "progression/preference_keys.h"
#include "services/firebase_auth_manager.h"
#include "services/sprite_animation.h"

namespace {

// A seat laid out as the match screen lays one out: avatar with a frame inside, name, score with
// its frame, pencil, tick, and the emoji bubble with its flip-book.
class SeatFixture : public ::testing::Test {
 protected:
  // The log is cleared because a test below searches Log::Recent(), which could otherwise match a
  // message left by an earlier test. Profiles saved by the local seat go to the in-memory
  // preferences.
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
  }

  // Works for a seat type that has Player's fields, so the same layout serves Player and
  // PhoneUser. The scope ends when this returns, so fields that a caller sets afterwards are set
  // on a seat that has already woken.
  template <class Seat>
  Seat& Build(const std::string& name) {
    Construction scope;  // the fields are set before the seat wakes
    RectTransform& root = RectTransform::Create(name);
    auto& seat = root.gameObject().AddComponent<Seat>();
    RectTransform& avatar = RectTransform::Create("Avatar", &root.gameObject());
    seat._skinIcon = &avatar.gameObject().AddComponent<Image>();
    RectTransform& frame = RectTransform::Create("Frame", &avatar.gameObject());
    seat._AvatarFrame = &frame.gameObject().AddComponent<Image>();
    // A colour that is not white shows whether Init touched the frame: it must survive when no
    // frame is asked for and turn white when one is.
    seat._AvatarFrame->color = Color::Hex(0x123456);
    // Hidden at first, so that a visible ring later on is the work of Init.
    frame.gameObject().SetActive(false);
    seat._nameText =
        &RectTransform::Create("Name", &root.gameObject()).gameObject().AddComponent<Text>();
    seat._scoreText =
        &RectTransform::Create("Score", &root.gameObject()).gameObject().AddComponent<Text>();
    seat._scoreFrame =
        &RectTransform::Create("ScoreFrame", &root.gameObject()).gameObject().AddComponent<Image>();
    seat._drawIcon = &RectTransform::Create("Pencil", &root.gameObject()).gameObject();
    seat._guessedIcon = &RectTransform::Create("Tick", &root.gameObject()).gameObject();
    RectTransform& bubble = RectTransform::Create("Bubble", &root.gameObject());
    seat._emojiBubble = &bubble.gameObject().AddComponent<CanvasGroup>();
    // Transparent at first, so that a bubble reported as shown was raised by ShowEmoji.
    seat._emojiBubble->alpha = 0;
    RectTransform& emoji = RectTransform::Create("Emoji", &bubble.gameObject());
    emoji.gameObject().AddComponent<Image>();
    seat._emojiAnimation = &emoji.gameObject().AddComponent<SpriteAnimation>();
    return seat;
  }

  // The default frame 0 suits the ring test, whose single frame has id 0 and stands at index 0.
  // Seats that pass false to Init show no ring, whatever this number is.
  std::shared_ptr<User> Profile(const std::string& name, int frame = 0) {
    auto user = std::make_shared<User>();
    user->name = name;
    user->frame = frame;
    return user;
  }

  // Two emojis: a plain one at speed 0.5 and a colour-cycling one at speed 1.
  void EmojiTable() {
    Construction scope;
    auto& table = GameObject::Create("Emojis")->AddComponent<EmojiCollector>();
    // Emptied so that the table consists of the two entries made here, which is what the two
    // counters in the emoji test rely on.
    table._emojisResource.clear();
    EmojiStore plain, rainbow;
    plain._id = 0;
    plain._emoji.animationSpeed = 0.5f;
    plain._emoji.sprites = {"a.png", "b.png"};
    // The speed keeps its default here, and the replacement test counts on it: a punch of 1 s,
    // against 2 s for the plain emoji.
    rainbow._id = 1;
    rainbow._emoji.sprites = {"c.png"};
    rainbow._emoji.colorSwitch = true;
    // No blend of red and blue is white, so a picture that is not white has been coloured by the
    // cycle.
    rainbow._emoji.colorGradient =
        ColorGradient::Even({Color::Hex(0xFF0000), Color::Hex(0x0000FF)});
    table._emojis = {plain, rainbow};
  }

  // Both helpers use a fixed step of 1/60 s, so timings do not depend on the speed of the machine;
  // 0.1 s is six frames.
  void Frames(int n) { app.Run(n, 1.0 / 60.0); }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60.0); }

  App app;
};

TEST_F(SeatFixture, AddScoreColoursTheFrameAndHidesTheTickLater) {
  struct Case {
    PlayerResult result;
    Color Player::*colour;
  };
  // The member pointer names the seat's own colour field for each result, so the expectation
  // follows the seat's colours instead of repeating their values. Each round builds a new seat.
  for (const Case c :
       {Case{PlayerResult::none, &Player::_none}, Case{PlayerResult::drawer, &Player::_drawer},
        Case{PlayerResult::guesser, &Player::_guesser}}) {
    Player& seat = Build<Player>("Seat");
    seat.Init(Profile("Ada"), false);
    // Drawing mode and a found word come first, so that AddScore has a pencil to hide at once and
    // a tick to hide later. Adding 0 must still write "0" into the score text.
    seat.DrawMode();
    seat.WordCorrect();
    seat.AddScore(0, c.result);
    EXPECT_EQ(seat._scoreFrame->color, seat.*c.colour);
    EXPECT_FALSE(seat._drawIcon->activeSelf());
    EXPECT_EQ(seat._scoreText->text, "0");
    // 1.9 s and then 0.2 s more look at the tick 0.1 s before and 0.1 s after the 2 s mark.
    Seconds(1.9);
    EXPECT_TRUE(seat._guessedIcon->activeSelf()) << "the tick stays 2 s";
    Seconds(0.2);
    EXPECT_FALSE(seat._guessedIcon->activeSelf());
    seat.AddScore(12, c.result);
    EXPECT_EQ(seat.Score(), 12);
    EXPECT_EQ(seat._scoreText->text, "12");
  }
}

TEST_F(SeatFixture, SeatWithoutFrameKeepsTheSceneFrame) {
  Player& seat = Build<Player>("Seat");
  // Taken before Init, so the last check looks at the image the seat was built with, even if Init
  // were to point _skinIcon elsewhere.
  Image* plain = seat._skinIcon.get();
  seat.Init(Profile("Ada"), false);
  EXPECT_EQ(seat.GetName(), "Ada");
  EXPECT_EQ(seat._nameText->text, "Ada");
  EXPECT_FALSE(seat._AvatarFrame->gameObject().activeSelf());
  EXPECT_EQ(seat._AvatarFrame->color, Color::Hex(0x123456));
  EXPECT_TRUE(plain->enabled());
}

TEST_F(SeatFixture, SeatWithFrameShowsTheRing) {
  {
    // This scope closes before the seat is built, so the collector already holds its frame when
    // Init looks for one.
    Construction scope;
    auto& frames = GameObject::Create("Frames")->AddComponent<FrameCollector>();
    frames._framesResource.clear();
    Frame gold;
    gold._id = 0;
    gold._frame.color = Color::Hex(0xE8B84A);
    frames._Frames = {gold};
  }
  Player& seat = Build<Player>("Seat");
  seat.Init(Profile("Ada", 0), true);
  EXPECT_TRUE(seat._AvatarFrame->gameObject().activeSelf());
  // The tint goes from the scene's 0x123456 to white, not to the frame's gold. White leaves the
  // colours of the sprite unchanged, so the look of the ring has to come from the sprite checked
  // next.
  EXPECT_EQ(seat._AvatarFrame->color, Color::white());
  EXPECT_NE(seat._AvatarFrame->sprite, nullptr);
  EXPECT_FALSE(seat._skinIcon->enabled()) << "the plain image under the frame is switched off";
}

TEST_F(SeatFixture, EmojiShowCountsAndFadesOneSecondAfterThePunch) {
  // The table has to exist before Init, because a new record sizes its emoji counters by the
  // table. With two entries, sending emoji 0 once gives {1, 0}.
  EmojiTable();
  Player& seat = Build<Player>("Seat");
  seat.Init(Profile("Ada"), false);
  Frames(1);
  seat.ShowEmoji(0, false);
  EXPECT_EQ(seat._PlayerData->PlayerTurn.emojiSent, (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(seat.emojiBubbleShown());
  Seconds(2.9);  // punch 1 / 0.5 = 2 s, then 1 s
  EXPECT_TRUE(seat.emojiBubbleShown());
  // Now 3.1 s have passed, just beyond the 2 s punch and the 1 s that follows it.
  Seconds(0.2);
  EXPECT_FALSE(seat.emojiBubbleShown());
  // The count belongs to the turn and not to the bubble, so it goes on to 2 after the first show
  // has faded.
  seat.ShowEmoji(0, false);
  EXPECT_EQ(seat._PlayerData->PlayerTurn.emojiSent[0], 2);
}

TEST_F(SeatFixture, SecondEmojiReplacesTheFirstShowAndItsRainbow) {
  EmojiTable();
  Player& seat = Build<Player>("Seat");
  seat.Init(Profile("Ada"), false);
  Frames(1);
  seat.ShowEmoji(1, true);
  // The handle is kept so that the test can ask for this very routine after a second one has taken
  // its place in the seat.
  const RoutineHandle first = seat._rainbow;
  EXPECT_TRUE(seat.rainbowRunning());
  Seconds(0.5);
  // Sent 0.5 s after the first, this show should end 2 s later, at 2.5 s. The checks below fall at
  // 2.4 s and 2.6 s, so a leftover fade from the first show would be caught at the earlier one.
  seat.ShowEmoji(1, true);
  EXPECT_NE(seat._rainbow, first);
  EXPECT_FALSE(App::Get().routines().IsRunning(first)) << "one rainbow at a time";
  Seconds(1.9);  // the first show alone would have faded at 2 s
  EXPECT_TRUE(seat.emojiBubbleShown());
  Seconds(0.2);  // punch 1 s + 1 s after the second show
  EXPECT_FALSE(seat.emojiBubbleShown());

  Image* picture = seat._emojiAnimation->gameObject().GetComponent<Image>();
  EXPECT_NE(picture->color, Color::white()) << "the colour cycle runs on";
  // Emoji 0 has no colour switch, so showing it must end the cycle that emoji 1 left running.
  seat.ShowEmoji(0, false);
  EXPECT_FALSE(seat.rainbowRunning());
}

TEST_F(SeatFixture, EmojiOnASeatWithoutRecordIsSkipped) {
  EmojiTable();
  Player& seat = Build<Player>("Seat");
  // Init has not been called, so there is no record to count in. The call is expected to log that
  // and leave the bubble down.
  seat.ShowEmoji(0, false);
  EXPECT_NE(Log::Recent().find("_PlayerData null"), std::string::npos);
  EXPECT_FALSE(seat.emojiBubbleShown());
}

// ---- The local seat ---------------------------------------------------------------------------

class PhoneUserTest : public SeatFixture {
 protected:
  void SetUp() override {
    SeatFixture::SetUp();
    // The profile keeper comes before the seat because the local seat sets itself up from the
    // stored profile; no test of this fixture calls Init.
    GameObject::Create("Profiles")->AddComponent<FirebaseAuthManager>();
    GameObject* boardObject = GameObject::Create("Board");
    input = &boardObject->AddComponent<PlayerInput>();
    local = &Build<PhoneUser>("Local");
    // Set after Build has returned, so these two groups are not there yet when the seat wakes.
    local->_drawOptions = &GameObject::Create("Tools")->AddComponent<CanvasGroup>();
    local->_keyboardOptions = &GameObject::Create("Keys")->AddComponent<CanvasGroup>();
  }
  PhoneUser* local = nullptr;
  PlayerInput* input = nullptr;
};

TEST_F(PhoneUserTest, SetsItselfUpWithTheStoredProfile) {
  ASSERT_NE(local->user(), nullptr);
  // Compares addresses, not contents: seat and keeper must hold one and the same User, or points
  // added at the seat would miss the profile that is saved.
  EXPECT_EQ(local->user(), FirebaseAuthManager::Instance->CurrentUser().get()) << "shared";
  EXPECT_EQ(local->_nameText->text, local->user()->name);
  EXPECT_FALSE(local->_AvatarFrame->gameObject().activeSelf()) << "no frame on the local seat";
}

TEST_F(PhoneUserTest, PointsGoToTheProfileAndAreSavedEachTime) {
  const int start = local->user()->score;
  // The three amounts sum to 51. The 0 is there to show that an empty turn leaves the total as it
  // was and that the stored text still agrees with it.
  for (int points : {41, 10, 0}) {
    const int before = local->user()->score;
    local->AddScore(points, PlayerResult::none);
    EXPECT_EQ(local->user()->score, before + points);
    // Looks into the saved text after each call, so a save put off until the end of the match
    // would fail here. From a total of 0, the first round looks for "score":41.
    EXPECT_NE(PlayerPrefs::GetString("CurrentPlayer")
                  .find("\"score\":" + std::to_string(before + points)),
              std::string::npos);
  }
  EXPECT_EQ(local->user()->score, start + 51);
  // The seat counts this match from 0, while the profile adds to what it had: 51 here against
  // start + 51 above.
  EXPECT_EQ(local->Score(), 51);
}

TEST_F(PhoneUserTest, TheTotalScoreStopsAtItsBoundInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Adding 5 would pass the bound by 2 in the profile and by 4 at the seat, so both sums have to
  // be limited separately. Plain signed addition would be undefined behaviour here.
  local->user()->score = kMax - 3;
  local->_score = kMax - 1;
  local->AddScore(5, PlayerResult::none);
  EXPECT_EQ(local->user()->score, kMax);
  EXPECT_EQ(local->Score(), kMax);
  EXPECT_NE(PlayerPrefs::GetString("CurrentPlayer").find("\"score\":" + std::to_string(kMax)), std::string::npos);
}

TEST_F(PhoneUserTest, DrawAndGuessSwapToolsAndKeyboard) {
  CanvasGroup& tools = *local->_drawOptions;
  CanvasGroup& keys = *local->_keyboardOptions;
  // The tools start hidden and without touch, so the fade that brings them in runs its full
  // course.
  tools.alpha = 0;
  tools.interactable = tools.blocksRaycasts = false;
  local->SetPlayerInput(PlayerInputState::draw);
  EXPECT_TRUE(input->Enabled());
  EXPECT_TRUE(local->_drawIcon->activeSelf());
  // At 0.55 s the keyboard is gone but the tools do not accept touches yet; at 1.05 s the tools
  // are fully in. The two groups are therefore not both usable during the swap.
  Seconds(0.55);
  EXPECT_EQ(keys.alpha, 0);
  EXPECT_FALSE(keys.interactable || keys.blocksRaycasts);
  EXPECT_FALSE(tools.interactable) << "tools take touches only once shown";
  Seconds(0.5);
  EXPECT_EQ(tools.alpha, 1);
  EXPECT_TRUE(tools.interactable && tools.blocksRaycasts);

  // Drawing is switched off before guessing starts, so the last check can tell whether the guess
  // state switched it on again.
  local->SetPlayerInput(PlayerInputState::none);
  EXPECT_FALSE(input->Enabled());
  local->SetPlayerInput(PlayerInputState::guess);
  EXPECT_FALSE(local->_drawIcon->activeSelf());
  Seconds(1.05);
  EXPECT_EQ(tools.alpha, 0);
  EXPECT_FALSE(tools.interactable || tools.blocksRaycasts);
  EXPECT_EQ(keys.alpha, 1);
  EXPECT_TRUE(keys.interactable && keys.blocksRaycasts);
  EXPECT_FALSE(input->Enabled()) << "guessing never enables drawing";
}

TEST_F(PhoneUserTest, FindsAndMissesAreCounted) {
  local->WordWrong();
  local->WordWrong();
  EXPECT_EQ(local->_PlayerData->PlayerTurn.wrong, 2);
  local->WordCorrect();
  EXPECT_TRUE(local->_PlayerData->PlayerTurn.guessed);
  EXPECT_TRUE(local->_guessedIcon->activeSelf());
  // Enabled by hand, so that StopGuess has something to switch off.
  input->Enabled(true);
  local->StopGuess();
  EXPECT_FALSE(input->Enabled());
}

// ---- The finger on the board
// ----------------------------------------------------------------------

class PlayerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* model = GameObject::Create("Stroke");
    model->AddComponent<LineRenderer>().width = 0.1f;
    model->AddComponent<Stroke>();
    // The model is what the board takes its strokes from and is not a stroke itself, so it stays
    // inactive.
    model->SetActive(false);
    GameObject* cameraObject = GameObject::Create("Camera");
    camera = &cameraObject->AddComponent<Camera>();
    cameraObject->transform.localPosition = {100, 100, -10};
    // The orthographic size is half the visible height, so y runs from -50 to 250 around the
    // camera's 100. The y values used by the tests, 20 to 200, lie inside.
    camera->orthographicSize = 150;
    GameObject* o = GameObject::Create("Whiteboard");
    board = &o->AddComponent<Whiteboard>();
    board->_Stroke = model->GetComponent<Stroke>();
    board->_strokeColors = {Color::black()};
    input = &o->AddComponent<PlayerInput>();
    // The subscription is kept in a member so that it lasts for the whole test.
    subscription = input->Dragging.Subscribe([this] { ++drags; });
    // Lets the board get through its stroke warm-up before the first touch arrives.
    app.Run(Whiteboard::kWarmupStrokes + 2, 1.0 / 60.0);
  }
  // Tests state positions in world units, while the event system takes screen points.
  Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(world); }
  // Injected touches are handled when a frame runs, so the tests step one after injecting.
  void Frame() { app.Run(1, 1.0 / 60.0); }

  App app;
  // Declared after app because it takes its address: members are built in this order and destroyed
  // in reverse.
  EventSystem events{&app};
  Camera* camera = nullptr;
  Whiteboard* board = nullptr;
  PlayerInput* input = nullptr;
  Subscription subscription;
  int drags = 0;
};

TEST_F(PlayerInputTest, TapLeavesADotOfTwoEqualPoints) {
  input->Enabled(true);
  // Press and release arrive together and are handled in a single frame, with no move between
  // them. The stroke still needs two points to be a line, hence the doubled one.
  events.InjectTap(Screen({60, 80}));
  Frame();
  ASSERT_EQ(board->GetStrokesAmount(), 1);
  const auto& points = board->currentStroke()->_LineRenderer->positions();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], points[1]);
  EXPECT_NEAR(points[0].x, 60, 0.5f);
  EXPECT_NEAR(points[0].y, 80, 0.5f);
  EXPECT_EQ(drags, 2) << "after the press and after the release";
}

TEST_F(PlayerInputTest, DragAddsPointsAndDisabledInputDrawsNothing) {
  // The input has not been enabled yet, so this tap must neither start a stroke nor raise
  // Dragging.
  events.InjectTap(Screen({60, 80}));
  Frame();
  EXPECT_EQ(board->GetStrokesAmount(), 0);
  EXPECT_EQ(drags, 0);

  input->Enabled(true);
  events.InjectPointerDown(Screen({20, 20}));
  Frame();
  // The finger goes from x 20 to 50, 80, 110 and 140, with a frame after each move so that the
  // moves are handled one by one.
  for (int i = 1; i <= 4; ++i) {
    events.InjectPointerMove(Screen({20.0f + 30 * i, 20}));
    Frame();
  }
  // The turn ends under the finger: the stroke is finished, the rest is dropped.
  input->Enabled(false);
  events.InjectPointerMove(Screen({200, 200}));
  events.InjectPointerUp(Screen({200, 200}));
  Frame();
  ASSERT_EQ(board->GetStrokesAmount(), 1);
  const auto& points = board->currentStroke()->_LineRenderer->positions();
  // The press and four moves give at least five points. The last accepted move was at x 140, so a
  // final point at 150 or beyond would have come from the events at 200, sent after the input was
  // disabled.
  EXPECT_GE(points.size(), 5u);
  EXPECT_LT(points.back().x, 150);
}

// The stored setting is read as each stroke starts: missing or 1 smooths the finger's path, -1
// keeps it as drawn.
TEST_F(PlayerInputTest, TheSteadyHandSettingChoosesSmoothing) {
  input->Enabled(true);
  // Draws a zigzag: x grows by 2 a move from 22 to 180, while y is 103 on odd moves and 97 on even
  // ones, which gives smoothing something to flatten. The points are returned as a copy, so the
  // first path outlives the later strokes.
  const auto drag = [&] {
    events.InjectPointerDown(Screen({20, 100}));
    Frame();
    for (int i = 1; i <= 80; ++i) {
      events.InjectPointerMove(Screen({20.0f + 2 * i, 100.0f + (i % 2 ? 3 : -3)}));
      Frame();
    }
    events.InjectPointerUp(Screen({180, 100}));
    Frame();
    return board->currentStroke()->_LineRenderer->positions();
  };
  // This fixture does not switch to in-memory preferences in SetUp, so the test does it before it
  // writes the setting.
  PlayerPrefs::UseMemory();
  PlayerPrefs::SetInt(PreferenceKeys::kSteadyHand, -1);
  const std::vector<Vec3> raw = drag();
  ASSERT_GT(raw.size(), 80u);
  std::vector<Vec2> flat;
  for (const Vec3& p : raw) flat.push_back(p.xy());
  // The expected path comes from running the smoother on the raw one, with the board's scale. The
  // test thus checks which path the setting selects, not how smoothing works.
  const std::vector<Vec2> smooth = SteadyHand::Smooth(flat, board->ScaleFactor());
  // The first round leaves the key missing and the second stores 1; both must give the smoothed
  // path.
  for (bool stored : {false, true}) {
    PlayerPrefs::DeleteKey(PreferenceKeys::kSteadyHand);
    if (stored) PlayerPrefs::SetInt(PreferenceKeys::kSteadyHand, 1);
    const std::vector<Vec3> drawn = drag();
    // Smoothing moves points but keeps their number. The check stops the test before the loop
    // could index past the end of smooth.
    ASSERT_EQ(drawn.size(), raw.size());
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].xy(), smooth[i]) << stored << i;
  }
  // Starts the store afresh, so the steady-hand setting does not reach later tests.
  PlayerPrefs::UseMemory();
}

TEST_F(PlayerInputTest, ASecondInputRemovesItsObject) {
  GameObject* other = GameObject::Create("Other");
  // The first input stays the Instance, and the newcomer takes its whole object with it, not just
  // the component. The check waits a frame for the removal.
  other->AddComponent<PlayerInput>();
  Frame();
  EXPECT_EQ(PlayerInput::Instance, input);
  EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

// ---- Ranking rows
// ---------------------------------------------------------------------------------

TEST(PlayerRankingTest, RowShowsTheProfileAndMarksTheLocalPlayer) {
  App app;
  // Covers the local player's row and somebody else's with the same profile, so the differences
  // below come from isPlayer alone.
  for (bool isPlayer : {true, false}) {
    RectTransform& row = RectTransform::Create("Row");
    auto& ranking = row.gameObject().AddComponent<PlayerRanking>();
    auto label = [&](const char* n) {
      return &RectTransform::Create(n, &row.gameObject()).gameObject().AddComponent<Text>();
    };
    ranking._PositionText = label("Pos");
    ranking._NameText = label("Name");
    ranking._ScoreText = label("Score");
    ranking.BackgroundYou = &RectTransform::Create("You", &row.gameObject()).gameObject();
    ranking.BackgroundOthers = &RectTransform::Create("Others", &row.gameObject()).gameObject();
    User user;
    user.name = "Ada";
    user.score = 340;
    // The position is shown as passed, so 2 reads "2": callers count places from 1.
    ranking.Init(user, 2, isPlayer);
    EXPECT_EQ(ranking._PositionText->text, "2");
    EXPECT_EQ(ranking._NameText->text, "Ada");
    EXPECT_EQ(ranking._ScoreText->text, "340");
    EXPECT_EQ(ranking.BackgroundYou->activeSelf(), isPlayer);
    EXPECT_EQ(ranking.BackgroundOthers->activeSelf(), !isPlayer);
    EXPECT_FLOAT_EQ(row.localScale().x, isPlayer ? 1.05f : 1.0f);
    // Comparing the result with isPlayer checks both directions: white for the local player, some
    // other colour for the rest.
    EXPECT_EQ(ranking._PositionText->color == Color::white(), isPlayer);
  }
}

}  // namespace
