/*
 * A coroutine started in Start waits out the delay, then reads the target and async flag, so
 * changes made meanwhile still count.
 */
#include "app/scenes/scene_advance.h"

#include "platform/core/app.h"
#include "platform/core/log.h"

void SceneAdvance::Start() { StartCoroutine(Advance()); }

Routine SceneAdvance::Advance() {
  co_await WaitForSeconds(delay);
  Log::Info("Scene '" + App::Get().scenes().activeScene().name() + "' moves on to '" + nextScene +
            "'");
  if (async) {
    App::Get().scenes().LoadSceneAsync(nextScene);
  } else {
    App::Get().scenes().LoadScene(nextScene);
  }
}
