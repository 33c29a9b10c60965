// The end of a match killed at random moments: whatever the moment, the stored balance holds
// exactly the prize and quest rewards that the stored state says were decided.
//
// A child process runs the real director, ranking, prize pop-up and quests on a store file, from
// the last turn's end to the prize pop-up closing; the parent kills it with SIGKILL after a random
// delay and reads the file back. DG_KILL_COUNT sets the number of kills (default 30).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/player.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "presentation/prize_screen.h"
#include "presentation/result_manager.h"
#include "presentation/result_position.h"
#include "progression/coin_balance.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/quest.h"
#include "progression/quest_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 100;
constexpr int kPrizes[] = {30, 15, 5};
constexpr int kFrames = 1100;  // past the last prize pop-up's close, at 1/60 s
// Spreads the child's run over wall time so that the kills land all through it; the first second,
// where the match is decided, more slowly.
constexpr int kDecidingFrames = 60;
constexpr auto kDecidingPace = std::chrono::microseconds(1000);
constexpr auto kFramePace = std::chrono::microseconds(100);

Quest MakeQuest(int id, QuestType type, std::vector<QuestStep> steps) {
  Quest q;
  q._id = id;
  q._type = type;
  q._steps = std::move(steps);
  return q;
}

// "Play games" pays 15 at its first step; "win games" 20 at its only one. The local player wins.
std::vector<Quest> Quests() {
  return {MakeQuest(0, QuestType::playGames,
                    {{1, 15, 0, QuestReward::coins}, {2, 25, 0, QuestReward::coins}}),
          MakeQuest(3, QuestType::winGames, {{1, 20, 0, QuestReward::coins}})};
}

int Stored(std::string_view prefix, int id) {
  return PlayerPrefs::GetInt(PreferenceKeys::ItemKey(prefix, id), 0);
}

// The coins the stored state of `quest` says were paid.
int RewardsPaid(const Quest& quest) {
  const int step = Stored(PreferenceKeys::_questStep, quest._id);
  int paid = 0;
  for (int i = 0; i < step && i < static_cast<int>(quest._steps.size()); ++i)
    paid += quest._steps[static_cast<size_t>(i)]._rewardCoins;
  if (Stored(PreferenceKeys::_completedQuest, quest._id) == 1)
    paid += quest._steps.back()._rewardCoins;
  return paid;
}

void Seat(Player& seat, const std::string& name, int score) {
  auto profile = std::make_shared<User>();
  profile->name = name;
  seat.Init(profile, false);
  seat._score = score;
}

// In the child: the last turn is over, the director ends the match.
[[noreturn]] void RunEndOfMatch(const fs::path& store) {
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  if (!PlayerPrefs::Open(store)) _exit(3);
  {
    App app;
    GameManager* director = nullptr;
    {
      Construction build;  // the components wake once their fields are set
      GameObject& seats = *GameObject::Create("Seats");
      auto& local = GameObject::Create("Local", &seats)->AddComponent<PhoneUser>();
      Seat(local, "Me", 50);
      auto& ada = GameObject::Create("Ada", &seats)->AddComponent<Player>();
      Seat(ada, "Ada", 20);
      auto& bruno = GameObject::Create("Bruno", &seats)->AddComponent<Player>();
      Seat(bruno, "Bruno", 10);

      director = &GameObject::Create("Match")->AddComponent<GameManager>();
      director->_waitingRoomReady = [] { return false; };
      director->_actualPlayers = {&local, &ada, &bruno};

      GameObject& rankingObject = *GameObject::Create("Ranking");
      auto& ranking = rankingObject.AddComponent<ResultManager>();
      for (int prize : kPrizes) {
        auto& place = GameObject::Create("Place", &rankingObject)->AddComponent<ResultPosition>();
        place._prize = prize;
        ranking._resultPositions.push_back(&place);
      }
      director->_resultManager = &ranking;

      auto& popUps = GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();
      GameObject& prizeObject = *GameObject::Create("Prize");
      auto& prize = prizeObject.AddComponent<PrizeScreen>();
      prize._group = &prizeObject.AddComponent<CanvasGroup>();
      prize._coins = &GameObject::Create("Coins", &prizeObject)->AddComponent<Text>();
      prize._prize = &GameObject::Create("Prize", &prizeObject)->AddComponent<Text>();
      popUps.SetPrizeScreen(prize);

      GameObject::Create("Quests")->AddComponent<QuestManager>()._quests = Quests();
    }
    app.Run(1);
    director->EndMatch();
    for (int i = 0; i < kFrames; ++i) {
      app.Step(1.0 / 60);
      std::this_thread::sleep_for(i < kDecidingFrames ? kDecidingPace : kFramePace);
    }
  }
  _exit(0);
}

class EndOfMatchKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dg-kill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    store = dir / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    PlayerPrefs::UseMemory();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  void FreshStore() {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      fs::remove(fs::path(store.string() + suffix));
    ASSERT_TRUE(PlayerPrefs::Open(store));
    CoinBalance::Set(kStartCoins);
    PlayerPrefs::Close();
  }
  // Runs the child, killed after `killAfter` (never, when negative); true when it was killed.
  bool Run(std::chrono::microseconds killAfter) {
    const pid_t child = fork();
    if (child == 0) RunEndOfMatch(store);
    EXPECT_GT(child, 0);
    if (child <= 0) return false;
    if (killAfter.count() >= 0) {
      std::this_thread::sleep_for(killAfter);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << "the child failed to run";
    }
    return WIFSIGNALED(status);
  }
  // What the store holds after a run, and whether it adds up.
  struct Outcome {
    int coins = 0, score = 0, rewards = 0;
    bool decided() const { return score > 0; }
    int expected() const { return kStartCoins + (decided() ? kPrizes[0] : 0) + rewards; }
  };
  Outcome Read() {
    Outcome o;
    EXPECT_TRUE(PlayerPrefs::Open(store));
    o.coins = CoinBalance::Get();
    o.score = PlayerPrefs::GetInt(PreferenceKeys::_scorePoints, 0);
    for (const Quest& q : Quests()) o.rewards += RewardsPaid(q);
    PlayerPrefs::Close();
    return o;
  }
  // Other threads of this process (a resource load of an earlier test) would not survive a fork
  // in a usable state; they are short-lived, so wait for them.
  static bool SingleThreaded() {
    for (int i = 0; i < 200; ++i) {
      const auto tasks = std::distance(fs::directory_iterator("/proc/self/task"), {});
      if (tasks == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path dir, store;
};

TEST_F(EndOfMatchKillTest, AKillAtAnyMomentKeepsEveryDecidedPrizeAndReward) {
  ASSERT_TRUE(SingleThreaded());
  FreshStore();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(Run(std::chrono::microseconds(-1)));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const Outcome full = Read();
  ASSERT_EQ(full.coins, kStartCoins + 30 + 15 + 20) << "an uninterrupted run pays everything";
  ASSERT_EQ(full.score, 50);

  const char* count = std::getenv("DG_KILL_COUNT");
  const int kills = count ? std::max(1, std::atoi(count)) : 30;
  // The decisions come in the first sixth of the run, the pop-ups that show them take the rest:
  // every other kill aims at that first sixth.
  std::mt19937 random(13);
  std::uniform_int_distribution<long> early(0, whole.count() / 6), any(0, whole.count());
  int beforeDecision = 0, afterDecision = 0;
  for (int k = 0; k < kills; ++k) {
    FreshStore();
    const auto at = std::chrono::microseconds(k % 2 ? any(random) : early(random));
    const bool killed = Run(at);
    const Outcome o = Read();
    EXPECT_EQ(o.coins, o.expected())
        << "kill " << k << " at " << at.count() << " us of " << whole.count() << ": score banked "
        << o.decided() << ", rewards " << o.rewards;
    if (killed) ++(o.decided() ? afterDecision : beforeDecision);
  }
  std::printf("%d kills before the match was decided, %d after\n", beforeDecision, afterDecision);
  EXPECT_GT(afterDecision, 0) << "no kill landed between the decision and the pop-up's end";
  EXPECT_GT(beforeDecision, 0) << "no kill landed before the decision";
}

}  // namespace
