#include "app/scenes/quests_assembly.h"

#include <algorithm>
#include <string>
#include <utility>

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

constexpr Color kPaper = Color::Hex(0xF7F4EC);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kLine = Color::Hex(0xC9C2B2);
constexpr Color kInk = Color::Hex(0x1F2430);    // on white: 14:1
constexpr Color kBlue = Color::Hex(0x2B5FAA);   // white on it: 6.4:1
constexpr Color kGreen = Color::Hex(0x2E7D4F);  // white on it: 5.3:1
constexpr Color kTrack = Color::Hex(0xE6E1D6);
constexpr Color kGold = Color::Hex(0xB07F00);
constexpr Color kIconDisc = Color::Hex(0xE4EAF4);

constexpr float kSlotWidth = 1000, kSlotHeight = 240, kSlotGap = 12;
constexpr float kText = 48;
constexpr float kBarHeight = 48;

// Placed from the top left corner of the parent: x to the right, y downward.
RectTransform& Box(const std::string& name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {r.x, -r.y};
  rt.sizeDelta = {r.w, r.h};
  return rt;
}

// The same, pivoted at its centre so that it scales in place.
RectTransform& CentredBox(const std::string& name, GameObject& parent, Rect r) {
  RectTransform& rt = Box(name, parent, r);
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {r.x + r.w / 2, -(r.y + r.h / 2)};
  return rt;
}

Image& Panel(const std::string& name, GameObject& parent, Rect r, Color color, float radius = 0) {
  Image& image = Box(name, parent, r).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

Text& Label(GameObject& parent, Rect r, float size, Color color = kInk, bool bold = false,
            Text::Align align = Text::Align::Center) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = color;
  t.raycastTarget = false;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  return t;
}

Text& Localized(GameObject& parent, Rect r, const char* code, float size, Color color = kInk,
                bool bold = false, Text::Align align = Text::Align::Center) {
  Text& t = Label(parent, r, size, color, bold, align);
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

Image& IconImage(GameObject& parent, Icon icon, Rect r, Color tint) {
  Image& image = Panel(Icons::Name(icon), parent, r, tint);
  image.sprite = Icons::Get(icon);
  image.preserveAspect = true;
  return image;
}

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
    Image& icon = IconImage(disc, IconFor(q._type), {30, 30, 90, 90}, kBlue);
    icon.gameObject().SetActive(false);
    slot._icons[static_cast<size_t>(q._id)] = &icon.gameObject();
  }
}

// A card: the quest's picture, its description, the reward (under the sticker once earned), a
// thick progress bar and the count. The slot component comes last, after the label's SetText.
QuestSlot& Slot(const std::string& name, GameObject& parent, Rect r,
                const std::vector<Quest>& quests, bool notification) {
  Image& card = Panel(name, parent, r, kCard, 36);
  card.borderWidth = notification ? 8 : 4;  // the notice stands out over whatever it covers
  card.borderColor = notification ? kBlue : kLine;
  card.raycastTarget = !notification;  // a drag on a card scrolls the list; the notice lets by
  GameObject& c = card.gameObject();

  Image& disc = Panel("Picture", c, {24, 45, 150, 150}, kIconDisc);
  disc.SetCircle();

  // Two lines of description, then the bar, the count and the reward side by side.
  Text& description = Label(c, {196, 12, 780, 124}, kText, kInk, false, Text::Align::Left);
  SetText& descriptionText = description.gameObject().AddComponent<SetText>();

  Image& track = Panel("Bar", c, {196, 162, 290, kBarHeight}, kTrack, kBarHeight / 2);
  track.borderWidth = 3;
  track.borderColor = kLine;
  Image& fill = Panel("Fill", track.gameObject(), {0, 0, 290, kBarHeight}, kGreen, kBarHeight / 2);
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  Text& count = Label(c, {492, 146, 230, 80}, kText, kInk, true);  // "100/100" fits

  const Rect rewardBox{726, 142, 250, 88};
  Image& rewardPill = Panel("Reward", c, rewardBox, kPaper, 28);
  IconImage(rewardPill.gameObject(), Icon::Coin, {12, 16, 56, 56}, kGold);
  Text& reward =
      Label(rewardPill.gameObject(), {72, 0, 170, 88}, kText, kInk, true, Text::Align::Left);

  // Earned: a green badge with a tick over the reward, so it reads without colour too.
  RectTransform& sticker = CentredBox("Sticker", c, rewardBox);
  Image& badge = sticker.gameObject().AddComponent<Image>();
  badge.color = kGreen;
  badge.cornerRadius = 28;
  badge.raycastTarget = false;
  IconImage(sticker.gameObject(), Icon::Tick, {85, 4, 80, 80}, Color::white());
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
  RectTransform& root = RectTransform::Create("Quests screen", &ui);
  root.Stretch();
  CanvasGroup& screen = root.gameObject().AddComponent<CanvasGroup>();
  screen.SetVisible(false);
  Image& paper = root.gameObject().AddComponent<Image>();
  paper.color = kPaper;  // takes the touches, so the main screen underneath gets none
  GameObject& s = root.gameObject();

  Localized(s, {40, 50, 1000, 110}, TextCode("quests"), 72, kInk, true);

  // A list that scrolls only when the quests outgrow it; its content holds nothing but slots.
  RectTransform& view = Box("List", s, {40, 185, kSlotWidth, 1512});
  view.gameObject().AddComponent<RectMask>();
  view.gameObject().AddComponent<Image>().color = Color::clear();  // drags between the cards
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;
  const float height = static_cast<float>(quests.size()) * (kSlotHeight + kSlotGap);
  RectTransform& content = Box("Slots", view.gameObject(), {0, 0, kSlotWidth, height});
  scroll.content = &content;
  for (size_t i = 0; i < quests.size(); ++i) {
    const float y = static_cast<float>(i) * (kSlotHeight + kSlotGap);
    Slot("Quest " + std::to_string(i), content.gameObject(), {0, y, kSlotWidth, kSlotHeight},
         quests, false);
  }

  Image& back = Panel("Back", s, {290, 1735, 500, 150}, kBlue, 32);
  back.raycastTarget = true;
  back.gameObject().AddComponent<Button>().onClick.AddListener(std::move(onBack));
  IconImage(back.gameObject(), Icon::ArrowLeft, {40, 40, 70, 70}, Color::white());
  Localized(back.gameObject(), {120, 0, 340, 150}, TextCode("back"), 56, Color::white(), true);
  return screen;
}

}  // namespace scenes
