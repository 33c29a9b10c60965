/*
 * Draws one quest into its icon, description, bar, counter and reward, either as a lasting slot on
 * a screen or as a notice that slides in and out. Redraws end in Show, which keeps the shown
 * values in members and then calls ShowFinished or ShowOpen. A screen slot picks its quest in
 * Start and redraws on OnQuestProgress and on a language change. A notice is given its quest by
 * the UpdateQuestInfo overloads, which also start Slide. Interface parts are looked up through
 * their references at each use, so a slot built without some of them still draws the rest.
 */
#include "progression/quest_slot.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/quest_manager.h"
#include "progression/quest_state.h"
#include "services/haptics.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

namespace {

std::string Fraction(int progress, int target) {
  return std::to_string(progress) + "/" + std::to_string(target);
}

void ReplaceTarget(std::string& text, int target) {
  const std::string value = std::to_string(target);
  // The search goes on behind the inserted number. Each capital X is replaced, so a quest text
  // cannot use that letter for anything else: "Guess X words" with 12 becomes "Guess 12 words".
  for (size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + value.size()))
    text.replace(at, 1, value);
}

}  // namespace

float QuestSlot::NoticeLength(bool completed) {
  // Adds up the intervals of the sequence in Slide and must change along with it: an open step
  // takes 0.1 + 2 seconds plus the two slides. The sticker runs inside the shown time and adds
  // nothing.
  return kNoticeWait + 2 * Constants::MENU_DELAY + (completed ? kShownReached : kShownStep);
}

void QuestSlot::UpdateQuestInfo() {
  if (!_quest) return;
  Show(QuestState::Step(*_quest), QuestState::Progress(*_quest), QuestState::Completed(*_quest));
}

void QuestSlot::UpdateQuestInfo(const Quest& quest, bool completed) {
  _quest = quest;
  if (QuestState::Completed(quest)) return;
  // The slide may start before the content is drawn, because its sequence opens with a wait while
  // the notice is still out of view.
  Slide(completed);
  UpdateQuestInfo();
}

void QuestSlot::UpdateQuestInfo(const Quest& quest, bool completed, int step, int progress) {
  _quest = quest;
  Slide(completed);
  // Passed as not finished even for a quest's last step, so the notice shows the step's own text
  // and a count such as 3/3; the sticker comes from Slide.
  Show(step, progress, false);
}

void QuestSlot::Slide(bool completed) {
  if (_notification) Haptics::Play(HapticPreset::SoftImpact);
  RectTransform* rect = _rect.get();
  if (!rect) return;
  // The callbacks run seconds later, when the slot may be gone, so they hold a reference and test
  // it.
  Ref<QuestSlot> self(this);
  Tweens::NewSequence(&gameObject())
      .AppendInterval(kNoticeWait)
      .Append(UiTweens::AnchorPosY(*rect, kNoticeY, Constants::MENU_DELAY).SetEase(Ease::OutBack))
      .AppendCallback([self, completed] {
        if (QuestSlot* slot = self.get(); slot && completed) slot->StickerAnimation();
      })
      .AppendInterval(completed ? kShownReached : kShownStep)
      .Append(UiTweens::AnchorPosY(*rect, 0, Constants::MENU_DELAY).SetEase(Ease::InBack))
      .AppendCallback([self] {
        QuestSlot* slot = self.get();
        // Shrinks the sticker once the notice is out of view, so that the next notice starts
        // without it.
        if (RectTransform* sticker = slot ? slot->_completedSticker.get() : nullptr)
          sticker->localScale() = {0, 0, 0};
      });
}

void QuestSlot::Show(int step, int progress, bool finished) {
  const Quest& quest = *_quest;
  ShowIcon(quest._id);
  // Must run before ShowOpen, which replaces the X inside the label's text: after one replacement
  // no X is left, so each redraw needs the raw text again.
  ShowDescription(quest._descriptionId);
  if (const LocalizationManager* texts = LocalizationManager::Instance)
    _language = texts->GetActualLanguage();
  // A quest without steps still gets its icon and description, while the counters keep their
  // earlier values.
  if (quest._steps.empty()) return;
  // `step` may come from the caller's own record, so it is kept inside the list: 5 in a quest of
  // three steps becomes 2.
  _step = std::clamp(step, 0, static_cast<int>(quest._steps.size()) - 1);
  const QuestStep& current = quest._steps[static_cast<size_t>(_step)];
  _progress = progress;
  _completed = finished;
  _target = current._target;
  if (_completed) {
    ShowFinished();
  } else {
    ShowOpen(current);
  }
}

void QuestSlot::Awake() { _rect = RectTransform::Of(&gameObject()); }

void QuestSlot::OnEnable() {
  if (_notification) return;
  _progressListener = QuestManager::OnQuestProgress.Subscribe([this] { UpdateQuestInfo(); });
}

// The notice shows only what the service hands it: taking the first quest here would show a
// finished one's sticker on every later notice. The refresh comes after the label's own.
void QuestSlot::Start() {
  if (!_quest) {
    if (_notification) return;
    const QuestManager* manager = QuestManager::instance;
    // The third child of the container takes the quest at index 2; a slot beyond the list gets
    // nullptr and logs the error.
    const Quest* quest = manager ? manager->GetQuest(gameObject().siblingIndex()) : nullptr;
    if (!quest) {
      Log::Error(kNoQuest);
      return;
    }
    _quest = *quest;
  }
  _completed = QuestState::Completed(*_quest);
  UpdateQuestInfo();
}

// The notice is redrawn when it is next shown.
void QuestSlot::Update() {
  const LocalizationManager* texts = LocalizationManager::Instance;
  // _language stays empty until Show has run with a localization manager present, so this cannot
  // redraw ahead of the first refresh.
  if (_notification || !_quest || !_language || !texts) return;
  // Show stores the new language, so one change causes one redraw and not one per frame.
  if (texts->GetActualLanguage() != *_language) UpdateQuestInfo();
}

void QuestSlot::OnDisable() { _progressListener.Unsubscribe(); }

// Only this quest's: the notice shows one quest after another, and their icons must not pile up.
void QuestSlot::ShowIcon(int id) {
  // An id without an icon hides them all.
  for (size_t i = 0; i < _icons.size(); ++i)
    if (GameObject* icon = _icons[i].get()) icon->SetActive(static_cast<int>(i) == id);
}

void QuestSlot::ShowDescription(const std::string& code) {
  if (SetText* setText = _descriptionSetText.get()) {
    setText->SetId(code);
    return;
  }
  const LocalizationManager* texts = LocalizationManager::Instance;
  if (Text* label = _description.get(); label && texts) {
    label->SetText(texts->GetLocalizedValue(code));
  }
}

// Runs after ShowDescription and writes over the quest's text. The reward label is left as it was.
void QuestSlot::ShowFinished() {
  const LocalizationManager* texts = LocalizationManager::Instance;
  if (Text* label = _description.get(); label && texts)
    label->SetText(texts->GetLocalizedValue(kCompletedCode));
  if (Image* bar = _progressImage.get()) bar->fillAmount = 1;
  if (RectTransform* sticker = _completedSticker.get()) sticker->localScale() = {1, 1, 1};
  if (Text* label = _progressText.get()) label->SetText(Fraction(_target, _target));
}

void QuestSlot::ShowOpen(const QuestStep& step) {
  if (Text* label = _description.get()) ReplaceTarget(label->text, _target);
  if (Image* bar = _progressImage.get()) {
    // Divided as floats, since whole numbers would give 0 until the target is reached: 2 of 3
    // fills 0.67 of the bar. The target must not be 0, which the catalogue's minimum of 1 ensures
    // for quests read from it.
    const float share = static_cast<float>(_progress) / static_cast<float>(_target);
    bar->fillAmount = std::clamp(share, 0.f, 1.f);
  }
  if (Text* label = _progressText.get()) label->SetText(Fraction(_progress, _target));
  // Holds an avatar id for a character step and a number of coins for the others.
  _reward = step._rewardType == QuestReward::character ? step._rewardCharacter : step._rewardCoins;
  if (Text* label = _rewardText.get()) label->SetText("+ " + std::to_string(_reward));
}

void QuestSlot::StickerAnimation() {
  RectTransform* sticker = _completedSticker.get();
  if (!sticker) return;
  Ref<RectTransform> ref(sticker);
  // Built first but appended last: the sticker waits 0.25 seconds, jumps to 1.25 times its size in
  // 0.05, holds for 0.1 and settles to 1 in 0.25. The shake therefore starts after 0.65 seconds,
  // well within the 2.5 a reached notice stays.
  Tween settle = UiTweens::Scale(*sticker, 1, 0.25f)
                     .OnStart([] { Haptics::Play(HapticPreset::Success); })
                     .OnComplete([ref] {
                       if (RectTransform* s = ref.get())
                         UiTweens::ShakeAnchorPos(*s, 0.5f, 15, 35, 90, false, true);
                     });
  Tweens::NewSequence(&sticker->gameObject())
      .AppendInterval(0.25f)
      .Append(UiTweens::Scale(*sticker, 1.25f, 0.05f))
      .AppendInterval(0.1f)
      .Append(settle);
}
