/*
 * Runs the autoplay robot into a match whose drawings cannot be read and expects the program to
 * ask to quit with exit code 1. The fixture links the real data into a temporary folder, swaps in
 * the damaged file and points AppPaths there before the scenes are registered. The test then
 * advances simulated time and checks the scene reached and the error text.
 */
#include "app/autoplay_robot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/storage/temp_dir.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "progression/preference_keys.h"

namespace {

// The game's content with a drawings file cut short: every other file is the game's own.
class BrokenDrawingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path data = AppPaths::DataDir();
    for (const fs::directory_entry& e : fs::directory_iterator(data))
      if (e.path().filename() != "Draws")
        fs::create_directory_symlink(e.path(), dir / e.path().filename().string());
    // The text breaks off after 38 characters, so the parser stops at column 39, the place the
    // error message must name.
    dir.Write("Draws/Drawings.json", R"({"CAT":[{"drawing":[{"x":[1,2],"y":[3,)");
    AppPaths::SetDataDir(dir.path());
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    scenes::SetAutoplay(true);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    scenes::SetAutoplay(false);
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
    AppPaths::Reset();
  }

  TempDir dir;
  App app;
  EventSystem events{&app};
};

TEST_F(BrokenDrawingsTest, RobotGoesBackThroughTheFailureCardAndTheRunEndsAsAFailure) {
  testing::internal::CaptureStderr();
  app.scenes().LoadScene(scenes::kGame);
  for (int s = 0; s < 120 && !app.quitRequested(); ++s) app.RunSeconds(1);
  // Ends the capture before the first assertion, which would otherwise leave the test with stderr
  // still redirected.
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(app.quitRequested()) << "the run waited for ever";
  EXPECT_EQ(app.exitCode(), 1);
  EXPECT_EQ(app.scenes().activeScene().name(), scenes::kMenu);
  EXPECT_NE(said.find("the match cannot start"), std::string::npos) << said;
  EXPECT_NE(said.find("Drawings.json: line 1, column 39"), std::string::npos) << said;
}

}  // namespace
