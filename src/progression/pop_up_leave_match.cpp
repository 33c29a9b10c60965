/*
 * Toggles the prompt on the back key and takes the player to the menu behind a cover. Leave sets
 * `_leaving` and raises the cover before the load; SceneLoaded clears the flag and lowers the
 * cover. In between, back presses and further taps on leave are ignored.
 */
#include "progression/pop_up_leave_match.h"

#include "match/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"

namespace {
void SetTouchable(const Ref<CanvasGroup>& group, bool touchable) {
  if (CanvasGroup* g = group.get()) {
    g->interactable = touchable;
    g->blocksRaycasts = touchable;
  }
}
}  // namespace

void PopUpLeaveMatch::Start() {
  ListenToBackKey(true);
  Ref<PopUpLeaveMatch> self(this);
  _sceneLoaded = App::Get().scenes().sceneLoaded.Subscribe([self](const std::string& scene) {
    if (PopUpLeaveMatch* p = self.get()) p->SceneLoaded(scene);
  });
}

bool PopUpLeaveMatch::OnBackKey() {
  if (!GameManager::instance || _leaving) return false;
  BackPressed();
  return true;
}

void PopUpLeaveMatch::BackPressed() {
  if (!GameManager::instance || _leaving) return;
  const bool wasShown = _shown;
  // Show does not set `_shown`, so it is set here; otherwise the next press would open the prompt
  // again instead of closing it.
  _shown = !_shown;
  if (wasShown) {
    Hide();
  } else {
    gameObject().SetActive(true);  // a closed prompt has deactivated itself
    Show();
  }
}

void PopUpLeaveMatch::Leave() {
  if (_leaving) return;  // a double tap must not load the menu twice
  _leaving = true;
  CanvasGroup* fade = _fade.get();
  if (!fade) {
    App::Get().scenes().LoadScene(kMenuScene);
    return;
  }
  Ref<CanvasGroup> cover = _fade;
  // The cover takes touches from the start of its rise, so nothing beneath it can be tapped, and
  // gives them up when the fade in SceneLoaded completes.
  UiTweens::Fade(*fade, 1, Constants::MENU_DELAY)
      .SetRealTime()  // the prompt may be left from a paused match
      .OnStart([cover] { SetTouchable(cover, true); })
      .OnComplete([] { App::Get().scenes().LoadScene(kMenuScene); });
}

void PopUpLeaveMatch::SceneLoaded(const std::string& scene) {
  if (scene != kMenuScene) return;
  // The prompt outlives the scene, so the flag must be cleared for the next match to be left in
  // its turn.
  _leaving = false;
  Hide();
  CanvasGroup* fade = _fade.get();
  if (!fade) return;
  Ref<CanvasGroup> cover = _fade;
  UiTweens::Fade(*fade, 0, Constants::MENU_DELAY).SetRealTime().OnComplete([cover] {
    SetTouchable(cover, false);
  });
}
