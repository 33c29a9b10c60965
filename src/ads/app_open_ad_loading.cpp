/*
 * Holds start-up behind an overlay while it decides whether this launch offers an app-open ad.
 * Start counts the launch and begins a timed wait, which ends in AskToShow if the ad is ready and
 * in Hide if time runs out. An ad that loads during the wait cuts it short. Once the wait has
 * begun, its outcomes meet in Hide, which releases start-up through InitApp.
 */
#include "ads/app_open_ad_loading.h"

#include <cstdlib>

#include "ads/ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace Orvalis {

void AppOpenAdLoading::Awake() {
  if (GameObject* overlay = m_loadingOverlay.get()) overlay->SetActive(false);
}

void AppOpenAdLoading::Start() {
  StopApp();
  AdsManager* manager = AdsManager::Instance;
  if (!manager || !manager->m_useAppOpenAd || !manager->m_checkForAppOpenAdAtStartup) {
    _released = true;
    InitApp();
    return;
  }
  manager->m_checkForAppOpenAdAtStartup = false;  // a later start in this run goes straight on

  const int count = PlayerPrefs::GetInt(PP_TIMES_OPENED, 0) + 1;
  // Zero means no offers and must not reach the modulo. With a frequency of 3 and 2 launches
  // stored, count is 3, so an offer is made and 0 is stored.
  const int frequency = std::abs(manager->m_appOpenAdFrequency);
  _offer = frequency != 0 && count % frequency == 0;
  PlayerPrefs::SetInt(PP_TIMES_OPENED, _offer ? 0 : count);
  PlayerPrefs::Save();

  bool loaded = false;
  if (_offer) {
    loaded = manager->IsAppOpenAdLoaded();
    if (!loaded)
      _loadedSubscription = AdsManager::OnAppOpenAdLoaded.Subscribe([this] { OnAppOpenAdLoaded(); });
  }
  _closedSubscription = AdsManager::OnAppOpenAdClosed.Subscribe([this] { OnAppOpenAdClosed(); });
  manager->Log(std::string("Launch ") + std::to_string(count) +
                   (_offer ? (loaded ? ": app-open offer, ad ready" : ": app-open offer, waiting")
                           : ": no app-open offer"),
               AdLogContext::APP_OPEN_AD, true);
  m_waitForAppOpenAdCR = StartCoroutine(WaitForAppOpenAd(!_offer, _offer && loaded));
}

Routine AppOpenAdLoading::WaitForAppOpenAd(bool isFake, bool appOpenAdLoaded) {
  Show();
  if (!isFake && appOpenAdLoaded) {
    co_await WaitForSeconds(kShortWait);
    m_waitForAppOpenAdCR = {};
    AskToShow();  // the overlay stays until the ad closes
    co_return;
  }
  co_await WaitForSeconds(m_maxTimeInSeconds);
  m_waitForAppOpenAdCR = {};
  // An ad that loads after the wait must not open over the running app.
  if (!isFake) _loadedSubscription.Unsubscribe();
  Hide();
}

void AppOpenAdLoading::OnAppOpenAdLoaded() {
  // Without this the wait would run on to Hide and release start-up under the ad.
  if (m_waitForAppOpenAdCR) StopCoroutine(m_waitForAppOpenAdCR);
  m_waitForAppOpenAdCR = {};
  _loadedSubscription.Unsubscribe();
  AskToShow();
}

void AppOpenAdLoading::AskToShow() {
  if (AdsManager* manager = AdsManager::Instance) manager->ShowAppOpenAd();
  // If the ad has already closed during the call, Hide has released start-up and no timeout is
  // needed.
  if (!_released) _showTimeout = StartCoroutine(ReleaseIfNotShown());
}

Routine AppOpenAdLoading::ReleaseIfNotShown() {
  co_await WaitForSeconds(kShowTimeout);
  // Cleared first, so that Hide does not stop the coroutine it is being called from.
  _showTimeout = {};
  if (_released) co_return;
  ::Log::Warning("Ads: the app-open ad was not shown; start-up goes on");
  Hide();
}

void AppOpenAdLoading::OnAppOpenAdClosed() { Hide(); }

void AppOpenAdLoading::Show() {
  if (GameObject* overlay = m_loadingOverlay.get()) overlay->SetActive(true);
}

void AppOpenAdLoading::Hide() {
  // Later closes of an app-open ad must not run InitApp again.
  _closedSubscription.Unsubscribe();
  if (_showTimeout) StopCoroutine(_showTimeout);
  _showTimeout = {};
  if (GameObject* overlay = m_loadingOverlay.get()) overlay->SetActive(false);
  _released = true;
  InitApp();
}

void AppOpenAdLoading::OnDestroy() {
  _loadedSubscription.Unsubscribe();
  _closedSubscription.Unsubscribe();
}

}  // namespace Orvalis
