// RenderPipeline: what the Render stage draws each frame.
//
// Order, back to front:
//   1. clear (letterbox bars and canvas colour)
//   2. overlays with behindWorld = true (full-screen backgrounds of the interface); skipped when
//   the
//      first camera fills the whole canvas with an opaque background, which would hide them (its
//      colour is then the clear colour: one full-screen fill fewer)
//   3. every enabled camera by depth: its background, then sprites, stroke layers, live lines and
//      world particles sorted by sortingOrder (ties: sprites, layers, lines, particles; then the
//      order they were enabled), clipped to the camera's viewport
//   4. overlays with behindWorld = false (the interface canvases)
//   5. canvas-space particles
// It draws into Renderer::Active(); with no renderer (headless) a frame does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw_list.h"

class App;
class Camera;
class Renderer;

class RenderPipeline {
 public:
  using Overlay = std::function<void(DrawList&, bool behindWorld)>;

  Color clearColor{1, 1, 1, 1};
  Color barColor{0.12f, 0.12f, 0.14f, 1};

  // Interface canvases register here (any time; a pipeline need not exist yet). Lower order first.
  static int AddOverlay(Overlay overlay, int order = 0);
  static void RemoveOverlay(int id);

  // Makes the app's Render stage run this pipeline.
  void Install(App& app);
  // Draws one frame into `renderer` (Renderer::Active() when nullptr) and presents it.
  void RenderFrame(Renderer* renderer = nullptr);
  // Fills `list` with the frame (steps 2 to 5) as `renderer` would see it. Stroke layers are
  // brought up to date on the way, which needs the renderer.
  void BuildFrame(Renderer& renderer, DrawList& list);
  // Renders the current frame with the software renderer and saves a PNG. Uses the active renderer
  // when it is an offscreen one; otherwise a temporary one of width x height.
  bool Screenshot(const std::string& path, int width = 1080, int height = 1920);

  size_t lastVertexCount() const { return _lastVertices; }

 private:
  void DrawCameras(Renderer& renderer, DrawList& list);
  void DrawOverlays(DrawList& list, bool behindWorld);

  struct Entry {
    int id, order;
    Overlay fn;
  };
  static inline std::vector<Entry> _overlays;
  static inline int _nextId = 1;
  DrawList _list;
  size_t _lastVertices = 0;
  Color _canvasColor;
  const Camera* _clearingCamera = nullptr;  // its background is the frame's clear colour
};
