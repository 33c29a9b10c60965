/*
 * Writes analytics events as JSON lines to a file, or to memory while no file is open, and
 * simulates an asynchronous dependency check. Each check runs on its own thread, which sleeps on
 * one condition variable until its latency has passed and no hold is set, then calls back with the
 * simulated status. Settings shared with those threads sit behind one mutex; the event output has
 * no lock and stays on the main thread.
 */
#include "platform/sdk/analytics_service.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/app_paths.h"

namespace {

// Shared with check threads, under gMutex.
std::mutex gMutex;
// Signalled when a check is cancelled or ends and when the hold changes; waiters test their own
// condition again.
std::condition_variable gChanged;
DependencyStatus gStatus = DependencyStatus::Available;
double gLatency = 0.2;
bool gHold = false;
int gPending = 0;

// Main thread only.
std::ofstream gFile;
std::filesystem::path gFilePath;
std::vector<std::string> gMemory;
bool gWriteFailureLogged = false;

// Gives UTC with milliseconds, such as 2024-03-05T07:08:09.042Z.
std::string UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                static_cast<int>(millis));
  return text;
}

}  // namespace

// Cancels a check that is still waiting, and blocks until a callback already running has returned.
// The callback must therefore not destroy its own check, as a thread cannot join itself.
AnalyticsService::DependencyCheck::~DependencyCheck() {
  {
    std::lock_guard lock(gMutex);
    _state->cancelled = true;
  }
  gChanged.notify_all();
  if (_thread.joinable()) _thread.join();
}

bool AnalyticsService::DependencyCheck::completed() const {
  std::lock_guard lock(gMutex);
  return _state->completed;
}

std::unique_ptr<AnalyticsService::DependencyCheck> AnalyticsService::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> done) {
  auto check = std::make_unique<DependencyCheck>();
  {
    // Counted before the thread starts, so WaitForPendingChecks called right after this cannot
    // miss the check.
    std::lock_guard lock(gMutex);
    ++gPending;
  }
  check->_thread = std::thread(&AnalyticsService::RunCheck, check->_state, std::move(done));
  return check;
}

// Shares ownership of the state with the check. A cancelled run ends without calling done and is
// never marked completed.
void AnalyticsService::RunCheck(std::shared_ptr<DependencyCheck::State> state,
                                std::function<void(DependencyStatus)> done) {
  std::unique_lock lock(gMutex);
  struct Done {  // counts the check out however it ends, and wakes the waiters
    std::unique_lock<std::mutex>& lock;
    ~Done() {
      if (!lock.owns_lock()) lock.lock();
      --gPending;
      gChanged.notify_all();
    }
  } countOut{lock};
  // The latency is read once here; a later SetLatency affects new checks only.
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(gLatency));
  gChanged.wait_until(lock, deadline, [&] { return state->cancelled; });
  gChanged.wait(lock, [&] { return !gHold || state->cancelled; });
  if (state->cancelled) return;
  // Read after both waits, so a status set while the check was waiting or held is the one
  // reported.
  const DependencyStatus status = gStatus;
  // The mutex is not recursive: done may call functions here that lock it, such as SetHold, only
  // because it is released first.
  lock.unlock();
  done(status);
  lock.lock();
  state->completed = true;
}

// Blocks for as long as a hold keeps a live check waiting. Called from within a done callback it
// would wait for itself.
void AnalyticsService::WaitForPendingChecks() {
  std::unique_lock lock(gMutex);
  gChanged.wait(lock, [] { return gPending == 0; });
}

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
  std::string line = EventLine(name, parameters);
  if (!gFile.is_open()) {
    gMemory.push_back(std::move(line));
    return;
  }
  gFile << line << '\n';
  // Flushed after every event, so a crash of the game does not lose lines still in the stream's
  // buffer.
  gFile.flush();
  // Logged once per opened file, so a full disk does not fill the log with one error per event.
  if (!gFile && !gWriteFailureLogged) {
    gWriteFailureLogged = true;
    Log::Error("Analytics events could not be written to " + gFilePath.string());
  }
}

std::string AnalyticsService::EventLine(std::string_view name,
                                        const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : parameters) {
    // The value keeps its JSON type, integer, number or string. If a name repeats, the last value
    // wins.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  nlohmann::ordered_json event;
  event["name"] = std::string(name);
  event["parameters"] = std::move(params);
  event["time"] = UtcNow();
  // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced where the default
  // handler would throw.
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AnalyticsService::Open(const std::filesystem::path& file) {
  // A failure to create the folder is not reported here; it shows when the file cannot be opened.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  gFile.close();
  // Closing a stream with no open file sets its fail flag, as does an earlier failed write; both
  // are dropped before reopening.
  gFile.clear();
  gFile.open(file, std::ios::app | std::ios::binary);
  gWriteFailureLogged = false;
  if (!gFile.is_open()) {
    Log::Error("Analytics events stay in memory: " + file.string() + " cannot be opened");
    gFilePath.clear();
    // The previous file is already closed at this point, so later events go to memory.
    return false;
  }
  gFilePath = file;
  return true;
}

std::filesystem::path AnalyticsService::DefaultFile() { return AppPaths::UserDir() / kFileName; }

// Also discards lines kept earlier, so MemoryLines starts empty.
void AnalyticsService::UseMemory() {
  gFile.close();
  gFilePath.clear();
  gMemory.clear();
}

const std::vector<std::string>& AnalyticsService::MemoryLines() { return gMemory; }

void AnalyticsService::SetSimulatedStatus(DependencyStatus status) {
  std::lock_guard lock(gMutex);
  gStatus = status;
}

void AnalyticsService::SetLatency(double seconds) {
  std::lock_guard lock(gMutex);
  gLatency = seconds < 0 ? 0 : seconds;
}

void AnalyticsService::SetHold(bool hold) {
  {
    std::lock_guard lock(gMutex);
    gHold = hold;
  }
  // Wakes held checks to test the hold again; without it they would sleep on after a release.
  gChanged.notify_all();
}

const char* AnalyticsService::StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators listed above, such as one cast from an
  // integer.
  return "Unknown";
}
