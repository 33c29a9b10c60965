// AndroidPerformanceTunerManager: starts frame-time telemetry once the first frame has ended and
// logs what the telemetry reports.
//
// Every frame from then on is counted under the scene that is loaded; put it on an object that
// lives for the whole run, or the count stops with its scene.
#pragma once

#include "platform/core/component.h"
#include "platform/sdk/frame_time_telemetry.h"

class AndroidPerformanceTunerManager : public Component {
 public:
  FrameTimeTelemetry tuner;

  void Start() override;
  void Update() override;

 private:
  Routine StartTuner();
};
