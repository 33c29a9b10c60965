/*
 * Collects the scene's drawables and overlays into one draw list per frame and plays it through a
 * renderer. RenderFrame drives the work: BuildFrame fills the list and settles the clear colour,
 * then the renderer clears, draws and finishes. Overlays and their id counter are static, so
 * pipelines share them, while the list, canvas colour and clearing camera belong to one pipeline
 * and are rewritten by each build.
 */
#include "platform/render/render_pipeline.h"

#include <algorithm>
#include <memory>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stroke_layer.h"

namespace {

// One world drawable of a camera pass; kind breaks ties in sorting order.
struct Item {
  int order;
  // Also tells DrawCameras which type to cast `object` back to, so the two must be set together.
  int kind;  // 0 sprite, 1 stroke layer, 2 line, 3 particles
  size_t seq;
  void* object;
};

}  // namespace

int RenderPipeline::AddOverlay(Overlay overlay, int order) {
  const int id = _nextId++;
  // upper_bound lands after entries of equal order, so ties keep the order they were added: with
  // orders 0, 0, 5 a new 0 goes in at index 2.
  auto at = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                             [](int o, const Entry& e) { return o < e.order; });
  _overlays.insert(at, Entry{id, order, std::move(overlay)});
  return id;
}

void RenderPipeline::RemoveOverlay(int id) {
  std::erase_if(_overlays, [id](const Entry& e) { return e.id == id; });
}

void RenderPipeline::Install(App& app) {
  // The callback holds `this`, so the pipeline must stay alive and in place while the app can run
  // the stage.
  app.SetStage(App::Stage::Render, [this] { RenderFrame(); });
}

void RenderPipeline::RenderFrame(Renderer* renderer) {
  Renderer* r = renderer ? renderer : Renderer::Active();
  if (!r) return;
  // Must come before BeginFrame, which clears with the _canvasColor chosen here.
  BuildFrame(*r, _list);
  r->BeginFrame(_canvasColor, barColor);
  r->Draw(_list);
  r->EndFrame();
  _lastVertices = _list.vertexCount();
}

void RenderPipeline::BuildFrame(Renderer& renderer, DrawList& list) {
  list.Clear();
  // A camera that fills the whole canvas with an opaque colour first: the clear does its fill
  // (a full-screen fill costs close to a millisecond in software).
  _canvasColor = clearColor;
  // Reset for each build, so a camera from an earlier frame is not matched again.
  _clearingCamera = nullptr;
  const auto cameras = Camera::AllCameras();
  if (!cameras.empty()) {
    Camera* first = cameras.front();
    if (first->clearBackground && first->backgroundColor.a >= 1 &&
        first->viewport == Rect{0, 0, DrawList::kCanvasWidth, DrawList::kCanvasHeight}) {
      _canvasColor = first->backgroundColor;
      _clearingCamera = first;
    }
  }
  if (!_clearingCamera) DrawOverlays(list, true);  // else the camera's background would hide them
  DrawCameras(renderer, list);
  DrawOverlays(list, false);
  for (ParticleSystem* p : ParticleSystem::All())
    if (p->space == ParticleSystem::Space::Canvas) p->AppendTo(list, nullptr);
}

void RenderPipeline::DrawOverlays(DrawList& list, bool behindWorld) {
  // A callback may add or remove overlays; walk a copy.
  const std::vector<Entry> overlays = _overlays;
  // An overlay removed by an earlier callback in this loop is still called this once, from the
  // copy.
  for (const Entry& e : overlays)
    if (e.fn) e.fn(list, behindWorld);
}

void RenderPipeline::DrawCameras(Renderer& renderer, DrawList& list) {
  // Runs before baked() is read below, so that lines dropped from a layer here can be collected as
  // live ones in the same frame.
  for (StrokeLayer* l : StrokeLayer::All()) l->DropChangedLines();
  std::vector<Item> items;
  size_t seq = 0;
  for (SpriteRenderer* s : SpriteRenderer::All()) items.push_back({s->sortingOrder, 0, seq++, s});
  for (StrokeLayer* l : StrokeLayer::All()) items.push_back({l->sortingOrder, 1, seq++, l});
  for (LineRenderer* l : LineRenderer::All())
    if (!l->baked()) items.push_back({l->sortingOrder, 2, seq++, l});
  for (ParticleSystem* p : ParticleSystem::All())
    if (p->space == ParticleSystem::Space::World) items.push_back({p->sortingOrder, 3, seq++, p});
  // std::sort is not stable; the unique seq settles full ties. A line of order 1 comes before a
  // sprite of order 2, which comes before a stroke layer of order 2.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.seq < b.seq;
  });
  const float pixelsPerCanvas = renderer.canvasScale();
  // The items are sorted once and replayed for each camera, with only the view and clip changing.
  for (Camera* camera : Camera::AllCameras()) {
    if (camera->clearBackground && camera != _clearingCamera)
      list.AddRect(camera->viewport, camera->backgroundColor);
    list.PushClip(camera->viewport);
    for (const Item& item : items) {
      switch (item.kind) {
        case 0:
          static_cast<SpriteRenderer*>(item.object)->AppendTo(list, *camera);
          break;
        case 1:
          static_cast<StrokeLayer*>(item.object)->Render(renderer, *camera, list);
          break;
        case 2:
          static_cast<LineRenderer*>(item.object)->AppendTo(list, *camera, pixelsPerCanvas);
          break;
        case 3:
          static_cast<ParticleSystem*>(item.object)->AppendTo(list, camera);
          break;
      }
    }
    list.PopClip();
  }
}

bool RenderPipeline::Screenshot(const std::string& path, int width, int height) {
  Renderer* active = Renderer::Active();
  if (active && active->offscreen()) {
    RenderFrame(active);
    return active->SavePNG(path);
  }
  auto offscreen = Renderer::CreateOffscreen(width, height);
  if (!offscreen) return false;
  // Builds the frame again for this renderer, so canvasScale follows width x height;
  // lastVertexCount() then reports this frame.
  RenderFrame(offscreen.get());
  const bool ok = offscreen->SavePNG(path);
  if (!ok) Log::Error("Screenshot failed: " + path);
  return ok;
}
