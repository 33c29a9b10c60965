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
#include "app/kit/kit.h"
#include "app/match_report.h"
#include "app/scenes/board_assembly.h"
#include "app/scenes/emojis_assembly.h"
#include "app/scenes/pause_assembly.h"
#include "app/scenes/popups_assembly.h"
#include "app/scenes/presentation_assembly.h"
#include "app/scenes/quests_assembly.h"
#include "app/scenes/scenes.h"
#include "app/scenes/waiting_room_assembly.h"
#include "drawing/drawings_db.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/bot.h"
#include "match/game_manager.h"
#include "match/match_pause.h"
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
#include "progression/pop_up_leave_match.h"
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

const Kit kit;

// The screen from the top (kit areas: from the top left, y down). The seats; a row with the clock,
// what to do, and the pause and options buttons; a full-width line for the word to draw (or what to do when
// guessing); the board; and under it the guessing row and keyboard, or the drawing tools.
constexpr Area kSeatsArea{0, 4, 1080, 280};
constexpr float kRowTop = 292, kRowHeight = 130;  // clock, prompt or hint, options
constexpr Area kClock{18, kRowTop - 5, 140, 140};  // a little over the row: large digits
constexpr Area kOptions{926, kRowTop, 130, 130};
constexpr Area kPause{780, kRowTop, 130, 130};
constexpr Area kRowMiddle{170, kRowTop, 594, kRowHeight};  // between the clock and the pause
constexpr Area kHint{335, kRowTop, 410, kRowHeight};
constexpr Area kWordLine{40, 428, 1000, 100};  // wide enough for every language's longest word
constexpr float kCanvasHeight = 1920;

// The board's square in canvas units from the lower left (the world camera's frame); its wooden
// frame reaches about 40 units beyond it, clear of the word line above and the tools below.
constexpr Rect kBoard{199, 663, 682, 682};
constexpr Area kRowArea{0, kCanvasHeight - 622, 1080, 140};  // the guessing row, over the keys
constexpr Area kPaletteRow{20, kCanvasHeight - 606, 1040, 130};
// Under the palette and the chosen colour's name.
constexpr float kToolsTop = kPaletteRow.y + kPaletteRow.h + kPaletteNameBand;

// The seat strip is laid out in its own units and shown 1.75 times larger, so the turn flag's
// anchor positions (-208, 0, 208) put three wide seats across the screen.
constexpr float kSeatScale = 1.75f;
constexpr float kSeatWidth = 196, kSeatHeight = 160;
constexpr float kFlagHidden = GameManager::kFlagHiddenY;

void Background(GameObject& root) {
  auto& canvas = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(-1);
  kit.Panel(canvas.gameObject(), {0, 0, 1080, kCanvasHeight}, Role::paper, 0, "Fill");
}

// A label in the seat strip: the strip's scale makes its letters larger, so its sizes are the
// style's divided by that scale.
Text& SeatLabel(GameObject& parent, Area area, Style style, Role ink, bool bold) {
  Text& t = kit.Label(parent, area, style, ink);
  const TypeStyle& type = kit.theme().type(style);
  t.fontSize = type.size / kSeatScale;
  t.minFontSize = type.floor / kSeatScale;
  t.bold = bold;
  return t;
}

// [SECTION] Seats
// ------------------------------------------------------------------------------------

// A small round badge with an icon, at a corner of the avatar.
GameObject& Badge(GameObject& parent, Icon icon, Vec2 centre, Role face) {
  constexpr float side = 46;
  Image& disc = kit.Disc(parent, {centre.x - side / 2, centre.y - side / 2, side, side}, face,
                         Icons::Name(icon));
  disc.borderWidth = 3;
  disc.borderColor = kit.theme().colour(Role::card);
  kit.IconImage(disc.gameObject(), icon, {8, 8, side - 16, side - 16}, Role::onAccent);
  return disc.gameObject();
}

template <class Seat>
Seat& BuildSeat(GameObject& strip, const std::string& name, float x) {
  RectTransform& root = RectTransform::Create(name, &strip);
  root.Place({0.5f, 0.5f}, {x, 0}, {kSeatWidth, kSeatHeight});
  Seat& seat = root.gameObject().template AddComponent<Seat>();
  GameObject& o = root.gameObject();

  // Avatar: a disc with the avatar picture; the frame ring lies over it when one is shown.
  constexpr float d = 88;
  const Area avatar{(kSeatWidth - d) / 2, 2, d, d};
  Image& disc = kit.Disc(o, avatar, Role::accentSoft, "Avatar");
  disc.borderWidth = 3;
  disc.borderColor = kit.theme().colour(Role::line);
  Image& picture = kit.Panel(disc.gameObject(), {11, 11, d - 22, d - 22}, Role::card, 0, "Picture");
  picture.preserveAspect = true;
  seat._skinIcon = &picture;
  Image& ring = kit.Panel(disc.gameObject(), {-6, -6, d + 12, d + 12}, Role::card, 0, "Frame");
  ring.gameObject().SetActive(false);
  seat._AvatarFrame = &ring;

  seat._drawIcon = &Badge(o, Icon::Pencil, {avatar.x + d - 4, avatar.y + 10}, Role::accent);
  seat._drawIcon->SetActive(false);
  seat._guessedIcon = &Badge(o, Icon::Tick, {avatar.x + 4, avatar.y + 10}, Role::good);
  seat._guessedIcon->SetActive(false);

  // The name has the seat's whole width (a guest name shrinks, never into the next seat).
  seat._nameText = &SeatLabel(o, {0, 92, kSeatWidth, 33}, Style::caption, Role::ink, false);
  Image& pill = kit.Panel(o, {(kSeatWidth - 110) / 2, 127, 110, 32}, Role::quiet, 16, "Score");
  seat._scoreFrame = &pill;
  seat._scoreText =
      &SeatLabel(pill.gameObject(), {0, 0, 110, 32}, Style::caption, Role::onAccent, true);
  seat._scoreText->text = "0";
  seat._none = kit.theme().colour(Role::quiet);
  seat._guesser = kit.theme().colour(Role::good);
  seat._drawer = kit.theme().colour(Role::accent);

  // The emoji bubble beside the avatar, hidden until an emoji is shown.
  Image& bubble =
      kit.Panel(o, {avatar.x + d - 18, avatar.y + d + 14 - 70, 70, 70}, Role::card, 35, "Bubble");
  bubble.borderWidth = 3;
  bubble.borderColor = kit.theme().colour(Role::line);
  auto& bubbleGroup = bubble.gameObject().AddComponent<CanvasGroup>();
  bubbleGroup.alpha = 0;
  bubbleGroup.interactable = bubbleGroup.blocksRaycasts = false;
  seat._emojiBubble = &bubbleGroup;
  Image& emoji = kit.Panel(bubble.gameObject(), {8, 8, 54, 54}, Role::card, 0, "Emoji");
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
  RectTransform& area = kit.Box(parent, kSeatsArea, Anchor::topLeft, "Seats");
  RectTransform& strip = RectTransform::Create("Strip", &area.gameObject());
  strip.Place({0.5f, 0.5f}, {0, 0}, {kSeatsArea.w / kSeatScale, kSeatsArea.h / kSeatScale});
  strip.localScale() = {kSeatScale, kSeatScale, 1};

  Seats seats;
  // The turn flag: a warm card behind the drawer's seat. It waits above the screen and slides in
  // once the match begins.
  RectTransform& flag = RectTransform::Create("Turn flag", &strip.gameObject());
  flag.Place({0.5f, 0.5f}, {-208, kFlagHidden}, {kSeatWidth + 6, kSeatHeight + 4});
  Image& card = flag.gameObject().AddComponent<Image>();
  card.color = kit.theme().colour(Role::flag);
  card.cornerRadius = 24;
  card.borderWidth = 3;
  card.borderColor = kit.theme().colour(Role::gold);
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

// The ring drains; the digits sit on a plain disc inside it, never across the ring, about 50
// units tall.
Image& BuildClock(GameObject& parent) {
  const float side = kClock.w, ring = 6, inner = 16;
  Image& face = kit.Disc(parent, kClock, Role::card, "Clock");
  face.borderWidth = 4;
  face.borderColor = kit.theme().colour(Role::line);
  Image& fill = kit.Disc(face.gameObject(), {ring, ring, side - 2 * ring, side - 2 * ring},
                         Role::good, "Time");
  fill.SetRadial(Image::FillOrigin::Top, false);
  const float middle = side - 2 * inner;
  Image& disc = kit.Disc(face.gameObject(), {inner, inner, middle, middle}, Role::card, "Middle");
  Text& seconds = kit.Label(disc.gameObject(), {0, 0, middle, middle}, Style::heading);
  seconds.fontSize = seconds.minFontSize = 68;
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
  CanvasGroup& display = kit.Group(main, false, "Guess display");
  out.guess = &display;
  GameObject& ui = display.gameObject();
  out.guessClock = &BuildClock(ui);
  kit.LocalizedLabel(ui, kWordLine, "guessWord", Style::title);

  RectTransform& row = kit.Box(ui, kRowArea, Anchor::topLeft, "Row");
  BuildWordRow(&row.gameObject(), words);
  RectTransform& hint = BuildHintOffer(&ui, words);
  hint.Place({0, 0}, {kHint.x, kCanvasHeight - kHint.y - kHint.h}, {kHint.w, kHint.h});
  out.hint = hint.gameObject().GetComponentInChildren<Button>(true);

  const LanguageCode languages[] = {LanguageCode::EN, LanguageCode::ES, LanguageCode::FR};
  for (int i = 0; i < 3; ++i) out.keyboards[i] = &BuildKeyboard(&ui, languages[i]);
  BuildEmojisKeyboard(ui);
}

void BuildDrawDisplay(GameObject& main, Displays& out) {
  CanvasGroup& display = kit.Group(main, false, "Draw display");
  out.draw = &display;
  GameObject& ui = display.gameObject();
  out.drawClock = &BuildClock(ui);
  CanvasGroup& word = kit.Group(ui, false, "Word to draw");
  out.wordToDraw = &word;
  kit.LocalizedLabel(word.gameObject(), kRowMiddle, "drawThis", Style::heading, Role::quiet);
  Text& toDraw = kit.Label(word.gameObject(), kWordLine, Style::display, Role::accent);
  out.wordToDrawText = &toDraw;

  BuildPalette(ui, kPaletteRow);
  const float w = 500, h = kit.theme().buttonHeight;
  kit.Button(ui, {20, kToolsTop, w, h}, Icon::Undo, "undo", Look::primary, Layout::row, [] {
    if (Whiteboard* b = Whiteboard::Instance) b->DeleteLastStroke();
  });
  kit.Button(ui, {560, kToolsTop, w, h}, Icon::Bin, "clear", Look::primary, Layout::row, [] {
    if (Whiteboard* b = Whiteboard::Instance) b->ClearByPlayer();
  });
  kit.LocalizedLabel(ui, {40, kToolsTop + h + 40, 1000, kCanvasHeight - kToolsTop - h - 80},
                     "tipDrawBig", Style::body, Role::quiet);
}

// [SECTION] Overlays
// ---------------------------------------------------------------------------------

// A card across the middle of the board, for the choosing notice and the word banner.
constexpr float kBoardMiddle = kCanvasHeight - kBoard.y - kBoard.h / 2;  // from the top

Image& BoardCard(CanvasGroup& group, float height) {
  Image& card = kit.Card(group.gameObject(), {30, kBoardMiddle - height / 2, 1020, height});
  card.borderColor = kit.theme().colour(Role::accent);
  group.gameObject().SetActive(false);
  return card;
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

// The options (language, music, sound, vibration) can be changed in the middle of a match. Built
// under the celebration and the ranking, which cover it while they show.
void BuildOptionsButton(GameObject& ui, PopUpsManager& popUps) {
  Ref<PopUpsManager> manager(&popUps);
  kit.IconButton(ui, kOptions, Icon::Gear, Look::primary,
                 [manager] {
                   if (manager) manager->OpenOptions();
                 })
      .gameObject()
      .SetName("Options button");
}

// [SECTION] Presentation
// ----------------------------------------------------------------------------

// The end-of-turn screen, the celebration, the ranking, the services that pay prizes and quest
// rewards, and the prize pop-up, which is built last so that it lies over everything.
MatchPause& BuildPresentation(GameObject& root, GameObject& ui, GameManager& director) {
  GameObject& services = *GameObject::Create("Match services", &root);
  PopUpsManager& popUps = BuildPopUpsManager(services);
  QuestManager& quests = BuildQuestManager(services);
  BuildOptionsButton(ui, popUps);
  MatchPause& pause = BuildMatchPause(root, ui, kPause);
  director._EnRoundScreen = &BuildEndRoundScreen(ui);
  director._celebrator = &BuildCelebrator(ui);
  RankingScreen ranking = BuildRanking(ui);
  director._resultManager = ranking.manager;
  director._ranking = ranking.group;

  BuildQuestNotice(root, quests);
  popUps._PopUpOptions = &BuildOptionsPopUp(BuildPopUpCanvas(root));
  PausesMatch(pause, *popUps._PopUpOptions);
  BuildPrizeScreen(BuildPopUpCanvas(root), &popUps);
  return pause;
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
                   Button* backToMenu, Camera& boardCamera, bool firstScene) {
  auto* ranking = dynamic_cast<ResultManager*>(director._resultManager.get());
  auto& robot = root.AddComponent<AutoplayRobot>();
  robot.director = &director;
  robot.words = director._wordManager;
  robot.selector = &selector;
  robot.hintButton = hint;
  robot.backToMenu = backToMenu;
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
  director._warningFill = kit.theme().colour(Role::bad);
  director._okayFill = kit.theme().colour(Role::good);
  director._wordManager = &words;
  director._whiteFade = &cover;

  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  ui.AddComponent<BannerRoom>()._cameras = {root.FindChild("Board camera")->GetComponent<Camera>()};
  CanvasGroup& main = kit.Group(ui, true, "Main");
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

  CanvasGroup& notice = kit.Group(main.gameObject(), false, "Choosing notice");
  Image& noticeCard = BoardCard(notice, 260);
  director._fakeWordSelector = &notice;
  director._fakeSelectorAdvise =
      &kit.Label(noticeCard.gameObject(), {30, 20, 960, 220}, Style::title);
  director._fakeSelectorAdvise->wrap = true;

  CanvasGroup& banner = kit.Group(main.gameObject(), false, "Word banner");
  Image& bannerCard = BoardCard(banner, 330);
  kit.LocalizedLabel(bannerCard.gameObject(), {30, 30, 960, 90}, "theWordWas", Style::body,
                     Role::quiet);
  director._word = &banner;
  Text& revealed =
      kit.Label(bannerCard.gameObject(), {30, 130, 960, 170}, Style::display, Role::accent);
  revealed.fontSize = 104;
  director._wordText = &revealed;

  CanvasGroup& offer = kit.Group(ui, false, "Word offer");
  WordSelector& selector = BuildWordSelector(&offer.gameObject());
  selector._selectionTime = kSelectionTime;
  selector._freeOptions = 1;
  director._wordSelectorGroup = &offer;
  director._wordSelector = &selector;
  director._gameOver = &kit.Group(ui, false, "Game over");
  MatchPause& pause = BuildPresentation(root, ui, director);

  WaitingRoom room = BuildWaitingRoom(root, 2);
  room.sync->_phoneUser = seats.local;
  room.sync->_playersPlaceholder = {&seats.local->gameObject()};
  for (Bot* bot : seats.others) room.sync->_playersPlaceholder.push_back(&bot->gameObject());
  ConnectWaitingRoom(director, *room.sync);
  PausesMatch(pause, BuildLeaveMatchPopUp());

  if (Autoplay()) {
    Camera* boardCamera = root.FindChild("Board camera")->GetComponent<Camera>();
    StartAutoplay(root, director, selector, displays.hint, room.backToMenu, *boardCamera,
                  firstScene);
  }
}

}  // namespace scenes
