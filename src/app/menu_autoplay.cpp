#include "app/menu_autoplay.h"

#include <cstdio>

#include "app/scenes/scenes.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"

namespace {
// Taps the middle of a visible button; false when there is none.
bool Tap(const char* name) {
  GameObject* button = GameObject::Find(name);
  EventSystem* events = EventSystem::current();
  if (!button || !events) return false;
  RectTransform* rect = button->GetComponent<RectTransform>();
  if (!rect) return false;
  events->InjectTap(rect->canvasRect().center());
  return true;
}
}  // namespace

void MenuAutoplay::Start() { StartCoroutine(Run()); }

void MenuAutoplay::Report(const char* when) {
  std::printf("%s: coins %d, total score %d\n", when, CoinBalance::Get(),
              PlayerPrefs::GetInt(std::string(PreferenceKeys::_scorePoints), 0));
  std::fflush(stdout);
}

Routine MenuAutoplay::Run() {
  ++_visits;
  co_await WaitForSeconds(2.0f);  // the menu's opening fades, and the rate prompt opens
  if (Tap(kAcceptButton)) {
    std::printf("Menu: the data-use notice is shown; accepting it\n");
    co_await WaitForSeconds(1.5f);
  }
  if (Tap(kNotNowButton)) {
    std::printf("Menu: the rate prompt is shown; not now\n");
    co_await WaitForSeconds(1.5f);
  }
  if (_visits > 1 || scenes::FirstScene() == scenes::kGame) {
    Report("Menu after the match");
    App::Get().Quit();
    co_return;
  }
  Report("Menu before the match");
  for (int tries = 0; tries < 5 && !Tap(kPlayButton); ++tries) co_await WaitForSeconds(1.0f);
  // Loading the match destroys this component and its routine; still here means nothing started.
  co_await WaitForSeconds(kPlayTimeout);
  std::fprintf(stderr, "drawguess: the robot pressed Play but no match started; stopping\n");
  App::Get().Quit(1);
}
