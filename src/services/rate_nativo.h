// RateNativo: the rating flow: the platform's in-app review dialog, with the app's store page as
// the fallback.
//
// The store page opens when the review service reports an error, or when the dialog never took
// the app's focus by 0.25 s after its launch ended (the service chose to show nothing). A dialog
// that really shows takes the focus, which clears abrirUrl, so the page then stays closed.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/sdk/in_app_review.h"

class RateNativo : public Component {
 public:
  static constexpr float kFocusGrace = 0.25f;  // seconds after the launch for the dialog to show

  static inline Ref<RateNativo> Instance;

  std::unique_ptr<InAppReview> _reviewManager;
  std::string androidRateUrl;  // the store's page prefix; the app's identifier is appended
  bool androidRateRequested = false;
  bool abrirUrl = false;

  // Either choice of the rate prompt: the player is not asked again.
  void DontAskAgain();
  void Rate();
  // The fallback page; nothing when androidRateUrl is empty.
  void OpenStorePage();

  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  Routine Review();
};
