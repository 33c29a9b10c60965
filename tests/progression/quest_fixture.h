// Helpers for the quest tests: quests built in place, the quest service, a slot with every part
// (built as the quests screen builds one: the slot after its label's SetText), the texts in
// English and a prize screen that records what it was asked to count.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/pop_up_abstract.h"
#include "progression/pop_up_fixture.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/quest.h"
#include "progression/quest_manager.h"
#include "progression/quest_slot.h"
#include "services/localization_manager.h"
#include "services/set_text.h"

// Records the prizes it is asked to show; counts nothing into the balance.
class RecordingPrizeScreen : public PopUpAbstract {
 public:
  // `coins` is the balance the count starts from and `prize` the amount added to it, so 40 and 20
  // stand for a count from 40 to 60.
  struct Call {
    int coins = 0, prize = 0;
    float delay = 0;
  };
  using PopUpAbstract::Show;
  void Show(int coins, int prize, float delay) { calls.push_back({coins, prize, delay}); }
  std::vector<Call> calls;
};

// Non-owning pointers to the parts of one built slot, valid while the slot's object lives. They
// let a test read what the slot wrote into its labels, bar and icons.
struct SlotParts {
  QuestSlot* slot = nullptr;
  RectTransform* rect = nullptr;
  Text* description = nullptr;
  Text* progress = nullptr;
  Text* reward = nullptr;
  Image* bar = nullptr;
  RectTransform* sticker = nullptr;
  std::vector<GameObject*> icons;
};

class QuestFixture : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    // The base SetUp has just switched to a new memory store, so the language goes in after it,
    // and before the LocalizationManager is added, which then finds English.
    PlayerPrefs::SetString("Language", "EN");
    texts = &GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  }

  // Fills the fields directly, without the catalogue's checks, so sensible targets and at least
  // one step are up to the test.
  static Quest MakeQuest(int id, QuestType type, std::vector<QuestStep> steps,
                         std::string code = "questUseHints") {
    Quest q;
    q._id = id;
    q._descriptionId = std::move(code);
    q._type = type;
    q._steps = std::move(steps);
    return q;
  }
  // The order is target, coins, character, reward type: Coins(5, 20) pays 20 coins at a count of
  // 5, and the character 0 has no meaning for a coin step.
  static QuestStep Coins(int target, int coins) { return {target, coins, 0, QuestReward::coins}; }

  // `build` delays waking until the return, because the service copies `_quests` when it wakes; a
  // list assigned after that would go unnoticed.
  QuestManager& Manager(std::vector<Quest> quests) {
    Construction build;
    QuestManager& m = GameObject::Create("Quests")->AddComponent<QuestManager>();
    m._quests = std::move(quests);
    return m;
  }

  // Brings its own PopUpsManager, through which the quest manager finds the screen. Call it once
  // per test and without another PopUpsManager: a second one destroys itself, and the screen
  // registered with it would not be used.
  RecordingPrizeScreen& PrizeScreen() {
    PopUpsManager& popUps = GameObject::Create("Pop-ups")->AddComponent<PopUpsManager>();
    auto& screen = GameObject::Create("Prize")->AddComponent<RecordingPrizeScreen>();
    popUps.SetPrizeScreen(screen);
    return screen;
  }

  // Builds the slot with the label's SetText added before QuestSlot and all of the slot's fields
  // assigned before `build` ends, so the slot wakes complete. `notification` chooses between a
  // notice and an entry in the quests list.
  SlotParts MakeSlot(GameObject* parent, bool notification, int icons = 3) {
    Construction build;
    SlotParts p;
    p.rect = &RectTransform::Create(notification ? "Notice" : "Slot", parent);
    GameObject& o = p.rect->gameObject();
    p.description = &Part<Text>("Description", o);
    p.description->gameObject().AddComponent<SetText>();
    p.progress = &Part<Text>("Count", o);
    p.reward = &Part<Text>("Reward", o);
    p.bar = &Part<Image>("Bar", o);
    // An empty bar, a sticker at scale 0 and inactive icons are the state at rest, so whatever a
    // test sees later was put there by the slot.
    p.bar->fillAmount = 0;
    p.sticker = &RectTransform::Create("Sticker", &o);
    p.sticker->localScale() = {0, 0, 0};
    for (int i = 0; i < icons; ++i) {
      p.icons.push_back(GameObject::Create("Icon " + std::to_string(i), &o));
      p.icons.back()->SetActive(false);
    }
    p.slot = &o.AddComponent<QuestSlot>();
    p.slot->_notification = notification;
    for (GameObject* icon : p.icons) p.slot->_icons.push_back(icon);
    p.slot->_progressImage = p.bar;
    p.slot->_completedSticker = p.sticker;
    p.slot->_progressText = p.progress;
    p.slot->_description = p.description;
    p.slot->_descriptionSetText = p.description->GetComponent<SetText>();
    p.slot->_rewardText = p.reward;
    return p;
  }

  // A missing key reads as 0, so "stored as 0" and "not stored" look alike here; a test that needs
  // the difference asks PlayerPrefs::HasKey.
  static int Stored(std::string_view prefix, int id) {
    return PlayerPrefs::GetInt(PreferenceKeys::ItemKey(prefix, id), 0);
  }
  // Writes a quest's three values straight to the store without saving them, so a later
  // hasUnsavedChanges() of false shows that the manager saved. Nothing is checked: `step` may even
  // lie beyond the quest's last step, as one test needs.
  static void Store(const Quest& q, int progress, int step, int completed = 0) {
    PlayerPrefs::SetInt(PreferenceKeys::ItemKey(PreferenceKeys::_progressQuest, q._id), progress);
    PlayerPrefs::SetInt(PreferenceKeys::ItemKey(PreferenceKeys::_questStep, q._id), step);
    PlayerPrefs::SetInt(PreferenceKeys::ItemKey(PreferenceKeys::_completedQuest, q._id), completed);
  }

  LocalizationManager* texts = nullptr;

 private:
  template <class T>
  static T& Part(const char* name, GameObject& parent) {
    return RectTransform::Create(name, &parent).gameObject().AddComponent<T>();
  }
};
