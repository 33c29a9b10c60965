#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/render/texture.h"

namespace {

constexpr float kFeather = 0.02f;

std::vector<Vec3> Squiggle(int n) {
  std::vector<Vec3> p;
  for (int i = 0; i < n; ++i) p.push_back({i * 0.1f, std::sin(i * 0.5f), 0});
  p.insert(p.begin() + 3, p[3]);  // a repeated point, as a tap gives
  return p;
}

void ExpectSameMesh(const LineMesh& a, const LineMesh& b) {
  ASSERT_EQ(a.vertices().size(), b.vertices().size());
  ASSERT_EQ(a.indices(), b.indices());
  for (size_t i = 0; i < a.vertices().size(); ++i) {
    EXPECT_EQ(a.vertices()[i].pos, b.vertices()[i].pos) << i;
    EXPECT_EQ(a.vertices()[i].color, b.vertices()[i].color) << i;
  }
}

class LineRendererTest : public ::testing::Test {
 protected:
  LineRenderer& NewLine() {
    auto& l = GameObject::Create("line")->AddComponent<LineRenderer>();
    l.width = 0.3f;
    return l;
  }
  App app;
};

// Drawn every frame while points arrive, handed over whole each time (the whiteboard's way), or
// given at once: the same triangles.
TEST_F(LineRendererTest, MeshBuiltPointByPointEqualsMeshBuiltAtOnce) {
  const auto points = Squiggle(40);
  LineRenderer& atOnce = NewLine();
  atOnce.SetPositions(points);
  LineRenderer& added = NewLine();
  LineRenderer& resent = NewLine();
  LineRenderer& counted = NewLine();  // positionCount + 1, then SetPosition of the last
  std::vector<Vec3> growing;
  for (const Vec3& p : points) {
    added.AddPosition(p);
    added.Mesh(kFeather);
    growing.push_back(p);
    resent.SetPositions(growing);
    resent.Mesh(kFeather);
    counted.SetPositionCount(counted.positionCount() + 1);
    counted.SetPosition(counted.positionCount() - 1, p);
    counted.Mesh(kFeather);
  }
  ExpectSameMesh(atOnce.Mesh(kFeather), added.Mesh(kFeather));
  ExpectSameMesh(atOnce.Mesh(kFeather), resent.Mesh(kFeather));
  ExpectSameMesh(atOnce.Mesh(kFeather), counted.Mesh(kFeather));
}

TEST_F(LineRendererTest, ChangesOtherThanAddingRebuildTheMesh) {
  auto points = Squiggle(20);
  LineRenderer& line = NewLine();
  line.SetPositions(points);
  line.Mesh(kFeather);
  points[5].y += 1;  // not a prefix any more
  line.SetPositions(points);
  LineRenderer& fresh = NewLine();
  fresh.SetPositions(points);
  ExpectSameMesh(fresh.Mesh(kFeather), line.Mesh(kFeather));

  line.SetPositionCount(8);
  fresh.SetPositions({points.begin(), points.begin() + 8});
  ExpectSameMesh(fresh.Mesh(kFeather), line.Mesh(kFeather));

  line.width = 0.5f;  // width and pixel size changes show up at the next draw
  fresh.width = 0.5f;
  ExpectSameMesh(fresh.Mesh(kFeather * 2), line.Mesh(kFeather * 2));
  EXPECT_FLOAT_EQ(line.Mesh(kFeather * 2).width(), 0.5f);

  line.Clear();
  EXPECT_TRUE(line.Mesh(kFeather).vertices().empty());
}

// A line whose last points keep changing (a smoothed stroke following the finger): after each
// change its mesh is the mesh of its points built at once, and only the changed tail is meshed
// again, however long the line.
TEST_F(LineRendererTest, ReplacingTheTailMeshesOnlyTheTail) {
  const auto points = Squiggle(200);
  LineRenderer& line = NewLine();
  constexpr int kTail = 8;  // the last points change each time; older ones become final
  std::vector<Vec3> tail, expected;
  int kept = 0;
  for (int n = 1; n <= static_cast<int>(points.size()); ++n) {
    const int final = std::max(0, n - kTail);
    tail.assign(points.begin() + kept, points.begin() + n);  // new final points, then the rest
    for (int i = std::max(final, kept); i < n - 1; ++i)
      tail[static_cast<size_t>(i - kept)].y += 0.01f * static_cast<float>(n % 3 + 1);
    const size_t before = line.pointsMeshed();
    line.ReplaceTail(kept, tail);
    expected.resize(static_cast<size_t>(kept));
    expected.insert(expected.end(), tail.begin(), tail.end());
    kept = final;
    const LineMesh& mesh = line.Mesh(kFeather);
    ASSERT_LE(line.pointsMeshed() - before, static_cast<size_t>(kTail) + 2) << n;
    if (n % 20 != 0) continue;
    LineRenderer& fresh = NewLine();
    fresh.SetPositions(expected);
    ExpectSameMesh(fresh.Mesh(kFeather), mesh);
  }

  // Changing a settled point rebuilds, and the mesh still matches.
  std::vector<Vec3> changed = line.positions();
  changed[2].y += 1;
  line.SetPositions(changed);
  LineRenderer& fresh = NewLine();
  fresh.SetPositions(changed);
  ExpectSameMesh(fresh.Mesh(kFeather), line.Mesh(kFeather));
}

class StrokeLayerTest : public LineRendererTest {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(540, 960);
    camera = &GameObject::Create("camera")->AddComponent<Camera>();
    layer = &GameObject::Create("board")->AddComponent<StrokeLayer>();
    layer->worldRect = {-4, -4, 8, 8};
  }
  LineRenderer& Stroke(float y, Color color = Color::black()) {
    LineRenderer& l = NewLine();
    l.color = color;
    l.SetPositions({{-3, y, 0}, {0, y + 0.5f, 0}, {3, y, 0}});
    l.sortingOrder = 1;
    return l;
  }
  int Brightness(Vec2 world) {
    auto frame = renderer->ReadPixels();
    const Vec2 px = renderer->CanvasToWindow(camera->WorldToScreenPoint(world));
    const uint8_t* p =
        &frame->pixels()[(static_cast<size_t>(px.y) * 540 + static_cast<size_t>(px.x)) * 4];
    return (p[0] + p[1] + p[2]) / 3;
  }
  std::unique_ptr<Renderer> renderer;
  Camera* camera = nullptr;
  StrokeLayer* layer = nullptr;
  RenderPipeline pipeline;
};

// New strokes are added to the layer; an undo (a stroke cleared) or a stroke leaving (the pool
// deactivating it) redraws the layer from what remains.
TEST_F(StrokeLayerTest, FinishedStrokesAreBakedAndUndoRedrawsTheRest) {
  LineRenderer& a = Stroke(-2);
  LineRenderer& b = Stroke(0);
  layer->Bake(a);
  layer->Bake(b);
  pipeline.RenderFrame(renderer.get());
  EXPECT_LT(Brightness({-3, -2}), 40);
  EXPECT_LT(Brightness({-3, 0}), 40);
  const size_t bakedOnly = pipeline.lastVertexCount();
  EXPECT_LE(bakedOnly, 4u) << "a frame of baked strokes is the board quad";
  const int rebuilds = layer->rebuilds();

  LineRenderer& c = Stroke(2, Color(1, 0, 0));
  pipeline.RenderFrame(renderer.get());
  EXPECT_GT(pipeline.lastVertexCount(), bakedOnly) << "the live stroke is drawn on its own";
  layer->Bake(c);
  pipeline.RenderFrame(renderer.get());
  EXPECT_EQ(layer->rebuilds(), rebuilds) << "baking one more stroke draws only that one";
  EXPECT_EQ(pipeline.lastVertexCount(), bakedOnly);
  EXPECT_LT(Brightness({-3, 2}), 120);

  c.Clear();  // undo
  EXPECT_FALSE(c.baked());
  pipeline.RenderFrame(renderer.get());
  EXPECT_EQ(layer->rebuilds(), rebuilds + 1);
  EXPECT_GT(Brightness({-3, 2}), 250);
  EXPECT_LT(Brightness({-3, 0}), 40);

  a.color = Color(0, 0, 1);  // recoloured after baking: drawn live in its new colour
  pipeline.RenderFrame(renderer.get());
  EXPECT_FALSE(a.baked());
  EXPECT_GT(pipeline.lastVertexCount(), bakedOnly);
  layer->Bake(a);

  b.gameObject().SetActive(false);  // back into the pool
  pipeline.RenderFrame(renderer.get());
  EXPECT_EQ(layer->baked().size(), 1u);
  EXPECT_GT(Brightness({-3, 0}), 250);
  EXPECT_NEAR(Brightness({-3, -2}), 255 / 3, 3) << "the remaining stroke, baked in blue";
}

// With many strokes only the newest few sit above the kept base: undoing one of those is a copy
// and a few strokes, taking an old one away draws everything again; either way the picture is
// right.
TEST_F(StrokeLayerTest, UndoOfARecentStrokeDoesNotRedrawTheWholeBoard) {
  std::vector<LineRenderer*> lines;
  for (int i = 0; i < 14; ++i) {
    lines.push_back(&Stroke(-3.5f + i * 0.5f));
    layer->Bake(*lines.back());
    pipeline.RenderFrame(renderer.get());  // one finished stroke a frame, as in play
  }
  const int full = layer->fullRedraws();
  lines.back()->Clear();
  pipeline.RenderFrame(renderer.get());
  EXPECT_EQ(layer->fullRedraws(), full);
  EXPECT_GT(Brightness({-3, 3}), 250);
  EXPECT_LT(Brightness({-3, 2.5f}), 40);
  lines[1]->gameObject().SetActive(false);
  pipeline.RenderFrame(renderer.get());
  EXPECT_EQ(layer->fullRedraws(), full + 1);
  EXPECT_GT(Brightness({-3, -3}), 250);
  EXPECT_LT(Brightness({-3, -3.5f}), 40);
  EXPECT_LT(Brightness({-3, 2.5f}), 40);
  for (LineRenderer* l : lines) l->Clear();  // a clear of the board
  pipeline.RenderFrame(renderer.get());
  EXPECT_TRUE(layer->baked().empty());
  EXPECT_GT(Brightness({-3, 0}), 250);
}

// Taking the oldest of many strokes away draws the board again a budget of vertices a frame: the
// old picture stays meanwhile, strokes baked during it are kept, and the end result is right.
TEST_F(StrokeLayerTest, FullRedrawOfABigBoardIsSpreadOverFrames) {
  std::vector<LineRenderer*> lines;
  for (int i = 0; i < 300; ++i) {
    LineRenderer& l = Stroke(0);
    const float y = -3.5f + static_cast<float>(i % 15) * 0.5f;
    std::vector<Vec3> wiggle;  // 60 points: a few hundred vertices
    for (int k = 0; k < 60; ++k)
      wiggle.push_back({-3.5f + 0.1f * static_cast<float>(k), y + (k % 2 ? 0.04f : 0.0f), 0});
    l.SetPositions(wiggle);
    layer->Bake(l);
    lines.push_back(&l);
  }
  pipeline.RenderFrame(renderer.get());  // a first picture: drawn at once
  EXPECT_FALSE(layer->redrawing());
  size_t vertices = 0;
  for (LineRenderer* l : lines) vertices += l->Mesh(0.01f).vertices().size();
  ASSERT_GT(vertices, 3 * StrokeLayer::kRedrawVertexBudget) << "the board must need frames";

  for (int i = 0; i < 300; i += 15) lines[static_cast<size_t>(i)]->Clear();  // every y = -3.5
  const int full = layer->fullRedraws();
  int frames = 0;
  LineRenderer* late = nullptr;
  do {
    pipeline.RenderFrame(renderer.get());
    if (frames == 0) {
      EXPECT_TRUE(layer->redrawing());
      EXPECT_LT(Brightness({-1, -3.5f}), 40) << "the old picture stays while the new is drawn";
      late = &Stroke(2.75f);  // through (0, 3.25), between two rows
      layer->Bake(*late);
    }
  } while (layer->redrawing() && ++frames < 100);
  EXPECT_GT(frames, 1);
  EXPECT_LT(frames, 100);
  EXPECT_EQ(layer->fullRedraws(), full + 1);
  pipeline.RenderFrame(renderer.get());
  EXPECT_GT(Brightness({-1, -3.5f}), 250);
  EXPECT_LT(Brightness({-1, -3}), 40);
  EXPECT_LT(Brightness({0, 3.25f}), 40) << "the stroke baked during the redraw";
}

// A new density (the board shown larger or smaller) draws the picture again at the new size a
// budget of vertices a frame: the old picture stays, scaled, meanwhile; strokes baked or taken
// away during it are kept right; then the new picture shows and the kept base follows.
TEST_F(StrokeLayerTest, ANewDensityIsDrawnOverFramesBehindTheOldPicture) {
  std::vector<LineRenderer*> lines;
  for (int i = 0; i < 300; ++i) {
    LineRenderer& l = Stroke(0);
    const float y = -3.5f + static_cast<float>(i % 15) * 0.5f;
    std::vector<Vec3> wiggle;
    for (int k = 0; k < 60; ++k)
      wiggle.push_back({-3.5f + 0.1f * static_cast<float>(k), y + (k % 2 ? 0.04f : 0.0f), 0});
    l.SetPositions(wiggle);
    layer->Bake(l);
    lines.push_back(&l);
  }
  pipeline.RenderFrame(renderer.get());
  ASSERT_FALSE(layer->resizing());
  const int width = layer->texture()->width();

  camera->orthographicSize *= 0.8f;  // the board drawn larger: more pixels a world unit
  int frames = 0;
  LineRenderer* late = nullptr;
  do {
    pipeline.RenderFrame(renderer.get());
    if (frames == 0) {
      EXPECT_TRUE(layer->resizing());
      EXPECT_EQ(layer->texture()->width(), width) << "the old picture is shown meanwhile";
      EXPECT_LT(Brightness({-1, -3.5f}), 40) << "and it shows the strokes where they are";
      late = &Stroke(2.75f);
      layer->Bake(*late);
      lines[0]->Clear();  // one of the y = -3.5 row, already drawn into the new picture or not
    }
  } while (layer->resizing() && ++frames < 100);
  EXPECT_GT(frames, 1);
  EXPECT_LT(frames, 100);
  EXPECT_GT(layer->texture()->width(), width);
  for (int i = 0; i < 200 && layer->redrawing(); ++i) pipeline.RenderFrame(renderer.get());
  EXPECT_FALSE(layer->redrawing());
  EXPECT_LT(Brightness({-1, -3.5f}), 40) << "the rest of the row";
  EXPECT_LT(Brightness({0, 3.25f}), 40) << "the stroke baked during the resize";
  for (int i = 0; i < 300; i += 15) lines[static_cast<size_t>(i)]->Clear();  // the whole row
  for (int i = 0; i < 200; ++i) pipeline.RenderFrame(renderer.get());
  EXPECT_GT(Brightness({-1, -3.5f}), 250) << "an undo after the resize, from the new base";
}

// Dark along the whole body of the line with no pinholes, white away from it; the same whether
// the stroke is live or baked. SDL's software rasteriser snaps vertices to half pixels, so edges
// may land up to about two pixels out (the feather is one).
TEST_F(StrokeLayerTest, SoftwareRenderOfAStrokeIsSolidOnTheLineAndWhiteAway) {
  LineRenderer& line = Stroke(0);
  line.width = 0.4f;  // 0.4 of 10 world units on 960 pixels: 38 pixels
  line.SetPositions({{-3, 0, 0}, {-1, 1, 0}, {0.5f, -1, 0}, {3, 0.2f, 0}});
  for (bool baked : {false, true}) {
    SCOPED_TRACE(baked ? "baked" : "live");
    if (baked) layer->Bake(line);
    pipeline.RenderFrame(renderer.get());
    auto frame = renderer->ReadPixels();
    const float pixelsPerWorld = camera->unitsPerWorld() * renderer->canvasScale();
    constexpr float kSlack = 2.5f;  // pixels
    int inside = 0, bright = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x) {
        const Vec2 world =
            camera->ScreenToWorldPoint(renderer->WindowToCanvas({x + 0.5f, y + 0.5f}));
        float d = 1e9f;
        const auto& p = line.positions();
        for (size_t i = 1; i < p.size(); ++i) {
          const Vec2 a = p[i - 1].xy(), ab = p[i].xy() - a;
          const float t = std::clamp(
              ((world - a).x * ab.x + (world - a).y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f,
              1.0f);
          d = std::min(d, Vec2::Distance(world, a + ab * t));
        }
        const uint8_t* px =
            &frame->pixels()[(static_cast<size_t>(y) * 540 + static_cast<size_t>(x)) * 4];
        const int b = (px[0] + px[1] + px[2]) / 3;
        if (d * pixelsPerWorld < 0.2f * pixelsPerWorld - 1.5f) {
          ++inside;
          if (b > 10) ++bright;
        } else if (d * pixelsPerWorld > 0.2f * pixelsPerWorld + kSlack &&
                   std::fabs(world.x) < 3.9f && std::fabs(world.y) < 3.9f) {
          EXPECT_GT(b, 250) << x << "," << y;
        }
      }
    EXPECT_GT(inside, 5000);
    EXPECT_EQ(bright, 0) << "pinholes inside the stroke";
  }
}

}  // namespace
