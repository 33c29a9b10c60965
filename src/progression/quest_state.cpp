#include "progression/quest_state.h"

#include <algorithm>

#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

namespace {

int Read(std::string_view prefix, const Quest& quest) {
  return PlayerPrefs::GetInt(PreferenceKeys::ItemKey(prefix, quest._id), 0);
}

void Write(std::string_view prefix, const Quest& quest, int value) {
  PlayerPrefs::SetInt(PreferenceKeys::ItemKey(prefix, quest._id), value);
}

}  // namespace

int QuestState::Progress(const Quest& quest) { return Read(PreferenceKeys::_progressQuest, quest); }

int QuestState::Step(const Quest& quest) {
  const int last = static_cast<int>(quest._steps.size()) - 1;
  return std::clamp(Read(PreferenceKeys::_questStep, quest), 0, std::max(last, 0));
}

bool QuestState::Completed(const Quest& quest) {
  return Read(PreferenceKeys::_completedQuest, quest) == 1;
}

const QuestStep* QuestState::CurrentStep(const Quest& quest) {
  if (quest._steps.empty()) return nullptr;
  return &quest._steps[static_cast<size_t>(Step(quest))];
}

void QuestState::SetProgress(const Quest& quest, int progress) {
  Write(PreferenceKeys::_progressQuest, quest, progress);
  PlayerPrefs::Save();
}

void QuestState::StartStep(const Quest& quest, int step) {
  Write(PreferenceKeys::_questStep, quest, step);
  Write(PreferenceKeys::_progressQuest, quest, 0);
  PlayerPrefs::Save();
}

void QuestState::SetCompleted(const Quest& quest) {
  Write(PreferenceKeys::_completedQuest, quest, 1);
  PlayerPrefs::Save();
}
