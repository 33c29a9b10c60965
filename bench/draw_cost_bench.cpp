// Where a frame's render time goes: the real match screen (the second turn's drawing phase) is
// built once into a draw list, then each command of it is drawn on its own, many times, by the
// software renderer (or the GL one with --gpu). Prints the dearest commands with what they are.
//   draw_cost_bench [--gpu] [--top N] [--seconds S] [--scene NAME] [--split COMMAND]
// S: play S more seconds (into the turn, for the Game scene); --split times one command's
// triangles by kind.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resource_request.h"
#include "platform/ui/event_system.h"

namespace {

// Steps the game to a chosen moment, then stops stepping it, so every timing works on the same
// picture. BuildFrame fills one draw list, and main copies each command into a list of its own,
// which TimeOne draws repeatedly. Each result becomes a Cost row, sorted by time for the table.
// The row keeps the command's position in the frame, since sorting loses it and --split takes that
// number.
struct Cost {
  size_t index;
  double ms;
  size_t vertices, indices;
  Rect bounds;
  const Texture* texture;
};

// The box starts inside out, so the first vertex sets all four sides: corners (10, 20) and (30,
// 50) give 10 20 20 30. The clip is not applied, so the box can be larger than what is drawn.
Rect BoundsOf(const DrawCommand& c) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Vertex& v : c.vertices) {
    x0 = std::min(x0, v.pos.x);
    y0 = std::min(y0, v.pos.y);
    x1 = std::max(x1, v.pos.x);
    y1 = std::max(y1, v.pos.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

double TimeOne(Renderer& r, const DrawList& one, int reps) {
  r.BeginFrame({1, 1, 1, 1});
  // Drawn once outside the timing, so a first-use texture upload is not charged to the command.
  r.Draw(one);  // uploads first
  r.EndFrame();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < reps; ++i) r.Draw(one);
  // This EndFrame falls inside the timed span, so its cost is shared out over the reps.
  r.EndFrame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         reps;
}

}  // namespace

int main(int argc, char** argv) {
  bool gpu = false;
  size_t top = 25;
  double seconds = 0;
  long split = -1;  // a command whose triangles are timed by kind
  std::string scene = scenes::kGame;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--gpu")) gpu = true;
    // A value is taken only if one follows; ++i then steps over it so it is not read as a flag.
    if (!std::strcmp(argv[i], "--top") && i + 1 < argc) top = std::stoul(argv[++i]);
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::stod(argv[++i]);
    if (!std::strcmp(argv[i], "--split") && i + 1 < argc) split = std::stol(argv[++i]);
    if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) scene = argv[++i];
  }
  Log::SetConsoleLevel(LogLevel::Error);
  App app;
  EventSystem events(&app);
  Audio::Init(true);
  PlayerPrefs::UseMemory();
  // Files are read in the frame that asks for them; with the fixed seed below, this keeps the
  // scene the same from run to run.
  ResourceRequest::readInline = true;
  Random::InitState(7);
  scenes::SetAutoplay(true);
  scenes::RegisterAll(app.scenes());
  app.scenes().LoadScene(scene);
  auto renderer = gpu ? Renderer::CreateOffscreenGpu() : Renderer::CreateOffscreen();
  if (!renderer) {
    std::fprintf(stderr, "no renderer\n");
    return 1;
  }
  using S = GameManager::MatchState;
  constexpr double kStep = 1.0 / 60.0;
  // Turns count from 0, so 1 is the second. The search gives up after 18,000 steps, 300 seconds of
  // game time, and whatever is then on screen is measured. Other scenes skip this loop.
  for (long i = 0; scene == scenes::kGame && i < 60L * 300; ++i) {
    if (GameManager::instance && GameManager::instance->ActualTurn() == 1 &&
        GameManager::instance->state() == S::drawingPhase)
      break;
    app.Step(kStep);
  }
  // Fractions of a step are dropped: 2.51 seconds is 150.6, so 150 steps.
  for (long i = 0; i < static_cast<long>(seconds * 60); ++i) app.Step(kStep);
  Renderer::SetActive(renderer.get());
  RenderPipeline pipeline;
  // A full render comes first, so that baked stroke layers and cached text are ready before the
  // list is built.
  pipeline.RenderFrame(renderer.get());
  DrawList frame;
  pipeline.BuildFrame(*renderer, frame);

  const int reps = 30;
  std::vector<Cost> costs;
  double total = 0;
  for (size_t i = 0; i < frame.commands().size(); ++i) {
    const DrawCommand& c = frame.commands()[i];
    DrawList one;
    // Without its clip the command would be charged for pixels the real frame cuts away.
    if (c.clipped) one.PushClip(c.clip);
    one.AddTriangles(c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                     c.indices.data(), static_cast<int>(c.indices.size()));
    const double ms = TimeOne(*renderer, one, reps);
    total += ms;
    costs.push_back({i, ms, c.vertices.size(), c.indices.size(), BoundsOf(c), c.texture});
  }
  // The whole frame, for comparison with the sum.
  const auto start = std::chrono::steady_clock::now();
  // Unlike TimeOne, each pass here pays for its own BeginFrame and EndFrame, so the whole can
  // exceed the sum.
  for (int i = 0; i < reps; ++i) {
    renderer->BeginFrame({1, 1, 1, 1});
    renderer->Draw(frame);
    renderer->EndFrame();
  }
  const double whole =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      reps;
  std::printf("%zu commands, %zu vertices; sum of commands %.2f ms, whole frame %.2f ms\n",
              frame.commands().size(), frame.vertexCount(), total, whole);
  std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
  std::printf("  #    ms     verts  tris  texture     bounds (x y w h)\n");
  for (size_t k = 0; k < std::min(top, costs.size()); ++k) {
    const Cost& c = costs[k];
    char tex[32] = "colour";
    if (c.texture)
      std::snprintf(tex, sizeof tex, "%dx%d%s", c.texture->width(), c.texture->height(),
                    c.texture->isTarget() ? "T" : "");
    std::printf("%4zu %6.3f %6zu %5zu  %-10s  %.0f %.0f %.0f %.0f\n", c.index, c.ms, c.vertices,
                c.indices / 3, tex, c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h);
  }
  // The default of -1 and numbers past the last command skip this part; the sign is tested before
  // the cast to unsigned.
  if (split >= 0 && static_cast<size_t>(split) < frame.commands().size()) {
    // Its triangles by kind: one opaque colour, opaque with a gradient, translucent.
    const DrawCommand& c = frame.commands()[static_cast<size_t>(split)];
    const char* names[3] = {"opaque, one colour", "opaque gradient", "translucent"};
    for (int kind = 0; kind < 3; ++kind) {
      DrawList one;
      if (c.clipped) one.PushClip(c.clip);
      size_t tris = 0;
      for (size_t t = 0; t + 2 < c.indices.size(); t += 3) {
        const Vertex* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &c.vertices[static_cast<size_t>(c.indices[t + k])];
        // Only vertex alpha counts, so a texture with see-through pixels can still land in an
        // opaque kind.
        const bool opaque = v[0]->color.a >= 1 && v[1]->color.a >= 1 && v[2]->color.a >= 1;
        const bool uniform = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
        // Translucency is decided first: alphas 1, 1, 0.5 give kind 2 even if the rest matches,
        // while opaque red, red, blue gives 1.
        const int k = !opaque ? 2 : uniform ? 0 : 1;
        if (k != kind) continue;
        const Vertex tri[3] = {*v[0], *v[1], *v[2]};
        const int idx[3] = {0, 1, 2};
        one.AddTriangles(c.texture, tri, 3, idx, 3);
        ++tris;
      }
      std::printf("command %ld, %s: %zu triangles, %.3f ms\n", split, names[kind], tris,
                  TimeOne(*renderer, one, reps));
    }
  }
  // The active renderer is a raw pointer, so it is cleared before the owning pointer frees the
  // renderer at the end of main.
  Renderer::SetActive(nullptr);
  Audio::Shutdown();
  return 0;
}
