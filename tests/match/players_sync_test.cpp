/*
 * Plays the waiting room of a match from its first frame to the end of the countdown, in simulated
 * time. Room() builds the room, a director that waits for its Ready flag, the places with their
 * seats and, if wanted, a drawings database. The tests then step frames and watch the rows, the
 * seats handed to the director, the room's phase and the times of recorded sounds. SetUp has to
 * fill the catalogues of skins, names and frames before Room() is called, since the bots' profiles
 * draw on them.
 */
#include "match/players_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot_fixture.h"
#include "match/phone_user.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/firebase_auth_manager.h"

namespace {

// The waiting room of a match scene: the catalogues, the profile keeper, a director that waits
// for the room, a place for the local seat and one a bot seat, and the room's rows.
class PlayersSyncTest : public BotFixture {
 protected:
  // Also the upper limit for the frame a bot may get: 0, 1 or 2.
  static constexpr int kFrames = 3;

  void SetUp() override {
    BotFixture::SetUp();
    // One scope spans these services, so skins, names and frames are filled in before the
    // components wake.
    Construction scope;
    GameObject& services = *GameObject::Create("Services");
    auto& skins = services.AddComponent<SkinManager>();
    skins._skinsResource.clear();
    skins._namesResource.clear();
    skins._names = {"Margaret", "Carmen", "Jacques", "Rosa", "Giulia", "Ana", "Pierre"};
    for (int i = 0; i < 4; ++i) skins._skins.push_back(Skin{-1, i, "🐱", "", false});
    auto& frames = services.AddComponent<FrameCollector>();
    frames._framesResource.clear();
    for (int i = 0; i < kFrames; ++i) frames._Frames.push_back(Frame{-1, i, FrameRing{}});
    services.AddComponent<FirebaseAuthManager>();
  }

  // `rows` rows and one bot place more than that; drawings that load in the first frame unless
  // given others.
  PlayersSync& Room(int rows, std::vector<UserDraw> drawings = {{Drawing(4, 2), "CAT"}},
                    bool withDatabase = true) {
    // Without a database db stays null, and the failure test uses that to tell its two cases
    // apart.
    if (withDatabase) db = &Drawings(std::move(drawings));
    Construction scope;
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    // An old seat is left in the list on purpose: the room has to replace the list, not append to
    // it.
    director->_actualPlayers = {&Seat("Left over")};
    sync = &GameObject::Create("Waiting room")->AddComponent<PlayersSync>();
    // The Ref is tested before use because the director may still ask after the room has been
    // destroyed; the answer is then false.
    director->_waitingRoomReady = [room = Ref<PlayersSync>(sync)] { return room && room->Ready; };
    sync->_MaxPlayer = rows;
    places.push_back(GameObject::Create("Place 0"));
    // Stands in for copying the local seat of the scene. It parents the new seat to the place it
    // is given, which the seating test checks.
    sync->_copyLocalSeat = [](GameObject& place) {
      return &GameObject::Create("Local seat", &place)->AddComponent<PhoneUser>();
    };
    // For two rows this makes places 1 to 3 with a bot each. With the local seat in place 0 that
    // is a match of four, so the last bot has no row in the waiting room.
    for (int i = 1; i <= rows + 1; ++i) {
      places.push_back(GameObject::Create("Place " + std::to_string(i)));
      matchBots.push_back(&SeatWithFrame<Bot>(*places.back(), "Seat"));
    }
    for (GameObject* place : places) sync->_playersPlaceholder.push_back(place);
    sync->_waitingPlayer = &SeatWithFrame<Player>(sync->gameObject(), "You");
    for (int i = 0; i < rows; ++i) {
      Bot& row = SeatWithFrame<Bot>(sync->gameObject(), "Row");
      // The marker starts active and is switched off when the row is filled, which is what
      // RowShown reads.
      row.Loading = GameObject::Create("Loading", &row.gameObject());
      sync->_waitingPlayers.push_back(&row);
      rowBots.push_back(&row);
    }
    GameObject& groups = sync->gameObject();
    sync->_canvasPlayersLoading =
        &RectTransform::Create("Rows", &groups).gameObject().AddComponent<CanvasGroup>();
    countdown =
        &RectTransform::Create("Countdown", &groups).gameObject().AddComponent<CanvasGroup>();
    countdown->alpha = 0;
    sync->_canvasCountdown = countdown;
    sync->_countdownText = &Label(groups);
    pie = &RectTransform::Create("Pie", &groups).gameObject().AddComponent<Image>();
    sync->_countdownPie = pie;
    failure = &RectTransform::Create("Failure", &groups).gameObject().AddComponent<CanvasGroup>();
    // Hidden at first, so that a visible failure group shows the room has reported an error.
    failure->gameObject().SetActive(false);
    sync->_loadFailedGroup = failure;
    sync->_loadFailedText = &Label(failure->gameObject());
    return *sync;
  }

  template <class Seat>
  Seat& SeatWithFrame(GameObject& parent, const std::string& name) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    Seat& seat = rt.gameObject().template AddComponent<Seat>();
    seat._nameText = &Label(rt.gameObject());
    Image& avatar =
        RectTransform::Create("Avatar", &rt.gameObject()).gameObject().AddComponent<Image>();
    seat._skinIcon = &avatar;
    Image& ring =
        RectTransform::Create("Frame", &avatar.gameObject()).gameObject().AddComponent<Image>();
    ring.gameObject().SetActive(false);
    seat._AvatarFrame = &ring;
    return seat;
  }
  static Text& Label(GameObject& parent) {
    return RectTransform::Create("Label", &parent).gameObject().AddComponent<Text>();
  }

  bool RowShown(size_t i) const { return !rowBots[i]->Loading->activeSelf(); }
  // Start times of one clip, in the order in which the sound backend recorded them.
  std::vector<double> PlayTimes(const std::string& clip) const {
    std::vector<double> at;
    for (const auto& r : sounds->records())
      if (r.kind == NullAudioBackend::Record::Kind::Play && r.clip == clip)
        at.push_back(r.realTime);
    return at;
  }

  DrawingsDB* db = nullptr;
  GameManager* director = nullptr;
  PlayersSync* sync = nullptr;
  std::vector<GameObject*> places;
  std::vector<Bot*> matchBots;
  std::vector<Bot*> rowBots;
  CanvasGroup* countdown = nullptr;
  CanvasGroup* failure = nullptr;
  Image* pie = nullptr;
};

TEST_F(PlayersSyncTest, SeatsTheLocalPlayerFirstAndRowsShowTheBotsOfTheMatch) {
  Room(2);
  const double start = Time::realtimeSinceStartup();
  Seconds(7.5);
  EXPECT_NEAR(pie->fillAmount, 0.5f, 0.01f) << "the pie empties over 15 s";
  // With two rows Ready is due after about 13 s at the latest: up to 3 s, then 5 s to the first
  // row and 5 s more. The limit leaves room to spare.
  ASSERT_TRUE(RunUntil([&] { return sync->Ready; }, 20));

  // The local seat is a copy in place 0, then the bots in place order.
  auto* local = dynamic_cast<PhoneUser*>(director->_actualPlayers.at(0));
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->gameObject().parent(), places[0]);
  // The seat put in beforehand is missing from this list, and the local player comes before the
  // three bots.
  const std::vector<Player*> expected = {local, matchBots[0], matchBots[1], matchBots[2]};
  EXPECT_EQ(director->_actualPlayers, expected);
  EXPECT_EQ(sync->seats(), expected);

  for (size_t i = 0; i < matchBots.size(); ++i) {
    SCOPED_TRACE("bot seat " + std::to_string(i));
    const User* profile = matchBots[i]->user();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->name.empty());
    EXPECT_GE(profile->frame, 0);
    EXPECT_LT(profile->frame, kFrames);
    EXPECT_EQ(matchBots[i]->_nameText->text, profile->name);
    EXPECT_FALSE(matchBots[i]->_AvatarFrame->gameObject().activeSelf()) << "no frame at the table";
  }
  for (size_t i = 0; i < rowBots.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_TRUE(RowShown(i));
    // Compares the shared pointers themselves: the row and the seat at the table must show one
    // profile, not two that happen to look alike.
    EXPECT_EQ(rowBots[i]->_PlayerData->User, matchBots[i]->_PlayerData->User) << "same profile";
    EXPECT_EQ(rowBots[i]->_nameText->text, matchBots[i]->user()->name);
    EXPECT_TRUE(rowBots[i]->_AvatarFrame->gameObject().activeSelf()) << "rows show the frame";
  }
  EXPECT_EQ(sync->_waitingPlayer->user(), FirebaseAuthManager::Instance->CurrentUser().get());
  EXPECT_TRUE(sync->_waitingPlayer->_AvatarFrame->gameObject().activeSelf());

  const std::vector<double> joined = PlayTimes("userJoined");
  // Four places, the local one included, so four sounds.
  ASSERT_EQ(joined.size(), places.size()) << "one joining sound a place";
  for (double at : joined) {
    EXPECT_EQ(at, joined[0]) << "all in the same instant";
    EXPECT_GE(at - start, 1 - 1e-4);
    // The joining moment is random between 1 and 3 s; two steps of slack cover the frame on which
    // the wait ends.
    EXPECT_LE(at - start, 3 + 2 * kStep);
  }
}

TEST_F(PlayersSyncTest, RowsFillOneByOneAndTheCountdownWaitsForTheBotsTime) {
  const struct {
    int rows;
    // Each row brings a delay of 1.25 to 2.5 s. Five rows need at least 6.25 s, more than the 5 s
    // of _botsTime, while two need at most 5 s. So the delays decide when Ready comes in one case
    // and _botsTime in the other.
    bool delaysExceedBotsTime;  // five rows always take longer than _botsTime
  } cases[] = {{2, false}, {5, true}};
  constexpr double tolerance = 3 * kStep;  // each wait resumes on the first frame past it
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::to_string(c.rows) + " rows, seed " + std::to_string(seed));
      // A fixed seed makes the random waits repeatable, and the trace above names it when a check
      // fails.
      Random::InitState(seed);
      // Room() appends to these lists, so seats from the previous round would otherwise still be
      // at the front.
      rowBots.clear();
      matchBots.clear();
      places.clear();
      Room(c.rows);
      const double start = Time::realtimeSinceStartup();
      std::vector<double> shownAt(static_cast<size_t>(c.rows), -1);
      double readyAt = -1;
      // Steps single frames for at most 30 s and stops at Ready. A time of -1 means not seen yet,
      // so each row keeps the first frame on which it was shown.
      for (int f = 0; f < 30 / kStep && readyAt < 0; ++f) {
        Frames(1);
        const double now = Time::realtimeSinceStartup() - start;
        for (size_t i = 0; i < shownAt.size(); ++i)
          if (shownAt[i] < 0 && RowShown(i)) shownAt[i] = now;
        if (sync->Ready) readyAt = now;
      }
      ASSERT_GT(readyAt, 0);
      // The first row is thus due between 6 and 8 s after the start.
      EXPECT_GE(shownAt[0], 1 + 5 - 1e-4) << "1 to 3 s, then half of _timeOut";
      EXPECT_LE(shownAt[0], 3 + 5 + tolerance);
      for (size_t i = 1; i < shownAt.size(); ++i) {
        // From the second row on, the distance to the row before is one random delay.
        const double gap = shownAt[i] - shownAt[i - 1];
        EXPECT_GE(gap, 1.25 - 1e-4) << "row " << i;
        EXPECT_LE(gap, 2.5 + tolerance) << "row " << i;
      }
      if (c.delaysExceedBotsTime) {
        EXPECT_GT(readyAt - shownAt[0], 5);
        EXPECT_GE(readyAt - shownAt.back(), 1.25 - 1e-4) << "right after the last row's delay";
        EXPECT_LE(readyAt - shownAt.back(), 2.5 + tolerance);
      } else {
        EXPECT_NEAR(readyAt - shownAt[0], 5, tolerance) << "_botsTime after the first row";
      }
      // This round's objects go before the next room is built in the same app; otherwise two
      // rooms, directors and databases would run side by side. The frame afterwards lets the
      // removal take effect.
      for (GameObject* o : {&sync->gameObject(), &director->gameObject(), &db->gameObject()})
        GameObject::Destroy(o);
      for (GameObject* place : places) GameObject::Destroy(place);
      Frames(1);
    }
  }
}

TEST_F(PlayersSyncTest, WaitsForDrawingsThatLoadLate) {
  Room(2);
  // The drawings load in this frame. Lowering the flag before it would be undone by the load.
  Frames(1);
  ASSERT_TRUE(db->DrawingsLoaded);
  db->DrawingsLoaded = false;  // as if the file were still on its way
  // Far longer than two rows need, so the missing drawings are the one thing still holding the
  // room back.
  Seconds(30);
  EXPECT_FALSE(sync->Ready);
  EXPECT_EQ(sync->phase(), PlayersSync::Phase::waitingForDrawings);
  EXPECT_TRUE(RowShown(0) && RowShown(1)) << "the rows have filled meanwhile";
  EXPECT_EQ(director->state(), GameManager::MatchState::waiting);
  db->DrawingsLoaded = true;
  // With the rows filled there is nothing else to wait for, so Ready must follow within two
  // frames.
  Frames(2);
  EXPECT_TRUE(sync->Ready);
}

struct FailureCase {
  const char* name;
  bool withDatabase;
  const char* mentions;  // in the message shown
};

// Runs the same room once for each FailureCase listed in the instantiation below.
class PlayersSyncFailureTest : public PlayersSyncTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PlayersSyncFailureTest, ShowsWhatFailedAndTheWayBackInsteadOfWaiting) {
  const FailureCase& c = GetParam();
  // BackToMenu needs a scene registered under this name to switch to; it can be empty.
  app.scenes().Register(PlayersSync::kMenuScene, [](Scene&) {});
  // The second drawing is the malformed one. Counted from zero it has index 1, the number the
  // message must mention. Without a database the list goes unused.
  Room(2, {{Drawing(2, 2), "CAT"}, {"1|1@0%2|@0", "house"}}, c.withDatabase);
  // Well past the time at which a working room of two rows would have been ready.
  Seconds(40);
  EXPECT_FALSE(sync->Ready);
  EXPECT_EQ(sync->phase(), PlayersSync::Phase::loadFailed);
  EXPECT_EQ(director->state(), GameManager::MatchState::waiting);
  EXPECT_EQ(Plays("countdownBeep"), 0);
  EXPECT_TRUE(failure->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(failure->alpha, 1);
  EXPECT_TRUE(failure->interactable && failure->blocksRaycasts);
  EXPECT_FLOAT_EQ(sync->_canvasPlayersLoading->alpha, 0) << "the rows give way to the message";
  const std::string& shown = sync->_loadFailedText->text;
  EXPECT_NE(shown.find(c.mentions), std::string::npos) << shown;
  // With a database the text must be its own error, word for word. Without one there is no such
  // error to compare, and the fragment checked above has to do.
  if (db) {
    EXPECT_EQ(shown, db->loadError());
  }
  EXPECT_NE(Log::Recent().find(shown), std::string::npos) << "logged";

  sync->BackToMenu();
  Frames(1);
  EXPECT_EQ(app.scenes().activeScene().name(), PlayersSync::kMenuScene);
}

// The last argument uses the case name as the test's suffix, so a failure reads "malformed" or
// "missing" instead of an index.
INSTANTIATE_TEST_SUITE_P(Drawings, PlayersSyncFailureTest,
                         ::testing::Values(FailureCase{"malformed", true, "drawing asset 1"},
                                           FailureCase{"missing", false, "drawings database"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayersSyncTest, CountdownThreeTwoOneThenTheRoomGoes) {
  Room(2);
  ASSERT_TRUE(RunUntil([&] { return sync->Ready; }, 20));
  const double ready = Time::realtimeSinceStartup();
  const struct {
    double at;  // seconds after Ready
    const char* shown;
  } samples[] = {{0.4, "3"}, {1.4, "2"}, {2.4, "1"}};
  for (const auto& s : samples) {
    // Runs just the time left until the sample, measured from Ready, so that rounding to whole
    // frames does not add up over the three samples.
    Seconds(s.at - (Time::realtimeSinceStartup() - ready));
    EXPECT_EQ(sync->_countdownText->text, s.shown) << "at " << s.at;
    EXPECT_FLOAT_EQ(countdown->alpha, 1);
    EXPECT_FLOAT_EQ(sync->_canvasPlayersLoading->alpha, 0);
    EXPECT_TRUE(sync->gameObject().activeSelf());
    EXPECT_NE(director->state(), GameManager::MatchState::waiting) << "the match begins under it";
  }
  // From 2.4 s this leads to 3.3 s, just past the moment when the room should have gone.
  Seconds(0.9);
  EXPECT_FALSE(sync->gameObject().activeSelf()) << "gone 3.25 s after Ready";
  EXPECT_EQ(sync->phase(), PlayersSync::Phase::done);
  const std::vector<double> beeps = PlayTimes("countdownBeep");
  ASSERT_EQ(beeps.size(), 3u);
  EXPECT_NEAR(beeps[1] - beeps[0], 1, 2 * kStep);
  EXPECT_NEAR(beeps[2] - beeps[1], 1, 2 * kStep);
}

TEST_F(PlayersSyncTest, StartMatchFromAControlCountsDownOnlyOnce) {
  Room(2);
  Frames(1);
  // Holds the fill routine in waitingForDrawings, so that StartMatch can be called from outside
  // while the routine still has its own start ahead of it.
  db->DrawingsLoaded = false;
  ASSERT_TRUE(
      RunUntil([&] { return sync->phase() == PlayersSync::Phase::waitingForDrawings; }, 20));
  sync->StartMatch();
  // Ready is set by the call itself, although the drawings flag is still down.
  EXPECT_TRUE(sync->Ready);
  Seconds(1);
  db->DrawingsLoaded = true;  // the fill routine now reaches its own start, mid-countdown
  // Long enough for a second countdown to run to its end and be heard: two of them would give more
  // than three beeps.
  Seconds(10);
  EXPECT_FALSE(sync->gameObject().activeSelf());
  EXPECT_EQ(Plays("countdownBeep"), 3);
}

}  // namespace
