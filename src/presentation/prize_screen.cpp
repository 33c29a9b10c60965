#include "presentation/prize_screen.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/coin_balance.h"
#include "progression/constants.h"
#include "services/audio_manager.h"

namespace {

void PlayCoin() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::monedas);
}

}  // namespace

void PrizeScreen::Show(int coins, int prize, float delay) {
  gameObject().SetActive(true);
  if (_busy) {
    _waiting.push_back({prize, delay});
    return;
  }
  Begin(coins, prize, delay);
}

void PrizeScreen::Hide() {
  CanvasGroup* group = _group.get();
  if (!group) {
    Closed();
    return;
  }
  Ref<PrizeScreen> self(this);
  UiTweens::Fade(*group, 0, Constants::MENU_DELAY).OnComplete([self] {
    if (PrizeScreen* screen = self.get()) screen->Closed();
  });
}

bool PrizeScreen::DoubleCoinSound(int prize, int remaining) {
  if (prize <= 50) return true;
  if (prize <= 100) return remaining % 2 == 0;
  if (prize <= 150) return remaining % 3 == 0;
  return remaining % 4 == 0;
}

void PrizeScreen::Awake() {
  if (instance && instance.get() != this) {
    Log::Warning("PrizeScreen: a second prize pop-up in the scene removes its object");
    GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
}

// Deactivated from outside (the scene closing): nothing is on screen any more. The coins were
// booked before they were shown, so dropping what waits loses nothing.
void PrizeScreen::OnDisable() {
  _busy = false;
  _shown = false;
  _waiting.clear();
}

void PrizeScreen::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

// Touches are taken from this frame on, before the fade shows anything: a tap must not reach
// the screen underneath in the frames the pop-up is still clear.
void PrizeScreen::Begin(int coins, int prize, float delay) {
  _busy = true;
  _shown = true;
  ShowLabels(coins, prize);
  if (CanvasGroup* group = _group.get()) {
    group->interactable = group->blocksRaycasts = true;
    UiTweens::Fade(*group, 1, Constants::MENU_DELAY);
  }
  StartCoroutine(Count(coins, prize, delay));
}

Routine PrizeScreen::Count(int coins, int prize, float delay) {
  co_await WaitForSecondsRealtime(delay);
  for (int k = 1; k <= prize; ++k) {
    ShowLabels(coins + k, prize - k);
    PlayCoin();
    if (DoubleCoinSound(prize, prize - k)) PlayCoin();
    co_await WaitForSecondsRealtime(kCountStep);
  }
  if (CoinBalance::CoinsUpdated.HasListeners()) CoinBalance::CoinsUpdated.Raise();
  co_await WaitForSecondsRealtime(delay);
  Hide();
}

void PrizeScreen::ShowLabels(int coins, int prize) {
  if (Text* label = _coins.get()) label->SetText(std::to_string(coins));
  if (Text* label = _prize.get()) label->SetText(std::to_string(prize));
}

// The group has faded out: the next waiting prize starts, or the pop-up goes.
void PrizeScreen::Closed() {
  if (CanvasGroup* group = _group.get()) group->interactable = group->blocksRaycasts = false;
  _busy = false;
  if (_waiting.empty()) {
    _shown = false;
    gameObject().SetActive(false);
    return;
  }
  const Request next = _waiting.front();
  _waiting.pop_front();
  // The waiting prizes are in the balance already; this one counts up to below the rest.
  int later = 0;
  for (const Request& r : _waiting) later += r.prize;
  Begin(CoinBalance::Get() - later - next.prize, next.prize, next.delay);
}
