/*
 * Checks the options panel: its language carousel and arrows, the back key and the links to
 * outside pages. The stored language passes through the localization service to the panel, which
 * keeps its own position from 0 to 4 in the order EN, ES, PT, FR, IT. The arrows move that
 * position and store the language it stands for, whereas a choice in the carousel stores a
 * language without moving it. Opened addresses are recorded, so the tests can compare their order
 * with the calls that pause the ads.
 */
#include "progression/options_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/address_opener.h"
#include "platform/ui/scroll_rect.h"
#include "progression/pop_up_ads.h"
#include "progression/pop_up_fixture.h"
#include "services/app_addresses.h"
#include "services/localization_manager.h"

namespace {

// The options as the menu has them: active and hidden, with a five-page carousel, and the
// localization service with a stored language.
class OptionsManagerTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    AddressOpener::SetRecording(true);
    // The recorded addresses are shared by all tests, so each one starts with an empty list.
    AddressOpener::ClearRecorded();
  }
  void TearDown() override {
    AddressOpener::SetRecording(false);
    PopUpFixture::TearDown();
  }
  // The order matters: the language is stored first, then the service is made, then the panel, and
  // one frame lets them start with that language.
  OptionsManager& Build(const char* storedLanguage) {
    PlayerPrefs::SetString("Language", storedLanguage);
    texts = &GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    options = MakePopUp<OptionsManager>(true, [this](BarePopUp<OptionsManager>& b) {
      RectTransform& view = RectTransform::Create("Carousel", &b.area->gameObject());
      view.sizeDelta = {500, 150};
      carousel = &view.gameObject().AddComponent<ScrollRect>();
      carousel->snapping = true;
      RectTransform& content = RectTransform::Create("Pages", &view.gameObject());
      // Anchors and pivot at the left edge make the page offsets plain distances from the left:
      // page 3 begins at 3 * 500 = 1500, and five pages fill the 2500 of the content.
      content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
      content.sizeDelta = {2500, 150};
      for (int i = 0; i < 5; ++i) {
        RectTransform& page = RectTransform::Create("Page", &content.gameObject());
        page.anchorMin = page.anchorMax = page.pivot = {0, 0.5f};
        page.anchoredPosition = {500.0f * static_cast<float>(i), 0};
        page.sizeDelta = {500, 150};
      }
      carousel->content = &content;
      b.popUp->_languageScroll = carousel;
      b.popUp->_optionsScreen = b.group;
    });
    Frames(1);
    return *options.popUp;
  }
  std::string Stored() { return PlayerPrefs::GetString("Language"); }

  LocalizationManager* texts = nullptr;
  BarePopUp<OptionsManager> options;
  ScrollRect* carousel = nullptr;
};

TEST_F(OptionsManagerTest, ItStartsAtTheCurrentLanguageAndMovesTheCarouselThereLater) {
  OptionsManager& o = Build("FR");
  EXPECT_EQ(o._language, 3) << "French is the carousel's fourth page";
  EXPECT_EQ(OptionsManager::instance.get(), &o);
  // The position is known after the first frame, but the carousel still shows page 0 and moves a
  // little later.
  EXPECT_EQ(carousel->currentIndex(), 0);
  Seconds(0.3);
  EXPECT_EQ(carousel->currentIndex(), 3);
}

TEST_F(OptionsManagerTest, TheArrowsStepTheLanguageAndWrapAtBothEnds) {
  const struct {
    const char* stored;
    bool left;
    int position;
    // Right from IT goes from 4 to 0, and left from EN goes from 0 to 4.
    const char* language;
  } cases[] = {
      {"IT", false, 0, "EN"},  // right from the last page
      {"EN", true, 4, "IT"},   // left from the first
      {"EN", false, 1, "ES"}, {"ES", false, 2, "PT"}, {"PT", false, 3, "FR"}, {"FR", true, 2, "PT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.left ? " left" : " right"));
    OptionsManager& o = Build(c.stored);
    o.LanguageArrow(c.left);
    EXPECT_EQ(o._language, c.position);
    EXPECT_EQ(Stored(), c.language);
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    // Each case builds its own service and panel, so the old pair is destroyed and a frame is run
    // before the next.
    GameObject::Destroy(&o.gameObject());
    GameObject::Destroy(&texts->gameObject());
    Frames(1);
  }
}

TEST_F(OptionsManagerTest, ChoosingInTheCarouselLeavesTheArrowsWhereTheyWere) {
  OptionsManager& o = Build("EN");
  o.SetLanguage(2);
  EXPECT_EQ(Stored(), "PT");
  EXPECT_EQ(texts->GetActualLanguage(), LanguageCode::PT);
  EXPECT_EQ(o._language, 0);
  // One step right from the held 0 gives 1, Spanish; counted from Portuguese at 2 it would have
  // been French.
  o.LanguageArrow(false);
  EXPECT_EQ(o._language, 1) << "from the held position, not from Portuguese";
  EXPECT_EQ(Stored(), "ES");
}

TEST_F(OptionsManagerTest, TheBackKeyClosesTheOpenPanelOnly) {
  OptionsManager& o = Build("EN");
  PressBack();
  EXPECT_TRUE(o.gameObject().activeSelf()) << "hidden panels ignore the key";
  o.Show();
  PressBack();
  EXPECT_FALSE(o.gameObject().activeSelf());
  // Closing switches the whole object off, so it has to be active again before Show().
  o.gameObject().SetActive(true);
  o.Show();
  PressBack();
  EXPECT_FALSE(o.gameObject().activeSelf()) << "and again after reopening";
}

TEST_F(OptionsManagerTest, TheSocialLinksTellTheAdsFirstAndOnlyKnownOnesOpen) {
  OptionsManager& o = Build("EN");
  std::vector<size_t> openedAtPause;
  PopUpAds::pauseInternally = [&openedAtPause] {
    // Notes how many addresses were open at each pause. The four known pages give 0, 1, 2 and 3;
    // the unknown values 4 and -1 pause as well but open nothing, so both note 4. The developer
    // page then opens without a pause.
    openedAtPause.push_back(AddressOpener::Recorded().size());
  };
  for (int social : {0, 1, 2, 3, 4, -1}) o.SocialMedia(social);
  o.MoreGamesGeneric();
  const std::vector<std::string> opened = {AppAddresses::kFacebook, AppAddresses::kInstagram,
                                           AppAddresses::kTwitter, AppAddresses::kTikTok,
                                           AppAddresses::kDeveloperPage};
  EXPECT_EQ(AddressOpener::Recorded(), opened);
  EXPECT_EQ(openedAtPause, (std::vector<size_t>{0, 1, 2, 3, 4, 4}))
      << "before each social page, also an unknown one; none for more games";
}

}  // namespace
