/*
 * Counts a reported event against the first quest of its type, stores the new progress, shows the
 * notice and closes a step that reached its target. PostProgress drives this: for a reached step
 * CloseStep pays through WinCoinsQuest and then moves the quest on, otherwise a notification sound
 * plays. OnQuestProgress is raised last, so its listeners read the state after the move. Awake
 * claims the instance and fills the list that the search runs over.
 */
#include "progression/quest_manager.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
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
  const QuestStep* current = QuestState::CurrentStep(quest);
  if (!current) {
    Log::Warning("QuestManager: quest " + std::to_string(quest._id) + " has no steps");
    return;
  }
  // Taken before anything is written: CloseStep needs the step that was reached, not the one that
  // follows it.
  const int step = QuestState::Step(quest);
  const int target = current->_target;
  const int counted = SaturatingAdd(QuestState::Progress(quest), progress);
  const bool reached = counted >= target;
  // Capped at the target, and the surplus is not carried over: 2 of 3 plus a report of 5 stores 3.
  QuestState::SetProgress(quest, reached ? target : counted);
  // Has to come before CloseStep. The slot reads the stored state, so afterwards it would show the
  // next step, or nothing once the quest is finished.
  ShowNotice(quest, reached);
  if (reached) {
    CloseStep(quest, step);
  } else {
    Play(SoundEnum::notification);
  }
  Raise(OnQuestProgress);
}

const Quest* QuestManager::GetQuest(int index) const {
  if (index < 0 || index >= static_cast<int>(_questsList.size())) return nullptr;
  return &_questsList[static_cast<size_t>(index)];
}

void QuestManager::WinCoinsQuest(int reward) {
  // Read before any coins are added, so the prize screen gets the balance without the reward: 40
  // coins and a reward of 15 are passed on as 40 and 15.
  const int balance = CoinBalance::Get();
  PopUpsManager* popUps = PopUpsManager::Instance.get();
  if (popUps && popUps->_prizeScreen) {
    popUps->OpenPopUpPrize(balance, reward, kPrizeDelay);
  } else {
    Log::Warning("QuestManager: no prize screen here; " + std::to_string(reward) +
                 " coins booked directly");
    CoinBalance::Add(reward);
  }
  Raise(OnCoinsUpdated);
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
  // A duplicate that removed itself comes through here too and must not clear the first one's
  // instance.
  if (instance == this) instance = nullptr;
}

const Quest* QuestManager::FirstOfType(QuestType type) const {
  for (const Quest& quest : _questsList)
    if (quest._type == type) return &quest;
  return nullptr;
}

void QuestManager::ShowNotice(const Quest& quest, bool completed) {
  if (QuestSlot* notice = _notification.get()) notice->UpdateQuestInfo(quest, completed);
}

void QuestManager::CloseStep(const Quest& quest, int step) {
  // The index is not checked here; it comes from QuestState::Step, which keeps it inside a list
  // PostProgress has found not to be empty.
  WinCoinsQuest(quest._steps[static_cast<size_t>(step)]._rewardCoins);
  if (step + 1 < static_cast<int>(quest._steps.size())) {
    QuestState::StartStep(quest, step + 1);
  } else {
    QuestState::SetCompleted(quest);
  }
  Play(SoundEnum::questCompleted);
}
