/*
 * Start launches a coroutine that waits for the flag, then requests the scene.
 */
#include "services/loading.h"

#include "platform/core/app.h"
#include "platform/core/log.h"

void Loading::Start() { StartCoroutine(LoadWhenReleased()); }

Routine Loading::LoadWhenReleased() {
  // The flag is polled, so a release that came before Start still counts.
  co_await WaitUntil([this] { return _LoadAnimationDone; });
  Log::Info(std::string("_LoadAnimationDone: ") + (_LoadAnimationDone ? "True" : "False"));
  App::Get().scenes().LoadSceneAsync(_SceneToLoad);
}
