// AppOpenAdLoading: the ads library's launch screen. It holds the app's start-up behind a loading
// overlay and, on every n-th launch, offers the app-open ad: shown over the overlay if it is ready
// or loads within m_maxTimeInSeconds; when it closes, or the wait runs out, the overlay goes and
// start-up goes on (m_InitApp). Launches without an offer show the overlay for the same wait.
//
// Start-up is always released: an ad that was asked for but never opens (refused, or its show
// failed) releases after kShowTimeout seconds of game time. A full-screen ad pauses the app, so
// that clock stands still while an ad really covers the screen.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/callback_list.h"

namespace Orvalis {

class AppOpenAdLoading : public Component {
 public:
  // The launches counted since the last offer.
  static constexpr const char* PP_TIMES_OPENED = "Vt3kQ8mWz1HsLr6NcY0pDfJ";
  static constexpr float kShortWait = 1;
  static constexpr float kShowTimeout = 3;

  Ref<GameObject> m_loadingOverlay;
  float m_maxTimeInSeconds = 2;
  CallbackList<> m_StopApp;
  CallbackList<> m_InitApp;

  void StopApp() { m_StopApp.Invoke(); }
  void InitApp() { m_InitApp.Invoke(); }
  void Show();
  void Hide();
  void OnAppOpenAdLoaded();
  void OnAppOpenAdClosed();

  // Tests and the sandbox: whether start-up has been released, and whether an offer was made.
  bool released() const { return _released; }
  bool offerMade() const { return _offer; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine WaitForAppOpenAd(bool isFake, bool appOpenAdLoaded);
  Routine ReleaseIfNotShown();
  void AskToShow();

  RoutineHandle m_waitForAppOpenAdCR;
  RoutineHandle _showTimeout;
  Subscription _loadedSubscription;
  Subscription _closedSubscription;
  bool _released = false;
  bool _offer = false;
};

}  // namespace Orvalis
