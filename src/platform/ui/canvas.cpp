/*
 * Draws a tree of interface objects and finds the graphic under a point. While enabled, a canvas
 * is registered as an overlay with the render pipeline, whose callback starts Draw. DrawNode and
 * RaycastNode walk the tree the same way, passing down the parent's matrix and rect, so layout is
 * worked out during each walk. Both skip inactive objects and leave children with their own
 * enabled Canvas to that canvas. The two must keep the same visiting order, or taps would land on
 * something other than what is seen on top.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_draw_context.h"

namespace {
constexpr Rect kCanvasRect{0, 0, DrawList::kCanvasWidth, DrawList::kCanvasHeight};

bool Enabled(const Component* c) { return c && c->enabled(); }

// The axis-aligned box around the transformed rect. All four corners are needed because a rotation
// can make any of them the extreme: a 100 by 100 square turned by 45 degrees gives a box about 141
// wide.
Rect Bounds(const Affine2& m, Rect r) {
  const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  const Vec2 c = m.Apply({r.x + r.w, r.y}), d = m.Apply({r.x, r.y + r.h});
  const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
  const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// What stays the same for a whole draw walk, kept apart from the values that change at each node.
struct Canvas::Walk {
  DrawList& list;
  float pixelsPerCanvasUnit;
};

void Canvas::SetSortingOrder(int order) {
  if (order == _sortingOrder) return;
  _sortingOrder = order;
  // The order is handed over at registration, so a registered canvas must register again to move.
  // An id of 0 means it is not registered.
  if (_overlayId) {
    Unregister();
    Register();
  }
}

Canvas* Canvas::Of(const GameObject* object) {
  return object ? object->GetComponentInParent<Canvas>() : nullptr;
}

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Canvas*> out = _enabled;
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder > b->_sortingOrder;
    return a->_enableSerial > b->_enableSerial;  // enabled later: drawn later, so on top
  });
  return out;
}

// A canvas is a root when no RectTransform is found from its parent upwards; it is then laid out
// against the whole canvas area.
bool Canvas::IsRoot() const {
  GameObject* parent = gameObject().parent();
  return !parent || !parent->GetComponentInParent<RectTransform>();
}

void Canvas::Awake() {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) rt = &gameObject().AddComponent<RectTransform>();
  if (IsRoot()) rt->Stretch();
}

void Canvas::OnEnable() {
  // The serial grows with each enable, so switching a canvas off and on puts it in front of others
  // with the same sorting order.
  _enableSerial = ++_serial;
  _enabled.push_back(this);
  Register();
}

void Canvas::OnDisable() {
  std::erase(_enabled, this);
  Unregister();
}

void Canvas::Register() {
  _overlayId = RenderPipeline::AddOverlay(
      [this](DrawList& list, bool behindWorld) {
        // The pipeline passes behindWorld to tell which side of the world is being drawn; negative
        // orders draw only behind it, 0 and above only in front.
        if ((_sortingOrder < 0) != behindWorld) return;
        Renderer* r = Renderer::Active();
        Draw(list, r ? r->canvasScale() : 1.0f);
      },
      _sortingOrder);
}

void Canvas::Unregister() {
  if (_overlayId) RenderPipeline::RemoveOverlay(_overlayId);
  _overlayId = 0;
}

// Returns the parent's matrix and fills parentRect with the parent's rect, in the parent's own
// units. A root gets the identity and the full canvas.
Affine2 Canvas::ParentToCanvas(Rect& parentRect) const {
  RectTransform* parent = IsRoot() ? nullptr : GetComponent<RectTransform>()->parentRect();
  if (!parent) {
    parentRect = kCanvasRect;
    return {};
  }
  parentRect = parent->rect();
  return parent->LocalToCanvas();
}

void Canvas::Draw(DrawList& list, float pixelsPerCanvasUnit) {
  if (IsRoot()) GetComponent<RectTransform>()->Stretch();
  Rect parentRect;
  const Affine2 parentToCanvas = ParentToCanvas(parentRect);
  GameObject* parent = gameObject().parent();
  // Starts from the parent's alpha because DrawNode multiplies in this object's own group: 0.5
  // above and 0.5 here give 0.25, with neither counted twice.
  const Color tint{1, 1, 1, parent ? CanvasGroup::AlphaAt(parent) : 1.0f};
  Walk walk{list, pixelsPerCanvasUnit};
  DrawNode(gameObject(), parentToCanvas, parentRect, tint, walk);
}

void Canvas::DrawNode(GameObject& o, const Affine2& parentToCanvas, Rect parentRect, Color tint,
                      Walk& walk) const {
  if (!o.activeSelf()) return;
  Affine2 toCanvas = parentToCanvas;
  Rect rect = parentRect;
  if (const RectTransform* rt = RectTransform::Of(&o)) {
    rect = rt->RectIn(parentRect);
    toCanvas = parentToCanvas * rt->LocalMatrixIn(parentRect);
  }
  if (const auto* g = o.GetComponent<CanvasGroup>(); Enabled(g)) tint.a *= g->alpha;
  // This return must stay ahead of PushClip, so that each push is matched by the PopClip at the
  // end.
  if (tint.a <= 0.001f || toCanvas.UniformScale() < 1e-6f) return;  // nothing to see below
  // The tint is passed by value, so a control's state colours its own graphics and everything
  // below it but not its siblings.
  if (const auto* s = o.GetComponent<Selectable>(); Enabled(s)) tint = tint * s->StateTint();
  const bool clip = Enabled(o.GetComponent<RectMask>());
  if (clip) walk.list.PushClip(Bounds(toCanvas, rect));
  for (size_t i = 0; i < o.componentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(o.component(i));
    if (!Enabled(graphic)) continue;
    UiDrawContext context(walk.list, toCanvas, rect, tint, walk.pixelsPerCanvasUnit);
    graphic->Draw(context);
  }
  for (size_t i = 0; i < o.childCount(); ++i) {
    GameObject& child = *o.child(i);
    if (Enabled(child.GetComponent<Canvas>())) continue;  // it draws itself, at its own order
    DrawNode(child, toCanvas, rect, tint, walk);
  }
  if (clip) walk.list.PopClip();
}

Graphic* Canvas::Raycast(Vec2 point) const {
  if (!gameObject().activeInHierarchy()) return nullptr;
  GameObject* parent = gameObject().parent();
  // The walk starts at this object, so groups above it have to be asked here.
  if (parent && !CanvasGroup::BlocksRaycastsAt(parent)) return nullptr;
  Rect parentRect;
  const Affine2 parentToCanvas = ParentToCanvas(parentRect);
  Graphic* hit = nullptr;
  RaycastNode(gameObject(), parentToCanvas, parentRect, point, hit);
  return hit;
}

void Canvas::RaycastNode(GameObject& o, const Affine2& parentToCanvas, Rect parentRect, Vec2 point,
                         Graphic*& hit) const {
  if (!o.activeSelf()) return;
  if (const auto* g = o.GetComponent<CanvasGroup>(); Enabled(g) && !g->blocksRaycasts) return;
  Affine2 toCanvas = parentToCanvas;
  Rect rect = parentRect;
  if (const RectTransform* rt = RectTransform::Of(&o)) {
    rect = rt->RectIn(parentRect);
    toCanvas = parentToCanvas * rt->LocalMatrixIn(parentRect);
  }
  // A scale of 1e-6 is a determinant of 1e-12, the limit below which Inverse returns the identity
  // and the local point would be meaningless.
  if (toCanvas.UniformScale() < 1e-6f) return;  // scaled to nothing
  const Vec2 local = toCanvas.Inverse().Apply(point);
  if (Enabled(o.GetComponent<RectMask>()) && !rect.Contains(local)) return;
  for (size_t i = 0; i < o.componentCount(); ++i) {
    auto* graphic = dynamic_cast<Graphic*>(o.component(i));
    // Later hits overwrite earlier ones. Graphics come before children, as in DrawNode, so the
    // last hit is the one drawn on top.
    if (Enabled(graphic) && graphic->raycastTarget && graphic->HitTest(local, rect)) hit = graphic;
  }
  for (size_t i = 0; i < o.childCount(); ++i) {
    GameObject& child = *o.child(i);
    if (Enabled(child.GetComponent<Canvas>())) continue;
    RaycastNode(child, toCanvas, rect, point, hit);
  }
}
