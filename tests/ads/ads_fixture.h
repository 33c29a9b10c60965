// A run of the ads library on the simulated clock: an App stepped in fixed frames, a memory store
// that outlives restarts, the device's country and memory, and a simulated network that fills every
// load half a second after it is made.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/sdk/device_memory.h"
#include "platform/sdk/native_locale.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/player_prefs.h"

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr int kOrdinaryMB = 8192;
  static constexpr int kLowMB = 2970;  // 2.9 GB

  SimulatedAdSettings settings = [] {
    SimulatedAdSettings s;
    s.fill = 1;
    s.failure = 0;
    s.latency = 0.5f;
    s.init = 0.5f;
    s.length = 3;
    return s;
  }();

  void SetUp() override {
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    Log::ClearRecent();
    NativeLocale::SimulateBridge(NativeLocale::Bridge::Available);
    NativeLocale::SetCountryOverride("DE");
    DeviceMemory::SimulateSystemMemorySizeMB(kOrdinaryMB);
    StartApp();
  }
  void TearDown() override {
    _logs.Unsubscribe();
    app.reset();
    NativeLocale::SetCountryOverride(std::nullopt);
    NativeLocale::SimulateBridge(NativeLocale::Bridge::Available);
    DeviceMemory::SimulateSystemMemorySizeMB(std::nullopt);
  }

  void StartApp() {
    app = std::make_unique<App>();
    SimulatedAdNetwork::Install(settings);
  }
  // The app is closed (what is not flushed is kept, as a memory store does) and started again.
  void Restart() {
    _logs.Unsubscribe();
    app.reset();
    StartApp();
  }

  // A manager with no format in use unless `configure` says so.
  Orvalis::AdsManager& MakeManager(const std::function<void(Orvalis::AdsManager&)>& configure = {}) {
    Construction scope;
    auto& m = GameObject::Create("Ads Manager")->AddComponent<Orvalis::AdsManager>();
    m.m_androidBannerID = {"banner-high", "banner-normal"};
    m.m_androidInterstitialID = {"inter-high", "inter-normal"};
    m.m_androidRewardedID = "rewarded";
    m.m_androidAppOpenAdID = "app-open";
    if (configure) configure(m);
    return m;
  }
  static void StorePlayTime(int seconds) {
    PlayerPrefs::SetInt(Orvalis::AdsManager::PLAYED_TIME_PPKEY, seconds);
  }
  static int StoredPlayTime() { return PlayerPrefs::GetInt(Orvalis::AdsManager::PLAYED_TIME_PPKEY); }

  // Every line the manager logs, forwarded ones included.
  void RecordLogs() {
    _logs = Orvalis::AdsManager::OnLogSent.Subscribe(
        [this](std::string line, Orvalis::AdLogContext) { lines.push_back(std::move(line)); });
  }
  bool Logged(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // For failure messages: what the library said.
  std::string LogText() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  int CountLogged(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  void Run(double seconds, double step = 1.0 / 60) { app->RunSeconds(seconds, step); }
  static SimulatedAdNetwork& Network() { return *SimulatedAdNetwork::Find(); }
  // Runs until `done` holds, at most `limit` seconds; false when it never did.
  bool RunUntil(const std::function<bool()>& done, double limit = 10) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      if (done()) return true;
      app->Step(1.0 / 60);
    }
    return done();
  }

  std::unique_ptr<App> app;
  std::vector<std::string> lines;

 private:
  Subscription _logs;
};
