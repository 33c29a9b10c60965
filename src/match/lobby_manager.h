// LobbyManager: a client of the hosted lobby service, the first step towards matches between real
// players. Nothing in the game reads it; it runs only in a scene that carries it (--lobby adds it to
// the menu). On start it signs in anonymously and joins an open lobby or, when none is open, creates
// its own and keeps it alive with a heartbeat every 15 s of real time for as long as it lives.
// Every outcome is written to the log.
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/sdk/lobby_service.h"

class LobbyManager : public Component {
 public:
  std::optional<LobbyRecord> _hostLobby;  // the lobby this client created, if any

  static constexpr float kHeartbeatSeconds = 15;

  void QuickJoinLobby();
  void CreateLobby();
  void ListLobbies();
  void CreateRelay();  // nothing calls it yet
  void StartGame();
  Routine WaitForFullLobby();  // nothing starts it yet

 protected:
  void Start() override;

 private:
  Routine SignInAndJoin();
  Routine QuickJoinRoutine();
  Routine CreateLobbyRoutine();
  Routine ListLobbiesRoutine();
  Routine CreateRelayRoutine();
  Routine Heartbeat();

  Subscription _signedIn;
};
