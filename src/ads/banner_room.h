// BannerRoom: keeps the banner ad off everything a player taps. Put it on a canvas object: while a
// banner shows at the bottom, each screen root under it (every child stretched over the canvas) is
// shrunk about its top centre just enough that its lower edge sits on the banner's top edge, and
// the cameras that draw into those screens (the match's board) shrink their viewports alike, so
// the board and its pointer mapping stay where the interface around it is. When the banner goes,
// everything returns to its full size.
//
// The room is the height the ad network draws the banner at; when it draws none but the ads
// manager says a banner shows, the manager's reported height. Checked every frame, after Update.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Camera;

class BannerRoom : public Component {
 public:
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  std::vector<Ref<Camera>> _cameras;

  // Canvas units the banner takes at the bottom of the screen now; 0 when none shows.
  static float BannerHeight();
  float scale() const { return _scale; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct CameraBase {
    Ref<Camera> camera;
    Rect viewport;
  };
  void Apply(float scale);

  float _scale = 1;
  std::vector<CameraBase> _cameraBases;
};
