// AdsDebugger: an on-screen log of the ads library. Every line the manager logs is stamped with the
// real time since the app started (white) and coloured by its context, below a header with the
// app's name and version. It survives scene changes.
//
// Shown and hidden with F9 (the platform's debug-overlay key) or a hidden gesture: a press held
// kGestureSeconds in the top left corner of the screen. It never takes touches, so the game stays
// playable under it. The label keeps the last kMaxLines lines so a long session stays cheap to draw.
#pragma once

#include <string>

#include "ads/ad_log_context.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

class CanvasGroup;
class Text;

namespace Orvalis {

class AdsDebugger : public Component {
 public:
  static constexpr int kMaxLines = 60;
  static constexpr float kGestureSeconds = 2;
  static constexpr float kGestureCorner = 160;  // canvas units from the top left corner

  Ref<Text> m_debugTexts;
  Ref<CanvasGroup> m_view;  // what showing and hiding switch; may be empty

  void DebugPrint(const std::string& text, bool eraseFirst);
  void ClearDebug();
  void OnAdsLog(const std::string& log, AdLogContext context);
  static std::string GetTextColorString(AdLogContext context);
  static std::string GetTimeString(float timeInSeconds);
  static std::string TimeInt2String(int value);
  void EnableUsedAdsInfo() {}

  void SetVisible(bool visible);
  void Toggle() { SetVisible(!_visible); }
  bool visible() const { return _visible; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TrimToMaxLines();

  Subscription _logSubscription;
  Subscription _keySubscription;
  bool _visible = false;
  float _cornerHeld = 0;
  bool _gestureUsed = false;
};

}  // namespace Orvalis
