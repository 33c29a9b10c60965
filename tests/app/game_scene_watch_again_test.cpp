// "Watch again" in the Game scene as a player meets it: the robot draws the first turn, the
// end-of-turn screen offers the button, a press replays the drawing over the board while the
// match waits, and the match goes on afterwards. The pictures are kept to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "offscreen_shot.h"
#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "presentation/end_round_screen.h"
#include "presentation/turn_replay.h"
#include "progression/coin_balance.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"

namespace {

using State = GameManager::MatchState;
constexpr Rect kBoardOnCanvas{199, 663, 682, 682};  // the Game scene's board square

class GameWatchAgainTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, GetParam());
    CoinBalance::Set(20);
    Random::InitState(7);
    scenes::SetAutoplay(true);
    scenes::RegisterAll(app.scenes());
    if (auto* texts = LocalizationManager::Instance)
      texts->SetLanguage(
          LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(GetParam())));
  }
  void TearDown() override {
    scenes::SetAutoplay(false);
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }

  void Frame() { app.Run(1, 1.0 / 60); }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // Renders the frame to `name` in DG_SCREENSHOT_DIR (or the temporary folder) and reads it back.
  std::shared_ptr<Texture> Shot(const std::string& name) {
    return OffscreenShot(name, [&] { Frame(); });
  }

  // Dark pixels inside the canvas rectangle `r` (lower left origin): ink on the board.
  static int Ink(const Texture& picture, Rect r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        const uint8_t* p = &picture.pixels()[(static_cast<size_t>(1919 - y) * 1080 + x) * 4];
        if (p[0] + p[1] + p[2] < 200) ++n;
      }
    return n;
  }

  App app;
  EventSystem events{&app};
};

TEST_P(GameWatchAgainTest, TheRobotsDrawingPlaysAgainWhileTheMatchWaits) {
  const std::string language = GetParam();
  app.scenes().LoadScene(scenes::kGame);
  GameManager* director = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] { return (director = GameManager::instance) && director->state() == State::endOfTurn; },
      120));
  auto* screen = dynamic_cast<EndRoundScreen*>(director->_EnRoundScreen.get());
  ASSERT_NE(screen, nullptr);
  TurnReplay* replay = screen->_replay.get();
  ASSERT_NE(replay, nullptr);
  ASSERT_TRUE(RunUntil([&] { return replay->_offer->interactable; }, 3));
  ASSERT_GT(replay->turnDrawing().size(), 3u) << "the robot drew the first turn";

  auto picture = Shot("watch_again_" + language + ".png");
  if (!picture) GTEST_SKIP() << "no offscreen renderer";
  Text* label = replay->_button->gameObject().GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->fit().inside && !label->fit().ellipsised) << label->text;
  EXPECT_GE(label->fit().size, 48);

  // Half way: some strokes over the covered board, the screen out of the way, the word under
  // the board.
  size_t points = 0;
  for (const auto& stroke : replay->turnDrawing()) points += stroke.points.size();
  auto shown = [replay] {
    size_t n = 0;
    for (size_t i = 0; i < replay->shownLines(); ++i) n += replay->lines()[i]->positionCount();
    return n;
  };
  const int turn = director->ActualTurn();
  replay->_button->Press();
  ASSERT_TRUE(RunUntil([&] { return shown() >= points / 2; }, 60));
  picture = Shot("watch_again_replay_" + language + ".png");
  ASSERT_NE(picture, nullptr);
  EXPECT_LT(replay->shownLines(), replay->turnDrawing().size());
  EXPECT_GT(Ink(*picture, kBoardOnCanvas), 500) << "the replay's strokes on the board";
  EXPECT_FLOAT_EQ(replay->_stepAside[0]->alpha, 0);
  EXPECT_FLOAT_EQ(replay->_caption->alpha, 1);
  EXPECT_EQ(replay->_captionWord->text, director->_wordText->text);

  ASSERT_TRUE(RunUntil([&] { return !replay->running(); }, 120));
  EXPECT_EQ(director->state(), State::endOfTurn);
  EXPECT_EQ(director->ActualTurn(), turn);
  ASSERT_TRUE(RunUntil([&] { return director->ActualTurn() != turn; }, 10));
  EXPECT_TRUE(RunUntil([&] { return director->state() == State::drawingPhase; }, 20))
      << "the next turn starts";
}

// A bot's turn: its drawing plays again at half the pace the bot drew it, then the match goes on.
TEST_P(GameWatchAgainTest, ABotsDrawingPlaysAgainAtHalfItsPace) {
  if (std::string(GetParam()) != "EN") GTEST_SKIP() << "one language is enough here";
  app.scenes().LoadScene(scenes::kGame);
  GameManager* director = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        return (director = GameManager::instance) && director->ActualTurn() == 1 &&
               director->state() == State::drawingPhase;
      },
      240));
  ASSERT_TRUE(RunUntil([&] { return director->state() == State::endOfTurn; }, 90));
  auto* screen = dynamic_cast<EndRoundScreen*>(director->_EnRoundScreen.get());
  TurnReplay* replay = screen->_replay.get();
  ASSERT_TRUE(RunUntil([&] { return replay->_offer->interactable; }, 3));
  const TurnReplay::Drawing& drawing = replay->turnDrawing();
  ASSERT_FALSE(drawing.empty());
  const float span = drawing.back().points.back().time - drawing.front().points.front().time;
  const double pressed = Time::timeAsDouble();
  replay->_button->Press();
  ASSERT_TRUE(RunUntil([&] { return replay->shownLines() > drawing.size() / 2; }, 60));
  Shot("watch_again_bot_replay_EN.png");  // over the guessing controls, to look at
  ASSERT_TRUE(RunUntil([&] { return !replay->running(); }, 120));
  const double watched =
      Time::timeAsDouble() - pressed - TurnReplay::kStepAside - TurnReplay::kLinger;
  EXPECT_NEAR(watched, 2 * span, 0.05);
  EXPECT_TRUE(RunUntil([&] { return director->ActualTurn() == 2; }, 10));
}

// English, and French, where the button's words are longest.
INSTANTIATE_TEST_SUITE_P(Languages, GameWatchAgainTest, ::testing::Values("EN", "FR"));

}  // namespace
