/*
 * Checks when the consent notice appears, with the device country, the platform bridge and the
 * address opener replaced by settable ones. Notice() builds the scene and the component decides
 * before the call returns; tests then read the curtain and window, the stored flag and the log. A
 * listed country leaves the flag at 0 until AcceptGDPR stores 1, a country outside stores 1 at
 * once, and a stored 1 skips the question on the next start. The replacements are static and
 * outlive a test, so TearDown puts them back.
 */
#include "services/gdpr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/address_opener.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"
#include "services/app_addresses.h"
#include "services/localization_fixture.h"

namespace {

// Searches everything logged since the last ClearRecent, so a test that builds several notices
// must clear in between or it may find an older line.
bool Logged(std::string_view what) { return Log::Recent().find(what) != std::string::npos; }
// Nothing stored reads as 0, the same as a notice not yet accepted.
int Shown() { return PlayerPrefs::GetInt(PreferenceKeys::kGdprShown); }

// A notice built as a scene builds it: the curtain, the window and its two labels.
class GdprTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
    AddressOpener::SetRecording(true);
    AddressOpener::ClearRecorded();
  }
  void TearDown() override {
    NativeLocale::SetCountryOverride(std::nullopt);
    NativeLocale::SimulateBridge(NativeLocale::Bridge::Available);
    AddressOpener::SetRecording(false);
    PlayerPrefs::UseMemory();
  }
  GDPR& Notice() {
    // Lives until the return, so the component gets its four references while the construction is
    // still open. Tests look at the outcome right after the call, without running a frame.
    Construction construction;
    GameObject* root = GameObject::Create("Notice");
    curtain = &root->AddComponent<Image>();
    window = GameObject::Create("Window", root);
    accept = &GameObject::Create("Accept", window)->AddComponent<Text>();
    body = &GameObject::Create("Body", window)->AddComponent<Text>();
    GDPR& gdpr = GameObject::Create("GDPR", root)->AddComponent<GDPR>();
    gdpr.blackCurtain = curtain;
    gdpr.GDPRWindow = window;
    gdpr.acceptButtonText = accept;
    gdpr.GDPRText = body;
    return gdpr;
  }
  bool NoticeVisible() const { return curtain->enabled() && window->activeSelf(); }
  // Not the opposite of NoticeVisible: with only the curtain or only the window on, both are
  // false. The country test therefore checks both.
  bool NoticeHidden() const { return !curtain->enabled() && !window->activeSelf(); }

  App app;
  Image* curtain = nullptr;
  GameObject* window = nullptr;
  Text* accept = nullptr;
  Text* body = nullptr;
};

TEST_F(GdprTest, TheDecisionFollowsTheDeviceCountry) {
  struct Case {
    const char* country;
    bool notice;
  };
  const Case cases[] = {
      {"DE", true}, {"GB", true},  {"AT", true}, {"US", false},
      {"", false},  {"CH", false}, {"de", true}};  // the bridge reports upper case
  for (const Case& c : cases) {
    // Each country needs an empty store: "US" leaves the flag at 1, and the final "de" would then
    // be skipped without a decision.
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
    NativeLocale::SetCountryOverride(c.country);
    GDPR& gdpr = Notice();
    EXPECT_EQ(NoticeVisible(), c.notice) << c.country;
    EXPECT_EQ(NoticeHidden(), !c.notice) << c.country;
    EXPECT_EQ(Shown(), c.notice ? 0 : 1) << c.country << ": outside the list, done at once";
    // Neither message contains the other, so the search can't mistake one for the other.
    EXPECT_TRUE(Logged(c.notice ? "USER IS IN EUROPE" : "USER IS NOT IN EUROPE")) << c.country;
    ASSERT_TRUE(gdpr.localeCountry.has_value());
    EXPECT_TRUE(Logged("LOCALE COUNTRY: " + *gdpr.localeCountry));
    GameObject::Destroy(&gdpr.gameObject());
    // Destroy takes effect with a frame, so the old component is gone before the next country
    // builds its own.
    app.Run(1);
  }
}

TEST_F(GdprTest, CountryComesFromTheLocaleNameOfTheEnvironment) {
  struct Case {
    const char* locale;
    const char* country;
  };
  // The country is what follows the underscore, up to a dot or an at sign: "it_IT@euro" gives
  // "IT". Without an underscore it is empty; three characters such as "419" still pass, "TOOLONG"
  // does not.
  const Case cases[] = {
      {"de_DE.UTF-8", "DE"}, {"en_US", "US"}, {"it_IT@euro", "IT"},    {"C", ""},
      {"POSIX", ""},         {"en", ""},      {"es_419.UTF-8", "419"}, {"xx_TOOLONG", ""}};
  for (const Case& c : cases) EXPECT_EQ(NativeLocale::CountryOf(c.locale), c.country) << c.locale;
}

TEST_F(GdprTest, WithoutAnOverrideTheCountryIsReadFromLcAllThenLang) {
  ScopedLanguageEnv env{{nullptr, nullptr, nullptr, "de_AT.UTF-8"}};
  EXPECT_EQ(NativeLocale::GetDefault().country, "AT");
  // The values stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, so here LC_ALL with US beats LANG
  // with AT. This inner scope ends first and restores what the outer one had set.
  ScopedLanguageEnv both{{nullptr, "en_US.UTF-8", nullptr, "de_AT.UTF-8"}};
  EXPECT_EQ(NativeLocale::GetDefault().country, "US");
  Notice();
  EXPECT_TRUE(NoticeHidden());
  NativeLocale::SetCountryOverride("SE");
  EXPECT_EQ(NativeLocale::GetDefault().country, "SE") << "--country wins";
}

TEST_F(GdprTest, AcceptedOnceNeverShownAgain) {
  NativeLocale::SetCountryOverride("DE");
  GDPR& first = Notice();
  ASSERT_TRUE(NoticeVisible());
  first.AcceptGDPR();  // no menu in this scene: only the flag
  EXPECT_EQ(Shown(), 1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  Log::ClearRecent();
  Notice();
  EXPECT_TRUE(NoticeHidden());
  EXPECT_FALSE(Logged("GETTING_LOCALE_INFO")) << "the country is not even read";
}

TEST_F(GdprTest, BridgeFailuresNullsCountAsOutsideOtherErrorsDecideNothing) {
  NativeLocale::SimulateBridge(NativeLocale::Bridge::ClassMissing);
  Notice();
  EXPECT_TRUE(Logged("CLS (JAVA CLASS) IS NULL"));
  EXPECT_TRUE(Logged("LOCALE COUNTRY: NULL"));
  EXPECT_EQ(Shown(), 1);

  // The case before stored 1, which would keep the next notice from asking the bridge at all.
  PlayerPrefs::UseMemory();
  NativeLocale::SimulateBridge(NativeLocale::Bridge::NoDefaultLocale);
  Notice();
  EXPECT_TRUE(Logged("COUNTRY IN LOCALE: NULL"));
  EXPECT_EQ(Shown(), 1);

  PlayerPrefs::UseMemory();
  NativeLocale::SimulateBridge(NativeLocale::Bridge::Failing);
  Notice();
  // Neither outcome was reached, so the flag stays 0 and the question is still open on the next
  // start.
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(curtain->enabled() && window->activeSelf()) << "left as the scene made it";
}

TEST_F(GdprTest, NoticeTextsAreSetWhenShownWithThePolicyAsALink) {
  NativeLocale::SetCountryOverride("FR");
  Notice();
  EXPECT_EQ(accept->text, "Accept");
  const std::string& text = body->text;
  EXPECT_NE(text.find("so we don't collect"), std::string::npos) << text;
  EXPECT_NE(text.find("a safe way.<br><br>We use identifiers"), std::string::npos);
  EXPECT_NE(text.find("relevant ads.<br><br>To continue, please accept our <link=\""),
            std::string::npos);
  // Starts with the address that must follow the opening quote found above, so the two searches
  // together cover the whole link tag.
  EXPECT_NE(text.find(std::string(AppAddresses::kMakerPrivacy) +
                      "\"><color=blue><b>Usage Data Policy.</b></color></link>"),
            std::string::npos);
}

TEST_F(GdprTest, PrivacyPolicyOpensTheMakersPage) {
  GDPR& gdpr = Notice();
  // Recording is on, so the address is noted instead of opened.
  gdpr.OpenPrivacyPolicy();
  ASSERT_EQ(AddressOpener::Recorded().size(), 1u);
  EXPECT_EQ(AddressOpener::Recorded()[0], AppAddresses::kMakerPrivacy);
}

}  // namespace
