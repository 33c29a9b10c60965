/*
 * Rate records the choice and starts the Review coroutine, which requests the flow, launches it
 * and then decides about the store page. The decision rests on abrirUrl, which Review sets and
 * OnApplicationFocus clears while the coroutine waits.
 */
#include "services/rate_nativo.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/app_identity.h"
#include "platform/storage/player_prefs.h"
#include "progression/pop_up_ads.h"
#include "progression/preference_keys.h"
#include "services/address_guard.h"

void RateNativo::Start() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
  _reviewManager = std::make_unique<InAppReview>();
}

void RateNativo::OnDestroy() {
  // Only the registered object clears Instance; a duplicate leaves it alone.
  if (Instance.get() == this) Instance.reset();
}

void RateNativo::DontAskAgain() {
  PlayerPrefs::SetInt(PreferenceKeys::kRated, 1);
  PlayerPrefs::Save();
}

void RateNativo::Rate() {
  // Stored before the flow starts, so the answer holds even when the review fails or the app is
  // closed during it.
  PlayerPrefs::SetInt(PreferenceKeys::kRated, 1);
  PlayerPrefs::Save();
  PopUpAds::PauseInternally();  // the dialog or the store page takes the app away: no ad on return
  StartCoroutine(Review());
}

void RateNativo::OnApplicationFocus(bool focused) {
  if (!focused) abrirUrl = false;
}

Routine RateNativo::Review() {
  androidRateRequested = true;
  // Must be set before the launch, or a focus loss could not be told from none.
  abrirUrl = true;
  if (!_reviewManager) _reviewManager = std::make_unique<InAppReview>();
  std::shared_ptr<InAppReview::Operation> request = _reviewManager->RequestReviewFlow();
  // The coroutine's own shared pointer keeps the operation alive, so the raw pointer stays valid
  // throughout the wait.
  co_await WaitUntil([r = request.get()] { return r->isDone(); });
  if (request->failed()) {
    Log::Warning("Review flow: " + request->error());
    androidRateRequested = false;
    // An error skips the focus test and opens the page directly.
    OpenStorePage();
    co_return;
  }
  const InAppReview::ReviewInfo info = request->info();
  co_await NextFrame();
  std::shared_ptr<InAppReview::Operation> launch = _reviewManager->LaunchReviewFlow(info);
  co_await WaitUntil([l = launch.get()] { return l->isDone(); });
  if (launch->failed()) {
    Log::Warning("Review dialog: " + launch->error());
    androidRateRequested = false;
    OpenStorePage();
    co_return;
  }
  co_await WaitForSeconds(kFocusGrace);
  if (abrirUrl) OpenStorePage();
  androidRateRequested = false;
}

void RateNativo::OpenStorePage() {
  if (androidRateUrl.empty()) return;
  AddressGuard::Open(androidRateUrl + AppIdentity::kIdentifier);
}
