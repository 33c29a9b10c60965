#include "presentation/result_manager.h"

#include <string>

#include "match/phone_user.h"
#include "match/player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/prize_screen.h"
#include "presentation/result_position.h"
#include "progression/coin_balance.h"
#include "progression/constants.h"
#include "progression/pop_ups_manager.h"
#include "progression/quest_manager.h"

namespace {

// The services' singletons are plain pointers or Refs; both read the same here.
template <class T>
T* Get(T* p) {
  return p;
}
template <class T>
T* Get(const Ref<T>& r) {
  return r.get();
}

}  // namespace

void ResultManager::BookPrize(const std::vector<Player*>& players) {
  if (_booked) return;
  _booked = true;
  _phoneUserWinner = !players.empty() && dynamic_cast<const PhoneUser*>(players.front());
  _prizeToShow = PlacePrize(players);
  // The prize first: its flush also takes the match score the director has just written.
  if (_prizeToShow > 0) CoinBalance::Add(_prizeToShow);
  QuestManager* quests = Get(QuestManager::instance);
  if (!quests) return;
  quests->HoldNotices();  // until the prize is shown
  if (_phoneUserWinner) quests->PostProgress(QuestType::winGames, 1);
}

void ResultManager::SetPositions(const std::vector<Player*>& players) {
  BookPrize(players);
  if (players.size() > _resultPositions.size()) {
    Log::Error("ResultManager: " + std::to_string(players.size()) + " seats for " +
               std::to_string(_resultPositions.size()) + " places; the last seats are not shown");
  }
  for (size_t i = 0; i < players.size() && i < _resultPositions.size(); ++i) {
    ResultPosition* place = _resultPositions[i].get();
    if (place && players[i]) place->SetPlayer(*players[i]);
  }
  FadeIn();
  UpdateCoins();
}

// The stored balance, the prize in it from the decision on; the pop-up's own labels count it in.
void ResultManager::UpdateCoins() { ShowCoins(CoinBalance::Get()); }

void ResultManager::ShowPrize() {
  if (QuestManager* quests = Get(QuestManager::instance)) quests->ReleaseNotices();
  const int prize = _prizeToShow;
  _prizeToShow = 0;
  _booked = false;  // a later match on the same screen books its own
  UpdateCoins();
  if (prize > 0) OpenPrize(CoinBalance::Get() - prize, prize, kPopUpDelay);
  EnableContinue();
}

void ResultManager::HideEndScreen() {
  CanvasGroup* screen = _endScreen.get();
  if (!screen) return;
  Ref<CanvasGroup> ref(screen);
  UiTweens::Fade(*screen, 0, Constants::MENU_DELAY).OnComplete([ref] {
    CanvasGroup* g = ref.get();
    if (!g) return;
    g->interactable = g->blocksRaycasts = false;
    g->gameObject().SetActive(false);
  });
}

void ResultManager::Start() { UpdateCoins(); }

void ResultManager::FadeIn() {
  Ref<ResultManager> self(this);
  Sequence s = Tweens::NewSequence(&gameObject());
  s.AppendInterval(kShowDelay);
  if (CanvasGroup* screen = _endScreen.get()) {
    Ref<CanvasGroup> ref(screen);
    s.Append(UiTweens::Fade(*screen, 1, Constants::MENU_DELAY).OnStart([ref] {
      CanvasGroup* g = ref.get();
      if (!g) return;
      g->gameObject().SetActive(true);
      g->interactable = g->blocksRaycasts = true;
    }));
  } else {
    s.AppendInterval(Constants::MENU_DELAY);
  }
  s.AppendInterval(kPrizeDelay).AppendCallback([self] {
    if (ResultManager* ranking = self.get()) ranking->ShowPrize();
  });
}

void ResultManager::ShowCoins(int balance) {
  for (const Ref<Text>& label : _coins)
    if (Text* t = label.get()) t->SetText(std::to_string(balance));
}

// The prize of the place the local player's seat takes among `players`.
int ResultManager::PlacePrize(const std::vector<Player*>& players) const {
  for (size_t i = 0; i < players.size() && i < _resultPositions.size(); ++i) {
    if (!dynamic_cast<const PhoneUser*>(players[i])) continue;
    const ResultPosition* place = _resultPositions[i].get();
    return place && place->_prize > 0 ? place->_prize : 0;
  }
  return 0;
}

void ResultManager::EnableContinue() {
  if (Button* button = _continueButton.get()) button->interactable = true;
}

// Through the pop-up manager; a scene without one opens the prize screen itself, as the manager
// would.
void ResultManager::OpenPrize(int coins, int prize, float delay) {
  if (PopUpsManager* popUps = Get(PopUpsManager::Instance)) {
    popUps->OpenPopUpPrize(coins, prize, delay);
    return;
  }
  if (PrizeScreen* screen = PrizeScreen::instance.get()) {
    screen->gameObject().SetActive(true);
    screen->Show(coins, prize, delay);
    return;
  }
  Log::Warning("ResultManager: no prize pop-up in the scene; the prize of " +
               std::to_string(prize) + " coins is booked but not shown");
}
