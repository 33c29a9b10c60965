#include "platform/render/stroke_layer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {

constexpr int kMaxSide = 4096;

}  // namespace

void StrokeLayer::Bake(LineRenderer& line) {
  if (line._layer == this) return;
  if (line._layer) line._layer->Remove(line);
  line._layer = this;
  _baked.push_back(&line);
}

void StrokeLayer::Remove(LineRenderer& line) {
  if (line._layer != this) return;
  line._layer = nullptr;
  const size_t i =
      static_cast<size_t>(std::find(_baked.begin(), _baked.end(), &line) - _baked.begin());
  if (i >= _baked.size()) return;
  _baked.erase(_baked.begin() + static_cast<long>(i));
  if (i < _baseCount) _baseValid = false;
  if (_building && i < _buildCount) _buildCount = 0;  // the redraw starts over without it
  if (_resize && i < _resize->count) _resize->count = 0;
  if (i < _drawn)
    _layerValid = false;
  else
    _drawn = std::min(_drawn, _baked.size());
}

void StrokeLayer::DropChangedLines() {
  for (size_t i = _baked.size(); i-- > 0;)
    if (_baked[i]->meshOutOfDate()) Remove(*_baked[i]);
}

// The textures match the output's density, so baked strokes look like live ones; a new density
// (a resized window) or a new renderer means new textures drawn from scratch.
bool StrokeLayer::EnsureTextures(Renderer& renderer, const Camera& camera) {
  const float ppw = camera.unitsPerWorld() * renderer.canvasScale();
  const int w = std::clamp(static_cast<int>(std::ceil(worldRect.w * ppw)), 1, kMaxSide);
  const int h = std::clamp(static_cast<int>(std::ceil(worldRect.h * ppw)), 1, kMaxSide);
  const bool lost = _texture && (!_texture->backendHandle || !_base->backendHandle);
  const bool resized = _texture && (_texture->width() != w || _texture->height() != h);
  if (resized && !lost && _owner == &renderer && _hasPicture) {
    // The old picture stays, at its density, until the new one is drawn.
    const bool sameSize = _resize && _resize->picture->width() == w && _resize->picture->height() == h;
    if (!sameSize) {
      _resize = Resize{Texture::CreateTarget(w, h), 0,
                       std::min(static_cast<float>(w) / worldRect.w, static_cast<float>(h) / worldRect.h)};
      _resize->picture->opaque = background.a >= 1;
    }
    return true;
  }
  _resize.reset();
  if (!_texture || lost || _owner != &renderer || resized) {
    _texture = Texture::CreateTarget(w, h);
    _texture->opaque = background.a >= 1;
    _base = Texture::CreateTarget(w, h);
    _base->opaque = true;  // copied over the layer as it is, never blended
    _owner = &renderer;
    _baseValid = _layerValid = false;
    _building = nullptr;  // nothing on screen to wait behind: the first picture is drawn at once
    _hasPicture = false;
  }
  _pixelsPerWorld =
      std::min(static_cast<float>(w) / worldRect.w, static_cast<float>(h) / worldRect.h);
  return true;
}

void StrokeLayer::Render(Renderer& renderer, const Camera& camera, DrawList& list) {
  if (worldRect.w <= 0 || worldRect.h <= 0 || !EnsureTextures(renderer, camera)) return;
  if (_resize && ContinueResize(renderer)) FinishResize();
  if (!_baseValid && !_building && _hasPicture && !_baked.empty()) {
    _building = Texture::CreateTarget(_base->width(), _base->height());
    _building->opaque = true;
    _buildCount = 0;
  }
  if (!_baseValid && _building) {
    if (ContinueRedraw(renderer)) {
      _base = std::move(_building);
      _building = nullptr;
      _baseCount = _buildCount;
      _baseValid = true;
      _layerValid = false;
      ++_fullRedraws;
    }
  } else if (!_baseValid) {
    _baseCount = _baked.size() > kNewest ? _baked.size() - kNewest : 0;
    DrawLines(renderer, *_base, 0, _baseCount, nullptr);
    _baseValid = true;
    _layerValid = false;
    ++_fullRedraws;
  }
  if (!_baseValid) {
    // Still redrawing: the old picture stays, with any new strokes drawn onto it.
    if (_drawn < _baked.size() && _layerValid) DrawLines(renderer, *_texture, _drawn, _baked.size(), nullptr);
    if (_layerValid) _drawn = _baked.size();
    AppendQuad(camera, list);
    return;
  }
  if (!_layerValid) {
    DrawLines(renderer, *_texture, _baseCount, _baked.size(), _base.get());
    _layerValid = true;
    ++_rebuilds;
  } else if (_drawn < _baked.size()) {
    DrawLines(renderer, *_texture, _drawn, _baked.size(), nullptr);
  }
  _drawn = _baked.size();
  _hasPicture = true;
  AdvanceBase(renderer);
  AppendQuad(camera, list);
}

size_t StrokeLayer::MeshVertices(size_t i, float pixelsPerWorld) {
  const float scale =
      _baked[i]->useWorldSpace ? 1 : std::fabs(_baked[i]->transform().lossyScale().x);
  return _baked[i]->Mesh(1 / pixelsPerWorld / scale).vertices().size();
}

bool StrokeLayer::ContinueRedraw(Renderer& renderer) {
  const size_t target = _baked.size() > kNewest ? _baked.size() - kNewest : 0;
  if (_buildCount > target) _buildCount = 0;  // it holds strokes now among the newest: start over
  const size_t from = _buildCount;
  size_t to = from, vertices = 0;
  while (to < target &&
         (to == from || vertices + MeshVertices(to, _pixelsPerWorld) <= kRedrawVertexBudget))
    vertices += MeshVertices(to++, _pixelsPerWorld);
  // From 0 the texture starts afresh over the background, even with nothing to draw.
  if (from == 0 || to > from) DrawLines(renderer, *_building, from, to, nullptr);
  _buildCount = to;
  return _buildCount == target;
}

bool StrokeLayer::ContinueResize(Renderer& renderer) {
  Resize& r = *_resize;
  const size_t from = r.count;
  size_t to = from, vertices = 0;
  while (to < _baked.size() &&
         (to == from || vertices + MeshVertices(to, r.pixelsPerWorld) <= kRedrawVertexBudget))
    vertices += MeshVertices(to++, r.pixelsPerWorld);
  if (from == 0 || to > from) DrawLines(renderer, *r.picture, from, to, nullptr, r.pixelsPerWorld);
  r.count = to;
  return r.count == _baked.size();
}

// The new picture holds every stroke: it is shown from now on, and the kept base is drawn again at
// the new size over the next frames.
void StrokeLayer::FinishResize() {
  _texture = std::move(_resize->picture);
  _pixelsPerWorld = _resize->pixelsPerWorld;
  _resize.reset();
  _base = Texture::CreateTarget(_texture->width(), _texture->height());
  _base->opaque = true;
  _building = nullptr;
  _baseCount = 0;
  _baseValid = false;
  _layerValid = true;
  _drawn = _baked.size();
}

// Keeps the base at most 2 x kNewest strokes behind, each stroke drawn into it once.
void StrokeLayer::AdvanceBase(Renderer& renderer) {
  if (_baked.size() < _baseCount + 2 * kNewest) return;
  const size_t to = _baked.size() - kNewest;
  DrawLines(renderer, *_base, _baseCount, to, nullptr);
  _baseCount = to;
}

// Strokes [from, to) into `into`: over `under` copied whole when given, over the background when
// the texture starts afresh (from 0), else over what it holds.
void StrokeLayer::DrawLines(Renderer& renderer, Texture& into, size_t from, size_t to,
                            const Texture* under) {
  DrawLines(renderer, into, from, to, under, _pixelsPerWorld);
}

void StrokeLayer::DrawLines(Renderer& renderer, Texture& into, size_t from, size_t to,
                            const Texture* under, float pixelsPerWorld) {
  DrawList target;
  const float w = static_cast<float>(into.width()), h = static_cast<float>(into.height());
  if (under) target.AddQuad(under, {0, 0}, {w, h}, Color::white());
  std::vector<Vertex> scratch;
  const float feather = 1 / pixelsPerWorld;
  for (size_t i = from; i < to; ++i) {
    LineRenderer* line = _baked[i];
    const float scale = line->useWorldSpace ? 1 : std::fabs(line->transform().lossyScale().x);
    const LineMesh& mesh = line->Mesh(feather / scale);
    scratch.assign(mesh.vertices().begin(), mesh.vertices().end());
    for (Vertex& v : scratch) {
      const Vec2 world = line->useWorldSpace ? v.pos : line->transform().TransformPoint(v.pos);
      v.pos = {(world.x - worldRect.x) * pixelsPerWorld, (world.y - worldRect.y) * pixelsPerWorld};
    }
    target.AddTriangles(nullptr, scratch.data(), static_cast<int>(scratch.size()),
                        mesh.indices().data(), static_cast<int>(mesh.indices().size()));
  }
  const bool fresh = !under && from == 0;
  renderer.DrawToTarget(into, target, fresh ? &background : nullptr);
}

void StrokeLayer::AppendQuad(const Camera& camera, DrawList& list) const {
  const Vec2 lo = camera.WorldToScreenPoint(Vec2{worldRect.x, worldRect.y});
  const Vec2 hi =
      camera.WorldToScreenPoint(Vec2{worldRect.x + worldRect.w, worldRect.y + worldRect.h});
  // The texture may be a little larger than the rect (whole pixels); show only the rect's part.
  // Kept within 1: rounding can land a hair above it, and SDL refuses geometry with a uv outside
  // [0, 1] (on the GL renderer the whole layer then went missing).
  const float u = std::min(1.0f, worldRect.w * _pixelsPerWorld / static_cast<float>(_texture->width()));
  const float v = std::min(1.0f, worldRect.h * _pixelsPerWorld / static_cast<float>(_texture->height()));
  list.AddQuad(_texture.get(), lo, hi, Color::white(), {0, 1 - v}, {u, 1});
}

void StrokeLayer::OnEnable() { _enabled.push_back(this); }

void StrokeLayer::OnDisable() { std::erase(_enabled, this); }

void StrokeLayer::OnDestroy() {
  std::erase(_enabled, this);
  for (LineRenderer* line : _baked) line->_layer = nullptr;
  _baked.clear();
}
