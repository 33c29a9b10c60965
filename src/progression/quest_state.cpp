/*
 * Reads and writes a quest's stored numbers in PlayerPrefs, under keys made of a prefix and the
 * quest's id. The readers ask the store on each call and keep nothing, so they return what was
 * last written. Advance combines them: it counts an amount against the current step, writes the
 * outcome and returns what the caller needs to show and pay.
 */
#include "progression/quest_state.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

namespace {

int Read(std::string_view prefix, const Quest& quest) {
  // A key not yet written reads as 0, which makes a new quest unfinished, at its first step, with
  // no progress.
  return PlayerPrefs::GetInt(PreferenceKeys::ItemKey(prefix, quest._id), 0);
}

void Write(std::string_view prefix, const Quest& quest, int value) {
  PlayerPrefs::SetInt(PreferenceKeys::ItemKey(prefix, quest._id), value);
}

}  // namespace

int QuestState::Progress(const Quest& quest) { return Read(PreferenceKeys::_progressQuest, quest); }

int QuestState::Step(const Quest& quest) {
  const int last = static_cast<int>(quest._steps.size()) - 1;
  // With no steps `last` is -1, and std::clamp needs an upper bound not below the lower one, hence
  // the max. A stored 5 in a quest of three steps gives 2.
  return std::clamp(Read(PreferenceKeys::_questStep, quest), 0, std::max(last, 0));
}

bool QuestState::Completed(const Quest& quest) {
  return Read(PreferenceKeys::_completedQuest, quest) == 1;
}

const QuestStep* QuestState::CurrentStep(const Quest& quest) {
  if (quest._steps.empty()) return nullptr;
  return &quest._steps[static_cast<size_t>(Step(quest))];
}

// Completed is not tested here, so the caller has to: a finished quest sits at its target and
// would be reached and rewarded again.
QuestState::Advanced QuestState::Advance(const Quest& quest, int amount) {
  Advanced a;
  const QuestStep* current = CurrentStep(quest);
  if (!current) return a;
  a.step = Step(quest);
  const int counted = SaturatingAdd(Progress(quest), amount);
  a.reached = counted >= current->_target;
  // Progress 2 plus 5 against a target of 3 gives 3; the surplus is dropped.
  a.progress = a.reached ? current->_target : counted;
  if (!a.reached) {
    Write(PreferenceKeys::_progressQuest, quest, a.progress);
    return a;
  }
  a.rewardCoins = current->_rewardCoins;
  if (a.step + 1 < static_cast<int>(quest._steps.size())) {
    Write(PreferenceKeys::_questStep, quest, a.step + 1);
    // Without this reset the next step would start with the old step's count.
    Write(PreferenceKeys::_progressQuest, quest, 0);
  } else {
    Write(PreferenceKeys::_progressQuest, quest, a.progress);
    Write(PreferenceKeys::_completedQuest, quest, 1);
  }
  return a;
}
