#include "app/ads_assembly.h"

#include "ads/ads_central.h"
#include "ads/ads_debugger.h"
#include "ads/ads_manager.h"
#include "ads/app_open_ad_loading.h"
#include "ads/mediated_networks_user_consent.h"
#include "platform/core/game_object.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/object_resources.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"
#include "services/gdpr.h"
#include "services/loading.h"

namespace AdsAssembly {
namespace {
using Orvalis::AdsManager;

constexpr int kLoadingOverlayOrder = 800;  // over the loading scene, under the network's ads
constexpr int kDebugOverlayOrder = 1100;   // over everything, ads included
constexpr Color kLogBack = Color::Hex(0x101318);

// The deployment's settings. The simulated network accepts any unit id; these name the tier so
// the log shows which one a request used.
void Configure(AdsManager& m) {
  m.m_enableDebugger = true;  // made hidden; F9 or the corner gesture shows it
  m.m_useBanner = m.m_useInterstitial = m.m_useRewarded = true;
  m.m_useRewardedInterstitial = m.m_useAppOpenAd = true;
  m.m_androidBannerID = {"sim-banner-high", "sim-banner-normal"};
  m.m_androidInterstitialID = {"sim-interstitial-high", "sim-interstitial-normal"};
  m.m_androidRewardedID = "sim-rewarded";
  m.m_androidRewardedInterstitialID = "sim-rewarded-interstitial";
  m.m_androidAppOpenAdID = "sim-app-open";
  m.m_androidLevelPlayAppKey = "sim-levelplay-app-key";
}

GameObject& Layer(const char* name, GameObject* parent, int order) {
  GameObject& object = *GameObject::Create(name, parent);
  object.AddComponent<Canvas>().SetSortingOrder(order);
  return object;
}

Image& FullPanel(const char* name, GameObject& parent, Color color) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch();
  Image& image = rt.gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& Label(const char* name, GameObject& parent, Rect area, float size) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
  rt.anchoredPosition = {area.x, area.y};
  rt.sizeDelta = {area.w, area.h};
  Text& text = rt.gameObject().AddComponent<Text>();
  text.fontSize = size;
  text.raycastTarget = false;
  return text;
}

Ref<MediatedNetworksUserConsent>& Consent() {
  static Ref<MediatedNetworksUserConsent> consent;
  return consent;
}

// The facade and the consent relay, kept for the whole run beside the manager.
void EnsureAdsCentral() {
  if (AdsCentral::instance) return;
  GameObject& object = *GameObject::Create("Ads Central");
  GameObject::DontDestroyOnLoad(&object);
  object.AddComponent<AdsCentral>();
  Consent() = &object.AddComponent<MediatedNetworksUserConsent>();
}

std::optional<SimulatedAdSettings>& Settings() {
  static std::optional<SimulatedAdSettings> settings;
  return settings;
}
}  // namespace

void SetUp(const std::optional<SimulatedAdSettings>& settings, bool autoplay) {
  Settings() = settings;
  if (autoplay) {
    if (!Settings()) Settings() = SimulatedAdSettings{};
    Settings()->autoclose = true;
  }
  ObjectResources::Register(AdsManager::kDebuggerResource, [] { return BuildDebugOverlay(); });
}

void EnsureAdsManager() {
  if (AdsManager::Instance) return;
  if (Settings()) SimulatedAdNetwork::Install(*Settings());
  Construction scope;
  EnsureAdsCentral();
  GameObject& object = *GameObject::Create("Ads Manager");
  GameObject::DontDestroyOnLoad(&object);
  AdsManager& manager = object.AddComponent<AdsManager>();
  Configure(manager);
  manager.m_admobMediatedNetworksUserConsent.AddListener(ReportUserConsent);
}

bool UserConsents() {
  if (PlayerPrefs::GetInt(PreferenceKeys::kGdprShown) != 0) return true;
  // Players outside the notice's countries are never asked (the menu marks them done).
  const NativeLocale::Result locale = NativeLocale::GetDefault();
  return !(locale.bridge == NativeLocale::Bridge::Available && GDPR::InList(locale.country));
}

void ReportUserConsent() {
  if (MediatedNetworksUserConsent* consent = Consent().get())
    consent->CanCollectUserData(UserConsents());
}

void AddAppOpenAdStep(GameObject& root, Loading& loading) {
  Construction scope;
  // Clear: the loading scene's own picture (pencil, bar, tip) is what the player sees while the
  // app waits; the overlay only holds touches back until start-up goes on.
  GameObject& overlay = Layer("App open loading overlay", &root, kLoadingOverlayOrder);
  FullPanel("Touch guard", overlay, Color::clear());

  auto& step = root.AddComponent<Orvalis::AppOpenAdLoading>();
  step.m_loadingOverlay = &overlay;
  Ref<Loading> release = &loading;
  step.m_InitApp.AddListener([release] {
    if (Loading* l = release.get()) l->LoadAnimationDone();
  });
}

GameObject* BuildDebugOverlay() {
  Construction scope;
  GameObject& root = Layer(AdsManager::kDebuggerResource, nullptr, kDebugOverlayOrder);
  RectTransform& viewRect = RectTransform::Create("View", &root);
  viewRect.Stretch();
  CanvasGroup& view = viewRect.gameObject().AddComponent<CanvasGroup>();
  Image& back = FullPanel("Back", view.gameObject(), kLogBack);
  back.color.a = 0.96f;  // the game shows through a little, the log stays readable
  back.raycastTarget = false;
  RectTransform& clip = RectTransform::Create("Clip", &view.gameObject());
  clip.Stretch(30, 30, 30, 60);
  clip.gameObject().AddComponent<RectMask>();
  Text& log = Label("Log", clip.gameObject(), {0, 0, 1020, 1830}, 36);
  log.color = Color::white();
  log.SetAlignment(Text::Align::Left, Text::VerticalAlign::Bottom);  // the newest line at the bottom

  auto& debugger = root.AddComponent<Orvalis::AdsDebugger>();
  debugger.m_debugTexts = &log;
  debugger.m_view = &view;
  return &root;
}
}  // namespace AdsAssembly
