// FrameTimeTelemetry: frame-time telemetry in the manner of the Android Performance Tuner.
//
// Desktop stand-in. The settings declare one fidelity parameter (a quality level) and one
// annotation (the current scene, one value per scene of the build). After Start, every frame
// handed to Tick is counted under its scene; every uploadInterval seconds of counted time the
// gathered figures (frames, mean and worst frame time per scene) go out as one upload request,
// which here is handed to the upload listener instead of a server. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class FrameTimeTelemetry {
 public:
  enum class ErrorCode { Ok, AlreadyStarted, NoAnnotations, BadFidelity };

  struct Settings {
    int level = 0;                    // the fidelity parameter
    std::vector<std::string> scenes;  // the annotation's values
    float uploadInterval = 60;        // seconds of counted frames between uploads
  };

  struct UploadRequest {
    std::string name;
    std::string body;  // one JSON object
  };

  Settings settings;

  ErrorCode Start();
  bool started() const { return _started; }
  void SetUploadCallback(std::function<void(const UploadRequest&)> callback);
  // One frame of `seconds` in `scene` (a scene outside the annotation counts as "other").
  void Tick(float seconds, std::string_view scene);
  // Sends what has been gathered now (nothing when no frame was counted).
  void Flush();

  static const char* Name(ErrorCode code);

 private:
  struct Figures {
    int64_t frames = 0;
    double total = 0;
    double worst = 0;
  };

  std::string Body() const;

  bool _started = false;
  std::function<void(const UploadRequest&)> _onUpload;
  std::map<std::string, Figures> _figures;
  double _sinceUpload = 0;
  int _uploads = 0;
};
