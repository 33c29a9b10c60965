// LobbyService: the hosted lobby, relay and anonymous sign-in services, as the lobby client calls them.
//
// Every call returns a request at once; the request completes on a later frame, and whoever waits on
// it polls isDone() on the main thread, so every continuation runs there. A failed request carries
// the service's error: the lobby service's with a reason code, the relay service's, or another kind.
//
// The phone build would talk to the engine vendor's hosted services; the desktop has none, so
// InProcessLobbyService (lobby_service.cpp) keeps lobbies in memory, with scriptable latency and
// failures. Current() is that one unless a test or a build installs another.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/time.h"

struct LobbyServiceError {
  enum class Service { Lobby, Relay, Other };
  Service service = Service::Other;
  int reason = 0;  // the lobby service's reason code; 0 for the others
  std::string message;

  // "LobbyServiceException (16006): no open lobby", as the client writes it to the log.
  std::string ToString() const;
};

struct LobbyRecord {
  std::string id;
  std::string name;
  int maxPlayers = 0;
  int players = 0;
  int availableSlots() const { return maxPlayers - players; }
};

struct RelayAllocation {
  std::string allocationId;
};

// One asynchronous call. T is std::monostate for calls that only complete.
template <class T>
class ServiceRequest {
 public:
  ServiceRequest(double doneAt, std::function<void()> onDone) : _doneAt(doneAt), _onDone(std::move(onDone)) {}

  // True from the first poll at or after the completion time; the completion's effect (the sign-in
  // notification) runs once, in that poll.
  bool isDone();
  bool failed() const { return _error != nullptr; }
  const LobbyServiceError& error() const { return *_error; }
  const T& result() const { return _result; }

  void Succeed(T result) { _result = std::move(result); }
  void Fail(LobbyServiceError error) { _error = std::make_shared<LobbyServiceError>(std::move(error)); }

 private:
  double _doneAt;
  std::function<void()> _onDone;
  bool _done = false;
  T _result{};
  std::shared_ptr<LobbyServiceError> _error;
};

template <class T>
using Request = std::shared_ptr<ServiceRequest<T>>;
using Completion = Request<std::monostate>;

class LobbyService {
 public:
  virtual ~LobbyService() = default;

  virtual Completion InitializeServices() = 0;
  virtual Completion SignInAnonymously() = 0;
  virtual Request<LobbyRecord> QuickJoinLobby() = 0;
  virtual Request<LobbyRecord> CreateLobby(const std::string& name, int maxPlayers) = 0;
  virtual Completion SendHeartbeatPing(const std::string& lobbyId) = 0;
  virtual Request<std::vector<LobbyRecord>> QueryLobbies() = 0;
  virtual Request<RelayAllocation> CreateAllocation(int maxConnections) = 0;
  virtual Request<std::string> GetJoinCode(const std::string& allocationId) = 0;

  // Raised with the player id when an anonymous sign-in completes.
  Event<const std::string&> SignedIn;

  // The service the game talks to; Install(nullptr) puts the built-in in-process one back.
  static LobbyService& Current();
  static void Install(LobbyService* service);
};

// Lobbies in memory, for the desktop and for tests. Requests complete `latency` seconds of real time
// after the call; the call's effect on the lobbies happens at the call.
class InProcessLobbyService : public LobbyService {
 public:
  enum class Operation {
    Initialize, SignIn, QuickJoin, CreateLobby, Heartbeat, QueryLobbies, CreateAllocation, GetJoinCode
  };
  static constexpr int kNoOpenLobby = 16006;
  static constexpr int kLobbyNotFound = 16001;

  Completion InitializeServices() override;
  Completion SignInAnonymously() override;
  Request<LobbyRecord> QuickJoinLobby() override;
  Request<LobbyRecord> CreateLobby(const std::string& name, int maxPlayers) override;
  Completion SendHeartbeatPing(const std::string& lobbyId) override;
  Request<std::vector<LobbyRecord>> QueryLobbies() override;
  Request<RelayAllocation> CreateAllocation(int maxConnections) override;
  Request<std::string> GetJoinCode(const std::string& allocationId) override;

  // Scripting, for tests and trials.
  void SetLatency(double seconds) { _latency = seconds; }
  void FailNext(Operation operation, LobbyServiceError error);
  const LobbyRecord& AddLobby(const std::string& name, int maxPlayers, int players);

  const std::vector<LobbyRecord>& lobbies() const { return _lobbies; }
  struct Heartbeat {
    std::string lobbyId;
    double at;  // real seconds since start-up
  };
  const std::vector<Heartbeat>& heartbeats() const { return _heartbeats; }
  bool signedIn() const { return !_playerId.empty(); }

 private:
  template <class T>
  Request<T> Start(Operation operation, std::function<void()> onDone = {});
  LobbyRecord* Find(const std::string& lobbyId);

  double _latency = 0.25;
  bool _initialized = false;
  std::string _playerId;
  std::vector<LobbyRecord> _lobbies;
  std::vector<Heartbeat> _heartbeats;
  std::vector<std::pair<Operation, LobbyServiceError>> _failures;
  int _nextId = 0;
};

template <class T>
bool ServiceRequest<T>::isDone() {
  if (!_done && Time::realtimeSinceStartup() >= _doneAt) {
    _done = true;
    if (_onDone) std::exchange(_onDone, {})();
  }
  return _done;
}
