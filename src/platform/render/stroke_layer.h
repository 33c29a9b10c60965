// StrokeLayer: finished strokes kept on a render target, so a frame draws them as one quad and only
// the live stroke is tessellated and drawn.
//
// Put it on the board's object. Bake(line) when a stroke is finished: the layer draws it into its
// texture at the next frame (only the new strokes, not the whole board). When a baked line changes
// or is disabled or destroyed (an undo, a clear, the pool taking it back), it leaves the layer and
// the layer is redrawn from the strokes that remain. Lines that are not baked are drawn live by the
// pipeline at their own sorting order: give them an order at or above the layer's.
// Undo is cheap: a second texture keeps all but the newest few strokes, so taking one of those away
// costs a copy and a few strokes; only removing an older stroke draws everything again. That full
// redraw never stalls a frame: once the layer has a picture, the new base is drawn a budget of
// vertices a frame while the old picture stays on screen (with new strokes added to it), and it
// takes over when complete. A new density (a resized window, a banner shrinking the board) is
// drawn the same way into a texture of the new size while the old picture stays, scaled; only a
// first picture (a new board) is drawn at once.
// The texture covers worldRect at the output's pixel density, so strokes look the same baked or
// live. Without a renderer the layer only keeps its list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class Camera;
class DrawList;
class LineRenderer;
class Renderer;
class Texture;

class StrokeLayer : public Component {
 public:
  Rect worldRect{-5, -5, 10, 10};  // the area kept; strokes outside it are cut
  int sortingOrder = 0;
  // The layer is opaque: this colour, then the strokes. Give it the board's colour. (A transparent
  // one works too, with slightly light stroke edges: targets hold straight, not premultiplied,
  // alpha.)
  Color background{1, 1, 1, 1};

  void Bake(LineRenderer& line);
  void Remove(LineRenderer& line);  // back to live drawing; the layer redraws
  void RedrawAll() { _baseValid = false; }
  const std::vector<LineRenderer*>& baked() const { return _baked; }

  // Render pipeline, before it collects the frame: lines whose width or colour changed since they
  // were baked leave the layer (they are drawn live until baked again).
  void DropChangedLines();
  // Render pipeline: brings the texture up to date for this camera and appends its quad.
  void Render(Renderer& renderer, const Camera& camera, DrawList& list);
  const Texture* texture() const { return _texture.get(); }
  int fullRedraws() const { return _fullRedraws; }  // every stroke drawn again
  int rebuilds() const { return _rebuilds; }        // the kept base copied and the newest drawn
  bool redrawing() const { return _building != nullptr; }  // a full redraw spread over frames
  bool resizing() const { return _resize.has_value(); }    // a new density spread over frames
  // Line vertices a frame draws into a base being redrawn (a few milliseconds in software).
  static constexpr size_t kRedrawVertexBudget = 16000;

  static const std::vector<StrokeLayer*>& All() { return _enabled; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static constexpr size_t kNewest = 4;  // strokes kept off the base, so undoing them is cheap

  bool EnsureTextures(Renderer& renderer, const Camera& camera);
  void DrawLines(Renderer& renderer, Texture& into, size_t from, size_t to, const Texture* under);
  void DrawLines(Renderer& renderer, Texture& into, size_t from, size_t to, const Texture* under,
                 float pixelsPerWorld);
  void AdvanceBase(Renderer& renderer);
  // Draws the next strokes into the base being redrawn; true once it holds all it should.
  bool ContinueRedraw(Renderer& renderer);
  size_t MeshVertices(size_t i, float pixelsPerWorld);
  // Draws the next strokes at the new density; true once the new picture holds every stroke.
  bool ContinueResize(Renderer& renderer);
  void FinishResize();
  void AppendQuad(const Camera& camera, DrawList& list) const;

  std::vector<LineRenderer*> _baked;  // oldest first
  size_t _drawn = 0;                  // _baked[0, _drawn) are in the texture
  size_t _baseCount = 0;              // _baked[0, _baseCount) are in the base
  bool _baseValid = false, _layerValid = false;
  bool _hasPicture = false;  // the texture shows this board (some frame drew it whole)
  std::shared_ptr<Texture> _texture, _base;
  std::shared_ptr<Texture> _building;  // the next base, drawn over several frames
  size_t _buildCount = 0;              // _baked[0, _buildCount) are in it
  float _pixelsPerWorld = 0;

  // The picture at a new density, drawn over several frames while the old one is shown.
  struct Resize {
    std::shared_ptr<Texture> picture;
    size_t count = 0;  // _baked[0, count) are in it
    float pixelsPerWorld = 1;
  };
  std::optional<Resize> _resize;
  Renderer* _owner = nullptr;  // the renderer the textures were drawn by
  int _fullRedraws = 0, _rebuilds = 0;
  static inline std::vector<StrokeLayer*> _enabled;
};
