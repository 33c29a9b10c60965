/*
 * Checks when a request for a rating ends at the store page, by simulating the outcomes of the
 * review dialog and reading which addresses were recorded. A rater is built with a frame run,
 * Rate() stores the choice and raises a request flag, and further frames carry the request to its
 * end. Preferences, recorded addresses and the simulated outcome are reached through static calls
 * and shared between tests, so the fixture resets them.
 */
#include "services/rate_nativo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/sdk/address_opener.h"
#include "platform/sdk/app_identity.h"
#include "platform/sdk/in_app_review.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"
#include "services/app_addresses.h"

namespace {

class RateNativoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    AddressOpener::SetRecording(true);
    AddressOpener::ClearRecorded();
  }
  void TearDown() override {
    // A failing outcome left in place would carry over into whichever test runs next.
    InAppReview::Simulate(InAppReview::Outcome::Shown);
    AddressOpener::SetRecording(false);
    PlayerPrefs::UseMemory();
  }
  RateNativo& Rater() {
    auto& rate = GameObject::Create("Rate")->AddComponent<RateNativo>();
    rate.androidRateUrl = AppAddresses::kStorePagePrefix;
    app.Run(1);
    return rate;
  }

  App app;
};

TEST_F(RateNativoTest, StorePageOpensOnlyWhenNoDialogTookTheFocus) {
  struct Case {
    InAppReview::Outcome outcome;
    bool storePage;
  };
  const Case cases[] = {{InAppReview::Outcome::Shown, false},
                        {InAppReview::Outcome::NotShown, true},
                        {InAppReview::Outcome::RequestFails, true},
                        {InAppReview::Outcome::LaunchFails, true}};
  for (const Case& c : cases) {
    PlayerPrefs::UseMemory();
    AddressOpener::ClearRecorded();
    InAppReview::Simulate(c.outcome);
    RateNativo& rate = Rater();
    rate.Rate();
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRated), 1);
    // The choice must be saved at once, not merely set, so it survives the app being closed during
    // the review.
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    EXPECT_TRUE(rate.androidRateRequested);
    app.RunSeconds(4);
    EXPECT_FALSE(rate.androidRateRequested);
    if (c.storePage) {
      // This has to be an ASSERT, because the next line indexes the list and must not run on an
      // empty one.
      ASSERT_EQ(AddressOpener::Recorded().size(), 1u) << static_cast<int>(c.outcome);
      EXPECT_EQ(AddressOpener::Recorded()[0],
                std::string(AppAddresses::kStorePagePrefix) + AppIdentity::kIdentifier);
    } else {
      EXPECT_TRUE(AddressOpener::Recorded().empty());
    }
    // A rater still alive would make the next one in the loop remove itself; the frame after lets
    // the destruction finish.
    GameObject::Destroy(&rate.gameObject());
    app.Run(1);
  }
}

TEST_F(RateNativoTest, AFocusLossWithinTheGraceAfterTheLaunchKeepsTheStorePageClosed) {
  InAppReview::Simulate(InAppReview::Outcome::NotShown);
  RateNativo& rate = Rater();
  rate.Rate();
  app.RunSeconds(0.3);  // the launch has ended; 0.25 s of grace run
  app.SetFocus(false);
  app.RunSeconds(1);
  EXPECT_TRUE(AddressOpener::Recorded().empty());
}

TEST_F(RateNativoTest, NoPrefixNoPageAndDontAskAgainOnlyStoresTheChoice) {
  InAppReview::Simulate(InAppReview::Outcome::RequestFails);
  RateNativo& rate = Rater();
  // The page address is this prefix followed by the identifier. With no prefix nothing opens, even
  // for an outcome that otherwise leads to the store page.
  rate.androidRateUrl.clear();
  rate.Rate();
  app.RunSeconds(1);
  EXPECT_TRUE(AddressOpener::Recorded().empty());

  // Fresh preferences drop the 1 that Rate() stored, so the 1 read below can only come from
  // DontAskAgain().
  PlayerPrefs::UseMemory();
  rate.DontAskAgain();
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kRated), 1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
}

TEST_F(RateNativoTest, ASecondRaterGivesWayToTheFirst) {
  RateNativo& first = Rater();
  // Refs are used because the component is expected to vanish during the frame; a plain reference
  // would dangle, while a Ref can be tested.
  Ref<GameObject> secondObject = GameObject::Create("Rate");
  Ref<RateNativo> second = &secondObject->AddComponent<RateNativo>();
  app.Run(1);
  EXPECT_EQ(RateNativo::Instance.get(), &first);
  EXPECT_FALSE(second) << "the second rater removed itself";
  ASSERT_TRUE(secondObject) << "only the component goes";
  EXPECT_EQ(secondObject->GetComponent<RateNativo>(), nullptr);
}

}  // namespace
