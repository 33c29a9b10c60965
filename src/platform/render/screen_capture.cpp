/*
 * Renders a fresh frame into memory and cuts a rectangle of the canvas out of it as a new texture.
 * One helper turns the area into clamped whole pixels for both the size queries and the read, so
 * the reported size matches the texture returned. Read gives nullptr when the area is empty or
 * rendering fails.
 */
#include "platform/render/screen_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace {
constexpr int kCanvasW = static_cast<int>(DrawList::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(DrawList::kCanvasHeight);

// The area in whole pixels of the canvas image (x from the left, y from the top), kept inside it.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};
PixelBox BoxOf(Rect a) {
  // Both edges are rounded, not the width, so touching areas share an edge: x 10.4 and w 5.2 give
  // 10 to 16, six pixels.
  const int x0 = std::clamp(static_cast<int>(std::lround(a.x)), 0, kCanvasW);
  const int x1 = std::clamp(static_cast<int>(std::lround(a.x + a.w)), 0, kCanvasW);
  // Flips y: on a canvas 1920 high, y 100 and h 50 give rows 1770 to 1820.
  const int top = std::clamp(static_cast<int>(std::lround(kCanvasH - a.y - a.h)), 0, kCanvasH);
  const int bottom = std::clamp(static_cast<int>(std::lround(kCanvasH - a.y)), 0, kCanvasH);
  return {x0, top, x1 - x0, bottom - top};
}
}  // namespace

int ScreenCapture::width() const { return BoxOf(area).w; }
int ScreenCapture::height() const { return BoxOf(area).h; }

std::shared_ptr<Texture> ScreenCapture::Read() const {
  const PixelBox box = BoxOf(area);
  if (box.w <= 0 || box.h <= 0) {
    Log::Error("Screen capture: the area lies outside the screen");
    return nullptr;
  }
  // At canvas size the letterbox scale is 1 without bars, so box coordinates index the frame
  // directly.
  std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(kCanvasW, kCanvasH);
  if (!renderer) {
    Log::Error("Screen capture: the software renderer could not start");
    return nullptr;
  }
  RenderPipeline pipeline;
  pipeline.RenderFrame(renderer.get());
  std::shared_ptr<Texture> frame = renderer->ReadPixels();
  if (!frame) return nullptr;
  std::vector<uint8_t> out(static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4);
  const std::vector<uint8_t>& in = frame->pixels();
  const size_t rowBytes = static_cast<size_t>(box.w) * 4;
  for (int row = 0; row < box.h; ++row) {
    // Rows are stepped by the frame's width, not the box's.
    const size_t from = (static_cast<size_t>(box.y + row) * static_cast<size_t>(frame->width()) +
                         static_cast<size_t>(box.x)) *
                        4;
    std::memcpy(&out[static_cast<size_t>(row) * rowBytes], &in[from], rowBytes);
  }
  return std::make_shared<Texture>(box.w, box.h, std::move(out));
}
