// CoinsUpdater: keeps a coin label showing the stored balance.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

class Text;

class CoinsUpdater : public Component {
 public:
  Ref<Text> _coinsText;

  // Writes the balance as a plain decimal number into the label.
  void UpdateInfo();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Subscription _coinsUpdated;
};
