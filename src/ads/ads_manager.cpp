/*
 * Runs start-up as one coroutine, then stands between the app and the active ad system. StartUp
 * goes from region to ad system, ids, event subscriptions, memory class and phase, and asks for
 * the SDK last; later steps read what earlier ones stored, so the order matters. The phase comes
 * from the stored play time, and CountPlayTime moves it on while the app runs. Operations check
 * that an ad system exists before they forward, and m_currentBanner remembers the wanted banner so
 * that a phase change can show it.
 */
#include "ads/ads_manager.h"

#include <charconv>
#include <cmath>

#include "ads/admob_ads_system.h"
#include "ads/i_ads_system.h"
#include "ads/level_play_ads_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/sdk/device_memory.h"
#include "platform/sdk/device_screen.h"
#include "platform/sdk/native_locale.h"
#include "platform/storage/object_resources.h"
#include "platform/storage/player_prefs.h"

namespace Orvalis {

namespace {
constexpr AdLogContext kGeneral = AdLogContext::GENERAL;
constexpr float kTabletDiagonalInches = 6.5f;

// Cuts white space at both ends and keeps it inside; a string of white space alone becomes empty.
// In " ab " the first match is 1 and the last is 2, so two characters are kept.
std::string Trimmed(const std::string& s) {
  const char* space = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

AdmobAdsSystem::AdId Trimmed(const AdmobAdsSystem::AdId& id) {
  AdmobAdsSystem::AdId out;
  out.m_highCPM = Trimmed(id.m_highCPM);
  out.m_normalCPM = Trimmed(id.m_normalCPM);
  return out;
}

// A float the way the device's log prints it: the shortest text that reads back the same.
std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// One handler per event of the active system, each re-raising the manager's event of that name.
template <class System>
void ForwardCommonEvents(AdsManager& manager, std::vector<Subscription>& subs) {
  using M = AdsManager;
  // The manager's events are static, so these handlers capture nothing; the log handler alone
  // needs the manager object. A system class must offer static events with all these names for the
  // template to compile.
  subs.push_back(System::OnSDKInitialized.Subscribe([] { M::OnSDKInitialized.Raise(); }));
  // Passing false means a line from the ad system reaches the OnLogSent listeners without being
  // written to the console here.
  subs.push_back(System::OnLogSent.Subscribe(
      [&manager](std::string text, AdLogContext context) { manager.Log(text, context, false); }));
  subs.push_back(System::OnBannerLoaded.Subscribe([] { M::OnBannerLoaded.Raise(); }));
  subs.push_back(System::OnBannerFailedToLoad.Subscribe([] { M::OnBannerFailedToLoad.Raise(); }));
  subs.push_back(System::OnBannerShown.Subscribe([] { M::OnBannerShown.Raise(); }));
  subs.push_back(System::OnBannerClicked.Subscribe([] { M::OnBannerClicked.Raise(); }));
  subs.push_back(System::OnInterstitialLoaded.Subscribe([] { M::OnInterstitialLoaded.Raise(); }));
  subs.push_back(System::OnInterstitialClosed.Subscribe([] { M::OnInterstitialClosed.Raise(); }));
  subs.push_back(System::OnInterstitialClicked.Subscribe([] { M::OnInterstitialClicked.Raise(); }));
  subs.push_back(System::OnRewardEarned.Subscribe([] { M::OnRewardEarned.Raise(); }));
  subs.push_back(System::OnRewardedLoaded.Subscribe([] { M::OnRewardedLoaded.Raise(); }));
  subs.push_back(System::OnRewardedClicked.Subscribe([] { M::OnRewardedClicked.Raise(); }));
  subs.push_back(System::OnAdStateChanged.Subscribe(
      [](AdFormat format, bool loaded) { M::OnAdStateChanged.Raise(format, loaded); }));
  subs.push_back(System::OnMetricsUpdated.Subscribe([](AdFormat format, int r, int f, int n) {
    M::OnMetricsUpdated.Raise(format, r, f, n);
  }));
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle and start-up

void AdsManager::Awake() {
  // A second manager leaves before m_isInstance is set, so even if its Start still runs, it
  // launches no coroutine and adds no second ad system.
  if (Instance && Instance != this) {
    GameObject::Destroy(static_cast<Component*>(this));  // the component only; the first stays
    return;
  }
  Instance = this;
  m_isInstance = true;
}

void AdsManager::Start() {
  if (m_isInstance) StartCoroutine(StartUp());
}

void AdsManager::OnDisable() { m_subscriptions.clear(); }

void AdsManager::OnDestroy() {
  // A duplicate must leave the pointer to the first manager alone.
  if (Instance == this) Instance = nullptr;
}

Routine AdsManager::StartUp() {
  // The overlay is created first so that it can subscribe to OnLogSent before the region and the
  // ad system are logged; a line raised earlier would not reach it.
  if (m_enableDebugger) {
    if (!ObjectResources::Instantiate(kDebuggerResource))
      ::Log::Warning(std::string("Ads: no resource named ") + kDebuggerResource);
    co_await EndOfFrame();
  }
  // When the region is unknown, start-up ends here. m_adsSystem and m_currentAdPhase stay empty,
  // and the operations below do nothing or return false or zero.
  if (!DetectRegion()) co_return;
  CreateAdsSystem();
  if (!m_adsSystem) {
    Log("AdsSystem could not be created, Ads will not be shown this session", kGeneral, true);
    co_await NextFrame();
    co_await EndOfFrame();
  } else {
    co_await EndOfFrame();
  }
  // Ids and subscriptions both come before Initialize: the ad system gets its ids through the
  // manager's accessors, and an event raised during initialisation needs its handler in place.
  SetEffectiveIds();
  SubscribeToAdsSystem();
  ClassifyMemory();
  // StartPhase depends on the limits and the memory class set just above. Under RUSSIA the phase
  // stays empty, so HeldBackInNoAds() is false, nothing is held back and no play time is counted.
  if (m_currentRegion != Region::RUSSIA) StartPhase();
  if (IAdsSystem* system = m_adsSystem.get(); system && !system->IsSDKInitialized())
    system->Initialize();
}

bool AdsManager::DetectRegion() {
  const NativeLocale::Result locale = NativeLocale::GetDefault();
  // A missing locale class, or a bridge that fails, is a query that failed: no region this run.
  if (locale.bridge == NativeLocale::Bridge::ClassMissing ||
      locale.bridge == NativeLocale::Bridge::Failing) {
    const std::string why = locale.error.empty() ? "the locale class is missing" : locale.error;
    Log("The device locale could not be read (" + why + "); no ads this session", kGeneral, true);
    return false;
  }
  // No default locale: a missing country code, which counts as the rest of the world.
  const std::string& code = locale.country;
  ::Log::Info("LOCALE REGION CODE: " + code);
  // The comparison is exact: an empty code, or "ru" in lower case, gives REST_OF_WORLD.
  const Region region = code == "RU" ? Region::RUSSIA : Region::REST_OF_WORLD;
  m_currentRegion = region;
  Log("COUNTRY: " + code + ", REGION: " + RegionName(region), kGeneral, true);
  // Raised after m_currentRegion is set, so a listener that asks CurrentRegion() gets the new
  // value.
  OnRegionDetected.Raise(region);
  return true;
}

void AdsManager::CreateAdsSystem() {
  if (!m_currentRegion) return;
  if (*m_currentRegion == Region::RUSSIA)
    m_adsSystem = &gameObject().AddComponent<LevelPlayAdsSystem>();
  else
    m_adsSystem = &gameObject().AddComponent<AdmobAdsSystem>();
  Log(std::string("AdsSystem created: ") + AdNetworkName(m_adsSystem->NetworkName()), kGeneral,
      true);
}

void AdsManager::SetEffectiveIds() {
  // Fills the ids of the active network; those of the other stay empty. The scene values are left
  // as they are, and the accessors hand out the trimmed copies.
  if (m_currentRegion == Region::RUSSIA) {
    m_levelPlayAppKey = Trimmed(m_androidLevelPlayAppKey);
    return;
  }
  m_admobBannerID = Trimmed(m_androidBannerID);
  m_admobInterstitialID = Trimmed(m_androidInterstitialID);
  m_admobRewardedID = Trimmed(m_androidRewardedID);
  m_admobRewardedInterstitialID = Trimmed(m_androidRewardedInterstitialID);
  m_admobAppOpenAdID = Trimmed(m_androidAppOpenAdID);
}

void AdsManager::SubscribeToAdsSystem() {
  IAdsSystem* system = m_adsSystem.get();
  if (!system) return;
  // Emptying the list first keeps a repeated call from adding a second set of handlers to it.
  m_subscriptions.clear();
  // The events are static members of the concrete system classes, so the actual type must be found
  // before the matching template can be chosen.
  if (dynamic_cast<AdmobAdsSystem*>(system)) {
    using S = AdmobAdsSystem;
    ForwardCommonEvents<S>(*this, m_subscriptions);
    // These formats are left out of ForwardCommonEvents, which must also compile for LevelPlay.
    // With LevelPlay active, nothing here raises the manager's events for them.
    m_subscriptions.push_back(S::OnRewardedInterstitialLoaded.Subscribe(
        [] { OnRewardedInterstitialLoaded.Raise(); }));
    m_subscriptions.push_back(S::OnRewardedInterstitialClicked.Subscribe(
        [] { OnRewardedInterstitialClicked.Raise(); }));
    m_subscriptions.push_back(S::OnAppOpenAdLoaded.Subscribe([] { OnAppOpenAdLoaded.Raise(); }));
    m_subscriptions.push_back(S::OnAppOpenAdClosed.Subscribe([] { OnAppOpenAdClosed.Raise(); }));
    m_subscriptions.push_back(S::OnAppOpenAdClicked.Subscribe([] { OnAppOpenAdClicked.Raise(); }));
    m_subscriptions.push_back(
        S::OnPaidEvent.Subscribe([](MobileAds::AdValue value) { OnPaidEvent_Admob.Raise(value); }));
  } else if (dynamic_cast<LevelPlayAdsSystem*>(system)) {
    using S = LevelPlayAdsSystem;
    ForwardCommonEvents<S>(*this, m_subscriptions);
    // Revenue data has a different type for each network, so it goes to a separate event instead
    // of a shared one.
    m_subscriptions.push_back(S::OnImpressionDataReady.Subscribe(
        [](LevelPlay::ImpressionData data) { OnPaidEvent_LevelPlay.Raise(data); }));
  }
}

void AdsManager::ClassifyMemory() {
  // The factor is 1/1024, from megabytes to gigabytes. With the default limit of 3, 2900 MB gives
  // about 2.83 and counts as low memory, while 3072 MB gives exactly 3 and does not, because the
  // test below is strict.
  const float gigabytes = static_cast<float>(DeviceMemory::SystemMemorySizeMB()) * 0.0009765625f;
  Log("RAM Memory: " + FloatText(gigabytes) + " GB", kGeneral, false);
  // Puts the constructed defaults back before the memory limit is read here and the phase times
  // are read in StartPhase.
  adsInfo = RemoteConfigStructure{};
  Log("ADS INFO DEFAULT", kGeneral, true);
  m_isLowMemoryDevice = gigabytes < static_cast<float>(adsInfo.RAM_Limit_GB);
  Log(std::string(m_isLowMemoryDevice ? "LOW MEMORY DEVICE" : "HIGH MEMORY DEVICE") +
          " (LIMIT: " + std::to_string(adsInfo.RAM_Limit_GB) + "GB)",
      kGeneral, true);
  Log("NO ADS: " + std::to_string(adsInfo.TimeNoAds), kGeneral, true);
  Log("HIGH CPM: " + std::to_string(adsInfo.TimeHighCPM), kGeneral, true);
  Log("LOWEND NO ADS: " + std::to_string(adsInfo.LowEndTimeNoAds), kGeneral, true);
  Log("LOWEND HIGH CPM: " + std::to_string(adsInfo.LowEndTimeHighCPM), kGeneral, true);
}

// ---------------------------------------------------------------------------------------------
// Ad phase and play time

void AdsManager::StartPhase() {
  m_lastStoredTime = PlayerPrefs::GetInt(PLAYED_TIME_PPKEY, 0);
  const int n = adsInfo.GetTimeNoAds(m_isLowMemoryDevice);
  const int h = adsInfo.GetTimeHighCPM(m_isLowMemoryDevice);
  const int t = m_lastStoredTime;
  // The two durations add up. With the defaults of 100 and 100, a time of 0 to 99 is NO_ADS, 100
  // to 199 is HIGH_CPM and 200 or more is NORMAL_CPM. On a low-memory device the borders are 750
  // and 1500.
  m_currentAdPhase = t < n ? AdPhase::NO_ADS : t < n + h ? AdPhase::HIGH_CPM : AdPhase::NORMAL_CPM;
  Log(std::string("PLAYED TIME: ") + std::to_string(t) + " s, AD PHASE: " +
          AdPhaseName(*m_currentAdPhase),
      kGeneral, true);
  // NORMAL_CPM is the last phase, so once it is reached the stored time no longer needs to grow.
  if (m_currentAdPhase != AdPhase::NORMAL_CPM) StartCoroutine(CountPlayTime());
}

Routine AdsManager::CountPlayTime() {
  while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
    // The step is added after the full wait, so a session that ends partway through one does not
    // count that part.
    co_await WaitForSeconds(static_cast<float>(kPlayTimeStep));
    m_lastStoredTime += kPlayTimeStep;
    // The value is set on each pass, while Save is called just at the two phase changes.
    PlayerPrefs::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    const int n = adsInfo.GetTimeNoAds(m_isLowMemoryDevice);
    const int h = adsInfo.GetTimeHighCPM(m_isLowMemoryDevice);
    // At most one phase change happens per pass: even if the high CPM time were 0, NORMAL_CPM
    // would follow one step after HIGH_CPM.
    if (m_currentAdPhase == AdPhase::NO_ADS) {
      if (m_lastStoredTime >= n) {
        m_currentAdPhase = AdPhase::HIGH_CPM;
        // The phase is changed before the event is raised, so listeners that ask CurrentAdPhase()
        // already see the new one.
        OnAdPhaseChanged.Raise(m_currentAdPhase);
        Log("HIGH CPM IDs ENABLED", kGeneral, true);
        PlayerPrefs::Save();
        // During NO_ADS a ShowBanner call is remembered but not forwarded. The hold has just
        // ended, so repeating the call now reaches the ad system.
        if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
      }
    } else if (m_currentAdPhase == AdPhase::HIGH_CPM) {
      if (m_lastStoredTime >= n + h) {
        m_currentAdPhase = AdPhase::NORMAL_CPM;
        OnAdPhaseChanged.Raise(m_currentAdPhase);
        Log("NORMAL CPM IDs ENABLED", kGeneral, true);
        PlayerPrefs::Save();
        // A banner already on screen is left alone; the reset is for one the ad system says should
        // show but does not.
        if (ShouldShowBanner() && !IsBannerShowing()) StartCoroutine(BannerReset());
      }
    }
  }
}

Routine AdsManager::BannerReset() {
  // While this is set, ShowBanner records the wish and returns, so nothing asks for a new banner
  // through the manager during the wait.
  m_isBannerResetRunning = true;
  // Goes straight to the ad system, because the manager's own DestroyBanner would set
  // m_currentBanner to NONE and leave nothing to bring back.
  if (IAdsSystem* system = m_adsSystem.get()) system->DestroyBanner();
  co_await WaitForSeconds(kBannerResetWait);
  // Must be cleared before the call below, which would otherwise return early.
  m_isBannerResetRunning = false;
  // The wish is read after the wait, so a HideBanner or a change of banner type made meanwhile is
  // respected.
  if (m_currentBanner != BannerType::NONE) ShowBanner(m_currentBanner == BannerType::COLLAPSIBLE);
}

// ---------------------------------------------------------------------------------------------
// Operations

IAdsSystem* AdsManager::AdsSystem() const { return m_adsSystem.get(); }

// Gives null both without an ad system and under LevelPlay, so callers cover the two cases with
// one check.
AdmobAdsSystem* AdsManager::Admob() const { return dynamic_cast<AdmobAdsSystem*>(m_adsSystem.get()); }

void AdsManager::ShowBanner(bool collapsible) {
  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;  // the wish outlives NO_ADS
  IAdsSystem* system = m_adsSystem.get();
  if (HeldBackInNoAds() || m_isBannerResetRunning || !system) return;
  // Only AdMob receives the collapsible request. Another network shows an ordinary banner, though
  // m_currentBanner still reads COLLAPSIBLE.
  system->ShowBanner(system->NetworkName() == AdNetwork::ADMOB ? collapsible : false);
}

void AdsManager::HideBanner() {
  // The wish is dropped even when the phase blocks the call below, so a banner cancelled during
  // NO_ADS does not appear when HIGH_CPM begins.
  m_currentBanner = BannerType::NONE;
  if (IAdsSystem* system = m_adsSystem.get(); system && !HeldBackInNoAds()) system->HideBanner();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  if (IAdsSystem* system = m_adsSystem.get(); system && !HeldBackInNoAds()) system->DestroyBanner();
}

bool AdsManager::IsBannerShowing() const {
  const IAdsSystem* system = m_adsSystem.get();
  return system && system->IsBannerShowing();
}

bool AdsManager::ShouldShowBanner() const {
  const IAdsSystem* system = m_adsSystem.get();
  return system && system->ShouldShowBanner();
}

float AdsManager::GetBannerHeight() const {
  const IAdsSystem* system = m_adsSystem.get();
  return system ? system->GetBannerHeight() : 0.0f;
}

bool AdsManager::IsInterstitialAdLoaded() const {
  const IAdsSystem* system = m_adsSystem.get();
  // Reports false during NO_ADS even if an ad is loaded, in step with ShowInterstitialAd, which
  // would not show it.
  return !HeldBackInNoAds() && system && system->IsInterstitialAdLoaded();
}

bool AdsManager::WillInterstitialBeShown() const {
  const IAdsSystem* system = m_adsSystem.get();
  return !HeldBackInNoAds() && system && system->WillInterstitialBeShown();
}

void AdsManager::ShowInterstitialAd() {
  if (IAdsSystem* system = m_adsSystem.get(); system && !HeldBackInNoAds())
    system->ShowInterstitialAd();
}

bool AdsManager::IsRewardedAdLoaded() const {
  const IAdsSystem* system = m_adsSystem.get();
  // There is no phase check here or in ShowRewarded, so rewarded ads stay available during NO_ADS.
  return system && system->IsRewardedAdLoaded();
}

void AdsManager::ShowRewarded() {
  if (IAdsSystem* system = m_adsSystem.get()) system->ShowRewarded();
}

bool AdsManager::IsRewardedInterstitialAdLoaded() const {
  const AdmobAdsSystem* admob = Admob();
  return admob && admob->IsRewardedInterstitialAdLoaded();
}

void AdsManager::ShowRewardedInterstitial() {
  if (AdmobAdsSystem* admob = Admob()) admob->ShowRewardedInterstitial();
}

bool AdsManager::IsAppOpenAdLoaded() const {
  const AdmobAdsSystem* admob = Admob();
  return !HeldBackInNoAds() && admob && admob->IsAppOpenAdLoaded();
}

void AdsManager::ShowAppOpenAd() {
  if (AdmobAdsSystem* admob = Admob(); admob && !HeldBackInNoAds()) admob->ShowAppOpenAd();
}

void AdsManager::SetAppPausedInternally() {
  if (AdmobAdsSystem* admob = Admob()) admob->SetAppPausedInternally();
}

bool AdsManager::IsUsingAdFormat(AdFormat adFormat) const {
  switch (adFormat) {
    case AdFormat::INTERSTITIAL: return m_useInterstitial;
    case AdFormat::REWARDED: return m_useRewarded;
    case AdFormat::REWARDED_INTERSTITIAL: return m_useRewardedInterstitial;
    case AdFormat::APP_OPEN_AD: return m_useAppOpenAd;
    case AdFormat::BANNER: break;
  }
  // BANNER and values outside the enumeration both end here.
  return m_useBanner;
}

bool AdsManager::IsTablet() {
  const float dpi = DeviceScreen::Dpi();
  const float w = static_cast<float>(DeviceScreen::Width()) / dpi;  // inches; a density of 0
  const float h = static_cast<float>(DeviceScreen::Height()) / dpi;  // gives an endless diagonal
  // 1200 by 1920 pixels at 320 dpi is 3.75 by 6 inches, a diagonal of about 7.08 and so a tablet;
  // 1080 by 1920 at 480 dpi gives about 4.59 and is not.
  return std::sqrt(w * w + h * h) >= kTabletDiagonalInches;
}

void AdsManager::Log(const std::string& text, AdLogContext context, bool showConsoleLog) {
  // The leading colons select the platform's logger; a plain Log would name this method.
  if (showConsoleLog) ::Log::Info("Ads: " + text);
  OnLogSent.Raise(text, context);
}

}  // namespace Orvalis
