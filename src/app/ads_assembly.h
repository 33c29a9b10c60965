// The ads library in this app: the manager's deployment settings, the debug overlay's resource,
// and the app-open step of the loading scene. The scenes call in with one line each.
#pragma once

#include <optional>

#include "platform/sdk/simulated_ad_settings.h"

class GameObject;
class Loading;

namespace AdsAssembly {
// Before the first scene: the simulated network's settings (--ads, installed with the manager)
// and the overlay's resource. Under --autoplay nobody taps an ad's close button, so full-screen
// ads close themselves when their countdown ends.
void SetUp(const std::optional<SimulatedAdSettings>& settings, bool autoplay);
// The ads manager, made once a run on its own object kept across scene loads.
void EnsureAdsManager();
// The app-open ad step: a loading overlay and AppOpenAdLoading, which releases `loading`.
void AddAppOpenAdStep(GameObject& root, Loading& loading);
// The debug overlay's object (the resource "AdsManagerDebugger").
GameObject* BuildDebugOverlay();
}  // namespace AdsAssembly
