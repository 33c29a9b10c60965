// Purchases killed at random moments: whatever the moment, the stored coins plus the prices of the
// items the stored profile owns equal the coins at the start plus the coins earned, every owned
// item's key agrees with the profile, and the store opens cleanly on what is left.
//
// A child process takes the first free coins and then buys every item it can afford, one a press,
// on a store file; the parent kills it with SIGKILL after a random delay and reads the file back.
// DG_KILL_COUNT sets the number of kills (default 200).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "store_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStartCoins = 150;
constexpr int kPerKind = 16;
// Spreads the presses over wall time so the kills land among them; a spin, since a sleep this
// short takes far longer than asked.
constexpr auto kPressPace = std::chrono::microseconds(40);
void Pace() {
  const auto until = std::chrono::steady_clock::now() + kPressPace;
  while (std::chrono::steady_clock::now() < until) {
  }
}

// Item 0 of each kind (and the starter emoji packs) is owned from the start and costs nothing.
int PriceOf(int id) { return id == 0 ? 0 : 1 + id % 6; }
bool Starter(std::string_view prefix, int id) {
  if (prefix == PreferenceKeys::_unlockedEmojiKey) return id <= 4;
  return id == 0;
}

struct Catalogue {
  std::vector<Skin> skins;
  std::vector<Frame> frames;
  std::vector<EmojiStore> emojis;
  std::vector<Celebration> celebrations;
};
Catalogue MakeCatalogue() {
  Catalogue c;
  for (int id = 0; id < kPerKind; ++id) {
    c.skins.push_back(MakeSkin(id, PriceOf(id)));
    Frame f;
    f._id = id;
    f._price = PriceOf(id);
    c.frames.push_back(f);
    EmojiStore e;
    e._id = id;
    e._price = id <= 4 ? 0 : PriceOf(id);
    e._emoji.sprites = {"\xF0\x9F\x98\x80"};
    c.emojis.push_back(e);
    Celebration cel;
    cel._id = id;
    cel._price = PriceOf(id);
    c.celebrations.push_back(cel);
  }
  return c;
}

// The store on a file, as the menu opens it; returns its manager. The caller owns the App.
StoreManager& OpenStore(const Catalogue& c) {
  Construction build;
  GameObject::Create("Profile")->AddComponent<FirebaseAuthManager>();
  auto& skins = GameObject::Create("Skins")->AddComponent<SkinManager>();
  skins._skinsResource.clear();
  skins._namesResource.clear();
  skins._skins = c.skins;
  GameObject& screen = RectTransform::Create("Store").gameObject();
  StoreManager& store = screen.AddComponent<StoreManager>();
  store._SkinsContent = &RectTransform::Create("Skins", &screen);
  store._FramesContent = &RectTransform::Create("Frames", &screen);
  store._EmojisContent = &RectTransform::Create("Emojis", &screen);
  store._CelebrationsContent = &RectTransform::Create("Celebrations", &screen);
  store._skinTemplate = StoreFixture::MakeCard<SkinButton>;
  store._frameTemplate = StoreFixture::MakeCard<FrameButton>;
  store._emojiTemplate = StoreFixture::MakeCard<EmojiStoreButton>;
  store._celebrationTemplate = StoreFixture::MakeCard<CelebrationButton>;
  store._frames = c.frames;
  store._emojis = c.emojis;
  store._celebrations = c.celebrations;
  return store;
}

std::vector<StoreItemButton*> AllCards(StoreManager& store) {
  std::vector<StoreItemButton*> out;
  store.gameObject().GetComponentsInChildren(out);
  return out;
}

// In the child: the free coins, then every affordable item, cheapest kinds in catalogue order.
// Writes a byte to `ready` as the buying starts, so the parent times its kill from there.
[[noreturn]] void BuyEverything(const fs::path& file, int ready) {
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  if (!PlayerPrefs::Open(file)) _exit(3);
  {
    App app;
    const Catalogue catalogue = MakeCatalogue();
    StoreManager& store = OpenStore(catalogue);
    app.Run(1, 1.0 / 60);
    store.SetUpStores();
    const char go = 1;
    if (write(ready, &go, 1) != 1) _exit(4);
    store.CoinsButton();
    Pace();
    for (StoreItemButton* card : AllCards(store)) {
      if (card->Owned() || card->Price() > CoinBalance::Get()) continue;
      card->ProcessPress();
      app.Step(1.0 / 60);
      Pace();
    }
  }
  _exit(0);
}

class StoreKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("dg-store-kill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    file = dir / PlayerPrefs::kFileName;
  }
  void TearDown() override {
    PlayerPrefs::UseMemory();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // The starting store is made once and copied for each run: opening a new store file costs
  // far more than a run.
  void FreshStore() {
    const fs::path start = dir / "start" / PlayerPrefs::kFileName;
    if (!fs::exists(start)) {
      ASSERT_TRUE(PlayerPrefs::Open(start));
      CoinBalance::Set(kStartCoins);
      PlayerPrefs::SetString(PreferenceKeys::kCurrentPlayer,
                             FirebaseAuthManager::NewGuestProfile()->ToJson());
      PlayerPrefs::Save();
      PlayerPrefs::Close();
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      const fs::path from(start.string() + suffix), to(file.string() + suffix);
      fs::remove(to);
      if (fs::exists(from)) fs::copy_file(from, to);
    }
  }
  // Runs the child, killed `killAfter` into its buying (never, when negative); true when it was
  // killed.
  bool Run(std::chrono::microseconds killAfter) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      BuyEverything(file, ready[1]);
    }
    close(ready[1]);
    EXPECT_GT(child, 0);
    if (child <= 0) return false;
    char go = 0;
    const bool started = read(ready[0], &go, 1) == 1;
    close(ready[0]);
    buyingFrom = std::chrono::steady_clock::now();
    if (started && killAfter.count() >= 0) {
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

  struct Outcome {
    int coins = 0, earned = 0, spent = 0, bought = 0;
    std::vector<std::string> problems;
  };
  // Reads the file back, then opens the store on it.
  Outcome Check() {
    Outcome o;
    EXPECT_TRUE(PlayerPrefs::Open(file));
    o.coins = CoinBalance::Get();
    o.earned = PlayerPrefs::GetInt(PreferenceKeys::kFirstCoins) == 1 ? StoreManager::kFreeCoins : 0;
    ReadResult<User> read = User::FromJson(PlayerPrefs::GetString(PreferenceKeys::kCurrentPlayer));
    if (!read) {
      o.problems.push_back("the profile does not read: " + read.error());
      PlayerPrefs::Close();
      return o;
    }
    const User& user = read.value();
    const struct {
      std::string_view prefix;
      const std::vector<int32_t>& owned;
    } kinds[] = {{PreferenceKeys::_unlockedSkinKey, user.availableSkins},
                 {PreferenceKeys::_unlockedFrameKey, user.availableFrames},
                 {PreferenceKeys::_unlockedEmojiKey, user.availableEmojis},
                 {PreferenceKeys::_unlockedCelebrationKey, user.availableCelebrations}};
    for (const auto& kind : kinds)
      for (int id = 0; id < kPerKind; ++id) {
        const bool owned = std::find(kind.owned.begin(), kind.owned.end(), id) != kind.owned.end();
        if (Starter(kind.prefix, id)) continue;
        if (owned) {
          o.spent += PriceOf(id);
          ++o.bought;
        }
        const int key = PlayerPrefs::GetInt(PreferenceKeys::ItemKey(kind.prefix, id), 0);
        if (key != (owned ? 1 : 0))
          o.problems.push_back(std::string(kind.prefix) + std::to_string(id) + " key " +
                               std::to_string(key) + " against the profile");
      }

    Log::ClearRecent();
    {
      App app;
      StoreManager& store = OpenStore(MakeCatalogue());
      app.Run(1, 1.0 / 60);
      store.SetUpStores();
      const std::vector<StoreItemButton*> cards = AllCards(store);
      if (cards.size() != 4 * kPerKind) o.problems.push_back("cards missing");
      for (StoreItemButton* card : cards)
        if (card->Owned() == StoreItemButton::Shown(card->_buy))
          o.problems.push_back(card->gameObject().name() + " shows a price and ownership together");
      app.Run(1, 1.0 / 60);
    }
    if (Log::Recent().find("[error]") != std::string::npos)
      o.problems.push_back("errors logged: " + Log::Recent());
    PlayerPrefs::Close();
    return o;
  }
  static bool SingleThreaded() {
    for (int i = 0; i < 200; ++i) {
      if (std::distance(fs::directory_iterator("/proc/self/task"), {}) == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  fs::path dir, file;
  std::chrono::steady_clock::time_point buyingFrom;
};

TEST_F(StoreKillTest, AKillAtAnyMomentLeavesEachPurchaseWholeOrUndone) {
  ASSERT_TRUE(SingleThreaded());
  FreshStore();
  ASSERT_FALSE(Run(std::chrono::microseconds(-1)));
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - buyingFrom);
  const Outcome full = Check();
  ASSERT_TRUE(full.problems.empty()) << full.problems.front();
  ASSERT_EQ(full.earned, StoreManager::kFreeCoins);
  ASSERT_GT(full.bought, 20) << "the uninterrupted run buys many items";
  ASSERT_EQ(full.coins + full.spent, kStartCoins + full.earned);

  const char* count = std::getenv("DG_KILL_COUNT");
  const int kills = count ? std::max(1, std::atoi(count)) : 200;
  std::mt19937 random(21);
  std::uniform_int_distribution<long> any(0, whole.count());
  int midway = 0;  // kills that left some purchases done and some not
  for (int k = 0; k < kills; ++k) {
    FreshStore();
    const auto at = std::chrono::microseconds(any(random));
    Run(at);
    const Outcome o = Check();
    EXPECT_EQ(o.coins + o.spent, kStartCoins + o.earned)
        << "kill " << k << " at " << at.count() << " us of " << whole.count() << ": " << o.bought
        << " bought";
    for (const std::string& p : o.problems) ADD_FAILURE() << "kill " << k << ": " << p;
    if (o.bought > 0 && o.bought < full.bought) ++midway;
    if (HasFailure()) break;
  }
  std::printf("%d of %d kills landed among the purchases (the buying takes %ld us)\n", midway,
              kills, static_cast<long>(whole.count()));
  EXPECT_GT(midway, kills / 8) << "the kills should land among the purchases";
}

}  // namespace
