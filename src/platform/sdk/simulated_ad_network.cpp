/*
 * Runs ads inside the game itself: requests become closures in two queues, and the ads are UI
 * objects built once in Awake, then shown and hidden. Update empties both queues, one of posted
 * actions and one of timed answers, and it is the only place where they run. A full-screen ad is a
 * small state machine: ShowFullScreen sets its flags and starts a tween, the tween's end calls
 * CountdownOver, and CloseFullScreen ends the ad from the button or by itself. RefreshOverlay
 * rewrites the overlay's changing texts from those same flags, so it has to follow a change to
 * them.
 */
#include "platform/sdk/simulated_ad_network.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/sdk/device_screen.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// Layout units of both canvases, not pixels.
constexpr float kCanvasW = 1080, kCanvasH = 1920;
const Color kInk{0.07f, 0.09f, 0.13f};  // 17:1 on the card
const Color kCard{1, 1, 1};
const Color kBackdrop{0.10f, 0.12f, 0.17f};  // opaque, as an ad is
const Color kAccent{0.08f, 0.29f, 0.62f};    // white on it: 8.5:1
const Color kBannerFill{0.93f, 0.94f, 0.96f};
const Color kPicture{0.99f, 0.85f, 0.45f};

const char* KindName(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Banner:
      return "Banner";
    case SimulatedAdKind::Interstitial:
      return "Interstitial";
    case SimulatedAdKind::Rewarded:
      return "Rewarded ad";
    case SimulatedAdKind::RewardedInterstitial:
      return "Rewarded interstitial";
    case SimulatedAdKind::AppOpen:
      return "App-open ad";
  }
  return "Ad";
}

// Value() comes first so that a number is used up even at chance 0 or 1; changing the settings
// then leaves the later draws of a seed in step. The second test makes 1 certain whatever the
// number was.
bool Draw(float chance) { return Random::Value() < chance || chance >= 1; }

// Rectangles have y growing upward: in the card, 1320 high, the title sits at 1170 and the close
// button at 90.
RectTransform& Box(const char* name, GameObject* parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, parent);
  rt.Place({0, 0}, {r.x, r.y}, {r.w, r.h});
  return rt;
}

Image& Panel(const char* name, GameObject* parent, Rect r, Color color, float radius = 0) {
  Image& image = Box(name, parent, r).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

// Labels ignore touches so that a tap reaches the button they lie on, and rich text is off so that
// a caller's caption is drawn as written.
Text& Label(const char* name, GameObject* parent, Rect r, float size, Color color, bool bold,
            std::string text) {
  Text& label = Box(name, parent, r).gameObject().AddComponent<Text>();
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  label.richText = false;
  label.raycastTarget = false;
  label.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
  label.text = std::move(text);
  return label;
}
}  // namespace

SimulatedAdNetwork* SimulatedAdNetwork::Find() { return _instance; }

SimulatedAdNetwork& SimulatedAdNetwork::Instance() {
  if (_instance) return *_instance;
  return Install(SimulatedAdSettings{});
}

SimulatedAdNetwork& SimulatedAdNetwork::Install(const SimulatedAdSettings& settings) {
  if (!_instance) {
    GameObject* root = GameObject::Create("Simulated Ad Network");
    GameObject::DontDestroyOnLoad(root);
    // Set here too: inside a scene builder Awake waits for the builder to finish.
    _instance = &root->AddComponent<SimulatedAdNetwork>();
  }
  // For a network that already exists this affects later calls only: queued answers keep their
  // outcome and time, and a running countdown keeps its length.
  _instance->_settings = settings;
  return *_instance;
}

void SimulatedAdNetwork::Awake() {
  // A second component removes itself before it takes a serial or builds canvases. The one
  // registered by Install passes, since _instance is already itself.
  if (_instance && _instance != this) {
    GameObject::Destroy(this);
    return;
  }
  _instance = this;
  // Counts on from 1 across networks; 0 means that Awake has not run yet.
  _serial = ++_made;
  BuildBanner(&gameObject());
  BuildOverlay(&gameObject());
}

void SimulatedAdNetwork::OnDestroy() {
  // An ad still open goes with the app; a new app starts unpaused.
  if (_instance == this) _instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Start-up, loads and the executor

void SimulatedAdNetwork::StartUp(std::function<void()> done) {
  // Late callers are answered through the queue too, so `done` never runs inside StartUp.
  if (_startedUp) {
    Post(std::move(done));
    return;
  }
  // Each caller is kept, but only the first starts the timer. With a negative init they stay in
  // the list, and a StartUp made after init has been raised serves them as well.
  _startWaiters.push_back(std::move(done));
  if (_startingUp || _settings.init < 0) return;  // init < 0: the SDK never finishes starting
  _startingUp = true;
  Log::Info("Simulated ad network: starting up");
  _due.push_back({Time::realtimeSinceStartup() + _settings.init, Time::frameCount(), [this] {
                    // The flag is set before the waiters run, so a waiter that calls StartUp again
                    // is posted instead of joining the list. The swap keeps the list being walked
                    // out of reach of such calls.
                    _startedUp = true;
                    std::vector<std::function<void()>> waiters;
                    waiters.swap(_startWaiters);
                    for (auto& w : waiters) w();
                  }});
}

void SimulatedAdNetwork::Load(SimulatedAdKind kind, std::function<void(const LoadAnswer&)> answer) {
  LoadAnswer outcome;
  const bool failed = Draw(_settings.failure);
  const bool filled = Draw(_settings.fill);
  // Failure wins over fill. With the defaults 0.05 and 0.9, 5% of loads fail, 0.95 x 0.9 = 85.5%
  // fill and the other 9.5% get no fill.
  if (failed) {
    outcome.error = "Network error (code 2): the ad request did not reach the ad server";
  } else if (!filled) {
    outcome.error = "No fill (code 3): the ad server had no ad for this request";
  } else {
    outcome.filled = true;
  }
  Log::Debug(std::string("Simulated ad network: ") + KindName(kind) + " load -> " +
             (outcome.filled ? "fill" : outcome.error));
  // The outcome travels inside the closure. A latency of 0 or less makes the answer due at once,
  // but it still waits for a later frame.
  _due.push_back({Time::realtimeSinceStartup() + std::max(0.0f, _settings.latency),
                  Time::frameCount(), [answer = std::move(answer), outcome] { answer(outcome); }});
}

void SimulatedAdNetwork::Post(std::function<void()> action) {
  _posted.push_back(std::move(action));
}

// Each call draws afresh, so a caller that reports one impression twice must keep the value. 5000
// to 30000 millionths is $0.005 to $0.03 an impression, or $5 to $30 per thousand.
long long SimulatedAdNetwork::DrawRevenueMicros(SimulatedAdKind kind) {
  switch (kind) {
    case SimulatedAdKind::Banner:
      return Random::Range(200, 2000);
    case SimulatedAdKind::Interstitial:
      return Random::Range(5000, 30000);
    case SimulatedAdKind::Rewarded:
    case SimulatedAdKind::RewardedInterstitial:
      return Random::Range(10000, 50000);
    case SimulatedAdKind::AppOpen:
      return Random::Range(3000, 15000);
  }
  return 0;
}

void SimulatedAdNetwork::Update() {
  // Posted actions first: they were handed over in an earlier frame.
  std::vector<std::function<void()>> posted;
  // Swapped out first, so an action that posts another adds to the emptied member and that one
  // runs in the next Update.
  posted.swap(_posted);
  for (auto& action : posted) action();

  const double now = Time::realtimeSinceStartup();
  const long frame = Time::frameCount();
  std::vector<std::function<void()>> ready;
  // Due actions are moved out before any runs, because an answer may call Load and grow _due
  // during the walk. The index stays put after an erase, as the next entry has slid into its
  // place. Answers due together run in the order they were made, not by deadline.
  for (size_t i = 0; i < _due.size();) {
    if (_due[i].at <= now && _due[i].frame < frame) {
      ready.push_back(std::move(_due[i].action));
      _due.erase(_due.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  for (auto& action : ready) action();
}

// ---------------------------------------------------------------------------------------------
// Banner strip

float SimulatedAdNetwork::DpToCanvas(float dp) {
  // One dp is a pixel at 160 dpi. At 320 dpi 50 dp are 100 pixels, which is 100 units on a screen
  // 1920 high and 200 on one 960 high. Widths are scaled by the height as well.
  const float pixels = dp * DeviceScreen::Dpi() / 160.0f;
  return pixels * kCanvasH / static_cast<float>(std::max(1, DeviceScreen::Height()));
}

void SimulatedAdNetwork::BuildBanner(GameObject* root) {
  GameObject* canvasObject = GameObject::Create("Ad Banner Canvas", root);
  canvasObject->AddComponent<Canvas>().SetSortingOrder(kBannerCanvasOrder);
  Image& strip = Panel("Ad Banner", canvasObject, {0, 0, kCanvasW, 130}, kBannerFill);
  strip.borderWidth = 3;
  strip.borderColor = kInk;
  // The listener is added once and looks up _bannerClicked at the tap, so ShowBanner can change
  // the callback without adding another listener.
  strip.gameObject().AddComponent<Button>().onClick.AddListener([this] {
    Log::Info("Simulated ad network: banner tapped (a phone would open the advertiser's page)");
    if (_bannerClicked) _bannerClicked();
  });
  Text& caption = Label("Ad Banner Label", &strip.gameObject(), {0, 0, kCanvasW, 130}, 40, kInk,
                        true, "Advertisement");
  // Makes the caption follow the size that ShowBanner gives the strip.
  caption.rectTransform().Stretch();
  _bannerCaption = &caption;
  _banner = &strip.gameObject();
  strip.gameObject().SetActive(false);
}

void SimulatedAdNetwork::ShowBanner(float widthDp, float heightDp, bool top, std::string caption,
                                    std::function<void()> clicked) {
  GameObject* banner = _banner.get();
  // There is no strip until Awake has run; the call then leaves nothing behind, not even the
  // callback.
  if (!banner) return;
  const float h = DpToCanvas(heightDp);
  const float w = widthDp > 0 ? std::min(kCanvasW, DpToCanvas(widthDp)) : kCanvasW;
  // Anchor and pivot share one screen edge, so the strip grows inward from it and stays on screen.
  RectTransform::Of(banner)->Place({0.5f, top ? 1.0f : 0.0f}, {0, 0}, {w, h});
  RectTransform::Of(banner)->pivot = {0.5f, top ? 1.0f : 0.0f};
  if (Text* t = _bannerCaption.get()) {
    t->text = "Advertisement  \xC2\xB7  " + caption;
    // A strip 90 high would get 32.4 and is raised to 36; 120 gives 43.2; from about 134 the size
    // stays at 48.
    t->fontSize = std::clamp(h * 0.36f, 36.0f, 48.0f);
  }
  _bannerClicked = std::move(clicked);
  banner->SetActive(true);
}

void SimulatedAdNetwork::HideBanner() {
  if (GameObject* banner = _banner.get()) banner->SetActive(false);
  // Lets go of whatever the callback holds; the next ShowBanner brings its own.
  _bannerClicked = nullptr;
}

bool SimulatedAdNetwork::bannerVisible() const {
  const GameObject* banner = _banner.get();
  return banner && banner->activeSelf();
}

float SimulatedAdNetwork::bannerHeightFraction() const {
  if (!bannerVisible()) return 0;
  // The strip is anchored to a point, so sizeDelta is its whole size: 96 units give 96 / 1920 =
  // 0.05.
  return RectTransform::Of(_banner.get())->sizeDelta.y / kCanvasH;
}

// ---------------------------------------------------------------------------------------------
// Full-screen overlay

void SimulatedAdNetwork::BuildOverlay(GameObject* root) {
  GameObject* canvasObject = GameObject::Create("Ad Overlay Canvas", root);
  canvasObject->AddComponent<Canvas>().SetSortingOrder(kOverlayCanvasOrder);
  Image& backdrop = Panel("Ad Overlay", canvasObject, {0, 0, kCanvasW, kCanvasH}, kBackdrop);
  backdrop.rectTransform().Stretch();  // catches every touch: nothing below reacts
  GameObject* o = &backdrop.gameObject();

  Image& card = Panel("Ad Card", o, {60, 300, 960, 1320}, kCard, 40);
  GameObject* c = &card.gameObject();
  // A tap on the bare card goes through to the backdrop, which has no button, so only the picture
  // and the close button react.
  card.raycastTarget = false;
  Label("Ad Title", c, {40, 1170, 880, 110}, 72, kInk, true, "Advertisement");
  _kindText = &Label("Ad Kind", c, {40, 1080, 880, 80}, 48, kInk, false, "");
  Image& picture = Panel("Ad Picture", c, {80, 640, 800, 420}, kPicture, 28);
  picture.gameObject().AddComponent<Button>().onClick.AddListener([this] { TapAd(); });
  Label("Ad Picture Label", &picture.gameObject(), {0, 0, 800, 420}, 56, kInk, true,
        "Sample ad\n(tap to visit)");
  _countdownText = &Label("Ad Countdown", c, {40, 430, 880, 190}, 150, kInk, true, "");
  _noteText = &Label("Ad Note", c, {40, 300, 880, 120}, 48, kInk, false, "");
  _noteText->wrap = true;

  Image& close = Panel("Ad Close", c, {180, 90, 600, 170}, kAccent, 32);
  close.gameObject().AddComponent<Button>().onClick.AddListener([this] { CloseFullScreen(); });
  _closeText = &Label("Ad Close Label", &close.gameObject(), {0, 0, 600, 170}, 56, Color(1, 1, 1),
                      true, "Close");
  _overlay = o;
  o->SetActive(false);
}

bool SimulatedAdNetwork::ShowFullScreen(SimulatedAdKind kind, ShowCallbacks callbacks) {
  GameObject* overlay = _overlay.get();
  // A refused call drops its callbacks without running one, so the caller has to act on the false.
  if (_showing || !overlay) return false;
  _showing = true;
  _earned = false;
  _countdownDone = false;
  _showingKind = kind;
  _callbacks = std::move(callbacks);
  // Keeps the tween's duration above zero.
  _secondsLeft = std::max(0.1f, _settings.length);
  overlay->SetActive(true);
  RefreshOverlay();
  Log::Info(std::string("Simulated ad network: showing ") + KindName(kind));
  // Start value and duration are the same number and the ease is linear, so _secondsLeft falls by
  // one each second. Real time is needed because the app is paused meanwhile. The tween belongs to
  // the overlay, by which CloseFullScreen finds it.
  Tweens::To(
      overlay, [this] { return _secondsLeft; },
      [this](float s) {
        _secondsLeft = s;
        RefreshOverlay();
      },
      0.0f, _secondsLeft)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete([this] { CountdownOver(); });
  if (_callbacks.opened) _callbacks.opened();
  if (_callbacks.impression) _callbacks.impression();
  // _pausedApp records that this ad did the pausing; an app that was paused before stays paused
  // after the ad.
  if (App* app = App::Current(); app && !app->paused()) {
    _pausedApp = true;
    app->SetPaused(true);  // the ad covers the game, which stops as it does under an ad activity
  }
  return true;
}

// Does not look at _showing, so the tween of an ad closed early must be killed before it can get
// here and pay out.
void SimulatedAdNetwork::CountdownOver() {
  _secondsLeft = 0;
  _countdownDone = true;
  if (PaysReward(_showingKind) && !_earned) {
    // Set before the callback, so rewardEarned() is already true inside it. Paying comes before
    // the autoclose below, which hands the callbacks away.
    _earned = true;
    Log::Info("Simulated ad network: reward earned");
    if (_callbacks.earned) _callbacks.earned();
  }
  RefreshOverlay();
  if (_settings.autoclose) CloseFullScreen();
}

void SimulatedAdNetwork::RefreshOverlay() {
  const bool rewards = PaysReward(_showingKind);
  if (Text* t = _kindText.get()) t->text = KindName(_showingKind);
  // Rounds up, so 5.2 shows 6 and 0.3 shows 1. The small subtraction keeps a float error such as
  // 5.00005 from showing 6.
  if (Text* t = _countdownText.get())
    t->text = _countdownDone ? (rewards ? "\xE2\x9C\x93" : "0")
                             : std::to_string(static_cast<int>(std::ceil(_secondsLeft - 1e-4f)));
  if (Text* t = _noteText.get()) {
    if (rewards)
      t->text = _countdownDone ? "Reward earned" : "Watch to the end to earn the reward";
    else
      t->text = _countdownDone ? "The ad has ended" : "Seconds left in this ad";
  }
  if (Text* t = _closeText.get())
    t->text = rewards && !_countdownDone ? "Close: no reward" : "Close";
}

void SimulatedAdNetwork::CloseFullScreen() {
  // Makes a repeated close harmless, such as one from the `earned` callback followed by autoclose.
  if (!_showing) return;
  _showing = false;
  if (GameObject* overlay = _overlay.get()) {
    // After the countdown the tween has ended or is inside its own completion call, so there is
    // nothing to kill.
    if (!_countdownDone) Tweens::KillTweensOf(overlay);
    overlay->SetActive(false);
  }
  Log::Info(std::string("Simulated ad network: ") + KindName(_showingKind) + " closed" +
            (PaysReward(_showingKind) ? (_earned ? " (reward earned)" : " early (no reward)") : ""));
  // Moved to a local because `closed` may show the next ad, which fills _callbacks again. For the
  // same reason _showing is already false and the app resumed by then: the next ad is accepted and
  // pauses the app anew.
  ShowCallbacks callbacks = std::move(_callbacks);
  _callbacks = {};
  if (_pausedApp) {
    _pausedApp = false;
    if (App* app = App::Current()) app->SetPaused(false);
  }
  if (callbacks.closed) callbacks.closed();
}

void SimulatedAdNetwork::TapAd() {
  // A tap leaves the ad open and its countdown running.
  if (!_showing) return;
  Log::Info("Simulated ad network: ad tapped (a phone would open the advertiser's page)");
  if (_callbacks.clicked) _callbacks.clicked();
}
