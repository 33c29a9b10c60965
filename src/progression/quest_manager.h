// QuestManager: counts reported events against the current step of the matching quest, pays each
// finished step through the prize screen and shows the notice slot.
//
// One per scene, menu and match alike, with its notice slot and the pop-up manager beside it: the
// first one created becomes instance, a later one removes itself, and instance clears when it
// goes. The quests are copied into _questsList when it wakes, so the scene sets _quests before.
// Only the first quest of a type ever counts; a finished quest never changes. Main thread only.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "progression/coin_balance.h"
#include "progression/quest.h"
#include "progression/quest_type.h"

class QuestSlot;

class QuestManager : public Component {
 public:
  static constexpr float kPrizeDelay = 1.5f;  // seconds before the prize screen counts

  static inline QuestManager* instance = nullptr;
  // A quest's stored state changed.
  static inline Event<> OnQuestProgress;
  // The coin balance changed; the same event as CoinBalance::CoinsUpdated.
  static inline Event<>& OnCoinsUpdated = CoinBalance::CoinsUpdated;

  std::vector<Quest> _quests;      // set up by the scene
  std::vector<Quest> _questsList;  // copied from _quests when the service wakes
  Ref<QuestSlot> _notification;

  // Counts `progress` events of `type` (every reporter passes 1).
  void PostProgress(QuestType type, int progress);
  // The quest at `index` of the list; nullptr past its end.
  const Quest* GetQuest(int index) const;
  // Shows the prize screen counting `reward` into the balance, then raises CoinsUpdated. Without a
  // prize screen in the scene the coins are booked at once rather than lost.
  void WinCoinsQuest(int reward);

  void Awake() override;
  void OnDestroy() override;

 private:
  const Quest* FirstOfType(QuestType type) const;
  void ShowNotice(const Quest& quest, bool completed);
  // The step just reached: pays it and moves to the next step or finishes the quest.
  void CloseStep(const Quest& quest, int step);
};
