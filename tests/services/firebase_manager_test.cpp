/*
 * Runs the analytics manager and the event launcher against a simulated dependency check and reads
 * the sent events back from a memory sink. The fixture puts both components on one object and
 * steps one frame, so a test body starts with the check begun but held. A test then sends events
 * while the manager is not ready, or calls CompleteCheck and steps the app for the work that
 * belongs to the main thread. The last test needs no manager: it writes through the service to a
 * real file and parses it again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../platform/storage/temp_dir.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/analytics_service.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"

namespace {

class FirebaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    AnalyticsService::UseMemory();
    AnalyticsService::SetSimulatedStatus(DependencyStatus::Available);
    AnalyticsService::SetLatency(0);
    AnalyticsService::SetHold(true);  // the check completes only when a test lets it
    Log::ClearRecent();
    GameObject* services = GameObject::Create("services");
    _analytics = &services->AddComponent<FirebaseManager>();
    _events = &services->AddComponent<FirebaseEventsLauncher>();
    _app.Step(kFrame);  // Start: the check begins
  }
  void TearDown() override { AnalyticsService::SetHold(false); }

  // Lets the check complete on its thread and waits for it there, not on a clock.
  void CompleteCheck() {
    // The hold has to go before the wait, since a held check has nothing to let it finish.
    AnalyticsService::SetHold(false);
    AnalyticsService::WaitForPendingChecks();
  }
  // Uses at(), so an index past the sent events throws and fails the test instead of reading out
  // of bounds.
  static nlohmann::json Line(size_t i) {
    return nlohmann::json::parse(AnalyticsService::MemoryLines().at(i));
  }

  static constexpr double kFrame = 1.0 / 60;
  App _app;
  FirebaseManager* _analytics = nullptr;
  FirebaseEventsLauncher* _events = nullptr;
};

TEST_F(FirebaseTest, EventsBeforeReadyAreDroppedAndTheNoticeComesOnTheMainThread) {
  int raised = 0;
  std::thread::id raisedOn;
  // Declared after the two variables its callback captures by reference, so it is destroyed before
  // them.
  Subscription s = FirebaseManager::OnFirebaseInitialized.Subscribe([&] {
    ++raised;
    raisedOn = std::this_thread::get_id();
  });
  // Sent too early, so it is dropped and not queued: the three lines counted further down are the
  // three events sent after the check.
  _events->BonusDecisionEvent(true);
  EXPECT_FALSE(_analytics->IsFireBaseReady());
  EXPECT_TRUE(AnalyticsService::MemoryLines().empty());

  CompleteCheck();
  EXPECT_TRUE(_analytics->IsFireBaseReady());
  EXPECT_EQ(raised, 0) << "the SDK's thread only sets the flag";
  _app.Step(kFrame);
  // The first frame delivers the notice; the second shows that it is not raised again.
  _app.Step(kFrame);
  EXPECT_EQ(raised, 1);
  // A default thread id belongs to no thread, so this also fails if the callback never ran.
  EXPECT_EQ(raisedOn, std::this_thread::get_id());

  _events->BonusDecisionEvent(false);
  _events->InitialWordEvent("CAT", true);
  _events->ButtonTapEvent("play", "menu");
  ASSERT_EQ(AnalyticsService::MemoryLines().size(), 3u);
  EXPECT_EQ(Line(0)["name"], "bonus_decision");
  // Booleans travel as the strings "True" and "False", unlike the hint count, which stays a
  // number.
  EXPECT_EQ(Line(0)["parameters"], nlohmann::json::parse(R"({"play_bonus":"False"})"));
  EXPECT_EQ(Line(1)["parameters"], nlohmann::json::parse(R"({"word":"CAT","result":"True"})"));
  EXPECT_EQ(Line(2)["parameters"],
            nlohmann::json::parse(R"({"button_name":"play","button_screen_name":"menu"})"));
  EXPECT_TRUE(Line(2)["time"].get<std::string>().ends_with("Z"));
}

TEST_F(FirebaseTest, HintTakenBeforeReadyIsCountedAndTheNextEventCarriesTheTotal) {
  PlayerPrefs::SetInt(PreferenceKeys::_hintUses, 1);  // what the hint giver stores
  _events->ClickHintEvent();
  EXPECT_TRUE(AnalyticsService::MemoryLines().empty());

  CompleteCheck();
  // No frame is stepped after the check, so events pass as soon as the flag is set, without
  // waiting for the notice. The launcher sends the stored count as it stands: 2, covering the hint
  // whose own event was dropped.
  PlayerPrefs::SetInt(PreferenceKeys::_hintUses, 2);
  _events->ClickHintEvent();
  ASSERT_EQ(AnalyticsService::MemoryLines().size(), 1u);
  EXPECT_EQ(Line(0)["name"], "hint_tap");
  EXPECT_EQ(Line(0)["parameters"]["hint_uses"], 2);
}

TEST_F(FirebaseTest, FailedCheckIsLoggedOnceAndEventsStayDropped) {
  // The check has begun in SetUp but is still held, so the status set here is the one it ends
  // with.
  AnalyticsService::SetSimulatedStatus(DependencyStatus::UnavailableMissing);
  CompleteCheck();
  _app.Step(kFrame);
  _app.Step(kFrame);
  EXPECT_FALSE(_analytics->IsFireBaseReady());
  const std::string expected = "Could not resolve all Firebase dependencies: UnavailableMissing";
  const std::string& log = Log::Recent();
  ASSERT_NE(log.find(expected), std::string::npos) << log;
  // Equal first and last positions mean one single occurrence, even after two frames.
  EXPECT_EQ(log.find(expected), log.rfind(expected));
  _events->ClickHintEvent();
  EXPECT_TRUE(AnalyticsService::MemoryLines().empty());
}

TEST_F(FirebaseTest, SecondManagerRemovesItselfAndOnlyTheFirstChecks) {
  FirebaseManager& second = GameObject::Create("more")->AddComponent<FirebaseManager>();
  // The Ref is what gets tested after the frame, because the plain reference dangles once the
  // component has been removed.
  Ref<FirebaseManager> secondRef = &second;
  _app.Step(kFrame);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(FirebaseManager::Instance.get(), _analytics);
}

TEST_F(FirebaseTest, DestroyingTheManagerCancelsAHeldCheck) {
  GameObject::Destroy(&_analytics->gameObject());
  _app.Step(kFrame);  // joins the check's thread, which must not call back into the manager
  // The hold is still on, so this returns because the check was cancelled with its manager, not
  // because it completed.
  AnalyticsService::WaitForPendingChecks();
  EXPECT_FALSE(FirebaseManager::Instance);
  EXPECT_TRUE(AnalyticsService::MemoryLines().empty());
}

TEST(AnalyticsServiceTest, EventsAreAppendedToTheFileOneJsonObjectALine) {
  TempDir dir;
  const auto file = dir / "player/analytics.jsonl";
  ASSERT_TRUE(AnalyticsService::Open(file));
  AnalyticsService::LogEvent("hint_tap", {{"hint_uses", int64_t{3}}});
  AnalyticsService::LogEvent("initial_word", {{"word", std::string("ÁRBOL")}, {"speed", 1.5}});
  // Going back to memory ends the writing to the file, so the next Open has to find the first two
  // lines there and add a third.
  AnalyticsService::UseMemory();
  ASSERT_TRUE(AnalyticsService::Open(file));  // appends, keeps what was there
  AnalyticsService::LogEvent("button_tap", {});
  AnalyticsService::UseMemory();

  std::ifstream in(file);
  std::vector<nlohmann::json> lines;
  // Parsing line by line is the format check: an object spread over two lines would make parse
  // throw.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["parameters"]["hint_uses"], 3);
  EXPECT_EQ(lines[1]["parameters"]["word"], "ÁRBOL");
  EXPECT_EQ(lines[1]["parameters"]["speed"], 1.5);
  EXPECT_EQ(lines[2]["name"], "button_tap");
  // An event without parameters still carries an empty object, so readers need no null case.
  EXPECT_TRUE(lines[2]["parameters"].is_object());
  EXPECT_EQ(lines[2].begin().key(), "name") << "members in the order name, parameters, time";
}

}  // namespace
