// InAppReview: the platform's in-app review service: ask for a review flow, then launch its
// rating dialog with what the flow returned.
//
// Desktop stand-in with a simulated dialog. Each call returns an operation that completes after
// a short real-time latency; callers poll isDone() once per frame. What the service does is set
// with Simulate():
//   Shown         the dialog comes up at launch and takes the app's focus; the launch completes,
//                 and the focus comes back, when the dialog closes (after dialogSeconds)
//   NotShown      the service quietly shows nothing (as a phone does once its quota is spent)
//   RequestFails  the flow request ends in an error
//   LaunchFails   the launch ends in an error
// Main thread only; needs a running App for the focus changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class InAppReview {
 public:
  enum class Outcome { Shown, NotShown, RequestFails, LaunchFails };

  struct ReviewInfo {
    uint64_t flow = 0;
  };

  class Operation {
   public:
    bool isDone();  // completes the operation once its time has come
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    const ReviewInfo& info() const { return _info; }

   private:
    friend class InAppReview;
    double _doneAt = 0;
    bool _done = false;
    bool _returnFocus = false;
    std::string _error;
    ReviewInfo _info;
  };

  std::shared_ptr<Operation> RequestReviewFlow();
  std::shared_ptr<Operation> LaunchReviewFlow(const ReviewInfo& info);

  static void Simulate(Outcome outcome);
  static void SetLatency(double seconds);        // 0.1 s by default
  static void SetDialogSeconds(double seconds);  // 2 s by default

 private:
  static std::shared_ptr<Operation> After(double seconds);

  static inline Outcome _outcome = Outcome::Shown;
  static inline double _latency = 0.1;
  static inline double _dialogSeconds = 2;
  uint64_t _flows = 0;
};
