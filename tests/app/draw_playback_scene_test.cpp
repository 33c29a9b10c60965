/*
 * Plays one shipped drawing in the playback scene and checks it twice: by the number of strokes on
 * the board, and by the colours of a rendered picture. The fixture loads the scene and waits until
 * the visualizer has its words; the test then shows the file's first word, renders a frame to a
 * PNG and reads it back. The board's camera tells which pixels belong to the board, so the picture
 * must keep the 1080 x 1920 size that the pixel lookup assumes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scenes/board_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/draw_visualizer.h"
#include "drawing/drawings_file.h"
#include "drawing/whiteboard.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/resources.h"

namespace {

// The playback scene over the shipped drawings file, drawn by the software renderer.
class DrawPlaybackSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.scenes().Register(scenes::kDrawPlayback, [](Scene&) { scenes::BuildDrawPlayback(); });
    app.scenes().LoadScene(scenes::kDrawPlayback);
    app.Run(1);
    view = DrawVisualizer::instance;
    ASSERT_NE(view, nullptr);
    // Loading takes a varying number of frames, so this stops as soon as it is done and gives up
    // after 200; the ASSERT below reports the latter.
    for (int i = 0; i < 200 && !view->loaded(); ++i) app.Run(1);
    ASSERT_TRUE(view->loaded());
  }
  // RGBA of the canvas point (x right, y up) in a 1080 x 1920 picture.
  static Color At(const Texture& picture, Vec2 canvas) {
    // Picture rows run downwards while canvas y runs upwards: y = 0 is row 1919 and y = 1919 is
    // row 0. Each pixel takes four bytes, of which the alpha is not compared.
    const int col = static_cast<int>(canvas.x), row = 1919 - static_cast<int>(canvas.y);
    const uint8_t* p = &picture.pixels()[(static_cast<size_t>(row) * 1080 + col) * 4];
    return Color::Hex((p[0] << 16) | (p[1] << 8) | p[2]);
  }

  App app;
  DrawVisualizer* view = nullptr;
};

TEST_F(DrawPlaybackSceneTest, ChosenWordIsDrawnInkOnPaperInsideTheFrame) {
  const ResourceText text = Resources::LoadText("Draws/Drawings");
  ASSERT_TRUE(text.ok()) << text.error;
  ReadResult<DrawingsTable> table = DrawingsFile::Parse(text.text, text.path);
  ASSERT_TRUE(table.ok()) << table.error();
  ASSERT_EQ(view->words().size(), table->size()) << "one group a word of the file";
  const std::string word = table->Keys().front();

  view->ShowWord(word);
  Whiteboard* board = Whiteboard::Instance;
  ASSERT_NE(board, nullptr);
  const DrawData& first = table->Find(word)->front();
  EXPECT_EQ(board->GetStrokesAmount(), static_cast<int>(first.drawing.size()));

  auto renderer = Renderer::CreateOffscreen(1080, 1920);
  ASSERT_NE(renderer, nullptr);
  Renderer::SetActive(renderer.get());
  RenderPipeline pipeline;
  app.Run(1);
  // The process id keeps test processes running side by side from overwriting each other's
  // picture.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("drawguess_playback_" + std::to_string(getpid()) + ".png")).string();
  ASSERT_TRUE(pipeline.Screenshot(path));
  Renderer::SetActive(nullptr);
  std::shared_ptr<Texture> picture = Texture::LoadPNG(path);
  // Removed before the ASSERT, so a picture that fails to load is not left behind.
  std::filesystem::remove(path);
  ASSERT_NE(picture, nullptr);

  // Where the board's square lies on the canvas, through the board's camera.
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const Rect area = board->BoardArea();
  const Vec2 lo = camera->WorldToScreenPoint(Vec2{area.x, area.y});
  const Vec2 hi = camera->WorldToScreenPoint(Vec2{area.x + area.w, area.y + area.h});
  int ink = 0, paper = 0;
  // Samples every fourth pixel each way, starting 2 pixels inside the edges to stay clear of the
  // border. The counts below are samples, not whole pixels of ink.
  for (float y = lo.y + 2; y < hi.y - 2; y += 4)
    for (float x = lo.x + 2; x < hi.x - 2; x += 4) {
      const Color c = At(*picture, {x, y});
      // The match is exact, so blended pixels at a stroke's edge count as neither ink nor paper.
      if (c == Color::Hex(0x1A1A1A)) ++ink;
      if (c == scenes::kBoardPaper) ++paper;
    }
  EXPECT_GT(ink, 200) << "the strokes show, solid black at their centre";
  EXPECT_GT(paper, 10 * ink) << "on clean paper";
  const Color outside = At(*picture, {lo.x - 80, (lo.y + hi.y) / 2});
  EXPECT_NE(outside, scenes::kBoardPaper) << "the frame and the background lie around it";
}

}  // namespace
