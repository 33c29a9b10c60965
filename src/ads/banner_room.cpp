/*
 * Shrinks the UI and the cameras towards the top of the canvas so that a visible banner gets a
 * free strip at the bottom. LateUpdate turns the banner's height into a scale and calls Apply when
 * it changes; OnDisable restores full size.
 */
#include "ads/banner_room.h"

#include "ads/ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/ui/rect_transform.h"

namespace {
constexpr Vec2 kTopCentre{0.5f, 1};

bool Stretched(const RectTransform& rt) {
  return rt.anchorMin.x == 0 && rt.anchorMin.y == 0 && rt.anchorMax.x == 1 && rt.anchorMax.y == 1;
}

// Scales about the top centre of the canvas: x from the middle, y down from the top.
Rect ScaledFromTop(const Rect& r, float s) {
  const float cx = BannerRoom::kCanvasWidth / 2, top = BannerRoom::kCanvasHeight;
  // The top edge stays fixed: at s = 0.9 a full-canvas rectangle starts a tenth of the height up
  // and is centred across.
  return {cx + (r.x - cx) * s, top - (top - r.y) * s, r.w * s, r.h * s};
}
}  // namespace

float BannerRoom::BannerHeight() {
  if (const SimulatedAdNetwork* network = SimulatedAdNetwork::Find();
      network && network->bannerVisible())
    return network->bannerHeightFraction() * kCanvasHeight;
  const Orvalis::AdsManager* manager = Orvalis::AdsManager::Instance;
  if (manager && manager->IsBannerShowing()) return manager->GetBannerHeight() * kCanvasHeight;
  return 0;
}

void BannerRoom::LateUpdate() {
  const float room = BannerHeight();
  // A height of zero, or one that fills the canvas, gives scale 1, so the scale never reaches
  // zero.
  const float scale = room > 0 && room < kCanvasHeight ? (kCanvasHeight - room) / kCanvasHeight : 1;
  if (scale != _scale) Apply(scale);
}

void BannerRoom::OnDisable() {
  if (_scale != 1) Apply(1);
}

void BannerRoom::Apply(float scale) {
  GameObject& self = gameObject();
  for (size_t i = 0; i < self.childCount(); ++i) {
    RectTransform* rt = RectTransform::Of(self.child(i));
    if (!rt || !Stretched(*rt)) continue;
    // A stretched root keeps its rectangle when its pivot moves, once its offset follows.
    rt->anchoredPosition += Vec2{rt->sizeDelta.x * (kTopCentre.x - rt->pivot.x),
                                 rt->sizeDelta.y * (kTopCentre.y - rt->pivot.y)};
    rt->pivot = kTopCentre;
    rt->localScale() = {scale, scale, 1};
  }
  // Viewports are captured once and each scale is applied to these originals, so repeated changes
  // do not compound.
  if (_cameraBases.empty()) {
    for (const Ref<Camera>& c : _cameras)
      if (c) _cameraBases.push_back({c, c->viewport});
  }
  for (const CameraBase& base : _cameraBases)
    if (Camera* c = base.camera.get()) c->viewport = ScaledFromTop(base.viewport, scale);
  _scale = scale;
}
