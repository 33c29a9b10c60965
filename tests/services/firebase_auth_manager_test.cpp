/*
 * Checks how the player's profile is made, saved and loaded again, using PlayerPrefs alone and no
 * sign-in. CurrentUser() gives the held record, reading it from storage or making a guest when
 * there is nothing usable. Changes are made on that record and written back with SaveUser. Stored
 * text that cannot be read is copied to a separate key before a new guest takes its place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"
#include "services/firebase_auth_manager.h"

namespace {

constexpr std::string_view kProfile = PreferenceKeys::kCurrentPlayer;

class FirebaseAuthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    // A fixed seed makes the guest's name and identifier the same on every run, so the comparison
    // between them cannot fail now and then by chance.
    Random::InitState(21);
    Log::ClearRecent();
  }
  // Each call makes a new object with its own keeper. The reference is good only until that object
  // is destroyed.
  static FirebaseAuthManager& Keeper() {
    return GameObject::Create("profile")->AddComponent<FirebaseAuthManager>();
  }
  App _app;
};

TEST_F(FirebaseAuthTest, FreshInstallMakesAndStoresAGuestProfile) {
  FirebaseAuthManager& keeper = Keeper();
  const std::shared_ptr<User>& user = keeper.CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->name.rfind("GuestPlayer#", 0), 0u);
  // The prefix has 12 characters and 4 more follow, which is why the next check compares
  // substr(12) with the first four of the identifier.
  EXPECT_EQ(user->name.size(), 16u);
  EXPECT_EQ(user->ID.size(), 36u);
  EXPECT_NE(user->name.substr(12), user->ID.substr(0, 4)) << "from a second identifier";
  EXPECT_EQ(user->score, 50);
  EXPECT_EQ(user->avatar, 0);
  EXPECT_EQ(user->frame, 0);
  EXPECT_EQ(user->celebration, 0);
  EXPECT_EQ(user->availableSkins, std::vector<int32_t>{0});
  EXPECT_EQ(user->availableFrames, std::vector<int32_t>{0});
  EXPECT_EQ(user->availableCelebrations, std::vector<int32_t>{0});
  EXPECT_EQ(user->availableEmojis, (std::vector<int32_t>{0, 1, 2, 3, 4, 21}));

  EXPECT_EQ(PlayerPrefs::GetString(kProfile), user->ToJson()) << "stored at once";
  EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges()) << "but not flushed";
  EXPECT_EQ(keeper.CurrentUser(), user) << "held for the rest of the run";
}

TEST_F(FirebaseAuthTest, SavedProfileComesBackWithoutItsIdentifier) {
  std::string id;
  {
    FirebaseAuthManager& keeper = Keeper();
    auto user = std::make_shared<User>(
        "old-id", "Conceição", 120, 3, std::vector<int32_t>{0, 3}, 2, 1, std::vector<int32_t>{0, 2},
        std::vector<int32_t>{0, 1, 2, 3, 4, 21, 7}, std::vector<int32_t>{0, 1});
    // Passing a user makes it the held record; the call without an argument further down writes
    // the held one again, with the score now 120 + 5 = 125.
    keeper.SaveUser(user);
    EXPECT_EQ(keeper.CurrentUser(), user);
    user->score += 5;  // changes are made on the held record and written back
    keeper.SaveUser();
    GameObject::Destroy(&keeper.gameObject());
    // The first keeper has to be gone before another is made, or the new one would count as a
    // second keeper and remove itself.
    _app.Step(1.0 / 60);
  }
  EXPECT_FALSE(FirebaseAuthManager::Instance);
  FirebaseAuthManager& again = Keeper();
  const User& loaded = *again.CurrentUser();
  EXPECT_EQ(loaded.name, "Conceição");
  EXPECT_EQ(loaded.score, 125);
  EXPECT_EQ(loaded.avatar, 3);
  EXPECT_EQ(loaded.frame, 2);
  EXPECT_EQ(loaded.celebration, 1);
  EXPECT_EQ(loaded.availableEmojis, (std::vector<int32_t>{0, 1, 2, 3, 4, 21, 7}));
  // The identifier does not survive a reload, so it cannot be used to recognise a player from one
  // run to the next.
  EXPECT_NE(loaded.ID, "old-id");
}

// One field of the wrong type rejects the whole profile: the score falls back to the guest's 50
// although the name could be read. The guest is stored under the same key, so the old text has to
// be copied away first.
TEST_F(FirebaseAuthTest, DamagedProfileIsKeptAsideAndReported) {
  const std::string damaged = R"({"name":"Rosa","score":"lots"})";
  PlayerPrefs::SetString(kProfile, damaged);
  PlayerPrefs::Save();

  const User& user = *Keeper().CurrentUser();
  EXPECT_EQ(user.score, 50) << "a new guest profile";
  EXPECT_EQ(PlayerPrefs::GetString(FirebaseAuthManager::kDamagedProfileKey), damaged);
  EXPECT_EQ(PlayerPrefs::GetString(kProfile), user.ToJson());
  const std::string& log = Log::Recent();
  EXPECT_NE(log.find("\"score\": expected an integer"), std::string::npos) << log;
  EXPECT_NE(log.find("CurrentPlayer.damaged"), std::string::npos) << log;
}

// When the backup key is already taken, the next damaged text goes to the same key with ".2"
// added, and both stay available.
TEST_F(FirebaseAuthTest, ASecondDamagedProfileDoesNotOverwriteTheFirstBackup) {
  PlayerPrefs::SetString(FirebaseAuthManager::kDamagedProfileKey, "first");
  PlayerPrefs::SetString(kProfile, "{{second");
  Keeper().CurrentUser();
  EXPECT_EQ(PlayerPrefs::GetString(FirebaseAuthManager::kDamagedProfileKey), "first");
  EXPECT_EQ(PlayerPrefs::GetString(std::string(FirebaseAuthManager::kDamagedProfileKey) + ".2"),
            "{{second");
}

TEST_F(FirebaseAuthTest, SecondKeeperRemovesItself) {
  FirebaseAuthManager& first = Keeper();
  GameObject* other = GameObject::Create("other");
  // A Ref turns empty once its component is destroyed, so it can still be tested after the step,
  // where a plain reference would dangle.
  Ref<FirebaseAuthManager> second = &other->AddComponent<FirebaseAuthManager>();
  _app.Step(1.0 / 60);
  EXPECT_FALSE(second);
  EXPECT_NE(Ref<GameObject>(other).get(), nullptr) << "only the component goes";
  EXPECT_EQ(FirebaseAuthManager::Instance.get(), &first);
}

}  // namespace
