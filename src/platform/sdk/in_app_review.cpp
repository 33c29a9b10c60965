/*
 * Simulates a review service whose operations finish by the clock. RequestReviewFlow numbers a
 * flow, LaunchReviewFlow accepts only a number already given out, and both get their operation
 * from After. Nothing runs in the background: an operation completes inside the isDone call that
 * finds its time has come.
 */
#include "platform/sdk/in_app_review.h"

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {
void SetAppFocus(bool focused) {
  if (App* app = App::Current()) app->SetFocus(focused);
}
}  // namespace

bool InAppReview::Operation::isDone() {
  // _done latches, so the focus is given back once however often this is polled. If polling stops
  // early, the focus does not return.
  if (!_done && Time::realtimeSinceStartup() >= _doneAt) {
    _done = true;
    if (_returnFocus) {
      Log::Info("In-app review: the rating dialog closes (simulated)");
      SetAppFocus(true);
    }
  }
  return _done;
}

std::shared_ptr<InAppReview::Operation> InAppReview::After(double seconds) {
  auto op = std::make_shared<Operation>();
  op->_doneAt = Time::realtimeSinceStartup() + seconds;
  return op;
}

std::shared_ptr<InAppReview::Operation> InAppReview::RequestReviewFlow() {
  auto op = After(_latency);
  if (_outcome == Outcome::RequestFails) {
    // The error is set at once, while isDone still waits for the latency.
    op->_error = "the review service is not available";
  } else {
    op->_info.flow = ++_flows;
  }
  return op;
}

std::shared_ptr<InAppReview::Operation> InAppReview::LaunchReviewFlow(const ReviewInfo& info) {
  // Flow numbers start at 1, so a default ReviewInfo (0) is refused.
  if (info.flow == 0 || info.flow > _flows) {
    auto op = After(0);
    op->_error = "no review flow was requested";
    return op;
  }
  switch (_outcome) {
    case Outcome::LaunchFails: {
      auto op = After(_latency);
      op->_error = "the rating dialog could not be launched";
      return op;
    }
    case Outcome::Shown: {
      auto op = After(_dialogSeconds);
      op->_returnFocus = true;
      Log::Info("In-app review: the rating dialog is shown (simulated)");
      SetAppFocus(false);
      return op;
    }
    case Outcome::NotShown:
    case Outcome::RequestFails:
      break;
  }
  return After(_latency);
}

void InAppReview::Simulate(Outcome outcome) { _outcome = outcome; }
void InAppReview::SetLatency(double seconds) { _latency = seconds; }
void InAppReview::SetDialogSeconds(double seconds) { _dialogSeconds = seconds; }
