/*
 * Runs each lobby or relay request as a coroutine that starts it, waits until it is done, then
 * either logs the failure and stops or goes on. Start leads through service initialization and
 * sign-in to a quick join, and a join refused for one particular reason leads to creating a lobby.
 * Creation fills _hostLobby, which the heartbeat and the wait for a full lobby both read.
 */
#include "match/lobby_manager.h"

#include <string>

#include "platform/core/log.h"

namespace {
constexpr int kNoOpenLobbies = 16006;

template <class T>
bool Done(const Request<T>& request) {
  return request->isDone();
}

using Service = LobbyServiceError::Service;

// An error the client does not handle ends the operation it happened in, as its own errors do; it
// is logged as an error rather than as an outcome.
void LogUnhandled(const LobbyServiceError& error) { Log::Error(error.ToString()); }
// The caller names the service whose failures it expects: a Lobby error passed with Service::Lobby
// is logged as info, while a Relay error in the same call goes to the error log.
void LogError(const LobbyServiceError& error, Service handled) {
  if (error.service == handled) {
    Log::Info(error.ToString());
  } else {
    LogUnhandled(error);
  }
}
}  // namespace

void LobbyManager::Start() { StartCoroutine(SignInAndJoin()); }

Routine LobbyManager::SignInAndJoin() {
  LobbyService& service = LobbyService::Current();
  Completion init = service.InitializeServices();
  // The predicate holds its own copy of the request handle, as do the ones below, because it is
  // polled while the coroutine is suspended.
  auto initDone = [init] { return Done(init); };
  co_await WaitUntil(initDone);
  if (init->failed()) {
    LogUnhandled(init->error());
    co_return;
  }
  // Subscribed before the sign-in request goes out, so that a SignedIn event raised during it is
  // still logged.
  _signedIn = service.SignedIn.Subscribe([](const std::string& playerId) { Log::Info("SignedIn: " + playerId); });
  Completion signIn = service.SignInAnonymously();
  auto signInDone = [signIn] { return Done(signIn); };
  co_await WaitUntil(signInDone);
  if (signIn->failed()) {
    LogUnhandled(signIn->error());
    co_return;
  }
  QuickJoinLobby();
}

void LobbyManager::QuickJoinLobby() { StartCoroutine(QuickJoinRoutine()); }

Routine LobbyManager::QuickJoinRoutine() {
  Request<LobbyRecord> join = LobbyService::Current().QuickJoinLobby();
  auto joined = [join] { return Done(join); };
  co_await WaitUntil(joined);
  if (!join->failed()) co_return;  // joined: the lobby is not kept
  const LobbyServiceError& error = join->error();
  if (error.service != Service::Lobby) {
    LogUnhandled(error);
    co_return;
  }
  Log::Info(std::to_string(error.reason) + " " + error.message);
  // Only this reason leads to a new lobby; after any other lobby error the routine ends with the
  // log line above.
  if (error.reason == kNoOpenLobbies) CreateLobby();
}

void LobbyManager::CreateLobby() { StartCoroutine(CreateLobbyRoutine()); }

Routine LobbyManager::CreateLobbyRoutine() {
  Request<LobbyRecord> create = LobbyService::Current().CreateLobby("MyLobby", 3);
  auto created = [create] { return Done(create); };
  co_await WaitUntil(created);
  if (create->failed()) {
    LogError(create->error(), Service::Lobby);
    co_return;
  }
  // Must be set before Heartbeat starts, which takes the lobby id from it.
  _hostLobby = create->result();
  Log::Info("Created Lobby! " + _hostLobby->name + " " + std::to_string(_hostLobby->maxPlayers));
  StartCoroutine(Heartbeat());
  ListLobbies();
}

Routine LobbyManager::Heartbeat() {
  // Passes at once when started from CreateLobbyRoutine, which has already stored the lobby.
  co_await WaitUntil([this] { return _hostLobby.has_value(); });
  for (;;) {
    // The wait comes first and the answer is awaited too, so with a ping that takes 1 s, pings go
    // out at about 15 s, 31 s and 47 s.
    co_await WaitForSecondsRealtime(kHeartbeatSeconds);
    Completion ping = LobbyService::Current().SendHeartbeatPing(_hostLobby->id);
    auto pinged = [ping] { return Done(ping); };
    co_await WaitUntil(pinged);
    if (ping->failed()) {
      LogUnhandled(ping->error());
      // A single failed ping ends the loop; there is no retry.
      co_return;
    }
  }
}

void LobbyManager::ListLobbies() { StartCoroutine(ListLobbiesRoutine()); }

Routine LobbyManager::ListLobbiesRoutine() {
  Request<std::vector<LobbyRecord>> query = LobbyService::Current().QueryLobbies();
  auto answered = [query] { return Done(query); };
  co_await WaitUntil(answered);
  if (query->failed()) {
    LogError(query->error(), Service::Lobby);
    co_return;
  }
  Log::Info("Lobbies found: " + std::to_string(query->result().size()));
  for (const LobbyRecord& lobby : query->result()) {
    Log::Info("Lobby: " + lobby.name + " " + std::to_string(lobby.players));
  }
}

void LobbyManager::CreateRelay() { StartCoroutine(CreateRelayRoutine()); }

Routine LobbyManager::CreateRelayRoutine() {
  LobbyService& service = LobbyService::Current();
  Request<RelayAllocation> allocation = service.CreateAllocation(3);
  auto allocated = [allocation] { return Done(allocation); };
  co_await WaitUntil(allocated);
  if (allocation->failed()) {
    LogError(allocation->error(), Service::Relay);
    co_return;
  }
  // The join code is requested by allocation id, so the allocation has to succeed first.
  Request<std::string> code = service.GetJoinCode(allocation->result().allocationId);
  auto coded = [code] { return Done(code); };
  co_await WaitUntil(coded);
  if (code->failed()) LogError(code->error(), Service::Relay);  // on success the code is not kept
}

void LobbyManager::StartGame() { Log::Info("StartGame"); }

Routine LobbyManager::WaitForFullLobby() {
  // has_value() is tested first, so the slots are not read before a lobby is stored.
  co_await WaitUntil([this] { return _hostLobby.has_value() && _hostLobby->availableSlots() <= 0; });
  StartGame();
}
