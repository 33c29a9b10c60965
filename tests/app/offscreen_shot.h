// Renders one frame offscreen at 1080x1920 to `name` in DG_SCREENSHOT_DIR (or the temporary
// folder) and reads the file back, for tests that check pixels and for looking at a screen.
// `frame` runs the frame that is drawn; null when no offscreen renderer can be made.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

template <typename RunFrame>
std::shared_ptr<Texture> OffscreenShot(const std::string& name, RunFrame&& frame) {
  const char* dir = std::getenv("DG_SCREENSHOT_DIR");
  const auto path = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path()) / name;
  auto renderer = Renderer::CreateOffscreen(1080, 1920);
  if (!renderer) return nullptr;
  Renderer::SetActive(renderer.get());
  RenderPipeline pipeline;
  frame();
  const bool ok = pipeline.Screenshot(path.string());
  Renderer::SetActive(nullptr);
  return ok ? Texture::LoadPNG(path.string()) : nullptr;
}
