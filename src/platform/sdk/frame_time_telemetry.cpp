/*
 * Sums frame times per scene and hands them on in batches as JSON. Tick counts nothing until Start
 * has succeeded, and calls Flush once enough counted time has built up. Flush renders the sums
 * through Body, resets them and then runs the upload callback.
 */
#include "platform/sdk/frame_time_telemetry.h"

#include <algorithm>
#include <cstdio>

const char* FrameTimeTelemetry::Name(ErrorCode code) {
  switch (code) {
    case ErrorCode::Ok:
      return "Ok";
    case ErrorCode::AlreadyStarted:
      return "AlreadyStarted";
    case ErrorCode::NoAnnotations:
      return "NoAnnotations";
    case ErrorCode::BadFidelity:
      return "BadFidelity";
  }
  return "Unknown";
}

FrameTimeTelemetry::ErrorCode FrameTimeTelemetry::Start() {
  if (_started) return ErrorCode::AlreadyStarted;
  if (settings.scenes.empty()) return ErrorCode::NoAnnotations;
  if (settings.level < 0) return ErrorCode::BadFidelity;
  _started = true;
  return ErrorCode::Ok;
}

void FrameTimeTelemetry::SetUploadCallback(std::function<void(const UploadRequest&)> callback) {
  _onUpload = std::move(callback);
}

void FrameTimeTelemetry::Tick(float seconds, std::string_view scene) {
  if (!_started || seconds < 0) return;
  const bool known =
      std::find(settings.scenes.begin(), settings.scenes.end(), scene) != settings.scenes.end();
  // A scene's first frame creates its zeroed entry and is counted at once, so Body never divides
  // by zero frames.
  Figures& f = _figures[known ? std::string(scene) : std::string("other")];
  ++f.frames;
  f.total += seconds;
  f.worst = std::max(f.worst, static_cast<double>(seconds));
  _sinceUpload += seconds;
  if (_sinceUpload >= settings.uploadInterval) Flush();
}

void FrameTimeTelemetry::Flush() {
  if (_figures.empty()) return;
  UploadRequest request{"frame-times-" + std::to_string(++_uploads), Body()};
  // The sums are reset before the callback runs, so a callback that calls Tick or Flush starts a
  // fresh batch. With no callback set, the batch is dropped.
  _figures.clear();
  _sinceUpload = 0;
  if (_onUpload) _onUpload(request);
}

// Scene names come from the build's own list (or "other"), so they need no escaping.
std::string FrameTimeTelemetry::Body() const {
  std::string body = "{\"level\":" + std::to_string(settings.level) + ",\"scenes\":{";
  bool first = true;
  for (const auto& [scene, f] : _figures) {
    char figures[128];
    // Times are kept in seconds: frames of 0.016 and 0.020 give a meanMs of 18.00 and a worstMs of
    // 20.00.
    std::snprintf(figures, sizeof figures, "{\"frames\":%lld,\"meanMs\":%.2f,\"worstMs\":%.2f}",
                  static_cast<long long>(f.frames), 1000 * f.total / static_cast<double>(f.frames),
                  1000 * f.worst);
    body += (first ? "\"" : ",\"") + scene + "\":" + figures;
    first = false;
  }
  return body + "}}";
}
