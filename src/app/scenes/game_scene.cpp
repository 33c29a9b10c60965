// The match scene ("Game"): three seats at the top, the clock and the prompt under them, the
// whiteboard in the middle, and below it either the guessing row with the keyboard or the drawing
// tools. The word offer, the choosing notice and the word banner lie over it; the end-of-turn
// screen, the celebration, the final ranking and the prize pop-up over those. The two opponents
// are bots, seated by the waiting room that opens the scene.
//
// Index:
//   [SECTION] Layout and look         canvas rectangles, colours, small builders
//   [SECTION] Seats                   the seat strip and the turn flag
//   [SECTION] Displays                clock, prompt, guessing row and keyboard, drawing tools
//   [SECTION] Overlays                notice, banner, white cover
//   [SECTION] Autoplay                the robot, the report and the end of the run
//   [SECTION] The scene
//
// Laid out for a phone held upright and for older players: a large board, keys of 140 units,
// text of 48 units and more, dark ink on light cards (or white on dark) everywhere.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/banner_room.h"
#include "app/autoplay_robot.h"
#include "app/match_report.h"
#include "app/scenes/board_assembly.h"
#include "app/scenes/fit_line.h"
#include "app/scenes/popups_assembly.h"
#include "app/scenes/presentation_assembly.h"
#include "app/scenes/quests_assembly.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/scenes.h"
#include "app/scenes/waiting_room_assembly.h"
#include "drawing/drawings_db.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/bot.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/player_input.h"
#include "match/players_sync.h"
#include "platform/core/app.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/celebrator.h"
#include "presentation/end_round_screen.h"
#include "presentation/result_manager.h"
#include "progression/options_manager.h"
#include "progression/pop_ups_manager.h"
#include "progression/quest_manager.h"
#include "services/set_text.h"
#include "services/sprite_animation.h"
#include "words/keyboard.h"
#include "words/keyboard_factory.h"
#include "words/word_manager.h"
#include "words/word_row_factory.h"
#include "words/word_selector.h"
#include "words/word_selector_factory.h"

namespace scenes {

// Made in the splash scene's file: the services that live for the whole run.
void EnsureRunServices();

namespace {

constexpr const char* kRunServices = "Run services";

// [SECTION] Layout and look
// ------------------------------------------------------------------------

// Match values, as chosen for older players.
constexpr int kRounds = 3;
constexpr float kLimitTime = 60;
constexpr float kSelectionTime = 10;

// Canvas units, lower left origin.
// The board's wooden frame reaches about 45 units beyond its square.
constexpr Rect kSeatsArea{12, 1636, 1056, 280};
constexpr Rect kInfoBar{0, 1506, 1080, 126};
constexpr Rect kBoard{155, 690, 770, 770};
constexpr Rect kRowArea{0, 488, 1080, 140};
constexpr Rect kPaletteRow{20, 476, 1040, 150};
constexpr Rect kClock{24, 1506, 124, 124};

// The seat strip is laid out in its own units and shown 1.6 times larger, so the turn flag's
// anchor positions (-208, 0, 208) put three wide seats across the screen.
constexpr float kSeatScale = 1.6f;
constexpr float kSeatWidth = 200, kSeatHeight = 175;
constexpr float kFlagHidden = GameManager::kFlagHiddenY;

constexpr Color kBackground = Color::Hex(0xF3EFE6);
constexpr Color kInk = Color::Hex(0x1F2430);  // on the light background: 14:1
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kBlue = Color::Hex(0x2B5FAA);   // white text on it: 6.4:1
constexpr Color kGreen = Color::Hex(0x2E7D4F);  // the tick, and the clock while there is time
constexpr Color kRed = Color::Hex(0xC62828);    // the clock's last part
constexpr Color kFlag = Color::Hex(0xFFD966);
constexpr Color kAvatarDisc = Color::Hex(0xE4EAF4);
constexpr Color kScoreNone = Color::Hex(0x3C4558);  // white score on it: 9.9:1
constexpr Color kScoreGuesser = Color::Hex(0x2E7D4F);
constexpr Color kScoreDrawer = Color::Hex(0x2B5FAA);

Text& Label(GameObject& parent, Rect r, float size, Color color = kInk, bool bold = false,
            Text::Align align = Text::Align::Center) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = color;
  t.wrap = false;
  t.richText = false;  // names and words are shown as written
  t.raycastTarget = false;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  return t;
}

// A label that shows a text code in the current language.
Text& Localized(GameObject& parent, Rect r, const char* code, float size, Color color = kInk,
                bool bold = false) {
  Text& t = Label(parent, r, size, color, bold);
  t.richText = true;
  t.wrap = true;
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

// A group over the whole canvas (or its parent).
CanvasGroup& Group(const std::string& name, GameObject& parent, bool shown) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch();
  CanvasGroup& group = rt.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(shown);
  if (!shown) group.alpha = 0;
  return group;
}

Button& BigButton(GameObject& parent, Rect r, Icon icon, const char* code) {
  Image& face = Box("Button", parent, r).gameObject().AddComponent<Image>();
  face.color = kBlue;
  face.cornerRadius = 30;
  const float side = r.h - 56;
  IconImage(face.gameObject(), icon, {32, 28, side, side});
  Localized(face.gameObject(), {side + 40, 0, r.w - side - 60, r.h}, code, 52, Color::white(),
            true);
  return face.gameObject().AddComponent<Button>();
}

void Background(GameObject& root) {
  auto& canvas = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(-1);
  Panel("Fill", canvas.gameObject(), {0, 0, 1080, 1920}, kBackground);
}

// [SECTION] Seats
// ------------------------------------------------------------------------------------

// A small round badge with an icon, at a corner of the avatar.
GameObject& Badge(GameObject& parent, Icon icon, Vec2 centre, Color face) {
  constexpr float side = 46;
  Image& disc = Panel(Icons::Name(icon), parent,
                      {centre.x - side / 2, centre.y - side / 2, side, side}, face);
  disc.SetCircle();
  disc.borderWidth = 3;
  disc.borderColor = Color::white();
  IconImage(disc.gameObject(), icon, {8, 8, side - 16, side - 16});
  return disc.gameObject();
}

template <class Seat>
Seat& BuildSeat(GameObject& strip, const std::string& name, float x) {
  RectTransform& root = RectTransform::Create(name, &strip);
  root.Place({0.5f, 0.5f}, {x, 0}, {kSeatWidth, kSeatHeight});
  Seat& seat = root.gameObject().template AddComponent<Seat>();
  GameObject& o = root.gameObject();

  // Avatar: a disc with the avatar picture; the frame ring lies over it when one is shown.
  constexpr float d = 96;
  const Rect avatar{(kSeatWidth - d) / 2, kSeatHeight - d - 6, d, d};
  Image& disc = Panel("Avatar", o, avatar, kAvatarDisc);
  disc.SetCircle();
  disc.borderWidth = 3;
  disc.borderColor = Color::Hex(0xB7C2D6);
  Image& picture = Panel("Picture", disc.gameObject(), {12, 12, d - 24, d - 24}, Color::white());
  picture.preserveAspect = true;
  seat._skinIcon = &picture;
  Image& ring = Panel("Frame", disc.gameObject(), {-6, -6, d + 12, d + 12}, Color::white());
  ring.gameObject().SetActive(false);
  seat._AvatarFrame = &ring;

  const Vec2 right{avatar.x + d - 4, avatar.y + d - 10}, left{avatar.x + 4, avatar.y + d - 10};
  seat._drawIcon = &Badge(o, Icon::Pencil, right, kBlue);
  seat._drawIcon->SetActive(false);
  seat._guessedIcon = &Badge(o, Icon::Tick, left, kGreen);
  seat._guessedIcon->SetActive(false);

  Text& nameLabel = Label(o, {0, 40, kSeatWidth, 34}, 30, kInk, true);
  nameLabel.gameObject().AddComponent<FitLine>().minSize = 22;
  seat._nameText = &nameLabel;
  Image& pill = Panel("Score", o, {(kSeatWidth - 110) / 2, 2, 110, 36}, kScoreNone, 18);
  seat._scoreFrame = &pill;
  seat._scoreText = &Label(pill.gameObject(), {0, 0, 110, 36}, 30, Color::white(), true);
  seat._scoreText->text = "0";
  seat._none = kScoreNone;
  seat._guesser = kScoreGuesser;
  seat._drawer = kScoreDrawer;

  // The emoji bubble beside the avatar, hidden until an emoji is shown.
  Image& bubble = Panel("Bubble", o, {avatar.x + d - 18, avatar.y - 14, 70, 70}, kCard, 35);
  bubble.borderWidth = 3;
  bubble.borderColor = Color::Hex(0xB7C2D6);
  auto& bubbleGroup = bubble.gameObject().AddComponent<CanvasGroup>();
  bubbleGroup.alpha = 0;
  bubbleGroup.interactable = bubbleGroup.blocksRaycasts = false;
  seat._emojiBubble = &bubbleGroup;
  Image& emoji = Panel("Emoji", bubble.gameObject(), {8, 8, 54, 54}, Color::white());
  emoji.preserveAspect = true;
  seat._emojiAnimation = &emoji.gameObject().AddComponent<SpriteAnimation>();
  return seat;
}

struct Seats {
  PhoneUser* local = nullptr;
  std::vector<Bot*> others;
  RectTransform* flag = nullptr;
};

Seats BuildSeats(GameObject& parent) {
  RectTransform& area = Box("Seats", parent, kSeatsArea);
  RectTransform& strip = RectTransform::Create("Strip", &area.gameObject());
  strip.Place({0.5f, 0.5f}, {0, 0}, {kSeatsArea.w / kSeatScale, kSeatsArea.h / kSeatScale});
  strip.localScale() = {kSeatScale, kSeatScale, 1};

  Seats seats;
  // The turn flag: a warm card behind the drawer's seat. It waits above the screen and slides in
  // once the match begins.
  RectTransform& flag = RectTransform::Create("Turn flag", &strip.gameObject());
  flag.Place({0.5f, 0.5f}, {-208, kFlagHidden}, {kSeatWidth + 6, kSeatHeight + 4});
  Image& card = flag.gameObject().AddComponent<Image>();
  card.color = kFlag;
  card.cornerRadius = 24;
  card.borderWidth = 3;
  card.borderColor = Color::Hex(0xE0B43C);
  card.raycastTarget = false;
  seats.flag = &flag;

  const float positions[] = {-208, 0, 208};
  seats.local = &BuildSeat<PhoneUser>(strip.gameObject(), "Seat 0", positions[0]);
  for (int i = 1; i < 3; ++i) {
    Bot& bot = BuildSeat<Bot>(strip.gameObject(), "Seat " + std::to_string(i), positions[i]);
    DressBotSeat(bot, kBotSeatFace);
    seats.others.push_back(&bot);
  }
  return seats;
}

// [SECTION] Displays
// ---------------------------------------------------------------------------------

// The whole seconds left, in the middle of the clock, while a turn's clock runs.
class ClockSeconds : public Component {
 public:
  Ref<Text> label;
  void LateUpdate() override {
    const GameManager* d = GameManager::instance;
    Text* t = label.get();
    if (!t || !d) return;
    const int left = static_cast<int>(d->_limitTime) - d->_lastTime;
    t->SetText(d->GameActive() ? std::to_string(std::max(left, 0)) : "");
  }
};

Image& BuildClock(GameObject& parent) {
  Image& face = Panel("Clock", parent, kClock, kCard);
  face.SetCircle();
  face.borderWidth = 4;
  face.borderColor = Color::Hex(0xB7C2D6);
  Image& fill = Panel("Time", face.gameObject(), {10, 10, kClock.w - 20, kClock.h - 20}, kGreen);
  fill.SetCircle();
  fill.SetRadial(Image::FillOrigin::Top, false);
  Image& middle = Panel("Middle", face.gameObject(), {30, 30, kClock.w - 60, kClock.h - 60}, kCard);
  middle.SetCircle();
  Text& seconds = Label(middle.gameObject(), {0, 0, kClock.w - 60, kClock.h - 60}, 48, kInk, true);
  face.gameObject().AddComponent<ClockSeconds>().label = &seconds;
  return fill;
}

struct Displays {
  CanvasGroup* guess = nullptr;
  CanvasGroup* draw = nullptr;
  CanvasGroup* wordToDraw = nullptr;
  Text* wordToDrawText = nullptr;
  Image* guessClock = nullptr;
  Image* drawClock = nullptr;
  Keyboard* keyboards[3] = {};
  Button* hint = nullptr;
};

void BuildGuessDisplay(GameObject& main, WordManager& words, Displays& out) {
  CanvasGroup& display = Group("Guess display", main, false);
  out.guess = &display;
  GameObject& ui = display.gameObject();
  out.guessClock = &BuildClock(ui);
  Localized(ui, {160, kInfoBar.y, 430, kInfoBar.h}, "guessWord", 52, kInk, true);

  RectTransform& row = Box("Row", ui, kRowArea);
  BuildWordRow(&row.gameObject(), words);
  RectTransform& hint = BuildHintOffer(&ui, words);
  hint.Place({0, 0}, {600, kInfoBar.y}, {460, kInfoBar.h});
  out.hint = hint.gameObject().GetComponentInChildren<Button>(true);

  const LanguageCode languages[] = {LanguageCode::EN, LanguageCode::ES, LanguageCode::FR};
  for (int i = 0; i < 3; ++i) out.keyboards[i] = &BuildKeyboard(&ui, languages[i]);
}

void BuildDrawDisplay(GameObject& main, Displays& out) {
  CanvasGroup& display = Group("Draw display", main, false);
  out.draw = &display;
  GameObject& ui = display.gameObject();
  out.drawClock = &BuildClock(ui);
  CanvasGroup& word = Group("Word to draw", ui, false);
  out.wordToDraw = &word;
  Text& prompt = Localized(word.gameObject(), {168, kInfoBar.y, 420, kInfoBar.h}, "drawThis", 48);
  prompt.SetAlignment(Text::Align::Right, Text::VerticalAlign::Middle);
  Text& toDraw = Label(word.gameObject(), {604, kInfoBar.y, 456, kInfoBar.h}, 72, kBlue, true,
                       Text::Align::Left);
  toDraw.gameObject().AddComponent<FitLine>().minSize = 48;
  out.wordToDrawText = &toDraw;

  BuildPalette(ui, kPaletteRow);
  Button& undo = BigButton(ui, {20, 286, 500, 150}, Icon::Undo, "undo");
  undo.onClick.AddListener([] {
    if (Whiteboard* b = Whiteboard::Instance) b->DeleteLastStroke();
  });
  Button& clear = BigButton(ui, {560, 286, 500, 150}, Icon::Bin, "clear");
  clear.onClick.AddListener([] {
    if (Whiteboard* b = Whiteboard::Instance) b->ClearWhiteBoard(false);
  });
  Localized(ui, {40, 60, 1000, 160}, "tipDrawBig", 48, Color::Hex(0x4A5468));
}

// [SECTION] Overlays
// ---------------------------------------------------------------------------------

// A card in the middle of the board, for the choosing notice and the word banner.
CanvasGroup& BoardCard(GameObject& parent, const std::string& name, float height) {
  CanvasGroup& group = Group(name, parent, false);
  const Rect r{kBoard.x - 40, kBoard.y + (kBoard.h - height) / 2, kBoard.w + 80, height};
  Image& card = Panel("Card", group.gameObject(), r, kCard, 36);
  card.borderWidth = 4;
  card.borderColor = kBlue;
  group.gameObject().SetActive(false);
  return group;
}

SpriteRenderer& WhiteCover(GameObject& root, const Whiteboard& board) {
  const Rect area = board.BoardArea();
  GameObject& o = *GameObject::Create("White cover", &root);
  o.transform.localPosition = {area.center().x, area.center().y, 0};
  auto& cover = o.AddComponent<SpriteRenderer>();
  std::vector<uint8_t> white = {255, 255, 255, 255};
  cover.sprite = std::make_shared<Sprite>(std::make_shared<Texture>(1, 1, std::move(white)), 1.0f);
  cover.size = {area.w + 8, area.h + 8};
  cover.color = Color(1, 1, 1, 0);
  cover.sortingOrder = 3;  // over the strokes
  o.SetActive(false);
  return cover;
}

// [SECTION] Presentation
// ----------------------------------------------------------------------------

// The end-of-turn screen, the celebration, the ranking, the services that pay prizes and quest
// rewards, and the prize pop-up, which is built last so that it lies over everything.
void BuildPresentation(GameObject& root, GameObject& ui, GameManager& director) {
  director._EnRoundScreen = &BuildEndRoundScreen(ui);
  director._celebrator = &BuildCelebrator(ui);
  RankingScreen ranking = BuildRanking(ui);
  director._resultManager = ranking.manager;
  director._ranking = ranking.group;

  GameObject& services = *GameObject::Create("Match services", &root);
  PopUpsManager& popUps = BuildPopUpsManager(services);
  QuestManager& quests = BuildQuestManager(services);
  BuildQuestNotice(root, quests);
  // The options (language, music, sound, vibration) can be changed in the middle of a match.
  popUps._PopUpOptions = &BuildOptionsPopUp(BuildPopUpCanvas(root));
  BuildPrizeScreen(BuildPopUpCanvas(root), &popUps);
  Ref<PopUpsManager> manager(&popUps);
  Image& gear = Box("Options button", ui, {935, 1520, 130, 130}).gameObject().AddComponent<Image>();
  gear.color = kBlue;
  gear.cornerRadius = 65;
  IconImage(gear.gameObject(), Icon::Gear, {24, 24, 82, 82});
  gear.gameObject().AddComponent<Button>().onClick.AddListener([manager] {
    if (manager) manager->OpenOptions();
  });
}

// [SECTION] Autoplay
// --------------------------------------------------------------------------------

// A run that began in this scene has nothing more to show once the match has gone back to the
// menu, so it ends there.
void QuitAtMenu() {
  static Subscription atMenu;
  atMenu = App::Get().scenes().sceneLoaded.Subscribe([](const std::string& name) {
    if (name == kMenu) App::Get().Quit();
  });
}

void StartAutoplay(GameObject& root, GameManager& director, WordSelector& selector, Button* hint,
                   Camera& boardCamera, bool firstScene) {
  auto* ranking = dynamic_cast<ResultManager*>(director._resultManager.get());
  auto& robot = root.AddComponent<AutoplayRobot>();
  robot.director = &director;
  robot.words = director._wordManager;
  robot.selector = &selector;
  robot.hintButton = hint;
  robot.boardCamera = &boardCamera;
  robot.ranking = ranking;
  auto& report = root.AddComponent<MatchReport>();
  report.director = &director;
  report.ranking = ranking;
  if (firstScene) QuitAtMenu();
}

// [SECTION] The scene
// --------------------------------------------------------------------------------

}  // namespace

void BuildGame() {
  // The run's services outlive scenes, so none yet means the run began here.
  const bool firstScene = !GameObject::Find(kRunServices);
  EnsureRunServices();
  GameObject& root = *GameObject::Create("Game");
  Background(root);
  Whiteboard& board = BuildBoard(root, kBoard);
  // The stroke template sleeps (its object is inactive), so it never looked up its own line; the
  // copies take their width from it.
  if (Stroke* model = board._Stroke.get())
    model->_LineRenderer = model->GetComponent<LineRenderer>();
  board.gameObject().AddComponent<PlayerInput>();
  GameObject::Create("Drawings", &root)->AddComponent<DrawingsDB>();
  SpriteRenderer& cover = WhiteCover(root, board);

  auto& director = GameObject::Create("Match", &root)->AddComponent<GameManager>();
  auto& words = director.gameObject().AddComponent<WordManager>();
  director._rounds = kRounds;
  director._limitTime = kLimitTime;
  director._turnFlagPositions = {-208, 0, 208};
  director._warningFill = kRed;
  director._okayFill = kGreen;
  director._wordManager = &words;
  director._whiteFade = &cover;

  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  ui.AddComponent<BannerRoom>()._cameras = {root.FindChild("Board camera")->GetComponent<Camera>()};
  CanvasGroup& main = Group("Main", ui, true);
  director._main = &main;
  Seats seats = BuildSeats(main.gameObject());
  director._turnFlag = seats.flag;

  Displays displays;
  BuildGuessDisplay(main.gameObject(), words, displays);
  BuildDrawDisplay(main.gameObject(), displays);
  director._guessDisplay = displays.guess;
  director._drawDisplay = displays.draw;
  director._timerFillGuessing = {displays.guessClock};
  director._timerFillDrawing = {displays.drawClock};
  director._wordToDrawTextGroup = displays.wordToDraw;
  director._wordToDrawText = displays.wordToDrawText;
  director._EN_Keyboard = displays.keyboards[0];
  director._ES_Keyboard = displays.keyboards[1];
  director._FR_Keyboard = displays.keyboards[2];
  seats.local->_drawOptions = displays.draw;
  seats.local->_keyboardOptions = displays.guess;
  seats.local->_keyboard = displays.keyboards[0];

  CanvasGroup& notice = BoardCard(main.gameObject(), "Choosing notice", 260);
  director._fakeWordSelector = &notice;
  director._fakeSelectorAdvise = &Label(
      notice.gameObject(), {kBoard.x - 10, kBoard.y + 285, kBoard.w + 20, 260}, 56, kInk, true);
  director._fakeSelectorAdvise->wrap = true;

  CanvasGroup& banner = BoardCard(main.gameObject(), "Word banner", 320);
  Localized(banner.gameObject(), {kBoard.x, kBoard.y + 440, kBoard.w, 90}, "theWordWas", 52);
  director._word = &banner;
  director._wordText =
      &Label(banner.gameObject(), {kBoard.x, kBoard.y + 290, kBoard.w, 150}, 104, kBlue, true);

  CanvasGroup& offer = Group("Word offer", ui, false);
  WordSelector& selector = BuildWordSelector(&offer.gameObject());
  selector._selectionTime = kSelectionTime;
  selector._freeOptions = 1;
  director._wordSelectorGroup = &offer;
  director._wordSelector = &selector;
  director._gameOver = &Group("Game over", ui, false);
  BuildPresentation(root, ui, director);

  WaitingRoom room = BuildWaitingRoom(root, 2);
  room.sync->_phoneUser = seats.local;
  room.sync->_playersPlaceholder = {&seats.local->gameObject()};
  for (Bot* bot : seats.others) room.sync->_playersPlaceholder.push_back(&bot->gameObject());
  ConnectWaitingRoom(director, *room.sync);
  BuildLeaveMatchPopUp();

  if (Autoplay()) {
    Camera* boardCamera = root.FindChild("Board camera")->GetComponent<Camera>();
    StartAutoplay(root, director, selector, displays.hint, *boardCamera, firstScene);
  }
}

}  // namespace scenes
