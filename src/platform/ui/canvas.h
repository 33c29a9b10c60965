// Canvas: the root of an interface tree; draws the tree in sibling order, parents first.
//
// Canvases with sortingOrder < 0 are drawn behind the world (full-screen backgrounds), the rest in
// front of it, lower orders first. A Canvas inside another canvas's tree draws its own subtree at
// its own order. A root canvas always covers the whole 1080 x 1920 canvas.
// The frame's picture of an element: the alpha of every CanvasGroup above it, times the look of
// the control it belongs to (a pressed or disabled button tints its whole subtree).
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/affine2.h"

class DrawList;
class GameObject;
class Graphic;

class Canvas : public Component {
 public:
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // The canvas this object is drawn by (the nearest above it), or nullptr.
  static Canvas* Of(const GameObject* object);
  // Enabled canvases, front first (the order touches look at them).
  static std::vector<Canvas*> FrontToBack();

  // Appends the whole tree; pixelsPerCanvasUnit is the renderer's scale (1 for 1080 x 1920).
  void Draw(DrawList& list, float pixelsPerCanvasUnit = 1);
  // The topmost graphic under a canvas point that every group above lets through, or nullptr.
  Graphic* Raycast(Vec2 canvasPoint) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Walk;
  void DrawNode(GameObject& o, const Affine2& parentToCanvas, Rect parentRect, Color tint,
                Walk& walk) const;
  void RaycastNode(GameObject& o, const Affine2& parentToCanvas, Rect parentRect, Vec2 point,
                   Graphic*& hit) const;
  void Register();
  void Unregister();
  bool IsRoot() const;
  Affine2 ParentToCanvas(Rect& parentRect) const;

  int _sortingOrder = 0;
  int _overlayId = 0;
  long _enableSerial = 0;
  static inline std::vector<Canvas*> _enabled;
  static inline long _serial = 0;
};
