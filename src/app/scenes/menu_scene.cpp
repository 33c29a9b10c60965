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

#include "app/kit/kit.h"
#include "app/scenes/popups_assembly.h"
#include "app/scenes/quests_assembly.h"
#include "app/scenes/scenes.h"
#include "app/scenes/store_assembly.h"
#include "match/lobby_manager.h"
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
#include "progression/first_match_guide.h"
#include "progression/menu_manager.h"
#include "progression/pace_label.h"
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

const Kit kit;

void WithSound(MenuManager* menu) {
  if (menu) menu->ButtonSound();
}

// [SECTION] Main screen ---------------------------------------------------------------------------

// A card with a caption across its top and an icon beside a number below; returns the number's
// label. The caption has the card's whole width, for the longer languages.
Text& Counter(GameObject& parent, Area a, Icon icon, const char* code) {
  GameObject& card = kit.Card(parent, a, code).gameObject();
  kit.LocalizedLabel(card, {28, 12, a.w - 56, 64}, code, Style::body, Role::quiet, Align::Left);
  kit.IconImage(card, icon, {28, 86, 84, 84}, Role::gold);
  Text& number = kit.Label(card, {132, 80, a.w - 160, 96}, Style::display, Role::ink, Align::Left);
  number.fontSize = 72;
  number.text = "0";
  return number;
}

void TopBar(GameObject& screen, MenuManager& menu) {
  menu._scoreText = &Counter(screen, {40, 50, 490, 190}, Icon::Star, TextCode("score"));
  menu._coinsValue = &Counter(screen, {550, 50, 490, 190}, Icon::Coin, TextCode("coins"));

  CanvasGroup& advise = kit.Group(screen, false, "Coins advice");
  advise.alpha = 0;
  GameObject& note = kit.Card(advise.gameObject(), {40, 250, 1000, 120}, "Advice").gameObject();
  kit.IconImage(note, Icon::Coin, {30, 20, 80, 80}, Role::gold);
  kit.LocalizedLabel(note, {130, 0, 850, 120}, TextCode("coinsAdvise"), Style::body, Role::ink,
                     Align::Left);
  menu._coinsAdvise = &advise;
}

// The name shows in a field the player cannot type into here: a tap on the card opens the name
// entry, which is larger and says what it asks for.
void PlayerCard(GameObject& screen, MenuManager& menu, std::function<void()> openNameEntry) {
  GameObject& card = kit.Card(screen, {60, 390, 960, 720}, "Player").gameObject();

  Image& disc = kit.Disc(card, {290, 40, 380, 380}, Role::accentSoft, "Avatar");
  disc.borderWidth = kit.theme().outlineWidth;
  disc.borderColor = kit.theme().colour(Role::line);
  Image& picture = kit.Panel(disc.gameObject(), {50, 50, 280, 280}, Role::card, 0, "Picture");
  picture.preserveAspect = true;
  Image& ring = kit.Panel(disc.gameObject(), {-20, -20, 420, 420}, Role::card, 0, "Frame");
  picture.SetEnabled(false);  // until the menu gives them their pictures
  ring.SetEnabled(false);
  menu._Avatar = &picture;
  menu._Frame = &ring;

  kit.LocalizedLabel(card, {40, 440, 880, 70}, TextCode("yourName"), Style::body, Role::quiet);
  Image& nameBox = kit.Panel(card, {100, 520, 760, 150}, Role::card, 28, "Name");
  nameBox.borderWidth = kit.theme().outlineWidth;
  nameBox.borderColor = kit.theme().colour(Role::accent);
  kit.Tappable(nameBox, std::move(openNameEntry));
  RectTransform& area = RectTransform::Create("Text area", &nameBox.gameObject());
  area.Stretch(30, 0, 130, 0);
  area.gameObject().AddComponent<RectMask>();
  InputField& field = area.gameObject().AddComponent<InputField>();
  field.interactable = false;
  field.disabledTint = Color::white();  // shown as it is, not greyed
  Text& name = kit.Label(area.gameObject(), {0, 0, 600, 150}, Style::heading);
  field.textComponent = &name;
  kit.IconImage(nameBox.gameObject(), Icon::Pencil, {650, 35, 80, 80}, Role::accent);
  menu._userName = &field;
}

struct MenuChoice {
  const char* code;
  Icon icon;
  bool available;
  std::function<void()> onClick;
};

// A new player sees the first-match guide before the match, which follows it.
void StartMatch(MenuManager* m) {
  FirstMatchGuide* guide = FirstMatchGuide::instance.get();
  if (!guide || !FirstMatchGuide::Due()) return m->FindMatch();
  Ref<MenuManager> menu(m);
  guide->Begin([menu] {
    if (MenuManager* mm = menu.get()) mm->FindMatch();
  });
}

void Buttons(GameObject& screen, MenuManager& menu, bool optionsMade, bool questsMade) {
  MenuManager* m = &menu;
  Button& play = kit.Button(screen, {90, 1120, 900, 165}, Icon::Play, TextCode("play"), Look::good,
                            Layout::row, [m] {
                              WithSound(m);
                              StartMatch(m);
                            });
  play.gameObject().SetName(MenuAutoplay::kPlayButton);
  play.gameObject().GetComponentInChildren<Text>()->fontSize = kit.theme().type(Style::display).size;
  // The pace the match will run at, under the button.
  Text& pace = kit.Label(screen, {90, 1288, 900, 58}, Style::caption, Role::quiet);
  pace.gameObject().AddComponent<PaceLabel>()._label = &pace;
  const std::array<MenuChoice, 5> choices{{
      {TextCode("options"), Icon::Gear, optionsMade,
       [m] {
         WithSound(m);
         m->ShowOptions();
       }},
      {TextCode("rate"), Icon::Star, true,
       [m] {
         WithSound(m);
         m->Rate();
       }},
      {TextCode("store"), Icon::Coin, true,
       [m] {
         WithSound(m);
         m->MainScreenShow(false);
         m->SkinsScreenShow(true);
       }},
      {TextCode("quests"), Icon::Tick, questsMade,
       [m] {
         WithSound(m);
         m->MainScreenShow(false);
         m->QuestScreenShow(true);
       }},
      {TextCode("bonus"), Icon::Pencil, true,
       [m] {
         WithSound(m);
         m->OpenBonus();
       }},
  }};
  std::vector<const MenuChoice*> shown;
  for (const MenuChoice& choice : choices)
    if (choice.available) shown.push_back(&choice);
  for (size_t i = 0; i < shown.size(); ++i) {
    const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
    // Two columns; a button alone on its row stands in the middle, except on the third row, whose
    // left half holds the version line.
    const bool alone = i % 2 == 0 && i + 1 == shown.size() && row < 2;
    const float x = alone ? 320 : 90 + 460 * (row == 2 ? 1 : column);
    kit.Button(screen, {x, 1360 + 180 * row, 440, 170}, shown[i]->icon, shown[i]->code,
               Look::primary, Layout::stacked, shown[i]->onClick)
        .gameObject()
        .SetName(shown[i]->code);
  }
}

void Version(GameObject& screen) {
  kit.LocalizedLabel(screen, {90, 1770, 270, 70}, TextCode("version"), Style::body, Role::quiet,
                     Align::Right);
  Text& number = kit.Label(screen, {380, 1770, 150, 70}, Style::body, Role::quiet, Align::Left);
  number.gameObject().AddComponent<AppVersion>()._version = &number;
}

CanvasGroup& MainScreen(GameObject& ui, MenuManager& menu, bool optionsMade, bool questsMade,
                        std::function<void()> openNameEntry) {
  CanvasGroup& screen = kit.Group(ui, false, "Main screen");
  TopBar(screen.gameObject(), menu);
  PlayerCard(screen.gameObject(), menu, std::move(openNameEntry));
  Buttons(screen.gameObject(), menu, optionsMade, questsMade);
  BuildStoreBadge(*screen.gameObject().FindChild(TextCode("store"))->GetComponent<Button>());
  Version(screen.gameObject());
  return screen;
}

// [SECTION] Data-use notice -----------------------------------------------------------------------

// The window starts shown: should the device's country not be readable, the player can still
// accept and go on.
CanvasGroup& Notice(GameObject& ui, GameObject& services, MenuManager& menu) {
  CanvasGroup& screen = kit.Group(ui, false, "Data-use notice");
  GameObject& o = screen.gameObject();
  Image& curtain = kit.Panel(o, {0, 0, 1080, 1920}, Role::shade, 0, "Curtain");
  curtain.raycastTarget = true;

  GameObject& w = kit.Card(o, {50, 110, 980, 1700}, "Notice").gameObject();
  Image& badge = kit.Disc(w, {415, 40, 150, 150}, Role::good, "Badge");
  kit.IconImage(badge.gameObject(), Icon::Tick, {30, 30, 90, 90}, Role::onAccent);
  kit.LocalizedLabel(w, {40, 200, 900, 100}, TextCode("gdprTitle"), Style::title);
  Text& body = kit.Label(w, {55, 320, 870, 1120}, Style::body, Role::ink, Align::Left);
  body.fontSize = 50;
  body.richText = true;
  body.raycastTarget = true;
  body.verticalAlignment = Text::VerticalAlign::Top;
  body.lineSpacing = 1.05f;
  body.gameObject().AddComponent<HyperLinkPointer>();

  GameObject& gdprObject = *GameObject::Create("GDPR", &services);
  GDPR& gdpr = gdprObject.AddComponent<GDPR>();
  Ref<GDPR> notice(&gdpr);
  MenuManager* m = &menu;
  // The label is the notice's own: it sets the text.
  Button& accept = kit.TextButton(w, {190, 1480, 600, 170}, "Accept", Look::primary, [notice, m] {
    WithSound(m);
    if (notice) notice->AcceptGDPR();
  });
  accept.gameObject().SetName(MenuAutoplay::kAcceptButton);
  accept.onClick.AddListener(AdsAssembly::ReportUserConsent);  // after the answer is stored
  Text& acceptText = *accept.gameObject().GetComponentInChildren<Text>();
  acceptText.fontSize = 64;

  gdpr.blackCurtain = &curtain;
  gdpr.GDPRWindow = &w;
  gdpr.acceptButtonText = &acceptText;
  gdpr.GDPRText = &body;
  return screen;
}

// [SECTION] The scene -----------------------------------------------------------------------------

CanvasGroup& Cover(GameObject& ui) {
  CanvasGroup& cover = kit.Group(ui, true, "Cover");
  kit.Panel(cover.gameObject(), {0, 0, 1080, 1920}, Role::paper, 0, "Paper").raycastTarget = true;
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
  kit.Panel(ui, {0, 0, 1080, 1920}, Role::paper, 0, "Paper");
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
  menu._skinsScreen = &BuildStoreScreen(ui, [m] {
    WithSound(m);
    m->SkinsScreenShow(false);
    m->MainScreenShow(true);
  });
  menu._GDPRScreen = &Notice(ui, services, menu);
  menu._fadeScreen = &Cover(ui);
  if (Autoplay()) root.AddComponent<MenuAutoplay>();
  if (LobbyClient()) services.AddComponent<LobbyManager>();
}

}  // namespace scenes
