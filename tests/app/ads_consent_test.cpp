// The data-use answer as the mediated networks receive it, through the program's own wiring: the
// ads manager's start-up hook, and the notice's accept button in the menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/ads_manager.h"
#include "app/ads_assembly.h"
#include "app/menu_autoplay.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/mediation_adapters.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/preference_keys.h"

namespace {
using namespace MobileAds::Mediation;

// Runs the ads assembly on in-memory preferences, with a start-up and latency of 0.2 simulated
// seconds so that a start takes about a dozen frames.
class AdsConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetString(PreferenceKeys::kLanguage, "EN");
    // The tests read the consents through calls tied to no fixture object, so an answer left by an
    // earlier test would otherwise pass for a fresh one.
    ResetConsents();
    SimulatedAdSettings fast;
    fast.init = 0.2f;
    fast.latency = 0.2f;
    AdsAssembly::SetUp(fast, false);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    app.scenes().UnloadAll();
    NativeLocale::SetCountryOverride(std::nullopt);
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }
  // The run's services up to a started ads SDK.
  void StartAds() {
    // Subscribes before the manager is made, so the event cannot slip by. The loop gives up after
    // 600 steps, ten simulated seconds, and the assertion then leaves only this helper, not the
    // test that called it.
    bool started = false;
    Subscription s = Orvalis::AdsManager::OnSDKInitialized.Subscribe([&] { started = true; });
    AdsAssembly::EnsureAdsManager();
    for (int i = 0; i < 600 && !started; ++i) app.Step(1.0 / 60);
    ASSERT_TRUE(started);
  }

  App app;
  EventSystem events{&app};
};

TEST_F(AdsConsentTest, NetworksHearTheNoticeAnswerWhenTheSdkStarts) {
  struct Case {
    const char* country;
    int noticeDone;  // "GDPR_SHOWN"
    bool consent;
  } cases[] = {
      {"DE", 0, false},  // shown the notice and never accepted it
      {"DE", 1, true},   // accepted
      {"US", 0, true},   // never asked
      {"", 0, true},     // a device that names no country is never asked either
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.noticeDone));
    ResetConsents();
    // Cases with the same answer follow each other, so an old log line would satisfy the search
    // below if it stayed.
    Log::ClearRecent();
    NativeLocale::SetCountryOverride(c.country);
    PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, c.noticeDone);
    StartAds();
    EXPECT_EQ(AppLovin::HasUserConsent(), c.consent);
    EXPECT_EQ(Pangle::GDPRConsent(), c.consent ? 1 : 0);
    EXPECT_EQ(AudienceNetwork::DataProcessingOptions().has_value(), c.consent);
    EXPECT_NE(Log::Recent().find(std::string("[Mediation] AppLovin: user consent ") +
                                 (c.consent ? "true" : "false")),
              std::string::npos);
    app.scenes().UnloadAll();
    // The ads objects are looked up after the scenes are gone and destroyed by hand, so that the
    // next case's StartAds builds a new manager and goes through the start-up hook again.
    for (GameObject* o : {GameObject::Find("Ads Manager"), GameObject::Find("Ads Central")})
      if (o) GameObject::Destroy(o);
    app.Step(1.0 / 60);
  }
}

TEST_F(AdsConsentTest, AcceptingTheNoticeTellsTheNetworksAtOnce) {
  NativeLocale::SetCountryOverride("DE");
  app.scenes().LoadScene(scenes::kMenu);
  app.RunSeconds(2.0, 1.0 / 60);
  // A recorded refusal has to come first: only then does the later true show that the tap, and not
  // the start, changed the answer.
  ASSERT_EQ(AppLovin::HasUserConsent(), false) << "the SDK started before the answer";
  GameObject* accept = GameObject::Find(MenuAutoplay::kAcceptButton);
  ASSERT_NE(accept, nullptr);
  events.InjectTap(RectTransform::Of(accept)->canvasCenter());
  app.RunSeconds(0.2, 1.0 / 60);
  EXPECT_EQ(AppLovin::HasUserConsent(), true);
  EXPECT_EQ(Pangle::GDPRConsent(), 1);
}

}  // namespace
