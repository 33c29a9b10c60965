// FirebaseManager: brings the analytics SDK up at launch and forwards events once it is ready.
//
// The SDK's check completes on a background thread and only sets isFirebaseReady_ (or records
// why it failed). Update, on the main thread, notices the flag the first time it is set and then
// raises OnFirebaseInitialized, or logs the failure once; so listeners always run on the main
// thread, at most one frame after the check completed. Events before that are dropped, not
// queued. One per run: the first becomes Instance and survives scene loads; a later one removes
// itself.
#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/sdk/analytics_parameter.h"
#include "platform/sdk/analytics_service.h"

class FirebaseManager : public Component {
 public:
  using FirebaseInitialized = Event<>;

  static inline Ref<FirebaseManager> Instance;
  static inline FirebaseInitialized OnFirebaseInitialized;

  // Written by the SDK's completion on its thread, read on the main thread.
  std::atomic<bool> isFirebaseReady_{false};

  // To the SDK when ready; dropped otherwise.
  void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);
  bool IsFireBaseReady() const { return isFirebaseReady_.load(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr int kNoFailure = -1;

  void CheckCompleted(DependencyStatus status);  // on the SDK's thread

  std::atomic<int> _failedStatus{kNoFailure};
  bool _outcomeSeen = false;
  std::unique_ptr<AnalyticsService::DependencyCheck> _dependencyCheck;
};
