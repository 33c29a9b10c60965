// Camera: an orthographic view of the world drawn into a rectangle of the canvas.
//
// The camera sits at its transform's position looking along +z; orthographicSize is half the
// visible world height, and the visible width follows the viewport's aspect. Mapping is in canvas
// units (1080 x 1920, origin lower left, y up); Renderer maps canvas units to window pixels.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{1, 1, 1, 1};
  bool clearBackground = true;      // fill the viewport with backgroundColor before drawing
  Rect viewport{0, 0, 1080, 1920};  // canvas units
  int depth = 0;                    // cameras draw in increasing depth

  // The enabled camera of lowest depth (first enabled on a tie), or nullptr.
  static Camera* main();
  // Enabled cameras in drawing order.
  static std::vector<Camera*> AllCameras();

  float unitsPerWorld() const;  // canvas units per world unit
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;   // z: the point's distance in front of the camera
  Vec3 ScreenToWorldPoint(Vec3 canvas) const;  // canvas z: distance in front of the camera
  Vec2 ScreenToWorldPoint(Vec2 canvas) const;
  Rect visibleWorldRect() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Camera*> _enabled;  // enabling order
};
