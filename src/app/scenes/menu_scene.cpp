// The main menu ("Menu"): the player's card (avatar, frame, name), the coins and the total score,
// a large play button and the other buttons, the quests screen, the data-use notice, the pop-ups,
// and the cover that every screen change passes behind.
//
// Index:
//   [SECTION] Look and small builders
//   [SECTION] Main screen           score and coins, the player's card, the buttons, the version
//   [SECTION] Data-use notice       the curtain and the notice window, driven by GDPR
//   [SECTION] The scene
//
// Laid out for older players: text of 48 units and more, buttons of 150 units and more, dark ink
// on light cards. The screens, the notice and the cover share one canvas, in that order; the
// pop-ups (popups_assembly.h) have a canvas of their own above it.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "app/ads_assembly.h"
#include "app/menu_autoplay.h"

#include "app/scenes/fit_line.h"
#include "app/scenes/popups_assembly.h"
#include "app/scenes/quests_assembly.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_name_input.h"
#include "progression/quest_manager.h"
#include "services/app_addresses.h"
#include "services/app_version.h"
#include "services/firebase_auth_manager.h"
#include "services/gdpr.h"
#include "services/hyper_link_pointer.h"
#include "services/rate_nativo.h"
#include "services/set_text.h"
#include "services/text_code.h"

namespace scenes {

// Made in the splash scene's file: the services that live for the whole run.

namespace {

// [SECTION] Look and small builders ---------------------------------------------------------------

constexpr Color kPaper = Color::Hex(0xF7F4EC);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kLine = Color::Hex(0xC9C2B2);
constexpr Color kInk = Color::Hex(0x1F2430);    // on paper and cards: 14:1
constexpr Color kQuiet = Color::Hex(0x4A4F5C);  // secondary text on paper: 7.9:1
constexpr Color kBlue = Color::Hex(0x2B5FAA);   // white text on it: 6.4:1
constexpr Color kGreen = Color::Hex(0x2E7D4F);  // white text on it: 5.3:1
constexpr Color kGold = Color::Hex(0xB07F00);   // coin and star shapes on white
constexpr Color kAvatarDisc = Color::Hex(0xE4EAF4);
constexpr Color kShade = Color(0.12f, 0.14f, 0.19f, 0.6f);
constexpr float kBody = 52;

// Placed from the top left corner of the parent: x to the right, y downward.
RectTransform& Box(const std::string& name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {r.x, -r.y};
  rt.sizeDelta = {r.w, r.h};
  return rt;
}

Image& Panel(const std::string& name, GameObject& parent, Rect r, Color color, float radius = 0) {
  Image& image = Box(name, parent, r).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

Image& Card(const std::string& name, GameObject& parent, Rect r) {
  Image& card = Panel(name, parent, r, kCard, 36);
  card.borderWidth = 4;
  card.borderColor = kLine;
  return card;
}

Text& Label(GameObject& parent, Rect r, float size, Color color = kInk, bool bold = false,
            Text::Align align = Text::Align::Center) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = color;
  t.richText = false;
  t.raycastTarget = false;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  return t;
}

// A label showing a text code in the current language (our own texts: rich text is fine).
Text& Localized(GameObject& parent, Rect r, const char* code, float size, Color color = kInk,
                bool bold = false, Text::Align align = Text::Align::Center) {
  Text& t = Label(parent, r, size, color, bold, align);
  t.richText = true;
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

Image& IconImage(GameObject& parent, Icon icon, Rect r, Color tint) {
  Image& image = Panel(Icons::Name(icon), parent, r, tint);
  image.sprite = Icons::Get(icon);
  image.preserveAspect = true;
  return image;
}

// A group over its whole parent, shown or hidden (hidden: transparent and letting touches by).
CanvasGroup& Group(const std::string& name, GameObject& parent, bool shown) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch();
  CanvasGroup& group = rt.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(shown);
  return group;
}

Button& FaceButton(GameObject& parent, Rect r, Color face, std::function<void()> onClick) {
  Image& image = Panel("Button", parent, r, face, 32);
  image.raycastTarget = true;
  Button& button = image.gameObject().AddComponent<Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// Keeps an icon and its caption side by side in the middle of their parent, whatever the
// caption's length in the current language; a caption too long for one line shrinks to fit.
class CentredPair : public Component {
 public:
  Ref<RectTransform> icon;
  Ref<Text> caption;
  float gap = 28;
  float minSize = 44;

  void LateUpdate() override {
    Text* t = caption.get();
    RectTransform* i = icon.get();
    RectTransform* parent = t ? t->rectTransform().parentRect() : nullptr;
    if (!t || !i || !parent || t->text == _laidOut) return;
    _laidOut = t->text;
    const float room = parent->size().x - i->sizeDelta.x - gap - 60;
    t->fontSize = _size ? _size : (_size = t->fontSize);
    while (t->fontSize > minSize && t->preferredWidth() > room) t->fontSize -= 2;
    const float width = std::min(t->preferredWidth(), room);
    const float left = (parent->size().x - (i->sizeDelta.x + gap + width)) / 2;
    i->anchoredPosition.x = left;
    t->rectTransform().anchoredPosition.x = left + i->sizeDelta.x + gap;
    t->rectTransform().sizeDelta.x = width + 4;
  }

 private:
  std::string _laidOut;
  float _size = 0;
};

Button& IconButton(GameObject& parent, Rect r, Icon icon, const char* code, Color face,
                   float textSize, std::function<void()> onClick) {
  Button& button = FaceButton(parent, r, face, std::move(onClick));
  GameObject& o = button.gameObject();
  const float side = r.h * 0.45f;
  Image& picture = IconImage(o, icon, {36, (r.h - side) / 2, side, side}, Color::white());
  Text& caption = Localized(o, {side + 64, 0, r.w - side - 100, r.h}, code, textSize,
                            Color::white(), true, Text::Align::Left);
  caption.wrap = false;
  auto& pair = o.AddComponent<CentredPair>();
  pair.icon = &picture.rectTransform();
  pair.caption = &caption;
  return button;
}

// The icon above its caption: room for the longer words of every language at full size.
Button& StackedButton(GameObject& parent, Rect r, Icon icon, const char* code, Color face,
                      std::function<void()> onClick) {
  Button& button = FaceButton(parent, r, face, std::move(onClick));
  GameObject& o = button.gameObject();
  IconImage(o, icon, {(r.w - 64) / 2, 20, 64, 64}, Color::white());
  Text& caption = Localized(o, {16, 88, r.w - 32, r.h - 100}, code, kBody, Color::white(), true);
  caption.wrap = false;
  caption.gameObject().AddComponent<FitLine>().minSize = 44;
  return button;
}

void WithSound(MenuManager* menu) {
  if (menu) menu->ButtonSound();
}

// [SECTION] Main screen ---------------------------------------------------------------------------

// A card with a caption across its top and an icon beside a number below; returns the number's
// label. The caption has the card's whole width, for the longer languages.
Text& Counter(GameObject& parent, Rect r, Icon icon, const char* code) {
  Image& pill = Card(code, parent, r);
  Text& caption = Localized(pill.gameObject(), {28, 12, r.w - 56, 64}, code, 48, kQuiet, false,
                            Text::Align::Left);
  caption.wrap = false;
  caption.gameObject().AddComponent<FitLine>().minSize = 40;
  IconImage(pill.gameObject(), icon, {28, 86, 84, 84}, kGold);
  Text& number =
      Label(pill.gameObject(), {132, 80, r.w - 160, 96}, 72, kInk, true, Text::Align::Left);
  number.text = "0";
  return number;
}

void TopBar(GameObject& screen, MenuManager& menu) {
  menu._scoreText = &Counter(screen, {40, 50, 490, 190}, Icon::Star, TextCode("score"));
  menu._coinsValue = &Counter(screen, {550, 50, 490, 190}, Icon::Coin, TextCode("coins"));

  CanvasGroup& advise = Group("Coins advice", screen, false);
  advise.alpha = 0;
  Image& note = Card("Advice", advise.gameObject(), {40, 250, 1000, 120});
  IconImage(note.gameObject(), Icon::Coin, {30, 20, 80, 80}, kGold);
  Localized(note.gameObject(), {130, 0, 850, 120}, TextCode("coinsAdvise"), 48, kInk, false,
            Text::Align::Left);
  menu._coinsAdvise = &advise;
}

// The name shows in a field the player cannot type into here: a tap on the card opens the name
// entry, which is larger and says what it asks for.
void PlayerCard(GameObject& screen, MenuManager& menu, std::function<void()> openNameEntry) {
  Image& card = Card("Player", screen, {60, 400, 960, 760});

  Image& disc = Panel("Avatar", card.gameObject(), {290, 40, 380, 380}, kAvatarDisc);
  disc.SetCircle();
  disc.borderWidth = 6;
  disc.borderColor = Color::Hex(0xB7C2D6);
  Image& picture = Panel("Picture", disc.gameObject(), {50, 50, 280, 280}, Color::white());
  picture.preserveAspect = true;
  Image& ring = Panel("Frame", disc.gameObject(), {-20, -20, 420, 420}, Color::white());
  picture.SetEnabled(false);  // until the menu gives them their pictures
  ring.SetEnabled(false);
  menu._Avatar = &picture;
  menu._Frame = &ring;

  Localized(card.gameObject(), {40, 450, 880, 70}, TextCode("yourName"), 48, kQuiet);
  Image& nameBox = Panel("Name", card.gameObject(), {100, 530, 760, 150}, kCard, 28);
  nameBox.borderWidth = 5;
  nameBox.borderColor = kBlue;
  nameBox.raycastTarget = true;
  nameBox.gameObject().AddComponent<Button>().onClick.AddListener(std::move(openNameEntry));
  RectTransform& area = RectTransform::Create("Text area", &nameBox.gameObject());
  area.Stretch(30, 0, 130, 0);
  area.gameObject().AddComponent<RectMask>();
  InputField& field = area.gameObject().AddComponent<InputField>();
  field.interactable = false;
  field.disabledTint = Color::white();  // shown as it is, not greyed
  Text& name = Label(area.gameObject(), {0, 0, 600, 150}, 64, kInk, true, Text::Align::Center);
  name.wrap = false;
  name.gameObject().AddComponent<FitLine>();
  field.textComponent = &name;
  IconImage(nameBox.gameObject(), Icon::Pencil, {650, 35, 80, 80}, kBlue);
  menu._userName = &field;
}

struct MenuChoice {
  const char* code;
  Icon icon;
  bool available;
  std::function<void()> onClick;
};

void Buttons(GameObject& screen, MenuManager& menu, bool optionsMade, bool questsMade) {
  MenuManager* m = &menu;
  IconButton(screen, {90, 1220, 900, 210}, Icon::Play, TextCode("play"), kGreen, 80,
             [m] {
               WithSound(m);
               m->FindMatch();
             })
      .gameObject()
      .SetName(MenuAutoplay::kPlayButton);
  // The store and the bonus challenge are not in the game yet; rating is offered by the prompt
  // at the second opening for now.
  const std::array<MenuChoice, 5> choices{{
      {TextCode("options"), Icon::Gear, optionsMade,
       [m] {
         WithSound(m);
         m->ShowOptions();
       }},
      {TextCode("rate"), Icon::Star, false, [m] { m->Rate(); }},
      {TextCode("store"), Icon::Coin, false, [m] { m->SkinsScreenShow(true); }},
      {TextCode("quests"), Icon::Tick, questsMade,
       [m] {
         WithSound(m);
         m->MainScreenShow(false);
         m->QuestScreenShow(true);
       }},
      {TextCode("bonus"), Icon::Pencil, false, [] {}},
  }};
  std::vector<const MenuChoice*> shown;
  for (const MenuChoice& choice : choices)
    if (choice.available) shown.push_back(&choice);
  for (size_t i = 0; i < shown.size(); ++i) {
    const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
    // Two columns; a button alone on its row stands in the middle.
    const bool alone = i % 2 == 0 && i + 1 == shown.size();
    const float x = alone ? 320 : 90 + 460 * column;
    StackedButton(screen, {x, 1460 + 200 * row, 440, 180}, shown[i]->icon, shown[i]->code, kBlue,
                  shown[i]->onClick);
  }
}

void Version(GameObject& screen) {
  Text& caption = Localized(screen, {240, 1820, 290, 70}, TextCode("version"), 48, kQuiet, false,
                            Text::Align::Right);
  caption.raycastTarget = false;
  Text& number = Label(screen, {550, 1820, 290, 70}, 48, kQuiet, false, Text::Align::Left);
  number.gameObject().AddComponent<AppVersion>()._version = &number;
}

CanvasGroup& MainScreen(GameObject& ui, MenuManager& menu, bool optionsMade, bool questsMade,
                        std::function<void()> openNameEntry) {
  CanvasGroup& screen = Group("Main screen", ui, false);
  TopBar(screen.gameObject(), menu);
  PlayerCard(screen.gameObject(), menu, std::move(openNameEntry));
  Buttons(screen.gameObject(), menu, optionsMade, questsMade);
  Version(screen.gameObject());
  return screen;
}

// [SECTION] Data-use notice -----------------------------------------------------------------------

// The window starts shown: should the device's country not be readable, the player can still
// accept and go on.
CanvasGroup& Notice(GameObject& ui, GameObject& services, MenuManager& menu) {
  CanvasGroup& screen = Group("Data-use notice", ui, false);
  GameObject& o = screen.gameObject();
  Image& curtain = Panel("Curtain", o, {0, 0, 1080, 1920}, kShade);
  curtain.raycastTarget = true;

  Image& window = Card("Notice", o, {50, 110, 980, 1700});
  GameObject& w = window.gameObject();
  Image& badge = Panel("Badge", w, {415, 40, 150, 150}, kGreen);
  badge.SetCircle();
  IconImage(badge.gameObject(), Icon::Tick, {30, 30, 90, 90}, Color::white());
  Localized(w, {40, 200, 900, 100}, TextCode("gdprTitle"), 68, kInk, true);
  Text& body = Label(w, {55, 320, 870, 1120}, 50, kInk, false, Text::Align::Left);
  body.richText = true;
  body.raycastTarget = true;
  body.verticalAlignment = Text::VerticalAlign::Top;
  body.lineSpacing = 1.05f;
  body.gameObject().AddComponent<HyperLinkPointer>();

  GameObject& gdprObject = *GameObject::Create("GDPR", &services);
  GDPR& gdpr = gdprObject.AddComponent<GDPR>();
  Ref<GDPR> notice(&gdpr);
  MenuManager* m = &menu;
  Button& accept = FaceButton(w, {190, 1480, 600, 170}, kBlue, [notice, m] {
    WithSound(m);
    if (notice) notice->AcceptGDPR();
  });
  accept.gameObject().SetName(MenuAutoplay::kAcceptButton);
  accept.onClick.AddListener(AdsAssembly::ReportUserConsent);  // after the answer is stored
  Text& acceptText =
      Label(accept.gameObject(), {16, 0, 568, 170}, 64, Color::white(), true, Text::Align::Center);
  acceptText.text = "Accept";

  gdpr.blackCurtain = &curtain;
  gdpr.GDPRWindow = &w;
  gdpr.acceptButtonText = &acceptText;
  gdpr.GDPRText = &body;
  return screen;
}

// [SECTION] The scene -----------------------------------------------------------------------------

CanvasGroup& Cover(GameObject& ui) {
  CanvasGroup& cover = Group("Cover", ui, true);
  Panel("Paper", cover.gameObject(), {0, 0, 1080, 1920}, kPaper).raycastTarget = true;
  return cover;
}

// The name entry opens with the current name in its field.
void OpenNameEntry(PopUpNameInput* entry) {
  if (!entry) return;
  if (Text* label = entry->_text.get()) {
    InputField* field = label->gameObject().GetComponentInParent<InputField>();
    FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get();
    if (field && keeper) field->SetTextWithoutNotify(keeper->CurrentUser()->name);
  }
  entry->gameObject().SetActive(true);
  entry->Show();
}

}  // namespace

void BuildMenu() {
  EnsureRunServices();
  GameObject& root = *GameObject::Create("Menu");
  GameObject& services = *GameObject::Create("Menu services", &root);
  MenuManager& menu = services.AddComponent<MenuManager>();
  services.AddComponent<RateNativo>().androidRateUrl = AppAddresses::kStorePagePrefix;
  // On a canvas of their own, above the screens and the cover.
  const MenuPopUps popUps = BuildMenuPopUps(root);

  auto& canvas = GameObject::Create("Menu interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  Panel("Paper", ui, {0, 0, 1080, 1920}, kPaper);
  QuestManager& quests = BuildQuestManager(services);
  BuildQuestNotice(root, quests);
  Ref<PopUpNameInput> nameEntry(popUps.nameInput);
  MenuManager* m = &menu;
  menu._mainScreen = &MainScreen(ui, menu, popUps.options != nullptr, true, [nameEntry, m] {
    WithSound(m);
    OpenNameEntry(nameEntry.get());
  });
  menu._questScreen = &BuildQuestScreen(ui, quests._quests, [m] {
    WithSound(m);
    m->QuestScreenShow(false);
    m->MainScreenShow(true);
  });
  menu._GDPRScreen = &Notice(ui, services, menu);
  menu._fadeScreen = &Cover(ui);
  if (Autoplay()) root.AddComponent<MenuAutoplay>();
}

}  // namespace scenes
