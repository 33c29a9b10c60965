/*
 * Counts the active scene's red dots once, after a delay, and puts the number on the badge. Start
 * launches the coroutine, which ends in Count; cards built after that moment are not included.
 */
#include "progression/store_button_notification.h"

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "progression/red_dot.h"

void StoreButtonNotification::Start() { StartCoroutine(CountLater()); }

Routine StoreButtonNotification::CountLater() {
  co_await WaitForSeconds(kCountDelay);
  Count();
}

void StoreButtonNotification::Count() {
  std::vector<RedDot*> dots;
  Scene& scene = App::Get().scenes().activeScene();
  for (size_t i = 0; i < scene.rootCount(); ++i) scene.root(i)->GetComponentsInChildren(dots);
  int active = 0;
  // Cards switch their dots off rather than remove them, so inactive ones have to be filtered out
  // here.
  for (const RedDot* dot : dots) active += dot->isActiveAndEnabled() ? 1 : 0;
  _activeRedDots = active;
  if (active <= 0) return;
  if (CanvasGroup* group = _canvasGroup.get()) group->alpha = 1;
  if (Text* label = _text.get())
    label->SetText(active > kMostShown ? "+" + std::to_string(kMostShown) : std::to_string(active));
}
