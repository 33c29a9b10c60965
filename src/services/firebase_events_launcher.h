// FirebaseEventsLauncher: the game's analytics events with their parameters. Each is sent only
// when the analytics service exists (and dropped by it until the SDK is ready). Text parameters
// carry booleans as "True" and "False". One per scene: a later one removes its object.
#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

class FirebaseEventsLauncher : public Component {
 public:
  static inline Ref<FirebaseEventsLauncher> Instance;

  // "hint_tap" with the stored hint count, which already includes this hint.
  void ClickHintEvent();
  // "initial_word": the turn's word and whether the local player found it.
  void InitialWordEvent(std::string_view word, bool result);
  // "bonus_decision": whether the player starts the bonus drawing.
  void BonusDecisionEvent(bool playBonus);
  // "button_tap": which button on which screen.
  void ButtonTapEvent(std::string_view name, std::string_view screen);

  void Awake() override;
  void OnDestroy() override;
};
