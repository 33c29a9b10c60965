// The bonus challenge's manager on a bare scene: coins booked before they are counted, the
// countdown that does not end the drawing, one share a visit paid whatever the sheet says, the
// way out without an ads facade, the catalogue and the sheet's files.
#include "progression/bonus_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ads/ads_central.h"
#include "match/player_input.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"
#include "platform/sdk/share_sheet.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/coin_balance.h"
#include "services/texts.h"

namespace fs = std::filesystem;

namespace {

// Runs the manager between two empty scenes, so leaving shows as a change of the active scene's
// name. The balance starts at 100: the reward makes it 125, and a share after it 150.
class BonusManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Random::InitState(3);
    // The process id keeps test processes running side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("dg-bonus-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ShareSheet::SetFolder(folder);
    ShareSheet::SetCancel(false);
    // The sheet's folder, cancel flag and counters are static and outlive a test, so each test
    // starts by setting them again.
    ShareSheet::ResetCounters();
    app.scenes().Register("Bonus", [](Scene&) {});
    app.scenes().Register(BonusManager::kMenuScene, [](Scene&) {});
    app.scenes().LoadScene("Bonus");
    app.Step(1.0 / 60);
    // Must follow UseMemory, since the balance is kept in the preferences and would otherwise go
    // to the earlier store.
    CoinBalance::Set(100);
  }
  void TearDown() override {
    // The scene's objects go first, while the store and the share folder are still the ones this
    // test set up.
    app.scenes().UnloadAll();
    ShareSheet::SetFolder(std::nullopt);
    ShareSheet::SetCancel(false);
    PlayerPrefs::UseMemory();
    fs::remove_all(folder);
  }

  CanvasGroup& Group(const char* name, bool active) {
    CanvasGroup& g = RectTransform::Create(name).gameObject().AddComponent<CanvasGroup>();
    g.gameObject().SetActive(active);
    return g;
  }
  Text& Label(const char* name) {
    return RectTransform::Create(name).gameObject().AddComponent<Text>();
  }

  // The manager with its panels, labels and drag input; with or without the ads facade.
  BonusManager& Make(bool facade, std::vector<DrawingChallenge> challenges = {{"u", "l", ""}}) {
    // The manager's references are all filled in before this scope closes, and the tests run a
    // frame before they use it. The draw and finish panels start inactive, so a test can see the
    // manager open them.
    Construction build;
    if (facade) GameObject::Create("Ads")->AddComponent<AdsCentral>();
    input = &GameObject::Create("Board")->AddComponent<PlayerInput>();
    BonusManager& b = GameObject::Create("Bonus")->AddComponent<BonusManager>();
    b._input = input;
    b._fade = &Group("Cover", true);
    b._startButtons = &Group("Start", true);
    b._drawButtons = &Group("Draw", false);
    b._finishButtons = &Group("Finish", false);
    b._timerGroup = &Group("Timer", true);
    b._CanvasToHideForScreenShot = {&Group("Interface", true)};
    b._coins = &Label("Coins");
    b._timer = &Label("Timer label");
    b._upperTittle = &Label("Upper");
    b._lowerTittle = &Label("Lower");
    b._challenges = std::move(challenges);
    b._screenshotTexture.area = {100, 100, 64, 64};
    return b;
  }
  void Frames(int n) { app.Run(n, 1.0 / 60); }
  void Seconds(double s) { app.RunSeconds(s, 1.0 / 60); }
  // The coin label's values, frame by frame, for `seconds`.
  std::vector<int> CountFor(BonusManager& b, double seconds) {
    std::vector<int> seen;
    // Reads the label before each frame, so the value showing at the call comes first. Repeats are
    // folded: 101 standing for three frames is recorded once, while a skipped or backward step
    // would still break the comparison with Span.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      const int v = std::stoi(b._coins->text);
      if (seen.empty() || seen.back() != v) seen.push_back(v);
      Frames(1);
    }
    return seen;
  }
  // Both ends are included: Span(101, 125) holds 25 values, one for each coin of the bonus.
  static std::vector<int> Span(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  }
  // Played and drawn: the finish panel is up.
  void PlayToFinish(BonusManager& b) {
    // Needs Make(true), as the reward goes through the facade's instance. StartDraw comes first
    // because it hands the facade the action that SetReward runs. The 1.5 s covers the panel
    // change and the 25 counting steps of 0.05 s; the 2 s covers the finish panel's delay of a
    // second and its fade.
    b.StartDraw();
    AdsCentral::instance->SetReward();
    Seconds(1.5);
    b.FinishDraw();
    Seconds(2);
  }
  const std::string& scene() { return app.scenes().activeScene().name(); }

  App app;
  fs::path folder;
  PlayerInput* input = nullptr;
};

TEST_F(BonusManagerTest, TheBonusIsBookedAtTheRewardAndTheLabelOnlyCountsUpToIt) {
  BonusManager& b = Make(true);
  Frames(1);
  EXPECT_EQ(b._coins->text, "100");
  b.StartDraw();
  EXPECT_EQ(CoinBalance::Get(), 100) << "nothing before the reward";
  // Called directly in place of a watched video. No frame runs before the checks below, so the
  // booking has to happen inside this call.
  AdsCentral::instance->SetReward();
  EXPECT_EQ(CoinBalance::Get(), 125) << "stored before the count starts";
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(b._coins->text, "101");
  // 25 steps of 0.05 s of real time, three frames each.
  EXPECT_EQ(CountFor(b, 1.5), Span(101, 125));

  b.FinishDraw();
  Seconds(2);
  ASSERT_TRUE(b._finishButtons->gameObject().activeSelf());
  EXPECT_TRUE(b._finishButtons->interactable);
  b.Share();
  Frames(1);
  EXPECT_EQ(CoinBalance::Get(), 150);
  // Starts at 126 because the frame after Share has already shown the first coin of the second
  // count.
  EXPECT_EQ(CountFor(b, 1.5), Span(126, 150));
}

TEST_F(BonusManagerTest, ACountCutShortByLeavingKeepsTheStoredBalance) {
  BonusManager& b = Make(true);
  Frames(1);
  b.StartDraw();
  AdsCentral::instance->SetReward();
  // Ten frames are about 0.17 s, roughly three steps of the count, so the label is still far from
  // 125 when the player leaves.
  Frames(10);
  b.Skip();
  Seconds(0.5);
  EXPECT_EQ(scene(), BonusManager::kMenuScene);
  EXPECT_EQ(CoinBalance::Get(), 125);
}

TEST_F(BonusManagerTest, TheCountdownEndsAtZeroAndHidesButTheDrawingGoesOn) {
  BonusManager& b = Make(true);
  Frames(1);
  b.StartDraw();
  AdsCentral::instance->SetReward();
  Seconds(0.6);  // the start panel fades out, the draw panel in
  ASSERT_TRUE(b.Drawing());
  EXPECT_TRUE(input->Enabled());
  EXPECT_FALSE(b._startButtons->gameObject().activeSelf());
  EXPECT_TRUE(b._drawButtons->gameObject().activeSelf());
  std::set<std::string> shown;
  // Sixteen seconds outlast the countdown, so a label running on below zero would land in the set
  // and raise its size above 15.
  for (int i = 0; i < 16 * 60; ++i) {
    shown.insert(b._timer->text);
    Frames(1);
  }
  // 15s stands while the panel fades in; the first frame of drawing reads 14s.
  for (int s = 0; s <= 14; ++s) EXPECT_TRUE(shown.count(std::to_string(s) + "s")) << s << "s";
  EXPECT_EQ(shown.size(), 15u) << "nothing below 0s";
  EXPECT_FALSE(b._timerGroup->gameObject().activeSelf());
  EXPECT_TRUE(b.Drawing()) << "the countdown does not end the drawing";
  EXPECT_TRUE(input->Enabled());
  EXPECT_FALSE(b._finishButtons->gameObject().activeSelf());

  b.FinishDraw();
  Frames(2);
  EXPECT_FALSE(input->Enabled());
  // Half a second is enough for the draw panel to go but not for the finish panel, which is usable
  // only after the further second below.
  Seconds(0.5);
  EXPECT_FALSE(b._drawButtons->gameObject().activeSelf());
  EXPECT_FALSE(b._finishButtons->interactable) << "it fades in after a second";
  Seconds(1);
  EXPECT_TRUE(b._finishButtons->interactable);
}

TEST_F(BonusManagerTest, ASecondRewardOpensNothingMoreAndPaysNothingMore) {
  BonusManager& b = Make(true);
  Frames(1);
  b.StartDraw();
  AdsCentral::instance->SetReward();
  Seconds(1);
  AdsCentral::instance->SetReward();  // the facade keeps the action after it ran
  Seconds(1);
  EXPECT_EQ(CoinBalance::Get(), 125);
  EXPECT_TRUE(b._drawButtons->gameObject().activeSelf());
}

TEST_F(BonusManagerTest, ShareTwiceOpensTheSheetOnceAndPaysOnce) {
  BonusManager& b = Make(true);
  Frames(1);
  PlayToFinish(b);
  b.Share();
  // Pressed again with no frame between, while the first share is pending; the third press comes
  // after the sheet has answered. Both have to be refused for the count of one.
  b.Share();
  EXPECT_EQ(b._CanvasToHideForScreenShot[0]->alpha, 0) << "hidden until the sheet answers";
  Frames(1);
  b.Share();
  Frames(1);
  EXPECT_EQ(ShareSheet::timesOpened(), 1);
  EXPECT_EQ(CoinBalance::Get(), 150);
  EXPECT_EQ(b._CanvasToHideForScreenShot[0]->alpha, 1) << "shown again after the capture";
  ASSERT_TRUE(fs::exists(ShareSheet::lastSaved()));
  EXPECT_EQ(ShareSheet::lastSaved().parent_path(), folder);
  EXPECT_EQ(scene(), "Bonus") << "the menu comes two seconds later";
  // Two seconds of waiting plus the fade to the cover, which takes under 0.4 s.
  Seconds(2.6);
  EXPECT_EQ(scene(), BonusManager::kMenuScene);
}

TEST_F(BonusManagerTest, ACancelledShareStillPays) {
  ShareSheet::SetCancel(true);
  BonusManager& b = Make(true);
  Frames(1);
  PlayToFinish(b);
  b.Share();
  Frames(1);
  EXPECT_EQ(ShareSheet::timesOpened(), 1);
  EXPECT_TRUE(ShareSheet::lastSaved().empty()) << "nothing saved";
  // 100 + 25 for the reward + 25 for the share: the payment hangs on the sheet having been opened,
  // not on a saved picture.
  EXPECT_EQ(CoinBalance::Get(), 150);
  Seconds(3);
  EXPECT_EQ(scene(), BonusManager::kMenuScene);
}

TEST_F(BonusManagerTest, PlayWithNoVideoReadySaysSoAndPaysNothing) {
  BonusManager& b = Make(true);  // a facade with no ads manager: never a video ready
  b._noVideo = &Group("No video", true);
  // Active but invisible, so the alpha of 1 checked below can only come from the manager raising
  // it.
  b._noVideo->SetVisible(false);
  Frames(1);
  b.StartDraw();
  Seconds(1);
  EXPECT_EQ(b._noVideo->alpha, 1);
  EXPECT_EQ(CoinBalance::Get(), 100);
  EXPECT_TRUE(b._startButtons->gameObject().activeSelf());
}

TEST_F(BonusManagerTest, WithoutTheFacadePlayDoesNothingAndLeaveWorks) {
  BonusManager& b = Make(false);
  Frames(1);
  b.StartDraw();
  Seconds(1);
  EXPECT_EQ(CoinBalance::Get(), 100);
  EXPECT_TRUE(b._startButtons->gameObject().activeSelf());
  EXPECT_FALSE(b._drawButtons->gameObject().activeSelf());
  EXPECT_FALSE(input->Enabled());
  b.Skip();
  Seconds(0.2);
  EXPECT_EQ(scene(), "Bonus") << "behind the cover first";
  // The cover blocks touches before the scene changes, so nothing under it can be pressed during
  // the fade.
  EXPECT_TRUE(b._fade->blocksRaycasts);
  Seconds(0.2);
  EXPECT_EQ(scene(), BonusManager::kMenuScene);
}

TEST_F(BonusManagerTest, ACatalogueOfOneAlwaysShowsThatChallenge) {
  for (int visit = 0; visit < 8; ++visit) {
    // A different seed for each visit, from 1 up to 55434, so the pick is tried with several
    // random sequences and not just one.
    Random::InitState(static_cast<uint32_t>(visit * 7919 + 1));
    BonusManager& b = Make(false, {{"catUpper", "catLower", ""}});
    Frames(1);
    EXPECT_EQ(b._drawingChallenge.UpperTittle, "catUpper");
    EXPECT_EQ(b._upperTittle->text, "catUpper") << "no texts loaded: the code shows";
    // Removes the manager before the next visit makes its own; the board, panels and labels stay
    // behind, and the new manager is wired to new ones.
    GameObject::Destroy(&b.gameObject());
    Frames(1);
  }
}

// The shipped catalogue: every challenge has its titles in every language and its picture.
TEST(DrawingChallengeCatalogue, EveryShippedChallengeHasItsTextsAndItsPicture) {
  const std::vector<DrawingChallenge> all = DrawingChallenge::LoadCatalogue();
  // Pins the size of the shipped list, so adding or removing a challenge means changing this
  // number too.
  ASSERT_EQ(all.size(), 10u);
  std::string error;
  const auto texts =
      Texts::Build("DrawingChalenges", Resources::LoadText("DrawingChalenges").text, &error);
  ASSERT_TRUE(texts) << error;
  for (const DrawingChallenge& c : all) {
    for (const std::string& code : {c.UpperTittle, c.LowerTittle})
      for (LanguageCode l : {LanguageCode::EN, LanguageCode::ES, LanguageCode::FR, LanguageCode::PT,
                             LanguageCode::IT}) {
        // A missing text can show in three ways, each checked: no result, a text carrying the
        // not-found suffix, or the placeholder for an empty one.
        const auto text = texts->GetText(l, code);
        ASSERT_TRUE(text) << code;
        EXPECT_EQ(text->find(Texts::kNotFoundSuffix), std::string::npos) << code;
        EXPECT_NE(*text, Texts::kEmptyText) << code;
      }
    auto picture = Texture::LoadPNG(Resources::Path(c.BaseDrawing).string());
    ASSERT_TRUE(picture) << c.BaseDrawing;
    // Pictures must be square, whatever their size.
    EXPECT_EQ(picture->width(), picture->height());
  }
}

TEST(DrawingChallengeCatalogue, BadFilesNameThePlace) {
  // `error` is a fragment looked for anywhere in the message. Most cases give the path to the bad
  // field, while the truncated JSON needs only the file name in front.
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"[]", "t.json: expected an object"},
      {R"({"challenges": []})", "t.json.challenges: expected a list of one challenge or more"},
      {R"({"challenges": [{"upper": "a", "lower": "b"}]})", "t.json.challenges[0].picture"},
      {R"({"challenges": [{"upper": "", "lower": "b", "picture": "x.png"}]})",
       "t.json.challenges[0].upper: expected a text code"},
      {R"({"challenges": [{"upper": "a", "lower": "b", "picture": "../x.png"}]})",
       "t.json.challenges[0].picture: expected a .png path in data/"},
      {R"({"challenges": [{"upper": "a", "lower": "b", "picture": "x.png", "colour": 1}]})",
       "colour"},
      {R"({"challenges": [)", "t.json: "},
  };
  for (const Case& c : cases) {
    // The second argument is just the name used in messages; the text itself comes from the first.
    auto read = DrawingChallenge::ReadCatalogue(c.text, "t.json");
    ASSERT_FALSE(read.ok()) << c.text;
    EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
  }
  auto good = DrawingChallenge::ReadCatalogue(
      R"({"challenges": [{"upper": "a", "lower": "b", "picture": "p/x.png"}]})", "t.json");
  // The same shape with valid values must pass, which shows that the refusals above come from the
  // faults and not from the layout. A subfolder is allowed in the picture path, unlike a step up
  // with `../`.
  ASSERT_TRUE(good.ok()) << good.error();
  EXPECT_EQ(good->front().BaseDrawing, "p/x.png");
}

}  // namespace
