/*
 * Plays the lobby and relay services inside the process, with lobbies kept in a list. Each
 * operation begins with Start, which makes the request and applies a failure queued by FailNext;
 * the operation then returns early if the request has failed, and otherwise checks its own
 * conditions. Changes to the service's state are made during the call itself, not after the
 * simulated latency. Initialising must come before signing in, and signing in before joining,
 * creating or querying lobbies.
 */
#include "platform/sdk/lobby_service.h"

#include <algorithm>

#include "platform/core/log.h"

namespace {
InProcessLobbyService& BuiltIn() {
  // Built on first use and kept until the process ends, so its lobbies and ids carry over from one
  // user to the next.
  static InProcessLobbyService service;
  return service;
}
LobbyService* installed = nullptr;

LobbyServiceError LobbyError(int reason, std::string message) {
  return {LobbyServiceError::Service::Lobby, reason, std::move(message)};
}
LobbyServiceError OtherError(std::string message) {
  return {LobbyServiceError::Service::Other, 0, std::move(message)};
}
}  // namespace

std::string LobbyServiceError::ToString() const {
  switch (service) {
    case Service::Lobby:
      return "LobbyServiceException (" + std::to_string(reason) + "): " + message;
    case Service::Relay:
      return "RelayServiceException: " + message;
    case Service::Other:
      break;
  }
  return "ServicesException: " + message;
}

LobbyService& LobbyService::Current() { return installed ? *installed : BuiltIn(); }
// The pointer is not owned: the installed service must stay alive until another is installed.
// Passing nullptr brings the built-in one back.
void LobbyService::Install(LobbyService* service) { installed = service; }

template <class T>
Request<T> InProcessLobbyService::Start(Operation operation, std::function<void()> onDone) {
  // Takes the oldest failure queued for this operation and leaves those for other operations
  // waiting. Two queued for QuickJoin therefore fail the next two joins.
  auto failure = std::find_if(_failures.begin(), _failures.end(),
                              [operation](const auto& f) { return f.first == operation; });
  const bool fails = failure != _failures.end();
  // A request that is due to fail gets an empty callback, so onDone cannot run for it.
  auto request = std::make_shared<ServiceRequest<T>>(Time::realtimeSinceStartup() + _latency,
                                                     fails ? std::function<void()>{} : std::move(onDone));
  if (fails) {
    request->Fail(failure->second);
    // Erased only after Fail has read it, since erasing invalidates the iterator.
    _failures.erase(failure);
  }
  return request;
}

// The pointer leads into _lobbies and may dangle once another lobby is added, so use it at once
// and do not keep it.
LobbyRecord* InProcessLobbyService::Find(const std::string& lobbyId) {
  auto it = std::find_if(_lobbies.begin(), _lobbies.end(), [&](const LobbyRecord& l) { return l.id == lobbyId; });
  return it == _lobbies.end() ? nullptr : &*it;
}

void InProcessLobbyService::FailNext(Operation operation, LobbyServiceError error) {
  _failures.emplace_back(operation, std::move(error));
}

const LobbyRecord& InProcessLobbyService::AddLobby(const std::string& name, int maxPlayers, int players) {
  // Players, lobbies and allocations share one counter: if a sign-in takes 1, a lobby added next
  // is "lobby-2".
  _lobbies.push_back({"lobby-" + std::to_string(++_nextId), name, maxPlayers, players});
  return _lobbies.back();
}

Completion InProcessLobbyService::InitializeServices() {
  auto request = Start<std::monostate>(Operation::Initialize);
  // A queued failure leaves the flag as it was, so a failed first attempt still blocks signing in.
  if (!request->failed()) _initialized = true;
  return request;
}

Completion InProcessLobbyService::SignInAnonymously() {
  // A counter, not the shared random generator: signing in must not change a seeded match.
  std::string playerId = "player-" + std::to_string(++_nextId);
  // The id is captured by value because the callback outlives this call. It also holds this, so
  // the service must outlive the request.
  auto request = Start<std::monostate>(Operation::SignIn, [this, playerId] { SignedIn.Raise(playerId); });
  if (request->failed()) return request;
  if (!_initialized) {
    request->Fail(OtherError("the services are not initialised"));
    return request;
  }
  // Set only on success; a failed sign-in keeps the earlier player id, though its number is spent.
  _playerId = playerId;
  return request;
}

Request<LobbyRecord> InProcessLobbyService::QuickJoinLobby() {
  auto request = Start<LobbyRecord>(Operation::QuickJoin);
  if (request->failed()) return request;
  if (!signedIn()) {
    request->Fail(OtherError("the player is not signed in"));
    return request;
  }
  // Joins the first lobby in list order that has a free slot, not the fullest or the newest.
  auto open = std::find_if(_lobbies.begin(), _lobbies.end(), [](const LobbyRecord& l) { return l.availableSlots() > 0; });
  if (open == _lobbies.end()) {
    request->Fail(LobbyError(kNoOpenLobby, "no open lobby"));
    return request;
  }
  // The stored record is raised before it is returned, so a lobby with 3 players is reported with
  // 4.
  ++open->players;
  Log::Info("Lobby service (in-process): joined lobby " + open->id);
  request->Succeed(*open);
  return request;
}

Request<LobbyRecord> InProcessLobbyService::CreateLobby(const std::string& name, int maxPlayers) {
  auto request = Start<LobbyRecord>(Operation::CreateLobby);
  if (request->failed()) return request;
  if (!signedIn()) {
    request->Fail(OtherError("the player is not signed in"));
  } else if (name.empty() || maxPlayers < 1) {
    request->Fail(LobbyError(16000, "a lobby needs a name and at least one player"));
  } else {
    // The creator is counted as the first player.
    const LobbyRecord& lobby = AddLobby(name, maxPlayers, 1);
    Log::Info("Lobby service (in-process): created lobby " + lobby.id);
    request->Succeed(lobby);
  }
  return request;
}

Completion InProcessLobbyService::SendHeartbeatPing(const std::string& lobbyId) {
  auto request = Start<std::monostate>(Operation::Heartbeat);
  if (request->failed()) return request;
  if (!Find(lobbyId)) {
    request->Fail(LobbyError(kLobbyNotFound, "lobby not found"));
    return request;
  }
  _heartbeats.push_back({lobbyId, Time::realtimeSinceStartup()});
  Log::Info("Lobby service (in-process): heartbeat for lobby " + lobbyId);
  return request;
}

Request<std::vector<LobbyRecord>> InProcessLobbyService::QueryLobbies() {
  auto request = Start<std::vector<LobbyRecord>>(Operation::QueryLobbies);
  if (request->failed()) return request;
  if (!signedIn()) {
    request->Fail(OtherError("the player is not signed in"));
    return request;
  }
  request->Succeed(_lobbies);
  return request;
}

Request<RelayAllocation> InProcessLobbyService::CreateAllocation(int maxConnections) {
  auto request = Start<RelayAllocation>(Operation::CreateAllocation);
  if (request->failed()) return request;
  if (maxConnections < 1) {
    request->Fail({LobbyServiceError::Service::Relay, 0, "an allocation needs at least one connection"});
    return request;
  }
  request->Succeed({"allocation-" + std::to_string(++_nextId)});
  return request;
}

Request<std::string> InProcessLobbyService::GetJoinCode(const std::string& allocationId) {
  auto request = Start<std::string>(Operation::GetJoinCode);
  if (request->failed()) return request;
  if (allocationId.rfind("allocation-", 0) != 0) {
    request->Fail({LobbyServiceError::Service::Relay, 0, "unknown allocation"});
    return request;
  }
  // The prefix "allocation-" is 11 characters long, so "allocation-7" gives "JOIN7".
  request->Succeed("JOIN" + allocationId.substr(11));
  return request;
}
