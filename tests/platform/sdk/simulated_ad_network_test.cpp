/*
 * Drives a simulated ad network frame by frame and checks when its answers arrive, how a
 * full-screen ad runs from opening to closing, and what the overlay and the banner do to layout,
 * taps and pixels. A test installs a network from a settings struct, hands it callbacks and then
 * advances the app, because load and start-up answers come while frames run and not inside the
 * request. The random seed and the screen metrics are global, so they are set before the code that
 * depends on them. The picture test puts an offscreen renderer on top of the same fixture.
 */
#include "platform/sdk/simulated_ad_network.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/sdk/device_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  // The metrics are width, height and dpi; the layout tests below do their sums with 1080, 1920
  // and 420.
  void SetUp() override {
    Random::InitState(7);
    DeviceScreen::SetMetrics(1080, 1920, 420);
  }
  // The banner test changes the dpi, and the metrics outlive the fixture, so they are put back for
  // whichever test runs next.
  void TearDown() override { DeviceScreen::SetMetrics(1080, 1920, 420); }

  SimulatedAdNetwork& Make(SimulatedAdSettings s) { return SimulatedAdNetwork::Install(s); }
  void Frame(int n = 1) { app.Run(n, 1.0 / 60); }
  static RectTransform& Named(const char* name) {
    GameObject* o = SimulatedAdNetwork::Find()->gameObject().FindChild(name);
    if (!o) o = GameObject::Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *RectTransform::Of(o);
  }
  // The walk goes on after a match, so the test on found is what keeps the first object of that
  // name instead of the last. The result is null when the name is absent.
  static GameObject* Find(const std::string& name) {
    GameObject* found = nullptr;
    SimulatedAdNetwork::Find()->gameObject().ForEachInTree([&](GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }

  // Must stay above events, which is built with this object's address; members are destroyed in
  // reverse order, so events also goes first.
  App app;
  EventSystem events{&app};
};

// What every answer was, and in which frame it came.
struct Answer {
  bool filled;
  std::string error;
  long frame;
  // The frame takes part in the comparison, so two runs are equal only if their answers also came
  // at the same moments.
  bool operator==(const Answer&) const = default;
};

// Asks for an ad every three frames and returns the answers in the order they came. It does not
// seed Random itself: the caller must do so just before, or the run cannot be repeated. The App is
// local, so each call starts with a new one.
std::vector<Answer> LoadTwenty(float fill, float failure) {
  App app;
  SimulatedAdSettings s;
  s.fill = fill;
  s.failure = failure;
  s.latency = 0.25f;
  SimulatedAdNetwork& network = SimulatedAdNetwork::Install(s);
  std::vector<Answer> answers;
  for (int i = 0; i < 20; ++i) {
    network.Load(SimulatedAdKind::Interstitial,
                 [&answers](const SimulatedAdNetwork::LoadAnswer& a) {
                   answers.push_back({a.filled, a.error, Time::frameCount()});
                 });
    app.Run(3);
  }
  // Gives the last requests time to be answered; the callbacks write into the local answers, so
  // none may be outstanding when it is returned.
  app.Run(30);
  return answers;
}

TEST(SimulatedAdNetworkReplay, ASeedReplaysTheSameAnswers) {
  Random::InitState(11);
  const auto first = LoadTwenty(0.6f, 0.2f);
  Random::InitState(11);
  const auto again = LoadTwenty(0.6f, 0.2f);
  // Checked first because two empty lists would also compare equal.
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first, again);
  int fills = 0, noFills = 0, failures = 0;
  for (const Answer& a : first) {
    fills += a.filled;
    // rfind with position 0 can match only at the start of the string, so this is a prefix test
    // that adds 0 or 1.
    noFills += a.error.rfind("No fill", 0) == 0;
    failures += a.error.rfind("Network error", 0) == 0;
  }
  // Each answer is expected to be a fill, a no-fill or a network error, so the three counts add up
  // to the number of requests.
  EXPECT_EQ(fills + noFills + failures, 20);
  EXPECT_GT(fills, 0);
  EXPECT_GT(noFills + failures, 0);  // the chances are drawn, not fixed

  Random::InitState(12);
  EXPECT_NE(LoadTwenty(0.6f, 0.2f), first);
}

TEST(SimulatedAdNetworkReplay, FillAndFailureAtTheirEnds) {
  struct Case {
    float fill, failure;
    int fills;
    const char* errorStart;
  };
  // The last case sets both chances to 1 and expects no fills: a failure wins over a fill. The
  // first case has an empty error start because all of its answers are filled and the error check
  // is skipped.
  for (const Case& c :
       {Case{1, 0, 20, ""}, Case{0, 0, 0, "No fill"}, Case{1, 1, 0, "Network error"}}) {
    Random::InitState(3);
    const auto answers = LoadTwenty(c.fill, c.failure);
    int fills = 0;
    for (const Answer& a : answers) {
      fills += a.filled;
      if (!a.filled) {
        EXPECT_EQ(a.error.rfind(c.errorStart, 0), 0u) << a.error;
      }
    }
    EXPECT_EQ(fills, c.fills) << "fill " << c.fill << " failure " << c.failure;
  }
}

TEST_F(SimulatedAdNetworkTest, AnswersComeAfterTheLatencyAndNeverInTheSameFrame) {
  SimulatedAdSettings s;
  s.fill = 1;
  s.latency = 0.5f;
  SimulatedAdNetwork& network = Make(s);
  // Stays negative until the callback runs, which is how the check at 0.45 seconds knows that no
  // answer has come.
  double answeredAt = -1;
  const double askedAt = Time::realtimeSinceStartup();
  network.Load(SimulatedAdKind::Banner,
               [&](const auto&) { answeredAt = Time::realtimeSinceStartup(); });
  app.RunSeconds(0.45);
  EXPECT_LT(answeredAt, 0);
  app.RunSeconds(0.1);
  EXPECT_GE(answeredAt - askedAt, 0.5 - 1e-6);
  // Answers are handed out by frames, so one may come up to a frame late: between 0.5 and about
  // 0.5167 seconds after the request.
  EXPECT_LE(answeredAt - askedAt, 0.5 + 1.0 / 60 + 1e-6);

  s.latency = 0;
  network.SetSettings(s);
  bool answered = false;
  network.Load(SimulatedAdKind::Banner, [&](const auto&) { answered = true; });
  // Even with no latency the callback must not run inside Load, so a caller can finish its own
  // setup first.
  EXPECT_FALSE(answered);
  Frame();
  EXPECT_TRUE(answered);
}

TEST_F(SimulatedAdNetworkTest, StartsUpAfterItsDelayOrNeverWhenToldSo) {
  SimulatedAdSettings s;
  s.init = 1.5f;
  SimulatedAdNetwork& network = Make(s);
  int done = 0;
  network.StartUp([&] { ++done; });
  network.StartUp([&] { ++done; });  // a second caller joins the first start
  // 1.4 seconds is just short of the 1.5 second delay; the 0.2 that follow bring the total to 1.6
  // and past it.
  app.RunSeconds(1.4);
  EXPECT_EQ(done, 0);
  app.RunSeconds(0.2);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(network.startedUp());
  network.StartUp([&] { ++done; });  // already started: next frame
  Frame();
  EXPECT_EQ(done, 3);

  App other;
  // A negative delay means that start-up does not complete; 30 seconds of frames stand in for
  // waiting.
  s.init = -1;
  SimulatedAdNetwork& stuck = SimulatedAdNetwork::Install(s);
  bool started = false;
  stuck.StartUp([&] { started = true; });
  other.RunSeconds(30);
  EXPECT_FALSE(started);
}

TEST_F(SimulatedAdNetworkTest, ARewardComesOnlyWhenTheCountdownRanOut) {
  SimulatedAdSettings s;
  s.length = 3;
  SimulatedAdNetwork& network = Make(s);
  // Both rounds use the same network, so the second also shows that an ad closed early leaves
  // nothing behind that blocks the next one.
  for (bool watchToTheEnd : {false, true}) {
    std::vector<std::string> seen;
    SimulatedAdNetwork::ShowCallbacks cb;
    cb.opened = [&] { seen.push_back("opened"); };
    cb.impression = [&] { seen.push_back("impression"); };
    cb.earned = [&] { seen.push_back("earned"); };
    cb.closed = [&] { seen.push_back("closed"); };
    ASSERT_TRUE(network.ShowFullScreen(SimulatedAdKind::Rewarded, cb));
    EXPECT_FALSE(network.ShowFullScreen(SimulatedAdKind::Interstitial, {}));  // one at a time
    EXPECT_TRUE(app.paused());  // the game stops under the ad
    // The countdown is 3 seconds, so these two times fall just before and just after its end.
    app.RunSeconds(watchToTheEnd ? 3.1 : 2.9);
    // Read before the ad is closed: the reward depends on the countdown, not on closing.
    EXPECT_EQ(network.rewardEarned(), watchToTheEnd);
    network.CloseFullScreen();
    EXPECT_FALSE(app.paused());
    EXPECT_FALSE(network.fullScreenShowing());
    const std::vector<std::string> expected =
        watchToTheEnd ? std::vector<std::string>{"opened", "impression", "earned", "closed"}
                      : std::vector<std::string>{"opened", "impression", "closed"};
    // The order matters as well as the content: earned has to come before closed, so a game can
    // settle the reward when the ad goes away.
    EXPECT_EQ(seen, expected) << (watchToTheEnd ? "watched" : "closed early");
  }
}

TEST_F(SimulatedAdNetworkTest, AnInterstitialEarnsNothingAndAutocloseEndsIt) {
  SimulatedAdSettings s;
  s.length = 2;
  s.autoclose = true;
  SimulatedAdNetwork& network = Make(s);
  bool earned = false, closed = false;
  SimulatedAdNetwork::ShowCallbacks cb;
  cb.earned = [&] { earned = true; };
  cb.closed = [&] { closed = true; };
  network.ShowFullScreen(SimulatedAdKind::Interstitial, cb);
  // Passes the 2 second length without any call to CloseFullScreen, so only autoclose can have
  // ended the ad. The countdown also ran out, which shows that the missing reward comes from the
  // kind of ad.
  app.RunSeconds(2.1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(earned);
  EXPECT_FALSE(app.paused());
}

TEST_F(SimulatedAdNetworkTest, TheOverlayTakesTapsAndShieldsTheGame) {
  SimulatedAdNetwork& network = Make({});
  // A game button right under the ad's close button.
  auto& gameCanvas = GameObject::Create("Game canvas")->AddComponent<Canvas>();
  RectTransform& rt = RectTransform::Create("Game button", &gameCanvas.gameObject());
  // Covers the whole 1080 by 1920 screen, so a tap that leaks through the overlay anywhere is
  // counted.
  rt.Place({0, 0}, {0, 0}, {1080, 1920});
  rt.gameObject().AddComponent<Image>();
  int gameTaps = 0;
  rt.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++gameTaps; });
  Frame();

  int clicks = 0;
  bool closed = false;
  SimulatedAdNetwork::ShowCallbacks cb;
  cb.clicked = [&] { ++clicks; };
  cb.closed = [&] { closed = true; };
  network.ShowFullScreen(SimulatedAdKind::Interstitial, cb);
  Frame();

  RectTransform* close = RectTransform::Of(Find("Ad Close"));
  ASSERT_NE(close, nullptr);
  // Kept as a value, because the same spot is tapped again after the overlay has gone.
  const Rect r = close->canvasRect();
  EXPECT_GE(r.w, 130);
  EXPECT_GE(r.h, 130);
  EXPECT_GE(Find("Ad Close Label")->GetComponent<Text>()->fontSize, 48);

  events.InjectTap({100, 1800});  // the backdrop: nothing happens
  Frame();
  events.InjectTap(RectTransform::Of(Find("Ad Picture"))->canvasCenter());
  Frame();
  // Exactly one also proves that the backdrop tap before it was not taken for a click on the ad.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(network.fullScreenShowing());
  events.InjectTap(r.center());
  Frame();
  EXPECT_TRUE(closed);
  EXPECT_EQ(gameTaps, 0);
  events.InjectTap(r.center());  // the overlay is gone: the game gets the tap
  Frame();
  EXPECT_EQ(gameTaps, 1);
}

TEST_F(SimulatedAdNetworkTest, TheBannerStripHasTheHeightOfItsSize) {
  SimulatedAdNetwork& network = Make({});
  EXPECT_EQ(network.bannerHeightFraction(), 0);
  struct Case {
    float widthDp, heightDp, dpi;
    bool top;
  };
  // There is no HideBanner between the cases, so each ShowBanner must replace the strip before it,
  // along with its click callback.
  for (const Case& c :
       {Case{320, 50, 420, false}, Case{0, 90, 420, true}, Case{728, 90, 160, false}}) {
    DeviceScreen::SetMetrics(1080, 1920, c.dpi);
    int clicks = 0;
    network.ShowBanner(c.widthDp, c.heightDp, c.top, "test", [&] { ++clicks; });
    Frame();
    // A dp is dpi / 160 pixels. For 50 dp at 420 dpi that is 131.25 pixels, or about 0.068 of the
    // 1920 pixel height; the width plays no part.
    const float expected = c.heightDp * c.dpi / 160 / 1920;
    EXPECT_NEAR(network.bannerHeightFraction(), expected, 1e-5) << c.heightDp << " at " << c.dpi;
    const Rect r = RectTransform::Of(Find("Ad Banner"))->canvasRect();
    // y counts up from the bottom edge, so a bottom strip sits at 0 and a top strip at the screen
    // height less its own.
    EXPECT_NEAR(r.y, c.top ? 1920 - r.h : 0, 0.01);
    events.InjectTap(r.center());
    Frame();
    EXPECT_EQ(clicks, 1);
  }
  network.HideBanner();
  EXPECT_EQ(network.bannerHeightFraction(), 0);
  EXPECT_FALSE(network.bannerVisible());
}

// Red, green and blue of a pixel (x right, y down from the top).
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// Pixels are four bytes each, row after row from the top, and the fourth byte is dropped. At x 20,
// y 1860 and width 1080 the offset is (1860 * 1080 + 20) * 4 = 8035280. The point must lie inside
// the texture, as nothing checks it here.
Rgb PixelAt(const Texture& t, int x, int y) {
  const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
  return {p[0], p[1], p[2]};
}

// Renders the frame offscreen; DG_AD_SHOTS=folder also keeps the pictures to look at.
class SimulatedAdNetworkPictureTest : public SimulatedAdNetworkTest {
 protected:
  void SetUp() override {
    SimulatedAdNetworkTest::SetUp();
    renderer = Renderer::CreateOffscreen(1080, 1920);
    // Skipping in SetUp also keeps the test body from running, so the body can use renderer
    // without a null check.
    if (!renderer) GTEST_SKIP() << "no software renderer";
    // A light background, so that the dark backdrop of a full-screen ad can be told from it by the
    // red value alone.
    pipeline.clearColor = Color(0.97f, 0.96f, 0.93f);
  }
  // Draws the current state without advancing the app, so countdown texts stay as the last run
  // left them.
  std::shared_ptr<Texture> Shot(const char* name) {
    pipeline.RenderFrame(renderer.get());
    if (const char* dir = std::getenv("DG_AD_SHOTS"))
      pipeline.Screenshot(std::string(dir) + "/" + name + ".png");
    return renderer->ReadPixels();
  }
  std::unique_ptr<Renderer> renderer;
  RenderPipeline pipeline;
};

TEST_F(SimulatedAdNetworkPictureTest, BannerInterstitialAndRewardedAreSeen) {
  SimulatedAdSettings s;
  s.length = 5;
  SimulatedAdNetwork& network = Make(s);
  network.ShowBanner(0, 62, false, "adaptive 411 x 62", {});
  Frame();
  auto banner = Shot("ad_banner");
  ASSERT_TRUE(banner);
  // The strip is 62 * 420 / 160 = 162.75 pixels high, so 60 pixels above the bottom edge is inside
  // it and 400 is outside.
  EXPECT_NE(PixelAt(*banner, 20, 1920 - 60), PixelAt(*banner, 20, 1920 - 400));

  network.ShowFullScreen(SimulatedAdKind::Interstitial, {});
  app.RunSeconds(1.0);
  auto inter = Shot("ad_interstitial");
  EXPECT_LT(PixelAt(*inter, 20, 20).r, 50);  // the dark backdrop covers the game
  // The length is 5 seconds and one has passed.
  EXPECT_EQ(Find("Ad Countdown")->GetComponent<Text>()->text, "4");
  network.CloseFullScreen();

  network.ShowFullScreen(SimulatedAdKind::Rewarded, {});
  app.RunSeconds(2.0);
  Shot("ad_rewarded");
  EXPECT_EQ(Find("Ad Countdown")->GetComponent<Text>()->text, "3");
  EXPECT_EQ(Find("Ad Close Label")->GetComponent<Text>()->text, "Close: no reward");
  // Together with the 2 seconds above this makes 5.1, just past the end of the countdown.
  app.RunSeconds(3.1);
  Shot("ad_rewarded_done");
  EXPECT_EQ(Find("Ad Note")->GetComponent<Text>()->text, "Reward earned");
  network.CloseFullScreen();
}

}  // namespace
