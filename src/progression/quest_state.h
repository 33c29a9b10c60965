// QuestState: a quest's stored progress, one preferences key each for the progress in the current
// step, the step's index and the finished flag (prefix followed by the quest's id).
//
// The step read back is kept inside the quest's steps: a store written by a build whose quest had
// more steps must not index past the list. Advance writes without flushing, so that the caller can
// flush it together with the step's reward: a crash never leaves a step done and unpaid, nor a new
// step with the old step's progress.
#pragma once

#include "progression/quest.h"

class QuestState {
 public:
  // What one report did to a quest: the step it counted against and the progress it reached
  // there (the target, for a reached step).
  struct Advanced {
    int step = 0;
    int progress = 0;
    bool reached = false;
    int rewardCoins = 0;  // the reached step's
  };

  static int Progress(const Quest& quest);  // default 0
  static int Step(const Quest& quest);      // default 0; within the steps
  static bool Completed(const Quest& quest);
  // The current step; nullptr for a quest without steps.
  static const QuestStep* CurrentStep(const Quest& quest);

  // Counts `amount` against the current step of an unfinished quest with steps. A reached step
  // moves the quest to its next step with progress 0, or, the last, marks it finished with its
  // progress left at the target. Written, not flushed: the caller flushes.
  static Advanced Advance(const Quest& quest, int amount);
};
