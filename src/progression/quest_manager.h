// QuestManager: counts reported events against the current step of the matching quest, pays each
// finished step through the prize screen and shows the notice slot.
//
// One per scene, menu and match alike, with its notice slot and the pop-up manager beside it: the
// first one created becomes instance, a later one removes itself, and instance clears when it
// goes. The quests are copied into _questsList when it wakes, so the scene sets _quests before.
// Only the first quest of a type ever counts; a finished quest never changes. Main thread only.
//
// A report is booked at once: the progress, and for a reached step the move on and its coins, in
// one flush. The notice, its sound and the prize screen only display it. While notices are held
// (a turn of a match is running) they wait, and once released they are shown one after another.
#pragma once

#include <deque>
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
  // Books `reward` coins, raises CoinsUpdated and shows the prize screen counting them in.
  void WinCoinsQuest(int reward);

  // From now on notices and reward screens wait; what is already showing goes on.
  void HoldNotices();
  // Shows what waited, one notice after another, and lets later reports show at once.
  void ReleaseNotices();
  // A notice or its reward is waiting or being shown.
  bool NoticesPending() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  // A report as the player is to see it.
  struct Notice {
    Quest quest;
    int step = 0;
    int progress = 0;
    bool reached = false;
    int reward = 0;
  };

  const Quest* FirstOfType(QuestType type) const;
  void Display(const Notice& notice);
  // Opens the prize screen for coins already booked; `coins` is the balance before them.
  void ShowReward(int coins, int reward);
  Routine ShowHeld();
  bool Showing() const;
  int PendingRewards() const;

  bool _held = false;
  std::deque<Notice> _heldNotices;  // reported while held
  std::deque<Notice> _showing;      // released, shown one after another
  RoutineHandle _shower;
};
