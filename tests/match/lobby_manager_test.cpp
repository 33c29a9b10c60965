/*
 * Checks how a LobbyManager joins an open lobby or creates its own, keeps that one alive with
 * heartbeats, and logs service errors. An in-process service, installed globally, answers the
 * requests, records heartbeats and fails chosen operations. Adding the component sets the sequence
 * going and app frames carry it on, so lobbies and start-up failures are arranged before Client()
 * is called.
 */
#include "match/lobby_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/sdk/lobby_service.h"

namespace {

using Operation = InProcessLobbyService::Operation;

// Each test gets its own service, installed before a client exists and uninstalled in TearDown,
// before the member is destroyed.
class LobbyManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LobbyService::Install(&service);
    Log::ClearRecent();
  }
  void TearDown() override { LobbyService::Install(nullptr); }

  LobbyManager& Client() { return GameObject::Create("Lobby")->AddComponent<LobbyManager>(); }
  bool Logged(const std::string& line) const { return Log::Recent().find(line) != std::string::npos; }
  std::vector<double> HeartbeatSeconds(double since) const {
    std::vector<double> at;
    for (const auto& beat : service.heartbeats()) at.push_back(beat.at - since);
    return at;
  }

  App app;
  InProcessLobbyService service;
};

TEST_F(LobbyManagerTest, NoOpenLobbyCreatesOneAndKeepsItAliveEvery15Seconds) {
  // Two of two places are taken, so it cannot be joined, yet it still counts in the listing.
  service.AddLobby("Full", 2, 2);
  service.SetLatency(0);  // each request then completes on the next frame
  LobbyManager& client = Client();
  // Stops in the frame where the lobby appears, so createdAt is close enough to measure heartbeats
  // from; the bound keeps a failure from looping forever.
  for (int frame = 0; frame < 600 && !client._hostLobby; ++frame) app.Run(1);
  ASSERT_TRUE(client._hostLobby.has_value());
  const double createdAt = Time::realtimeSinceStartup();
  app.RunSeconds(1);
  EXPECT_EQ(client._hostLobby->name, "MyLobby");
  EXPECT_EQ(client._hostLobby->maxPlayers, 3);
  EXPECT_TRUE(Logged("SignedIn: player-"));
  EXPECT_TRUE(Logged("16006 no open lobby"));
  EXPECT_TRUE(Logged("Created Lobby! MyLobby 3"));
  // The line break ends the number, so a count such as 20 would not pass as 2.
  EXPECT_TRUE(Logged("Lobbies found: 2\n"));
  EXPECT_TRUE(Logged("Lobby: Full 2\n"));
  EXPECT_TRUE(Logged("Lobby: MyLobby 1\n"));

  // Now 45.5 s after creation: beats at 15, 30 and 45 are in, the one at 60 is not.
  app.RunSeconds(44.5);
  const std::vector<double> beats = HeartbeatSeconds(createdAt);
  ASSERT_EQ(beats.size(), 3u);
  for (size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i], 15.0 * (i + 1), 0.1);
  for (const auto& beat : service.heartbeats()) EXPECT_EQ(beat.lobbyId, client._hostLobby->id);
}

TEST_F(LobbyManagerTest, AnOpenLobbyIsJoinedAndNothingFollows) {
  const std::string open = service.AddLobby("Theirs", 3, 1).id;
  LobbyManager& client = Client();
  // Long enough for several heartbeats, had the client taken itself for a host.
  app.RunSeconds(60);
  EXPECT_FALSE(client._hostLobby.has_value());
  EXPECT_EQ(service.lobbies().size(), 1u);
  EXPECT_EQ(service.lobbies()[0].players, 2);
  EXPECT_TRUE(service.heartbeats().empty());
  EXPECT_FALSE(Logged("Lobbies found"));
}

TEST_F(LobbyManagerTest, OtherErrorsAreLoggedAndEndTheirOperation) {
  struct Case {
    Operation failing;
    LobbyServiceError error;
    std::string logged;
  };
  // Only the "no open lobby" error, 16006, leads to creating a lobby. A different quick-join error
  // such as 16001 ends the sequence, which the empty lobby list below confirms.
  const Case cases[] = {
      {Operation::QuickJoin, {LobbyServiceError::Service::Lobby, 16001, "lobby not found"}, "16001 lobby not found"},
      {Operation::QuickJoin, {LobbyServiceError::Service::Other, 0, "offline"}, "ServicesException: offline"},
      {Operation::Initialize, {LobbyServiceError::Service::Other, 0, "no network"}, "ServicesException: no network"},
      {Operation::SignIn, {LobbyServiceError::Service::Other, 0, "refused"}, "ServicesException: refused"},
      {Operation::CreateLobby, {LobbyServiceError::Service::Lobby, 16000, "too many"},
       "LobbyServiceException (16000): too many"},
  };
  for (const Case& c : cases) {
    InProcessLobbyService fresh;
    LobbyService::Install(&fresh);
    Log::ClearRecent();
    fresh.FailNext(c.failing, c.error);
    LobbyManager& client = Client();
    // More than one 15 s heartbeat interval, so a heartbeat sent despite the error would be
    // recorded.
    app.RunSeconds(20);
    EXPECT_TRUE(Logged(c.logged)) << c.logged << "\n" << Log::Recent();
    EXPECT_FALSE(client._hostLobby.has_value()) << c.logged;
    EXPECT_TRUE(fresh.heartbeats().empty()) << c.logged;
    EXPECT_TRUE(fresh.lobbies().empty()) << c.logged;
    // The client has to be gone before the service of this pass goes out of scope.
    GameObject::Destroy(&client.gameObject());
    app.Run(1);
  }
}

TEST_F(LobbyManagerTest, TheHeartbeatStopsWithTheComponent) {
  LobbyManager& client = Client();
  // Start-up plus one 15 s interval: the first heartbeat is in and the second is far off.
  app.RunSeconds(17);
  ASSERT_EQ(service.heartbeats().size(), 1u);
  GameObject::Destroy(&client.gameObject());
    app.Run(1);
  app.RunSeconds(60);
  EXPECT_EQ(service.heartbeats().size(), 1u);
}

TEST_F(LobbyManagerTest, AFailedHeartbeatIsLoggedAndEndsTheRoutine) {
  Client();
  app.RunSeconds(1);
  // Set once the lobby exists, so it hits the first heartbeat. Only that one fails, so an empty
  // record after 60 s means the routine did not try again.
  service.FailNext(Operation::Heartbeat, {LobbyServiceError::Service::Lobby, 16001, "lobby not found"});
  app.RunSeconds(60);
  EXPECT_TRUE(Logged("LobbyServiceException (16001): lobby not found"));
  EXPECT_TRUE(service.heartbeats().empty());
}

TEST_F(LobbyManagerTest, RelayAndFullLobbyOperationsThatNothingStarts) {
  LobbyManager& client = Client();
  app.RunSeconds(1);
  Log::ClearRecent();
  client.CreateRelay();
  app.RunSeconds(1);
  EXPECT_FALSE(Logged("Exception")) << Log::Recent();

  // The relay path now fails at the join code; the exception is logged and does not escape.
  service.FailNext(Operation::GetJoinCode, {LobbyServiceError::Service::Relay, 0, "allocation expired"});
  client.CreateRelay();
  app.RunSeconds(1);
  EXPECT_TRUE(Logged("RelayServiceException: allocation expired"));

  client.StartCoroutine(client.WaitForFullLobby());
  app.RunSeconds(1);
  EXPECT_FALSE(Logged("StartGame"));
  // Fills the client's own record of the lobby, which is what the waiting routine looks at.
  client._hostLobby->players = client._hostLobby->maxPlayers;
  app.RunSeconds(0.1);
  EXPECT_TRUE(Logged("StartGame"));
}

}  // namespace
