#include "app/scenes/quests_assembly.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/kit/kit.h"
#include "app/kit/surface.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "progression/quest.h"
#include "progression/quest_catalogue.h"
#include "progression/quest_manager.h"
#include "progression/quest_slot.h"
#include "services/set_text.h"
#include "services/text_code.h"

namespace scenes {
namespace {

const Kit kit;

constexpr float kSlotWidth = 1000, kSlotHeight = 240, kSlotGap = 12;
constexpr float kBarHeight = 48;

Icon IconFor(QuestType type) {
  switch (type) {
    case QuestType::useHints:
      return Icon::Hint;
    case QuestType::wordsGuessed:
      return Icon::Tick;
    case QuestType::drawingsGuessed:
      return Icon::Pencil;
    case QuestType::playGames:
      return Icon::Play;
    case QuestType::rankingPosition:
      return Icon::Star;
    case QuestType::buyWords:
      return Icon::Coin;
    case QuestType::winGames:
      return Icon::Star;
  }
  return Icon::Star;
}

// One picture per quest id, all hidden: the slot shows its own quest's.
void Icons(GameObject& disc, QuestSlot& slot, const std::vector<Quest>& quests) {
  int count = 0;
  for (const Quest& q : quests) count = std::max(count, q._id + 1);
  slot._icons.assign(static_cast<size_t>(count), Ref<GameObject>());
  for (const Quest& q : quests) {
    Image& icon = kit.IconImage(disc, IconFor(q._type), {30, 30, 90, 90}, Role::accent);
    icon.gameObject().SetActive(false);
    slot._icons[static_cast<size_t>(q._id)] = &icon.gameObject();
  }
}

// A card: the quest's picture, its description, the reward (under the sticker once earned), a
// thick progress bar and the count. The slot component comes last, after the label's SetText.
QuestSlot& Slot(const std::string& name, GameObject& parent, Area a,
                const std::vector<Quest>& quests, bool notification) {
  Image& card = kit.Card(parent, a, name);
  if (notification) {  // the notice stands out over whatever it covers
    card.borderWidth = 2 * kit.theme().borderWidth;
    card.borderColor = kit.theme().colour(Role::accent);
  }
  card.raycastTarget = !notification;  // a drag on a card scrolls the list; the notice lets by
  GameObject& c = card.gameObject();

  Image& disc = kit.Disc(c, {24, 45, 150, 150}, Role::accentSoft, "Picture");

  // Two lines of description, then the bar, the count and the reward side by side.
  Text& description = kit.Label(c, {196, 12, 780, 124}, Style::body, Role::ink, Align::Left);
  description.richText = true;  // our own text
  SetText& descriptionText = description.gameObject().AddComponent<SetText>();

  Image& track = kit.Panel(c, {196, 162, 290, kBarHeight}, Role::track, kBarHeight / 2, "Bar");
  track.borderWidth = 3;
  track.borderColor = kit.theme().colour(Role::line);
  Image& fill =
      kit.Panel(track.gameObject(), {0, 0, 290, kBarHeight}, Role::good, kBarHeight / 2, "Fill");
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  Text& count = kit.Label(c, {492, 146, 230, 80}, Style::body);  // "100/100" fits
  count.bold = true;

  const Area rewardBox{726, 142, 250, 88};
  Image& rewardPill = kit.Panel(c, rewardBox, Role::paper, 28, "Reward");
  kit.IconImage(rewardPill.gameObject(), Icon::Coin, {12, 16, 56, 56}, Role::gold);
  Text& reward =
      kit.Label(rewardPill.gameObject(), {72, 0, 170, 88}, Style::body, Role::ink, Align::Left);
  reward.bold = true;

  // Earned: a green badge with a tick over the reward, so it reads without colour too. It grows
  // from its centre.
  Image& badge = kit.Panel(c, rewardBox, Role::good, 28, "Sticker");
  RectTransform& sticker = badge.rectTransform();
  Kit::Pivot(sticker, {0.5f, 0.5f});
  kit.IconImage(sticker.gameObject(), Icon::Tick, {85, 4, 80, 80}, Role::onAccent);
  sticker.localScale() = {0, 0, 0};

  QuestSlot& slot = c.AddComponent<QuestSlot>();
  slot._notification = notification;
  Icons(disc.gameObject(), slot, quests);
  slot._progressImage = &fill;
  slot._completedSticker = &sticker;
  slot._progressText = &count;
  slot._description = &description;
  slot._descriptionSetText = &descriptionText;
  slot._rewardText = &reward;
  return slot;
}

}  // namespace

QuestManager& BuildQuestManager(GameObject& root) {
  Construction build;  // the quests are in place before the service copies them
  QuestManager& manager = GameObject::Create("Quests", &root)->AddComponent<QuestManager>();
  manager._quests = QuestCatalogue::Load();
  return manager;
}

QuestSlot& BuildQuestNotice(GameObject& root, QuestManager& manager) {
  Construction build;
  auto& canvas = GameObject::Create("Quest notice", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(kQuestNoticeOrder);
  RectTransform& area = RectTransform::Create("Top edge", &canvas.gameObject());
  area.Stretch();
  // Hangs from the top edge: out of sight at 0, in view at QuestSlot::kNoticeY.
  QuestSlot& notice =
      Slot("Notice", area.gameObject(), {0, 0, kSlotWidth, kSlotHeight}, manager._quests, true);
  RectTransform& rect = *RectTransform::Of(&notice.gameObject());
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, 0};
  manager._notification = &notice;
  return notice;
}

CanvasGroup& BuildQuestScreen(GameObject& ui, const std::vector<Quest>& quests,
                              std::function<void()> onBack) {
  Construction build;
  CanvasGroup& screen = kit.Group(ui, false, "Quests screen");
  GameObject& s = screen.gameObject();
  // The paper takes the touches, so the main screen underneath gets none.
  Image& paper = s.AddComponent<Image>();
  paper.color = kit.theme().colour(Role::paper);
  s.AddComponent<Surface>().fill = Role::paper;

  kit.LocalizedLabel(s, {40, 50, 1000, 110}, TextCode("quests"), Style::title).fontSize = 72;

  // A list that scrolls only when the quests outgrow it; its content holds nothing but slots.
  RectTransform& view = kit.Box(s, {40, 185, kSlotWidth, 1512}, Anchor::topLeft, "List");
  view.gameObject().AddComponent<RectMask>();
  view.gameObject().AddComponent<Image>().color = Color::clear();  // drags between the cards
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;
  const float height = static_cast<float>(quests.size()) * (kSlotHeight + kSlotGap);
  RectTransform& content =
      kit.Box(view.gameObject(), {0, 0, kSlotWidth, height}, Anchor::topLeft, "Slots");
  scroll.content = &content;
  for (size_t i = 0; i < quests.size(); ++i) {
    const float y = static_cast<float>(i) * (kSlotHeight + kSlotGap);
    Slot("Quest " + std::to_string(i), content.gameObject(), {0, y, kSlotWidth, kSlotHeight},
         quests, false);
  }

  kit.Button(s, {290, 1735, 500, 150}, Icon::ArrowLeft, TextCode("back"), Look::primary,
             Layout::row, std::move(onBack))
      .gameObject()
      .SetName("Back");
  return screen;
}

}  // namespace scenes
