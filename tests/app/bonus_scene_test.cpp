// The bonus scene as a player goes through it, over the real facade and the simulated ad network:
// the menu's bonus button, the video, a drawing made with the pointer, done, share, and the saved
// picture, which holds exactly the drawing over the challenge's picture. DG_BONUS_SHOTS=folder
// keeps pictures of the three panels, in DG_BONUS_LANGUAGE (EN unless set).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ads/ads_central.h"
#include "app/ads_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/whiteboard.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/share_sheet.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/bonus_manager.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"

namespace fs = std::filesystem;

namespace {

// Plays the bonus scene with injected taps and pointer moves. Ads always fill and last three
// seconds, and shared pictures go to a temporary folder that the test can inspect.
class BonusSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    const char* language = std::getenv("DG_BONUS_LANGUAGE");
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, language ? language : "EN");
    PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
    NativeLocale::SetCountryOverride("US");
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.init = s.latency = 0.2f;
    s.length = 3;
    AdsAssembly::SetUp(s, false);
    scenes::RegisterAll(app.scenes());
    // The process id keeps test processes running side by side out of each other's folder. The
    // removal that follows clears anything left under a reused id.
    folder = fs::temp_directory_path() / ("dg-bonus-scene-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ShareSheet::SetFolder(folder);
    // The share counters are static, so opens counted by an earlier test would spoil the expected
    // count of one.
    ShareSheet::ResetCounters();
  }
  void TearDown() override {
    app.scenes().UnloadAll();
    ShareSheet::SetFolder(std::nullopt);
    NativeLocale::SetCountryOverride(std::nullopt);
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
    fs::remove_all(folder);
  }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  const std::string& scene() { return app.scenes().activeScene().name(); }

  // Searches the active scene's trees and skips objects that are hidden themselves or through a
  // parent, so a button on a closed panel is not found. An object with the right name but no
  // Button does not end the search. The result is null when nothing fits.
  Button* FindButton(const std::string& name) {
    Button* found = nullptr;
    Scene& s = app.scenes().activeScene();
    for (size_t i = 0; i < s.rootCount(); ++i)
      s.root(i)->ForEachInTree([&](GameObject& o) {
        if (!found && o.name() == name && o.activeInHierarchy()) found = o.GetComponent<Button>();
      });
    return found;
  }
  void Tap(const std::string& name) {
    Button* b = FindButton(name);
    ASSERT_TRUE(b) << name;
    // The tap goes in at the button's place on the canvas instead of calling the button, so it
    // takes the event system's path as a player's touch does.
    events.InjectTap(b->rectTransform().canvasCenter());
    app.Step(1.0 / 60);
  }
  void Shot(const char* name) {
    const char* dir = std::getenv("DG_BONUS_SHOTS");
    if (!dir) return;
    RenderPipeline pipeline;
    pipeline.Screenshot(std::string(dir) + "/" + name + ".png");
  }
  BonusManager& Bonus() {
    BonusManager* b =
        GameObject::Find("Bonus")->FindChild("Bonus services")->GetComponent<BonusManager>();
    return *b;
  }

  App app;
  EventSystem events{&app};
  fs::path folder;
};

// Canvas point (x, y from the lower left) to the saved picture's pixel: the board's square.
constexpr Rect kBoard{140, 710, 800, 800};
// Canvas y grows upwards and picture rows grow downwards, so the row is measured from the board's
// top edge. Point (540, 1450) gives column 400 and row 60, byte (60 * 800 + 400) * 4 = 193600. One
// canvas unit is one pixel only while the picture is 800 wide, and nothing checks the range: the
// point must lie inside the board, above its lower edge.
const uint8_t* At(const Texture& t, float x, float y) {
  const int col = static_cast<int>(x - kBoard.x), row = static_cast<int>(kBoard.y + kBoard.h - y);
  return &t.pixels()[(static_cast<size_t>(row) * t.width() + col) * 4];
}
// Dark and Paper leave a wide gap between them, so a blended edge pixel counts as neither.
bool Dark(const uint8_t* p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }
bool Paper(const uint8_t* p) { return p[0] > 235 && p[1] > 235 && p[2] > 225; }

TEST_F(BonusSceneTest, FromTheMenuThroughTheVideoAndTheDrawingToASavedPicture) {
  CoinBalance::Set(100);
  app.scenes().LoadScene(scenes::kMenu);
  Seconds(1.5);
  Tap("bonus");
  Seconds(1);
  ASSERT_EQ(scene(), scenes::kBonus);
  for (int i = 0; i < 600 && !AdsCentral::instance->IsRewardedReady(); ++i) app.Step(1.0 / 60);
  ASSERT_TRUE(AdsCentral::instance->IsRewardedReady());
  BonusManager& bonus = Bonus();
  Shot("bonus_start");

  Tap("Play");
  SimulatedAdNetwork& network = *SimulatedAdNetwork::Find();
  ASSERT_TRUE(network.fullScreenShowing());
  // No robot runs here, so the test waits for the three-second ad to earn its reward and then
  // closes it itself. Closing sooner would bring no coins.
  for (int i = 0; i < 600 && !network.rewardEarned(); ++i) app.Step(1.0 / 60);
  network.CloseFullScreen();  // the network hands the reward over as the ad closes
  app.Step(1.0 / 60);
  EXPECT_EQ(CoinBalance::Get(), 125) << "booked when the reward comes";
  Seconds(1.5);
  ASSERT_TRUE(bonus.Drawing());
  EXPECT_EQ(bonus._coins->text, "125");

  // A line across the empty top of the board, as a finger draws it.
  const float y = kBoard.y + kBoard.h - 60;
  events.InjectPointerDown({260, y});
  // Makes 56 moves of ten units with a frame after each, so the board sees a continuous drag. The
  // count below expects them to join into a single stroke.
  for (float x = 270; x <= 820; x += 10) {
    events.InjectPointerMove({x, y});
    app.Step(1.0 / 60);
  }
  events.InjectPointerUp({820, y});
  Seconds(0.5);
  ASSERT_EQ(Whiteboard::Instance->GetStrokesAmount(), 1);
  Shot("bonus_draw");
  Tap("Done");
  Seconds(2);
  Shot("bonus_finish");
  Tap("Share");
  EXPECT_EQ(ShareSheet::timesOpened(), 1);
  // The start was 100 and the video brought 25, so a second 25 has been booked by the time the
  // share sheet opens.
  EXPECT_EQ(CoinBalance::Get(), 150);

  const fs::path saved = ShareSheet::lastSaved();
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.parent_path(), folder);
  auto picture = Texture::LoadPNG(saved.string());
  ASSERT_TRUE(picture);
  // The size must be settled before any call to At, whose arithmetic relies on it.
  ASSERT_EQ(picture->width(), 800);
  ASSERT_EQ(picture->height(), 800);
  EXPECT_TRUE(Dark(At(*picture, 540, y))) << "the player's stroke";
  // Where the challenge's picture has ink, the saved one has too; a corner is bare paper.
  auto base = Texture::LoadPNG(Resources::Path(bonus._drawingChallenge.BaseDrawing).string());
  ASSERT_TRUE(base);
  int inked = 0, matched = 0;
  for (int row = 0; row < base->height(); row += 8)
    for (int col = 0; col < base->width(); col += 8) {
      // Samples every eighth pixel each way and keeps only nearly opaque ones, because a soft edge
      // blends with the paper and need not come out dark.
      if (base->pixels()[(static_cast<size_t>(row) * base->width() + col) * 4 + 3] < 250) continue;
      ++inked;
      // Maps the middle of the sampled pixel to the canvas, whatever the picture's own size: in
      // one 400 wide, column 8 lands at 140 + 8.5 * 2 = 157.
      const float cx = kBoard.x + (col + 0.5f) * kBoard.w / base->width();
      const float cy = kBoard.y + kBoard.h - (row + 0.5f) * kBoard.h / base->height();
      if (Dark(At(*picture, cx, cy))) ++matched;
    }
  // Without a fair number of samples the ratio below would prove little.
  ASSERT_GT(inked, 20);
  // More than nine tenths must match, in whole numbers: of 25 samples the bound is 22, so at least
  // 23.
  EXPECT_GT(matched, inked * 9 / 10) << matched << " of " << inked;
  EXPECT_TRUE(Paper(At(*picture, kBoard.x + 20, kBoard.y + 20)))
      << "bare paper where nothing was drawn";

  Seconds(3);
  EXPECT_EQ(scene(), scenes::kMenu);
  // The way back to the menu must not pay again.
  EXPECT_EQ(CoinBalance::Get(), 150);
}

}  // namespace
