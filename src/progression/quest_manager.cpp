#include "progression/quest_manager.h"

#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "progression/pop_ups_manager.h"
#include "progression/quest_slot.h"
#include "progression/quest_state.h"
#include "services/audio_manager.h"

namespace {

void Play(SoundEnum sound) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

void Raise(Event<>& event) {
  if (event.HasListeners()) event.Raise();
}

}  // namespace

void QuestManager::PostProgress(QuestType type, int progress) {
  const Quest* found = FirstOfType(type);
  if (!found || QuestState::Completed(*found)) return;
  const Quest quest = *found;  // a listener below may change the list
  if (quest._steps.empty()) {
    Log::Warning("QuestManager: quest " + std::to_string(quest._id) + " has no steps");
    return;
  }
  const QuestState::Advanced a = QuestState::Advance(quest, progress);
  const Notice notice{quest, a.step, a.progress, a.reached, a.rewardCoins};
  // The step's coins go into the same flush as its move on.
  if (a.reached) {
    CoinBalance::Add(a.rewardCoins);
    Raise(OnCoinsUpdated);
  } else {
    PlayerPrefs::Save();
  }
  if (!_held) {
    Display(notice);
  } else if (!_heldNotices.empty() && !_heldNotices.back().reached &&
             _heldNotices.back().quest._id == quest._id) {
    _heldNotices.back() = notice;  // one notice for a quest that moved twice
  } else {
    _heldNotices.push_back(notice);
  }
  Raise(OnQuestProgress);
}

const Quest* QuestManager::GetQuest(int index) const {
  if (index < 0 || index >= static_cast<int>(_questsList.size())) return nullptr;
  return &_questsList[static_cast<size_t>(index)];
}

void QuestManager::WinCoinsQuest(int reward) {
  const int balance = CoinBalance::Get();
  CoinBalance::Add(reward);
  Raise(OnCoinsUpdated);
  ShowReward(balance, reward);
}

void QuestManager::HoldNotices() { _held = true; }

void QuestManager::ReleaseNotices() {
  _held = false;
  if (_heldNotices.empty()) return;
  _showing.insert(_showing.end(), _heldNotices.begin(), _heldNotices.end());
  _heldNotices.clear();
  if (Showing()) return;
  if (isActiveAndEnabled()) {
    _shower = StartCoroutine(ShowHeld());
    return;
  }
  // Nothing can wait here: show them all now.
  while (!_showing.empty()) {
    Display(_showing.front());
    _showing.pop_front();
  }
}

bool QuestManager::NoticesPending() const {
  if (!_heldNotices.empty() || !_showing.empty() || Showing()) return true;
  const PopUpsManager* popUps = PopUpsManager::Instance.get();
  return popUps && popUps->PrizeOnScreen();
}

void QuestManager::Awake() {
  if (instance && instance != this) {
    Log::Warning("QuestManager: a second quest service in the scene removes itself");
    GameObject::Destroy(this);
    return;
  }
  instance = this;
  _questsList = _quests;
}

void QuestManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

const Quest* QuestManager::FirstOfType(QuestType type) const {
  for (const Quest& quest : _questsList)
    if (quest._type == type) return &quest;
  return nullptr;
}

void QuestManager::Display(const Notice& notice) {
  if (QuestSlot* slot = _notification.get())
    slot->UpdateQuestInfo(notice.quest, notice.reached, notice.step, notice.progress);
  if (!notice.reached) {
    Play(SoundEnum::notification);
    return;
  }
  // Every later reward shown is booked already: the count starts below them.
  ShowReward(CoinBalance::Get() - PendingRewards() - notice.reward, notice.reward);
  Play(SoundEnum::questCompleted);
}

void QuestManager::ShowReward(int coins, int reward) {
  PopUpsManager* popUps = PopUpsManager::Instance.get();
  if (popUps && popUps->_prizeScreen) popUps->OpenPopUpPrize(coins, reward, kPrizeDelay);
}

bool QuestManager::Showing() const { return _shower && App::Get().routines().IsRunning(_shower); }

Routine QuestManager::ShowHeld() {
  while (!_showing.empty()) {
    const Notice notice = _showing.front();
    _showing.pop_front();
    Display(notice);
    co_await WaitForSeconds(QuestSlot::NoticeLength(notice.reached));
  }
}

int QuestManager::PendingRewards() const {
  int total = 0;
  for (const Notice& n : _showing)
    if (n.reached) total += n.reward;
  for (const Notice& n : _heldNotices)
    if (n.reached) total += n.reward;
  return total;
}
