/*
 * Redraws the label once at start and then on each CoinsUpdated event while enabled; the event
 * carries no value, so the balance is read again.
 */
#include "progression/coins_updater.h"

#include <string>

#include "platform/ui/text.h"
#include "progression/coin_balance.h"

void CoinsUpdater::UpdateInfo() {
  if (Text* label = _coinsText.get()) label->SetText(std::to_string(CoinBalance::Get()));
}

void CoinsUpdater::OnEnable() {
  _coinsUpdated = CoinBalance::CoinsUpdated.Subscribe([this] { UpdateInfo(); });
}

void CoinsUpdater::Start() { UpdateInfo(); }

void CoinsUpdater::OnDisable() { _coinsUpdated.Unsubscribe(); }
