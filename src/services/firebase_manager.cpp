/*
 * Starts the SDK's dependency check and turns its result into one main-thread outcome. Start
 * launches the check, CheckCompleted records its result in one of two atomics, and Update polls
 * them until _outcomeSeen is set. LogEvent reads the same ready flag.
 */
#include "services/firebase_manager.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

void FirebaseManager::LogEvent(std::string_view eventName,
                               const std::vector<AnalyticsParameter>& parameters) {
  // The flag can be set before Update has raised OnFirebaseInitialized, so an event may go out
  // ahead of the listeners' call.
  if (!IsFireBaseReady()) return;
  AnalyticsService::LogEvent(eventName, parameters);
}

void FirebaseManager::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
  GameObject::DontDestroyOnLoad(&gameObject());
}

void FirebaseManager::Start() {
  // A duplicate must not launch a second check.
  if (Instance.get() != this) return;
  _dependencyCheck = AnalyticsService::CheckAndFixDependenciesAsync(
      [this](DependencyStatus status) { CheckCompleted(status); });
}

// Runs off the main thread, so it touches just the atomics and leaves logging and listeners to
// Update.
void FirebaseManager::CheckCompleted(DependencyStatus status) {
  if (status == DependencyStatus::Available) {
    isFirebaseReady_.store(true);
  } else {
    _failedStatus.store(static_cast<int>(status));
  }
}

void FirebaseManager::Update() {
  if (_outcomeSeen) return;
  if (isFirebaseReady_.load()) {
    _outcomeSeen = true;
    if (OnFirebaseInitialized.HasListeners()) OnFirebaseInitialized.Raise();
    return;
  }
  const int failed = _failedStatus.load();
  if (failed != kNoFailure) {
    _outcomeSeen = true;
    Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
               AnalyticsService::StatusName(static_cast<DependencyStatus>(failed)));
  }
}

void FirebaseManager::OnDestroy() {
  _dependencyCheck.reset();  // joins the SDK's thread before the callback's target goes
  if (Instance.get() == this) Instance.reset();
}
