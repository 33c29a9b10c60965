/*
 * Builds a coloured text log in one label from the manager's OnLogSent events. OnAdsLog formats a
 * line, DebugPrint appends it, and TrimToMaxLines then drops the oldest lines under the header.
 * Lines can arrive from OnEnable on, before Start has written the header, so Start has to put the
 * header above them. The overlay key and the corner gesture in Update both end in Toggle.
 */
#include "ads/ads_debugger.h"

#include <cmath>

#include "ads/ads_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/sdk/app_identity.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace Orvalis {

namespace {
constexpr const char* kProductName = "Draw & Guess";
}

void AdsDebugger::Start() {
  GameObject::DontDestroyOnLoad(&gameObject());
  // The manager logs on in the frame that made the overlay, before this Start: those lines stay,
  // below the header.
  const std::string early = m_debugTexts ? m_debugTexts->text : std::string();
  // Erasing first makes the header the first line, which TrimToMaxLines relies on; the early lines
  // then come back from the copy.
  DebugPrint(std::string(kProductName) + " " + AppIdentity::kVersion, true);
  if (Text* label = m_debugTexts.get()) label->text += early;
  SetVisible(_visible);
}

void AdsDebugger::OnEnable() {
  _logSubscription = AdsManager::OnLogSent.Subscribe(
      [this](std::string log, AdLogContext context) { OnAdsLog(log, context); });
  // With no event system at this moment the key stays unbound until the next OnEnable. Update
  // looks the system up on each call, so the gesture works as soon as there is one.
  if (EventSystem* events = EventSystem::current())
    _keySubscription = events->debugOverlayPressed.Subscribe([this] { Toggle(); });
}

void AdsDebugger::OnDisable() {
  _logSubscription.Unsubscribe();
  _keySubscription.Unsubscribe();
}

void AdsDebugger::Update() {
  EventSystem* events = EventSystem::current();
  if (!events) return;
  const Vec2 p = events->PointerPosition(EventSystem::kMouse);
  // On a canvas 1920 units high the corner covers x up to 160 and y from 1760.
  const bool inCorner = events->IsPointerDown(EventSystem::kMouse) && p.x <= kGestureCorner &&
                        p.y >= 1920 - kGestureCorner;  // canvas y runs upward
  // Lifting the pointer or sliding out of the corner resets both values, so a new hold starts from
  // zero.
  if (!inCorner) {
    _cornerHeld = 0;
    _gestureUsed = false;
    return;
  }
  _cornerHeld += Time::unscaledDeltaTime();
  if (!_gestureUsed && _cornerHeld >= kGestureSeconds) {
    _gestureUsed = true;  // one toggle per press
    Toggle();
  }
}

void AdsDebugger::SetVisible(bool visible) {
  _visible = visible;
  if (CanvasGroup* view = m_view.get()) {
    // Hiding changes just the alpha, so the label goes on collecting lines and shows them when the
    // overlay returns.
    view->alpha = visible ? 1.0f : 0.0f;
    view->blocksRaycasts = false;
    view->interactable = false;
  }
}

void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
  Text* label = m_debugTexts.get();
  if (!label) return;
  if (eraseFirst) ClearDebug();
  label->text += text;
  label->text += '\n';
  TrimToMaxLines();
}

void AdsDebugger::ClearDebug() {
  if (Text* label = m_debugTexts.get()) label->text.clear();
}

void AdsDebugger::TrimToMaxLines() {
  // Needs no null check because DebugPrint, its caller, has already returned when there is no
  // label.
  std::string& s = m_debugTexts->text;
  int lines = 0;
  // The header's newline counts too, so a limit of 60 means the header and 59 log lines.
  for (char c : s) lines += c == '\n';
  // The header is the first line; it stays.
  const size_t headerEnd = s.find('\n');
  while (lines > kMaxLines && headerEnd != std::string::npos) {
    const size_t next = s.find('\n', headerEnd + 1);
    if (next == std::string::npos) break;
    // Removes the oldest line with its newline: with headerEnd at 4 and next at 9, the five
    // characters from index 5 go.
    s.erase(headerEnd + 1, next - headerEnd);
    --lines;
  }
}

void AdsDebugger::OnAdsLog(const std::string& log, AdLogContext context) {
  const std::string line = GetTextColorString(AdLogContext::GENERAL) + "[" +
                           GetTimeString(Time::unscaledTime()) + "] </color>" +
                           GetTextColorString(context) + log + "</color>";
  DebugPrint(line, false);
}

std::string AdsDebugger::GetTextColorString(AdLogContext context) {
  switch (context) {
    case AdLogContext::BANNER: return "<color=#00FFFF>";
    case AdLogContext::INTERSTITIAL: return "<color=#00FF00>";
    case AdLogContext::REWARDED: return "<color=yellow>";
    case AdLogContext::REWARDED_INTERSTITIAL: return "<color=#FF7F00>";
    case AdLogContext::APP_OPEN_AD: return "<color=#FF80FF>";
    case AdLogContext::GENERAL: break;
  }
  return "<color=white>";
}

std::string AdsDebugger::GetTimeString(float timeInSeconds) {
  const long total = static_cast<long>(std::floor(std::max(0.0f, timeInSeconds)));
  // Hours wrap after a day, so 90061 seconds prints as 01:01:01.
  const int hours = static_cast<int>((total / 3600) % 24);
  const int minutes = static_cast<int>((total / 60) % 60);
  const int seconds = static_cast<int>(total % 60);
  return TimeInt2String(hours) + ":" + TimeInt2String(minutes) + ":" + TimeInt2String(seconds);
}

std::string AdsDebugger::TimeInt2String(int value) {
  return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace Orvalis
