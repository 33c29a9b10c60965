// The match screen while a banner shows: every button (the keyboard's keys and the palette too)
// lies above the banner, and the board follows the interface; without the banner all returns.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ads/ads_central.h"
#include "ads/ads_manager.h"
#include "ads/banner_room.h"
#include "app/ads_assembly.h"
#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/preference_keys.h"

namespace {

// Drives the real match scene with ads that always fill, and measures the interface and the board
// camera before, during and after a banner.
class BannerRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    PlayerPrefs::SetInt(Orvalis::AdsManager::PLAYED_TIME_PPKEY, 200);  // past the no-ads stretch
    NativeLocale::SetCountryOverride("US");
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.init = s.latency = 0.2f;
    AdsAssembly::SetUp(s, false);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    app.scenes().UnloadAll();
    NativeLocale::SetCountryOverride(std::nullopt);
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is checked before each step, so one that already holds costs no frame, and
    // once more at the end, so one met by the last step still counts.
    for (int i = 0; i < seconds * 60 && !done(); ++i) app.Step(1.0 / 60);
    return done();
  }
  // The lowest edge of any button in the match's interface, both displays shown.
  static float LowestButton() {
    std::vector<Button*> buttons;
    GameObject::Find("Interface")->GetComponentsInChildren(buttons);
    float lowest = 1e9f;
    for (const Button* b : buttons) {
      const Rect r = RectTransform::Of(&b->gameObject())->canvasRect();
      // Leaves out buttons wholly beyond the left, right or lower edge, which nobody can tap: one
      // parked at x 1080 would otherwise count. The upper edge needs no test, since a button above
      // it cannot lower the minimum.
      if (r.x + r.w > 0 && r.x < 1080 && r.y + r.h > 0) lowest = std::min(lowest, r.y);
    }
    // With no buttons at all the result is -1, which fails the comparison with the banner's
    // height.
    return buttons.empty() ? -1 : lowest;
  }

  App app;
  EventSystem events{&app};
};

TEST_F(BannerRoomTest, NothingToTapLiesUnderTheBannerAndAllReturnsWithoutIt) {
  app.scenes().LoadScene(scenes::kGame);
  ASSERT_TRUE(RunUntil(
      [] {
        const GameManager* d = GameManager::instance;
        return d && d->state() != GameManager::MatchState::waiting;
      },
      15));
  // Both displays and the keyboard are switched on together, so that one measurement covers the
  // buttons of the drawing and the guessing side.
  for (const char* part : {"Guess display", "Draw display", "Guess display/KeyboardEN"})
    GameObject::Find("Main")->FindChild(part)->SetActive(true);
  app.Step(1.0 / 60);
  const float lowestAtFullSize = LowestButton();
  Camera& board = *GameObject::Find("Board camera")->GetComponent<Camera>();
  // A copy, while board stays a reference: the camera's viewport changes under the banner and is
  // compared with these first values.
  const Rect fullBoard = board.viewport;
  ASSERT_LT(lowestAtFullSize, 100) << "the keyboard sits at the bottom without a banner";

  ASSERT_TRUE(RunUntil(
      [] { return Orvalis::AdsManager::Instance && Orvalis::AdsManager::Instance->m_useBanner; },
      1));
  AdsCentral::instance->ShowBanner();
  ASSERT_TRUE(RunUntil([] { return BannerRoom::BannerHeight() > 0; }, 5));
  app.Step(1.0 / 60);
  const float room = BannerRoom::BannerHeight();
  EXPECT_GT(room, 100);
  // Half a canvas unit is allowed for rounding in the scaled layout.
  EXPECT_GE(LowestButton(), room - 0.5f);
  const float s =
      (1920 - room) / 1920;  // the board shrinks about the top centre as the screen does
  // Distances from the top edge shrink by s. With a banner of 192, s is 0.9, and a board whose
  // lower edge was at 710 moves to 1920 - 1210 * 0.9 = 831.
  EXPECT_NEAR(board.viewport.y, 1920 - (1920 - fullBoard.y) * s, 0.01f);
  EXPECT_NEAR(board.viewport.h, fullBoard.h * s, 0.01f);
  // Shrinking about the top centre must leave the horizontal middle where it was.
  EXPECT_NEAR(board.viewport.x + board.viewport.w / 2, fullBoard.x + fullBoard.w / 2, 0.01f);

  AdsCentral::instance->DestroyBanner();
  app.Step(1.0 / 60);
  app.Step(1.0 / 60);
  // The return is checked to float precision, without the tolerances used above, so a scale that
  // drifted a little with each banner would show.
  EXPECT_FLOAT_EQ(LowestButton(), lowestAtFullSize);
  EXPECT_FLOAT_EQ(board.viewport.y, fullBoard.y);
  EXPECT_FLOAT_EQ(board.viewport.h, fullBoard.h);
}

}  // namespace
