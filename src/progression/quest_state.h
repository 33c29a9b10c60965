// QuestState: a quest's stored progress, one preferences key each for the progress in the current
// step, the step's index and the finished flag (prefix followed by the quest's id).
//
// The step read back is kept inside the quest's steps: a store written by a build whose quest had
// more steps must not index past the list. Each change is written and flushed as one, so a crash
// never leaves a new step with the old step's progress.
#pragma once

#include "progression/quest.h"

class QuestState {
 public:
  static int Progress(const Quest& quest);  // default 0
  static int Step(const Quest& quest);      // default 0; within the steps
  static bool Completed(const Quest& quest);
  // The current step; nullptr for a quest without steps.
  static const QuestStep* CurrentStep(const Quest& quest);

  static void SetProgress(const Quest& quest, int progress);
  // Step `step` with progress 0.
  static void StartStep(const Quest& quest, int step);
  static void SetCompleted(const Quest& quest);
};
