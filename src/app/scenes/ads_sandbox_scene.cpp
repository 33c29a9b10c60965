// The ads sandbox ("AdsSandbox"): the ads library on its own. Buttons drive the manager as the
// game's screens will (banner, interstitial, rewarded, rewarded interstitial, app-open, the log
// overlay) and a panel shows what the library knows: region, network, ad phase, counted play time,
// what is loaded, and each format's requests, fills and no-fills.
#include <string>

#include "ads/ads_debugger.h"
#include "ads/ads_manager.h"
#include "ads/i_ads_system.h"
#include "app/ads_assembly.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace scenes {
namespace {
using Orvalis::AdFormat;
using Orvalis::AdsManager;

constexpr Color kPaper = Color::Hex(0xF7F4EC);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kBlue = Color::Hex(0x2B5FAA);
constexpr Color kCard = Color::Hex(0xFFFFFF);

// From the top left corner of the parent: x to the right, y downward.
RectTransform& Box(const char* name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {r.x, -r.y};
  rt.sizeDelta = {r.w, r.h};
  return rt;
}

Text& Label(GameObject& parent, Rect r, float size, bool bold) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = kInk;
  t.raycastTarget = false;
  return t;
}

// Counts rewards as the manager reports them, and redraws the status panel.
class AdsSandbox : public Component {
 public:
  Ref<Text> status;
  int rewards = 0;

  void OnEnable() override {
    _reward = AdsManager::OnRewardEarned.Subscribe([this] { ++rewards; });
  }
  void OnDisable() override { _reward.Unsubscribe(); }

  void Update() override {
    Text* label = status.get();
    if (!label) return;
    label->text = Describe();
  }

 private:
  static std::string YesNo(bool b) { return b ? "yes" : "no"; }

  std::string Describe() const {
    const AdsManager* m = AdsManager::Instance;
    if (!m) return "No ads manager";
    const Orvalis::IAdsSystem* system = m->AdsSystem();
    std::string s;
    s += "Region: " + std::string(m->CurrentRegion() ? Orvalis::RegionName(*m->CurrentRegion()) : "-");
    s += "\nNetwork: " + std::string(system ? Orvalis::AdNetworkName(system->NetworkName()) : "-");
    s += "\nPhase: " + std::string(m->CurrentAdPhase() ? Orvalis::AdPhaseName(*m->CurrentAdPhase()) : "none");
    if (m->CurrentAdPhase() == Orvalis::AdPhase::NO_ADS)  // say when banners and interstitials come
      s += " until " + std::to_string(m->AdsInfo().GetTimeNoAds(m->IsLowMemoryDevice())) + " s";
    s += "\nPlay time: " + std::to_string(m->LastStoredTime()) + " s";
    s += "\nSDK ready: " + YesNo(system && system->IsSDKInitialized());
    s += "   Banner: " + YesNo(m->IsBannerShowing());
    s += "\nInterstitial: " + YesNo(m->IsInterstitialAdLoaded());
    s += "   Rewarded: " + YesNo(m->IsRewardedAdLoaded());
    s += "\nApp-open: " + YesNo(m->IsAppOpenAdLoaded());
    s += "   Rewards: " + std::to_string(rewards);
    return s;
  }

  Subscription _reward;
};

// --autoplay: taps the buttons a person would, so a headless run or a screenshot shows the ads:
// the banner, then an interstitial, then (once it has closed) a rewarded ad, then the ads log.
class SandboxRobot : public Component {
 public:
  Ref<Button> banner, interstitial, rewarded, log;

  void Start() override { StartCoroutine(Play()); }

 private:
  Routine Play() {
    co_await WaitForSecondsRealtime(1);
    if (Button* b = banner.get()) b->Press();
    co_await WaitForSecondsRealtime(1.5f);
    if (Button* b = interstitial.get()) b->Press();
    co_await WaitForSeconds(1);  // game time: stands still while the interstitial covers the app
    if (Button* b = rewarded.get()) b->Press();
    co_await WaitForSeconds(1);
    if (Button* b = log.get()) b->Press();
  }
};

Button& SandboxButton(GameObject& parent, const char* caption, Rect r, std::function<void()> action) {
  Image& face = Box(caption, parent, r).gameObject().AddComponent<Image>();
  face.color = kBlue;
  face.cornerRadius = 28;
  Text& t = Label(face.gameObject(), {0, 0, r.w, r.h}, 52, true);
  t.text = caption;
  t.color = Color::white();
  t.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
  Button& button = face.gameObject().AddComponent<Button>();
  button.onClick.AddListener(std::move(action));
  return button;
}

void WithManager(void (*call)(AdsManager&)) {
  if (AdsManager* m = AdsManager::Instance) call(*m);
}

void ToggleLog() {
  if (GameObject* overlay = GameObject::Find(AdsManager::kDebuggerResource))
    if (auto* debugger = overlay->GetComponent<Orvalis::AdsDebugger>()) debugger->Toggle();
}
}  // namespace

void BuildAdsSandbox() {
  EnsureRunServices();
  GameObject& root = *GameObject::Create("Ads Sandbox");
  auto& canvas = GameObject::Create("Ads sandbox interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  Image& paper = Box("Paper", ui, {0, 0, 1080, 1920}).gameObject().AddComponent<Image>();
  paper.color = kPaper;
  paper.raycastTarget = false;
  Text& title = Label(ui, {40, 60, 1000, 100}, 72, true);
  title.text = "Ads sandbox";
  title.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);

  Image& card = Box("Status", ui, {40, 180, 1000, 490}).gameObject().AddComponent<Image>();
  card.color = kCard;
  card.cornerRadius = 36;
  card.raycastTarget = false;
  Text& status = Label(card.gameObject(), {40, 24, 920, 442}, 48, false);
  status.lineSpacing = 1.15f;

  const float x1 = 40, x2 = 560, w = 480, h = 140, gap = 30;
  float y = 700;
  Button& banner = SandboxButton(ui, "Show banner", {x1, y, w, h}, [] { WithManager([](AdsManager& m) { m.ShowBanner(false); }); });
  SandboxButton(ui, "Hide banner", {x2, y, w, h}, [] { WithManager([](AdsManager& m) { m.HideBanner(); }); });
  y += h + gap;
  Button& interstitial = SandboxButton(ui, "Interstitial", {x1, y, w, h}, [] { WithManager([](AdsManager& m) { m.ShowInterstitialAd(); }); });
  Button& rewarded = SandboxButton(ui, "Rewarded", {x2, y, w, h}, [] { WithManager([](AdsManager& m) { m.ShowRewarded(); }); });
  y += h + gap;
  SandboxButton(ui, "Rewarded inter.", {x1, y, w, h}, [] { WithManager([](AdsManager& m) { m.ShowRewardedInterstitial(); }); });
  SandboxButton(ui, "App-open", {x2, y, w, h}, [] { WithManager([](AdsManager& m) { m.ShowAppOpenAd(); }); });
  y += h + gap;
  Button& log = SandboxButton(ui, "Ads log", {x1, y, w, h}, [] { ToggleLog(); });

  auto& sandbox = root.AddComponent<AdsSandbox>();
  sandbox.status = &status;
  if (Autoplay()) {
    auto& robot = root.AddComponent<SandboxRobot>();
    robot.banner = &banner;
    robot.interstitial = &interstitial;
    robot.rewarded = &rewarded;
    robot.log = &log;
  }
}

}  // namespace scenes
