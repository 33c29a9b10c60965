// The bonus coins survive the game being killed right after the reward: a child process plays the
// bonus on a store file and is killed with SIGKILL the moment the reward is booked, or some frames
// into the count that only shows it; the store read back holds the whole bonus every time.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/ads_central.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/bonus_manager.h"
#include "progression/coin_balance.h"

namespace fs = std::filesystem;

namespace {

// In the child: the bonus played with `frames` frames of its count run, then killed.
[[noreturn]] void PlayAndDie(const fs::path& file, int frames) {
  if (!PlayerPrefs::Open(file)) _exit(3);
  App app;
  BonusManager* bonus = nullptr;
  {
    Construction build;
    GameObject::Create("Ads")->AddComponent<AdsCentral>();
    bonus = &GameObject::Create("Bonus")->AddComponent<BonusManager>();
    bonus->_coins = &RectTransform::Create("Coins").gameObject().AddComponent<Text>();
  }
  app.Step(1.0 / 60);
  bonus->StartDraw();
  AdsCentral::instance->SetReward();
  for (int i = 0; i < frames; ++i) app.Step(1.0 / 60);
  raise(SIGKILL);
  _exit(4);  // not reached
}

TEST(BonusKillTest, TheBonusIsKeptWhateverFrameTheGameDiesOn) {
  const fs::path dir = fs::temp_directory_path() / ("dg-bonus-kill-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / PlayerPrefs::kFileName;
  for (int frames : {0, 1, 7, 40}) {
    SCOPED_TRACE(frames);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    ASSERT_TRUE(PlayerPrefs::Open(file));
    CoinBalance::Set(100);
    PlayerPrefs::Close();
    const pid_t child = fork();
    if (child == 0) PlayAndDie(file, frames);
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(CoinBalance::Get(), 125);
    PlayerPrefs::Close();
  }
  PlayerPrefs::UseMemory();
  fs::remove_all(dir);
}

}  // namespace
