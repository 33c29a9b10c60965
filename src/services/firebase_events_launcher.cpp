/*
 * Turns game moments into named analytics events. Each event method builds its parameter list and
 * passes it to Send, which forwards it to FirebaseManager. Awake claims Instance for the first
 * launcher, and OnDestroy gives it up only if this object holds it.
 */
#include "services/firebase_events_launcher.h"

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/sdk/analytics_parameter.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"
#include "services/firebase_manager.h"

namespace {

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

void Send(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
  // Looked up on each call, since the service may be created later or already be gone.
  if (FirebaseManager* analytics = FirebaseManager::Instance.get()) {
    analytics->LogEvent(event, parameters);
  }
}

}  // namespace

void FirebaseEventsLauncher::ClickHintEvent() {
  // With no stored count the event carries 0.
  const int64_t uses = PlayerPrefs::GetInt(PreferenceKeys::_hintUses, 0);
  Send("hint_tap", {{"hint_uses", uses}});
}

void FirebaseEventsLauncher::InitialWordEvent(std::string_view word, bool result) {
  Send("initial_word", {{"word", std::string(word)}, {"result", TrueFalse(result)}});
}

void FirebaseEventsLauncher::BonusDecisionEvent(bool playBonus) {
  Send("bonus_decision", {{"play_bonus", TrueFalse(playBonus)}});
}

void FirebaseEventsLauncher::ButtonTapEvent(std::string_view name, std::string_view screen) {
  Send("button_tap",
       {{"button_name", std::string(name)}, {"button_screen_name", std::string(screen)}});
}

void FirebaseEventsLauncher::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void FirebaseEventsLauncher::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}
