// AnalyticsService: our stand-in for the analytics SDK.
//
// Implements the two calls the game makes: the dependency check at start-up, which completes on a
// background thread after a short simulated latency, and the logging of named events. Events go
// one JSON object a line ({"name":..., "parameters":{...}, "time":"...Z"}) to a file, normally
// analytics.jsonl in the player's folder once Open() is called, or to memory (the default, which
// tests read). Logging is main-thread only; the check's completion callback runs on its thread.
// Depends on nlohmann_json privately.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdk/analytics_parameter.h"

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // A check in flight. Destroying it cancels a check that has not completed (its callback is then
  // never called) and joins the thread, so the callback cannot outlive whoever owns the check.
  class DependencyCheck {
   public:
    ~DependencyCheck();
    bool completed() const;

   private:
    friend class AnalyticsService;
    struct State {  // guarded by the service's one mutex
      bool cancelled = false;
      bool completed = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::thread _thread;
  };

  // Calls `done` on a background thread once the simulated latency has passed (and no hold is on).
  static std::unique_ptr<DependencyCheck> CheckAndFixDependenciesAsync(
      std::function<void(DependencyStatus)> done);
  // Blocks until every check started so far has completed or been cancelled (tests, shutdown);
  // with a hold on, only cancelled ones end.
  static void WaitForPendingChecks();
  // Hands one event to the service.
  static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  // Appends events to `file` from now on (folders are created); false, logged, when it cannot be
  // opened: events then stay in memory.
  static bool Open(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();  // analytics.jsonl in the player's folder
  // Events kept in memory, the lines cleared.
  static void UseMemory();
  static const std::vector<std::string>& MemoryLines();

  // The simulation. What the next checks report (Available by default), how long they take
  // (0.2 s), and a hold that keeps them from completing until it is released (tests).
  static void SetSimulatedStatus(DependencyStatus status);
  static void SetLatency(double seconds);
  static void SetHold(bool hold);

  static const char* StatusName(DependencyStatus status);

 private:
  static void RunCheck(std::shared_ptr<DependencyCheck::State> state,
                       std::function<void(DependencyStatus)> done);
  static std::string EventLine(std::string_view name,
                               const std::vector<AnalyticsParameter>& parameters);
};
