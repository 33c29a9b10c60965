// QuestSlot: one quest on the quests screen, or the notice that slides in from the top when a
// quest advances (_notification).
//
// A screen slot takes the quest at its own position among its siblings, so the list's container
// holds nothing but slots, in quest order; it refreshes whenever a quest's stored state changes
// and when the language changes (the label would otherwise fall back to its raw text, "X" and
// all). The notice shows only the quests the service hands it. Build the description's SetText
// before the slot: the slot's first refresh must come after the label's own first look-up. The
// notice is moved by its vertical anchored position: 0 hides it above its parent's top edge,
// kNoticeY shows it. Timed parts run on game time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "progression/quest.h"
#include "services/language_code.h"
#include "services/text_code.h"

class GameObject;
class Image;
class RectTransform;
class SetText;
class Text;

class QuestSlot : public Component {
 public:
  static constexpr const char* kNoQuest = "Quest es null, revisar la lista del QuestManager";
  static constexpr const char* kCompletedCode = TextCode("completed");
  static constexpr float kNoticeY = -500;
  static constexpr float kNoticeWait = 0.1f;
  static constexpr float kShownStep = 2;  // seconds on screen for a step still open
  static constexpr float kShownReached = 2.5f;

  bool _notification = false;
  std::optional<Quest> _quest;
  std::vector<Ref<GameObject>> _icons;  // indexed by quest id
  Ref<Image> _progressImage;
  Ref<RectTransform> _completedSticker;
  Ref<Text> _progressText;
  Ref<Text> _description;
  Ref<SetText> _descriptionSetText;
  Ref<Text> _rewardText;
  bool _completed = false;
  int _step = 0;
  int _progress = 0;
  int _target = 0;
  int _reward = 0;
  Ref<RectTransform> _rect;

  // How long a notice is on its way in, shown and on its way out.
  static float NoticeLength(bool completed);

  // Shows the quest as stored now.
  void UpdateQuestInfo();
  // The notice for `quest`: slides in, shows it as stored now and slides out (nothing for a
  // finished quest).
  void UpdateQuestInfo(const Quest& quest, bool completed);
  // The notice for `quest` as it stood when a report moved it (`progress` in step `step`), for a
  // notice shown later than its report.
  void UpdateQuestInfo(const Quest& quest, bool completed, int step, int progress);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Slide(bool completed);
  // Shows `_quest` at `step` with `progress`, finished or not.
  void Show(int step, int progress, bool finished);
  void ShowIcon(int id);
  void ShowDescription(const std::string& code);
  void ShowFinished();
  void ShowOpen(const QuestStep& step);
  // The sticker pops in and shakes.
  void StickerAnimation();

  Subscription _progressListener;
  std::optional<LanguageCode> _language;  // of the last refresh
};
