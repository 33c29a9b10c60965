// Index:
//   [SECTION] Look            colours (contrast against their ground noted) and small builders
//   [SECTION] End of turn     the band with its rows, the two fades
//   [SECTION] Banner
//   [SECTION] Celebration
//   [SECTION] Ranking
//   [SECTION] Prize pop-up
//
// Calm and large for older players: text of 48 units and more, buttons of 150, every mark a shape
// (tick, cross, pencil) as well as a colour.
#include "app/scenes/presentation_assembly.h"

#include <algorithm>
#include <string>

#include "app/kit/kit.h"
#include "app/scenes/scene_kit.h"
#include "match/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/celebrator.h"
#include "presentation/end_round_player.h"
#include "presentation/end_round_screen.h"
#include "presentation/notification.h"
#include "presentation/prize_screen.h"
#include "presentation/result_manager.h"
#include "presentation/result_position.h"
#include "progression/catalogue_reader.h"
#include "progression/coins_updater.h"
#include "progression/pop_ups_manager.h"
#include "services/set_text.h"

namespace scenes {
namespace {

// [SECTION] Look
// -----------------------------------------------------------------------------------

// Colours are the theme's roles; the ratios are held by the theme's own test.
const Theme& theme = Theme::Default();
const Kit kit;
Color C(Role r) { return theme.colour(r); }
const Color kGround = C(Role::paper);
const Color kInk = C(Role::ink);
const Color kMuted = C(Role::quiet);
const Color kCard = C(Role::card);
const Color kCardLine = C(Role::line);
const Color kWin = C(Role::good);
const Color kFail = C(Role::quiet);
const Color kBlue = C(Role::accent);
const Color kPoints = C(Role::good);
const Color kPointsChip = C(Role::goodSoft);
const Color kCross = C(Role::bad);
const Color kGold = C(Role::medalGold);
const Color kSilver = C(Role::medalSilver);
const Color kBronze = C(Role::medalBronze);
const Color kCoin = C(Role::gold);
const Color kCoinInk = C(Role::goldInk);
const Color kAvatarDisc = C(Role::accentSoft);
const Color kRow = C(Role::row);
const Color kDim = C(Role::shade);

constexpr float kButtonHeight = 150;

Image& Card(const std::string& name, GameObject& parent, Rect r, float radius = 36) {
  Image& card = Panel(name, parent, r, kCard, radius);
  card.borderWidth = 4;
  card.borderColor = kCardLine;
  return card;
}

// Plain text: names are shown exactly as typed.
Text& Label(GameObject& parent, Rect r, float size, Color color = kInk, bool bold = false,
            Text::Align align = Text::Align::Center) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = color;
  t.wrap = false;
  t.richText = false;
  t.raycastTarget = false;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  return t;
}

// A name: shrinks to `floor` before it gives way.
Text& FitLabel(GameObject& parent, Rect r, float size, float floor = 48) {
  Text& t = Label(parent, r, size, kInk, true, Text::Align::Left);
  t.minFontSize = floor;
  return t;
}

Text& Localized(GameObject& parent, Rect r, const char* code, float size, Color color = kInk,
                bool bold = false, Text::Align align = Text::Align::Center) {
  Text& t = Label(parent, r, size, color, bold, align);
  t.richText = true;
  t.wrap = true;
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

// A round badge with a white icon: the icon's shape says what the colour says.
GameObject& Badge(GameObject& parent, Icon icon, Rect r, Color face) {
  Image& disc = Panel(Icons::Name(icon), parent, r, face);
  disc.SetCircle();
  const float inset = r.w * 0.2f;
  IconImage(disc.gameObject(), icon, {inset, inset, r.w - 2 * inset, r.h - 2 * inset});
  return disc.gameObject();
}

struct Avatar {
  Image* picture = nullptr;
  Image* frame = nullptr;
};

// A light disc with the avatar picture inside and the frame ring around it.
Avatar BuildAvatar(GameObject& parent, Rect r) {
  Image& disc = Panel("Avatar", parent, r, kAvatarDisc);
  disc.SetCircle();
  const float inset = r.w * 0.14f, ring = r.w * 0.08f;
  Avatar avatar;
  avatar.picture = &Panel("Picture", disc.gameObject(),
                          {inset, inset, r.w - 2 * inset, r.h - 2 * inset}, Color::white());
  avatar.picture->preserveAspect = true;
  avatar.frame = &Panel("Frame", disc.gameObject(), {-ring, -ring, r.w + 2 * ring, r.h + 2 * ring},
                        Color::white());
  avatar.frame->SetEnabled(false);
  return avatar;
}

CanvasGroup& Group(const std::string& name, GameObject& parent, Rect r) {
  CanvasGroup& group = Box(name, parent, r).gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(false);
  return group;
}

// A kit button at r (lower left origin) in a parent `parentHeight` tall.
Button& BigButton(GameObject& parent, Rect r, Icon icon, const char* code, float parentHeight) {
  return kit.Button(parent, {r.x, parentHeight - r.y - r.h, r.w, r.h}, icon, code, Look::primary,
                    Layout::row);
}

// Plays its effect from the start each time the group above it comes into view. Canvas particles
// are drawn over the interface, past every group's alpha, so the effect waits for the group.
class PlayWhenShown : public Component {
 public:
  Ref<CanvasGroup> group;

  void Update() override {
    const CanvasGroup* g = group.get();
    const bool shown = g && g->alpha > 0;
    if (shown && !_shown) Restart();
    _shown = shown;
  }
  void OnDisable() override {
    _shown = false;
    if (auto* effect = GetComponent<ParticleSystem>()) effect->Clear();
  }

 private:
  void Restart() {
    if (auto* effect = GetComponent<ParticleSystem>()) {
      effect->Clear();
      effect->Play();
    }
  }
  bool _shown = false;
};

// [SECTION] End of turn
// ----------------------------------------------------------------------------

constexpr float kRowGap = 14;
constexpr float kMaxRowHeight = 170;

// On the band, so its white words read against the band's colour.
GameObject& ResultMark(GameObject& band, Rect header, Icon icon, const char* code) {
  GameObject& mark = Box(code, band, {0, 0, header.w, header.h}).gameObject();
  const float side = header.h - 50;
  IconImage(mark, icon, {40, 25, side, side});
  Localized(mark, {side + 70, 0, header.w - side - 110, header.h}, code, 60, Color::white(), true,
            Text::Align::Left);
  mark.SetActive(false);
  return mark;
}

EndRoundPlayer& BuildRow(GameObject& panel, int index, Rect r) {
  Image& card = Panel("Row " + std::to_string(index), panel, r, kRow, 28);
  GameObject& o = card.gameObject();
  auto& row = o.AddComponent<EndRoundPlayer>();
  const float h = r.h, d = std::min(130.0f, h - 24), half = h / 2;
  const Avatar avatar = BuildAvatar(o, {24, (h - d) / 2, d, d});
  row._skin = avatar.picture;
  row.Frame = avatar.frame;
  // Name on the upper line; the mark and the turn's points under it; the score at the right.
  const float left = d + 48, scoreWidth = 190;
  row._name = &FitLabel(o, {left, half - 4, r.w - left - scoreWidth - 20, half}, 56);

  const float m = std::min(80.0f, half - 6);
  const Rect markBox{left, (half - m) / 2 + 2, m, m};
  row.right = &Badge(o, Icon::Tick, markBox, kWin);
  row.wrong = &Badge(o, Icon::Cross, markBox, kCross);
  row.pencil = &Badge(o, Icon::Pencil, markBox, kBlue);
  for (GameObject* mark : {row.right.get(), row.wrong.get(), row.pencil.get()})
    mark->SetActive(false);

  // The chip draws the eye to the new points; it fades as they start to move into the score.
  const Rect chipBox{left + m + 20, (half - 72) / 2 + 2, 150, 72};
  CanvasGroup& chip = Box("Points chip", o, chipBox).gameObject().AddComponent<CanvasGroup>();
  chip.alpha = 0;
  Panel("Chip", chip.gameObject(), {0, 0, chipBox.w, chipBox.h}, kPointsChip, 36);
  row._scoreCanvas = &chip;
  row._pointsText = &Label(o, chipBox, 52, kPoints, true);
  row._score =
      &Label(o, {r.w - scoreWidth - 24, 0, scoreWidth, h}, 72, kInk, true, Text::Align::Right);
  return row;
}

}  // namespace

EndRoundScreen& BuildEndRoundScreen(GameObject& parent, int rows, Rect area) {
  RectTransform& root = Box("End of turn", parent, area);
  GameObject& screenObject = Box("Screen", root.gameObject(), {0, 0, area.w, area.h}).gameObject();
  // The back fade sits inside the screen, so it also keeps touches off the controls beneath.
  Image& back = Panel("Back fade", screenObject, {0, 0, area.w, area.h}, kGround.WithAlpha(0));
  back.raycastTarget = true;

  CanvasGroup& group = Group("Panel", screenObject, {0, 0, area.w, area.h});
  group.interactable = group.blocksRaycasts = false;
  GameObject& panel = group.gameObject();
  auto& screen = panel.AddComponent<EndRoundScreen>();
  screen._group = &group;
  screen._backFade = &back;
  screen.winColor = kWin;
  screen.failColor = kFail;

  const Rect card{30, 24, area.w - 60, area.h - 48};
  Card("Card", panel, card, 40);
  const Rect header{card.x, card.y + card.h - 160, card.w, 160};
  Image& band = Panel("Result", panel, header, kWin, 40);
  screen.Background = &band;
  GameObject& b = band.gameObject();
  screen._winDraw = &ResultMark(b, header, Icon::Tick, "winDraw");
  screen._winGuess = &ResultMark(b, header, Icon::Tick, "winGuess");
  screen._failGuess = &ResultMark(b, header, Icon::Cross, "failGuess");
  screen._failDraw = &ResultMark(b, header, Icon::Cross, "failDraw");

  const Rect leftLine{card.x + 30, header.y - 76, card.w - 60, 64};
  screen._playerLeft = &Localized(panel, leftLine, "playerLeft", 48, kMuted, true).gameObject();
  screen._playerLeft->SetActive(false);

  const float top = leftLine.y - 10, bottom = card.y + 24;
  const float rowHeight =
      std::min(kMaxRowHeight, (top - bottom - kRowGap * (rows - 1)) / std::max(rows, 1));
  for (int i = 0; i < rows; ++i) {
    const float y = top - (i + 1) * rowHeight - i * kRowGap;
    screen._endRoundPlayers.push_back(
        &BuildRow(panel, i, {card.x + 24, y, card.w - 48, rowHeight}));
  }

  // The front fade lies over the screen and outside it: it must outlive the screen's hiding.
  Image& front =
      Panel("Front fade", root.gameObject(), {0, 0, area.w, area.h}, kGround.WithAlpha(0));
  screen._frontFade = &front;
  screenObject.SetActive(false);
  return screen;
}

// [SECTION] Banner
// ---------------------------------------------------------------------------------

Notification& BuildNotification(GameObject& parent) {
  RectTransform& rect = RectTransform::Create("Notification", &parent);
  constexpr float kHeight = 140;
  rect.Place({0.5f, 1}, {0, kHeight + 20}, {1000, kHeight});
  Image& bar = rect.gameObject().AddComponent<Image>();
  bar.color = kBlue;
  bar.cornerRadius = 36;
  bar.raycastTarget = false;
  auto& banner = rect.gameObject().AddComponent<Notification>();
  banner._rect = &rect;
  banner._notificationBar = &bar;
  banner._notificationText =
      &Label(rect.gameObject(), {30, 0, 940, kHeight}, 56, Color::white(), true);
  banner._showPosY = -40;
  banner._hiddenPosY = kHeight + 20;
  banner._drawColor = kBlue;
  banner._hitColor = kWin;
  return banner;
}

// [SECTION] Celebration
// ----------------------------------------------------------------------------

Celebrator& BuildCelebrator(GameObject& parent) {
  RectTransform& root = Box("Celebration", parent, {0, 0, 1080, 1920});
  GameObject& o = root.gameObject();
  Panel("Ground", o, {0, 0, 1080, 1920}, kGround).raycastTarget = true;
  // Low enough that a quest notice, which hangs from the top edge, never hides the winner's name.
  Image& card = Card("Card", o, {90, 340, 900, 1000}, 48);
  card.borderWidth = 8;
  card.borderColor = kGold;
  GameObject& c = card.gameObject();
  // Stars, then the words, then the winner's avatar: the words stay above the confetti's path.
  IconImage(c, Icon::Star, {390, 860, 120, 120}, kGold);
  IconImage(c, Icon::Star, {260, 870, 90, 90}, kGold);
  IconImage(c, Icon::Star, {550, 870, 90, 90}, kGold);

  auto& celebrator = o.AddComponent<Celebrator>();
  celebrator._WinnerText = &Label(c, {40, 720, 820, 120}, 84, kInk, true);
  celebrator._WinnerText->minFontSize = 56;
  Text& message = Localized(c, {40, 540, 820, 170}, "winner", 64, kInk, true);
  celebrator._WinMessage = message.GetComponent<SetText>();
  const Avatar avatar = BuildAvatar(c, {270, 120, 360, 360});
  celebrator._Avatar = avatar.picture;
  celebrator._Frame = avatar.frame;
  celebrator._celebrations = CatalogueReader::LoadCelebrations();
  // Born under the card, so bursts and rockets open around it more than over it.
  celebrator._effectOrigin = {540, 290};
  celebrator._effectUnit = 150;
  celebrator._effectScale = 170;
  o.SetActive(false);
  return celebrator;
}

// [SECTION] Ranking
// --------------------------------------------------------------------------------

namespace {

const Color kPlaceColors[] = {kGold, kSilver, kBronze};

ResultPosition& BuildPlace(GameObject& list, int index, Rect r) {
  Image& row = Panel("Place " + std::to_string(index + 1), list, r, kRow, 30);
  GameObject& o = row.gameObject();
  auto& place = o.AddComponent<ResultPosition>();
  const float h = r.h;
  Image& number = Panel("Number", o, {20, (h - 100) / 2, 100, 100},
                        index < 3 ? kPlaceColors[index] : kCardLine);
  number.SetCircle();
  Label(number.gameObject(), {0, 0, 100, 100}, 60, kInk, true).SetText(std::to_string(index + 1));

  const float d = std::min(130.0f, h - 30);
  const Avatar avatar = BuildAvatar(o, {140, (h - d) / 2, d, d});
  place._skin = avatar.picture;
  // The score needs about 150 units; the name takes the rest, shrinking for a long guest name.
  const float left = 140 + d + 26, right = 170;
  place._name = &FitLabel(o, {left, 0, r.w - left - right - 30, h}, 56, 40);
  place._prize = index < static_cast<int>(std::size(kPlacePrizes)) ? kPlacePrizes[index] : 0;
  // The score at the right, and under it what the place pays: a coin and the amount.
  const bool pays = place._prize > 0;
  const float scoreY = pays ? h * 0.42f : 0;
  place._score =
      &Label(o, {r.w - right - 20, scoreY, right, h - scoreY}, 72, kInk, true, Text::Align::Right);
  if (pays) {
    const float y = h * 0.08f, side = 56, x = r.w - 200;
    IconImage(o, Icon::Coin, {x, y, side, side}, kCoin);
    Label(o, {x + side + 8, y - 8, 110, side + 16}, 48, kCoinInk, true, Text::Align::Left)
        .SetText("+" + std::to_string(place._prize));
  }
  return place;
}

}  // namespace

RankingScreen BuildRanking(GameObject& parent, int places) {
  RectTransform& root = Box("Ranking", parent, {0, 0, 1080, 1920});
  auto& manager = root.gameObject().AddComponent<ResultManager>();
  CanvasGroup& group = Group("End screen", root.gameObject(), {0, 0, 1080, 1920});
  GameObject& screen = group.gameObject();
  manager._endScreen = &group;
  Panel("Ground", screen, {0, 0, 1080, 1920}, kGround).raycastTarget = true;

  // The coins at the top right, kept up to date when a prize or a reward is counted in.
  Image& wallet = Card("Coins", screen, {700, 1740, 340, 130}, 65);
  IconImage(wallet.gameObject(), Icon::Coin, {24, 25, 80, 80}, kCoin);
  Text& coins = Label(wallet.gameObject(), {110, 0, 210, 130}, 64, kInk, true, Text::Align::Left);
  wallet.gameObject().AddComponent<CoinsUpdater>()._coinsText = &coins;
  manager._coins = {&coins};

  Localized(screen, {40, 1560, 1000, 140}, "ranking", 80, kInk, true);
  // The card holds the places and grows down from under the title, up to the button's space.
  constexpr float kCardTop = 1530, kCardBottom = 420, kPad = 30, kGap = 20, kMaxPlace = 200;
  const int n = std::max(places, 1);
  const float fit = (kCardTop - kCardBottom - 2 * kPad - kGap * (n - 1)) / n;
  const float rowHeight = std::min(kMaxPlace, fit);
  const float cardHeight = 2 * kPad + n * rowHeight + kGap * (n - 1);
  Image& card = Card("Card", screen, {30, kCardTop - cardHeight, 1020, cardHeight}, 40);
  for (int i = 0; i < places; ++i) {
    const float y = cardHeight - kPad - (i + 1) * rowHeight - i * kGap;
    manager._resultPositions.push_back(&BuildPlace(card.gameObject(), i, {24, y, 972, rowHeight}));
  }

  const float buttonY = std::max(200.0f, kCardTop - cardHeight - 100 - kButtonHeight);
  Button& next =
      BigButton(screen, {190, buttonY, 700, kButtonHeight}, Icon::ArrowRight, "continue", 1920);
  next.interactable = false;  // until the prize is decided
  next.onClick.AddListener([] {
    if (GameManager* director = GameManager::instance) director->ContinueEndMatch();
  });
  manager._continueButton = &next;
  screen.SetActive(false);
  return {&manager, &group};
}

// [SECTION] Prize pop-up
// ---------------------------------------------------------------------------

PrizeScreen& BuildPrizeScreen(GameObject& parent, PopUpsManager* popUps) {
  CanvasGroup& group = Group("Prize", parent, {0, 0, 1080, 1920});
  GameObject& o = group.gameObject();
  Panel("Dim", o, {0, 0, 1080, 1920}, kDim).raycastTarget = true;
  Image& card = Card("Card", o, {110, 560, 860, 820}, 48);
  card.borderWidth = 8;
  card.borderColor = kGold;
  GameObject& c = card.gameObject();
  Localized(c, {40, 660, 780, 120}, "prize", 72, kInk, true);

  IconImage(c, Icon::Coin, {190, 440, 190, 190}, kCoin);
  Text& prize = Label(c, {400, 440, 300, 190}, 140, kCoinInk, true, Text::Align::Left);

  Image& wallet = Panel("Coins", c, {130, 110, 600, 240}, kRow, 40);
  Localized(wallet.gameObject(), {0, 150, 600, 80}, "coins", 52, kMuted, true);
  IconImage(wallet.gameObject(), Icon::Coin, {150, 30, 110, 110}, kCoin);
  Text& coins = Label(wallet.gameObject(), {275, 20, 300, 130}, 96, kInk, true, Text::Align::Left);

  auto& screen = o.AddComponent<PrizeScreen>();
  screen._group = &group;
  screen._CanvasGroup(&group);
  screen.Coins() = &coins;
  screen.Prize() = &prize;

  GameObject& confetti = *GameObject::Create("Confetti", &o);
  // Under the card: the burst's densest part misses the numbers.
  confetti.transform.localPosition = {540, 380, 0};
  auto& effect = confetti.AddComponent<ParticleSystem>();
  effect.space = ParticleSystem::Space::Canvas;
  effect.playOnAwake = false;
  effect.ApplyPreset(ParticleSystem::Preset::Confetti, 190);
  effect.Stop();  // built outside a scene, it has already woken and started
  effect.Clear();
  confetti.AddComponent<PlayWhenShown>().group = &group;
  screen._confeti = &confetti;

  // Left active, unseen and letting touches through, so it wakes with the scene and takes its
  // place as the scene's prize pop-up; its first Hide deactivates it.
  if (popUps) popUps->SetPrizeScreen(screen);
  return screen;
}

}  // namespace scenes
