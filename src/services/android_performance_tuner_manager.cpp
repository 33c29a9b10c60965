/*
 * Starts frame-time telemetry from a coroutine and feeds it from Update. The two run
 * independently: Update ticks the tuner without checking whether its start succeeded.
 */
#include "services/android_performance_tuner_manager.h"

#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

void AndroidPerformanceTunerManager::Start() { StartCoroutine(StartTuner()); }

Routine AndroidPerformanceTunerManager::StartTuner() {
  co_await EndOfFrame();
  const FrameTimeTelemetry::ErrorCode code = tuner.Start();
  Log::Info(std::string("Android Performance Tuner started with code: ") +
            FrameTimeTelemetry::Name(code));
  tuner.SetUploadCallback([](const FrameTimeTelemetry::UploadRequest& request) {
    Log::Info("Telemetry uploaded with request name: " + request.name);
  });
}

void AndroidPerformanceTunerManager::Update() {
  // Unscaled time keeps the measured frame length right when game time is slowed or paused.
  tuner.Tick(Time::unscaledDeltaTime(), App::Get().scenes().activeScene().name());
}
