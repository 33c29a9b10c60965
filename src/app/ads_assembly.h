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
// The ads manager and the ads facade, made once a run on objects kept across scene loads.
void EnsureAdsManager();
// The player's answer on data use: the notice accepted, or never asked (outside its countries).
// A player in the notice's countries who has not accepted it is reported as refusing.
bool UserConsents();
// Tells the mediated networks that answer; wired to the SDK's start and to the notice's button.
void ReportUserConsent();
// The app-open ad step: a loading overlay and AppOpenAdLoading, which releases `loading`.
void AddAppOpenAdStep(GameObject& root, Loading& loading);
// The debug overlay's object (the resource "AdsManagerDebugger").
GameObject* BuildDebugOverlay();
}  // namespace AdsAssembly
