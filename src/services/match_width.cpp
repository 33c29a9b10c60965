#include "services/match_width.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

float MatchWidth::HalfHeightFor(float width, float screenWidth, float screenHeight) {
  return screenWidth > 0 ? width / screenWidth * 0.5f * screenHeight : 0;
}

// The camera's screen is its viewport: the whole canvas for a full-screen camera.
void MatchWidth::Start() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  camera->orthographicSize = HalfHeightFor(sceneWidth, camera->viewport.w, camera->viewport.h);
}
