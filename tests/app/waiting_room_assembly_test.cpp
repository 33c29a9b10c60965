/*
 * Checks that a waiting room wired to a director and its seats can be taken, frame by frame, to
 * the start of a match, to its failure panel or through a set of languages. Build() creates the
 * object tree and fills the fixture's pointers, so each test calls it first; RunUntil() then
 * advances the app until a condition holds. The drawings given to Build() choose the path: a
 * well-formed one leads to Ready and then a hidden room, a malformed one to the failure group and
 * its button.
 */
#include "app/scenes/waiting_room_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawings_db.h"
#include "match/bot.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/players_sync.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/firebase_auth_manager.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

namespace {

// The room as the match scene puts it together: the catalogues from the data files, the profile
// keeper, a director, the local seat and two dressed bot seats as the places.
class WaitingRoomAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    // Preferences are held in memory, so the language a test selects does not reach the settings
    // stored on the machine.
    PlayerPrefs::UseMemory();
    // The menu scene has an empty builder: the back button needs a scene of that name to go to,
    // but nothing in it.
    app.scenes().Register(PlayersSync::kMenuScene, [](Scene&) {});
  }
  void TearDown() override { Audio::Shutdown(); }

  void Build(std::vector<UserDraw> drawings) {
    // The scope lasts until Build() returns, so fields such as _source and _userDraws, and the
    // links made by ConnectWaitingRoom(), are set before the components wake.
    Construction scope;
    GameObject& root = *GameObject::Create("Game");
    GameObject& services = *GameObject::Create("Services", &root);
    services.AddComponent<SkinManager>();
    services.AddComponent<FrameCollector>();
    services.AddComponent<FirebaseAuthManager>();
    texts = &services.AddComponent<LocalizationManager>();
    auto& db = GameObject::Create("Drawings", &root)->AddComponent<DrawingsDB>();
    db._source = DrawingsSource::users;
    db._userDraws = std::move(drawings);
    director = &GameObject::Create("Match", &root)->AddComponent<GameManager>();
    local = &RectTransform::Create("Seat 0", &root).gameObject().AddComponent<PhoneUser>();
    room = scenes::BuildWaitingRoom(root, 2);
    room.sync->_phoneUser = local;
    room.sync->_playersPlaceholder.push_back(&local->gameObject());
    // Seat 0 is the local player, already pushed above, so the bots start at 1. The order of the
    // pushes is the seat order that the tests expect from the director.
    for (int i = 1; i <= 2; ++i) {
      Bot& bot = RectTransform::Create("Seat " + std::to_string(i), &root)
                     .gameObject()
                     .AddComponent<Bot>();
      scenes::DressBotSeat(bot, scenes::kBotSeatFace);
      bots.push_back(&bot);
      room.sync->_playersPlaceholder.push_back(&bot.gameObject());
    }
    scenes::ConnectWaitingRoom(*director, *room.sync);
  }
  // Counts 60 frames to the second, so 20 seconds allow up to 1200 frames. The condition is tested
  // before each frame and once more at the end, so one met by the very last frame still counts.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * 60 && !done(); ++i) app.Run(1);
    return done();
  }

  App app;
  // These pointers are null until Build() sets them, and the fixture never deletes what they point
  // to.
  LocalizationManager* texts = nullptr;
  GameManager* director = nullptr;
  PhoneUser* local = nullptr;
  std::vector<Bot*> bots;
  scenes::WaitingRoom room;
};

TEST_F(WaitingRoomAssemblyTest, LargeCalmRoomFillsCountsDownAndLetsTheMatchBegin) {
  Build({{"1|1#2|2@0", "cat"}});
  std::vector<Text*> labels;
  room.sync->gameObject().GetComponentsInChildren<Text>(labels, true);
  ASSERT_FALSE(labels.empty());
  for (const Text* t : labels) EXPECT_GE(t->fontSize, 48) << t->gameObject().name();
  EXPECT_GE(RectTransform::Of(&room.backToMenu->gameObject())->size().y, 130);
  for (const Bot* bot : bots) {
    ASSERT_TRUE(bot->_hitIcon && bot->_missIcon && bot->Loading);
    EXPECT_EQ(bot->_hitIcon->anchoredPosition.y, Bot::kIconHiddenPos);
    EXPECT_FALSE(bot->Loading->activeSelf()) << "a match seat shows its profile";
    EXPECT_FLOAT_EQ(bot->_timeBetweenStrokes, 0.6f);
    EXPECT_FLOAT_EQ(bot->_timeBetweenPoints, 0.04f);
  }

  ASSERT_TRUE(RunUntil([&] { return room.sync->Ready; }, 20));
  EXPECT_EQ(director->_actualPlayers, (std::vector<Player*>{local, bots[0], bots[1]}));
  // Rows hold the bots and not the local player, so row i pairs with bots[i]. The shared index
  // relies on there being no more rows than the two bots.
  for (size_t i = 0; i < room.sync->_waitingPlayers.size(); ++i) {
    const Player* row = room.sync->_waitingPlayers[i].get();
    EXPECT_EQ(row->_nameText->text, bots[i]->GetName()) << "row " << i;
    EXPECT_FALSE(row->_nameText->text.empty());
  }
  // Ready is not yet the end: the room has another 4 seconds, 240 frames, to hide itself, and by
  // then the director must have left the waiting state.
  ASSERT_TRUE(RunUntil([&] { return !room.sync->gameObject().activeSelf(); }, 4));
  EXPECT_NE(director->state(), GameManager::MatchState::waiting);
}

TEST_F(WaitingRoomAssemblyTest, FailedDrawingsOfferTheBigButtonBackToTheMenu) {
  // The second stroke, after the %, has a point with an x of 2 and no y, which makes the whole
  // drawing unreadable.
  Build({{"1|1@0%2|@0", "house"}});
  ASSERT_TRUE(RunUntil([&] { return room.failure->gameObject().activeInHierarchy(); }, 20));
  // The group is active before it has to be opaque; this second gives its alpha time to reach 1.
  app.RunSeconds(1);
  EXPECT_FLOAT_EQ(room.failure->alpha, 1);
  EXPECT_NE(room.failureDetail->text.find("house"), std::string::npos) << room.failureDetail->text;
  EXPECT_TRUE(room.backToMenu->IsInteractable());
  room.backToMenu->Press();
  app.Run(1);
  EXPECT_EQ(app.scenes().activeScene().name(), PlayersSync::kMenuScene);
}

TEST_F(WaitingRoomAssemblyTest, EveryTextFitsItsBoxInEveryLanguage) {
  Build({{"1|1#2|2@0", "cat"}});
  std::vector<SetText*> localized;
  room.sync->gameObject().GetComponentsInChildren(localized, true);
  // A lower bound on the number of labels keeps the loops below from passing with nothing to
  // measure.
  ASSERT_GE(localized.size(), 6u);
  for (int position = 0; position < 5; ++position) {
    texts->SetLanguage(position);
    SCOPED_TRACE(PlayerPrefs::GetString("Language"));
    for (SetText* code : localized) {
      SCOPED_TRACE(code->textCode);
      Text& t = *code->GetComponent<Text>();
      // The text is filled in here through the same lookup and expansion, so the measurement does
      // not depend on when the component refreshes itself.
      t.text = SetText::Expand(texts->GetLocalizedValue(code->textCode));
      const Rect box = t.rectTransform().rect();
      EXPECT_LE(t.layout().width, box.w + 0.5f);
      EXPECT_LE(t.preferredHeight(), box.h + 0.5f);
    }
  }
}

}  // namespace
