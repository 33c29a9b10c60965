// The match scene ("Game"): three seats at the top, the clock and the prompt under them, the
// whiteboard in the middle, and below it either the guessing row with the keyboard or the drawing
// tools. The word offer, the choosing notice, the word banner and the final ranking lie over it.
//
// Index:
//   [SECTION] Layout and look         canvas rectangles, colours, small builders
//   [SECTION] Stand-ins               the table filler, the scripted opponents' profiles, the
//                                     interim ranking and the autoplay robot, until the waiting
//                                     room, the bots and the ranking screen exist
//   [SECTION] Services                the run's services, made here when the scene is opened alone
//   [SECTION] Seats                   the seat strip and the turn flag
//   [SECTION] Displays                clock, prompt, guessing row and keyboard, drawing tools
//   [SECTION] Overlays                notice, banner, white cover, word offer, ranking
//   [SECTION] The scene
//
// Laid out for a phone held upright and for older players: a large board, keys of 140 units,
// text of 48 units and more, dark ink on light cards (or white on dark) everywhere.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/board_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/drawings_db.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/picture_sprites.h"
#include "match/player_input.h"
#include "match/ranking_view.h"
#include "match/scripted_seat.h"
#include "match/user.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/emoji_collector.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/audio_manager.h"
#include "services/firebase_auth_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/localization_manager.h"
#include "services/set_text.h"
#include "services/sprite_animation.h"
#include "words/keyboard.h"
#include "words/keyboard_button.h"
#include "words/keyboard_factory.h"
#include "words/word_manager.h"
#include "words/word_option.h"
#include "words/word_row_factory.h"
#include "words/word_selector.h"
#include "words/word_selector_factory.h"
#include "words/word_token.h"

namespace scenes {
namespace {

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
constexpr Color kShade = Color(0.12f, 0.14f, 0.19f, 0.35f);

RectTransform& Box(const std::string& name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Place({0, 0}, {r.x, r.y}, {r.w, r.h});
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

Image& IconImage(GameObject& parent, Icon icon, Rect r, Color tint = Color::white()) {
  Image& image = Box(Icons::Name(icon), parent, r).gameObject().AddComponent<Image>();
  image.sprite = Icons::Get(icon);
  image.preserveAspect = true;
  image.color = tint;
  image.raycastTarget = false;
  return image;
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

// Shrinks a label until its one line fits its width: long names stay whole and readable, never
// below `minSize`.
class FitLine : public Component {
 public:
  float maxSize = 30;
  float minSize = 22;
  void LateUpdate() override {
    Text* t = GetComponent<Text>();
    if (!t || t->text == _fitted) return;
    _fitted = t->text;
    t->fontSize = maxSize;
    const float width = t->rectTransform().size().x;
    while (t->fontSize > minSize && t->preferredWidth() > width) t->fontSize -= 1;
  }

 private:
  std::string _fitted;
};

// [SECTION] Stand-ins
// --------------------------------------------------------------------------------

// Fills the director's seat list as the waiting room will: the local seat first, then the other
// seats with fresh profiles from the catalogues' rotations. The table is ready once the drawings
// have loaded. Stands in for the waiting room until it exists.
class ScriptedTable : public Component {
 public:
  Ref<GameManager> director;
  Ref<PhoneUser> local;
  std::vector<Ref<ScriptedSeat>> others;
  bool filled = false;

  bool Ready() const {
    return filled && DrawingsDB::Instance && DrawingsDB::Instance->DrawingsLoaded;
  }

  void Start() override {
    GameManager* d = director.get();
    if (!d) return;
    d->_actualPlayers.clear();
    if (local) d->_actualPlayers.push_back(local.get());
    for (const Ref<ScriptedSeat>& seat : others) {
      ScriptedSeat* s = seat.get();
      if (!s) continue;
      auto profile = std::make_shared<User>();
      if (FrameCollector* frames = FrameCollector::Instance.get()) {
        profile->frame = frames->GetRandomFrameID();
      }
      if (SkinManager* skins = SkinManager::instance.get()) profile->name = skins->GetName();
      s->Init(profile, false);
      d->_actualPlayers.push_back(s);
    }
    filled = true;
  }
};

// The final standings until the ranking screen exists: one card per seat, best first, and the
// button back to the menu.
class InterimRanking : public RankingView {
 public:
  Ref<CanvasGroup> group;
  std::vector<Ref<Text>> names;
  std::vector<Ref<Text>> scores;
  std::vector<Ref<Image>> avatars;

  void SetPositions(const std::vector<Player*>& players) override {
    for (size_t i = 0; i < names.size(); ++i) {
      const Player* p = i < players.size() ? players[i] : nullptr;
      if (Text* t = names[i].get()) t->SetText(p ? p->GetName() : "");
      if (Text* t = scores[i].get()) t->SetText(p ? std::to_string(p->_score) : "");
      if (Image* a = avatars[i].get()) a->sprite = p ? p->GetSkinIcon() : nullptr;
    }
    CanvasGroup* g = group.get();
    if (!g) return;
    Ref<CanvasGroup> ref(g);
    UiTweens::Fade(*g, 1, Constants::MENU_DELAY).SetDelay(1).OnStart([ref] {
      if (CanvasGroup* shown = ref.get()) {
        shown->gameObject().SetActive(true);
        shown->SetVisible(true);
        shown->alpha = 0;
      }
    });
  }
  void HideEndScreen() override {
    CanvasGroup* g = group.get();
    if (!g) return;
    g->interactable = g->blocksRaycasts = false;
    UiTweens::Fade(*g, 0, Constants::MENU_DELAY);
  }
};

// Plays the local seat with --autoplay: picks the free word, traces a stored drawing of the word
// on the board through the pointer, and when guessing types half the word, takes the first hint
// offered, fills the rest wrongly, and then (every other turn) types the word. Input goes through
// the same buttons and pointer events a player uses.
class AutoplayRobot : public Component {
 public:
  Ref<GameManager> director;
  Ref<WordManager> words;
  Ref<WordSelector> selector;
  Ref<Button> hintButton;
  Ref<Camera> boardCamera;

  void Update() override {
    GameManager* d = director.get();
    if (!d) return;
    const GameManager::MatchState state = d->state();
    if (state != _lastState) Enter(state);
    _lastState = state;
    _elapsed += Time::deltaTime();
    if (state == GameManager::MatchState::wordOffer) Offer();
    if (state == GameManager::MatchState::drawingPhase) (d->LocalPlayerTurn() ? Draw() : Guess());
  }

 private:
  enum class Step { typeHalf, waitHint, typeWrong, waitCheck, typeRight, done };

  void Enter(GameManager::MatchState state) {
    _elapsed = 0;
    _next = 0;
    if (state != GameManager::MatchState::drawingPhase) return;
    _step = Step::typeHalf;
    _hinted = false;
    _stroke = _point = 0;
    _pressed = false;
    if (!director->LocalPlayerTurn()) ++_guessTurns;
  }

  void Offer() {
    if (_next == 0 && _elapsed > 2.5f && selector && !selector->_options.empty()) {
      if (WordOption* first = selector->_options[0].get()) first->PressOption();
      _next = 1;
    }
  }

  // ---- guessing
  const std::vector<int>& OpenTokens() {
    _open.clear();  // kept between frames: the robot makes no garbage while it waits
    const WordManager* w = words.get();
    for (int i = 0; w && i < w->WordLength(); ++i) {
      const WordToken* t = w->_wordTokens[static_cast<size_t>(i)].get();
      if (t && !t->Solved() && !t->Skipeable()) _open.push_back(i);
    }
    return _open;
  }
  void Press(char32_t letter) {
    std::vector<Keyboard*> keyboards;
    for (Keyboard* k : {director->_EN_Keyboard.get(), director->_ES_Keyboard.get(),
                        director->_FR_Keyboard.get()}) {
      if (!k || !k->gameObject().activeInHierarchy()) continue;
      for (const Ref<KeyboardButton>& key : k->_keyboardButtons) {
        KeyboardButton* b = key.get();
        if (!b || b->_letter != letter) continue;
        if (Button* button = b->GetComponent<Button>()) button->Press();
        return;
      }
    }
  }
  char32_t CleanLetter(int token) const {
    return words->_wordTokens[static_cast<size_t>(token)]->_cleanValue;
  }
  void Guess() {
    WordManager* w = words.get();
    if (!w || !w->canWrite() || _elapsed < _next) return;
    const float t = director->_actualTime;
    const std::vector<int>& open = OpenTokens();
    int typed = 0;
    for (int i : open) typed += w->_wordTokens[static_cast<size_t>(i)]->Guessed() ? 1 : 0;
    switch (_step) {
      case Step::typeHalf:
        if (t < 2) return;
        if (typed * 2 >= static_cast<int>(open.size())) {
          _step = Step::waitHint;
          return;
        }
        Press(CleanLetter(open[static_cast<size_t>(typed)]));
        _next = _elapsed + 0.7f;
        return;
      case Step::waitHint:
        if (!_hinted && w->helpShown() && hintButton && hintButton->IsInteractable()) {
          hintButton->Press();
          _hinted = true;
          _next = _elapsed + 1.5f;
          return;
        }
        // The first offer comes at 0.4 of the limit.
        if (_hinted ? _elapsed >= _next : t > 0.45f * director->_limitTime) _step = Step::typeWrong;
        return;
      case Step::typeWrong: {
        const int index = open[static_cast<size_t>(std::min<int>(typed, open.size() - 1))];
        const char32_t right = CleanLetter(index);
        Press(right == U'Q' ? U'X' : U'Q');
        _next = _elapsed + 0.5f;
        if (typed + 1 >= static_cast<int>(open.size())) _step = Step::waitCheck;
        return;
      }
      case Step::waitCheck:
        _next = _elapsed + 2;
        _step = _guessTurns % 2 == 1 ? Step::typeRight : Step::done;
        return;
      case Step::typeRight:
        if (typed < static_cast<int>(open.size())) {
          Press(CleanLetter(open[static_cast<size_t>(typed)]));
          _next = _elapsed + 0.5f;
        }
        return;
      case Step::done:
        return;
    }
  }

  // ---- drawing
  void Draw() {
    EventSystem* events = EventSystem::current();
    const DrawingsDB* db = DrawingsDB::Instance;
    const Whiteboard* board = Whiteboard::Instance;
    if (!events || !db || !board || !boardCamera || !words || _elapsed < _next) return;
    if (_elapsed < 1.5f) return;
    const auto* drawings = db->Drawings().Find(words->CurrentWord());
    if (!drawings || drawings->empty()) return;
    const DrawData& drawing = drawings->front();
    if (_stroke >= drawing.drawing.size()) return;
    const StrokeData& s = drawing.drawing[_stroke];
    const size_t count = std::min(s.x.size(), s.y.size());
    if (_point >= count) {
      events->InjectPointerUp(_last);
      _pressed = false;
      ++_stroke;
      _point = 0;
      _next = _elapsed + 0.35f;
      return;
    }
    const Vec2 world{s.x[_point] * board->ScaleFactor(),
                     s.y[_point] * board->ScaleFactor() + board->OffsetY()};
    _last = boardCamera->WorldToScreenPoint(world);
    if (!_pressed) {
      events->InjectPointerDown(_last);
      _pressed = true;
    } else {
      events->InjectPointerMove(_last);
    }
    ++_point;
    _next = _elapsed + 0.03f;
  }

  GameManager::MatchState _lastState = GameManager::MatchState::waiting;
  float _elapsed = 0;
  float _next = 0;
  Step _step = Step::typeHalf;
  bool _hinted = false;
  int _guessTurns = 0;
  size_t _stroke = 0, _point = 0;
  bool _pressed = false;
  Vec2 _last;
  std::vector<int> _open;
};

// [SECTION] Services
// ---------------------------------------------------------------------------------

// The run's services normally come up at start-up and outlive scenes; a match opened on its own
// (--scene Game) makes here whichever is missing, for the life of this scene.
void EnsureServices(GameObject& root) {
  GameObject& services = *GameObject::Create("Services", &root);
  if (!LocalizationManager::Instance) services.AddComponent<LocalizationManager>();
  if (!AudioManager::instance) {
    GameObject& audioObject = *GameObject::Create("Audio", &services);
    auto& music = audioObject.AddComponent<AudioSource>();
    auto& sfx = audioObject.AddComponent<AudioSource>();
    auto& audio = audioObject.AddComponent<AudioManager>();
    audio._musicJuke = &music;
    audio._sfxJuke = &sfx;
    audio.LoadClips();
  }
  if (!SkinManager::instance) services.AddComponent<SkinManager>();
  if (!FrameCollector::Instance) services.AddComponent<FrameCollector>();
  if (!EmojiCollector::Instance) services.AddComponent<EmojiCollector>();
  if (!FirebaseAuthManager::Instance) services.AddComponent<FirebaseAuthManager>();
  if (!FirebaseEventsLauncher::Instance) services.AddComponent<FirebaseEventsLauncher>();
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
  nameLabel.gameObject().AddComponent<FitLine>();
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
  std::vector<ScriptedSeat*> others;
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
    seats.others.push_back(
        &BuildSeat<ScriptedSeat>(strip.gameObject(), "Seat " + std::to_string(i), positions[i]));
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
  FitLine& fit = toDraw.gameObject().AddComponent<FitLine>();
  fit.maxSize = 72;
  fit.minSize = 48;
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

InterimRanking& BuildRanking(GameObject& canvas, CanvasGroup*& groupOut) {
  CanvasGroup& group = Group("Ranking", canvas, false);
  groupOut = &group;
  GameObject& ui = group.gameObject();
  Panel("Shade", ui, {0, 0, 1080, 1920}, kShade).raycastTarget = true;
  Panel("Card", ui, {60, 420, 960, 1100}, kCard, 40);
  Localized(ui, {60, 1360, 960, 120}, "ranking", 72, kInk, true);
  auto& ranking = ui.AddComponent<InterimRanking>();
  ranking.group = &group;
  for (int i = 0; i < 3; ++i) {
    const float y = 1180 - 190.0f * i;
    Panel("Row", ui, {110, y, 860, 160}, i == 0 ? kFlag : Color::Hex(0xEEF1F6), 28);
    Label(ui, {130, y, 80, 160}, 64, kInk, true).SetText(std::to_string(i + 1));
    Image& avatar = Panel("Avatar", ui, {220, y + 20, 120, 120}, Color::white());
    avatar.preserveAspect = true;
    ranking.avatars.push_back(&avatar);
    Text& name = Label(ui, {360, y, 420, 160}, 56, kInk, true, Text::Align::Left);
    FitLine& fit = name.gameObject().AddComponent<FitLine>();
    fit.maxSize = 56;
    fit.minSize = 36;
    ranking.names.push_back(&name);
    ranking.scores.push_back(&Label(ui, {780, y, 170, 160}, 64, kBlue, true, Text::Align::Right));
  }
  Button& next = BigButton(ui, {190, 480, 700, 150}, Icon::ArrowRight, "continue");
  next.onClick.AddListener([] {
    if (GameManager* d = GameManager::instance) d->ContinueEndMatch();
  });
  group.gameObject().SetActive(false);
  return ranking;
}

// [SECTION] The scene
// --------------------------------------------------------------------------------

}  // namespace

void BuildGame() {
  GameObject& root = *GameObject::Create("Game");
  EnsureServices(root);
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
  CanvasGroup* rankingGroup = nullptr;
  director._resultManager = &BuildRanking(ui, rankingGroup);
  director._ranking = rankingGroup;

  // Until the waiting room exists: the table is filled here and is ready once the drawings load.
  auto& table = root.AddComponent<ScriptedTable>();
  table.director = &director;
  table.local = seats.local;
  for (ScriptedSeat* s : seats.others) table.others.push_back(s);
  Ref<ScriptedTable> tableRef(&table);
  director._waitingRoomReady = [tableRef] { return tableRef && tableRef->Ready(); };

  if (Autoplay()) {
    auto& robot = root.AddComponent<AutoplayRobot>();
    robot.director = &director;
    robot.words = &words;
    robot.selector = &selector;
    robot.hintButton = displays.hint;
    robot.boardCamera = root.FindChild("Board camera")->GetComponent<Camera>();
  }
}

}  // namespace scenes
