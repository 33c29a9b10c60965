// Index:
//   [SECTION] Look            the kit, and the avatar every screen here shows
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
#include "app/kit/surface.h"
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
#include "presentation/turn_replay.h"
#include "progression/catalogue_reader.h"
#include "progression/coins_updater.h"
#include "progression/pop_ups_manager.h"
#include "services/set_text.h"

namespace scenes {
namespace {

// [SECTION] Look
// -----------------------------------------------------------------------------------

const Kit kit;
constexpr float kCanvasHeight = 1920;

struct Avatar {
  Image* picture = nullptr;
  Image* frame = nullptr;
};

// A light disc with the avatar picture inside and the frame ring around it.
Avatar BuildAvatar(GameObject& parent, Area r) {
  Image& disc = kit.Disc(parent, r, Role::accentSoft, "Avatar");
  const float inset = r.w * 0.14f, ring = r.w * 0.08f;
  Avatar avatar;
  avatar.picture = &kit.Panel(disc.gameObject(), {inset, inset, r.w - 2 * inset, r.h - 2 * inset},
                              Role::card, 0, "Picture");
  avatar.picture->preserveAspect = true;
  avatar.frame = &kit.Panel(disc.gameObject(), {-ring, -ring, r.w + 2 * ring, r.h + 2 * ring},
                            Role::card, 0, "Frame");
  avatar.frame->SetEnabled(false);
  return avatar;
}

// A round badge with a white icon: the icon's shape says what the colour says.
GameObject& Badge(GameObject& parent, Icon icon, Area r, Role face) {
  Image& disc = kit.Disc(parent, r, face, Icons::Name(icon));
  const float inset = r.w * 0.2f;
  kit.IconImage(disc.gameObject(), icon, {inset, inset, r.w - 2 * inset, r.h - 2 * inset},
                Role::onAccent);
  return disc.gameObject();
}

// The card of a moment to celebrate: rounder, with a gold edge.
Image& GoldCard(GameObject& parent, Area area) {
  Image& card = kit.Card(parent, area);
  card.cornerRadius = 48;
  card.borderWidth = 8;
  card.borderColor = kit.theme().colour(Role::medalGold);
  return card;
}

// A label in a style, at a size of that style's scale chosen for this screen.
Text& Sized(Text& t, float size) {
  t.fontSize = size;
  return t;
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
GameObject& ResultMark(GameObject& band, Area header, Icon icon, const char* code) {
  GameObject& mark = kit.Box(band, {0, 0, header.w, header.h}, Anchor::topLeft, code).gameObject();
  const float side = header.h - 50;
  kit.IconImage(mark, icon, {40, 25, side, side}, Role::onAccent);
  Sized(kit.LocalizedLabel(mark, {side + 70, 0, header.w - side - 110, header.h}, code,
                           Style::title, Role::onAccent, Align::Left),
        60);
  mark.SetActive(false);
  return mark;
}

EndRoundPlayer& BuildRow(GameObject& panel, int index, Area r) {
  GameObject& o = kit.Panel(panel, r, Role::row, 28, "Row " + std::to_string(index)).gameObject();
  auto& row = o.AddComponent<EndRoundPlayer>();
  const float h = r.h, d = std::min(130.0f, h - 24), half = h / 2;
  const Avatar avatar = BuildAvatar(o, {24, (h - d) / 2, d, d});
  row._skin = avatar.picture;
  row.Frame = avatar.frame;
  // Name on the upper line; the mark and the turn's points under it; the score at the right.
  const float left = d + 48, scoreWidth = 190;
  row._name = &kit.Label(o, {left, 4, r.w - left - scoreWidth - 20, half}, Style::heading,
                         Role::ink, Align::Left);

  const float m = std::min(80.0f, half - 6);
  const Area markBox{left, half + (half - m) / 2 - 2, m, m};
  row.right = &Badge(o, Icon::Tick, markBox, Role::good);
  row.wrong = &Badge(o, Icon::Cross, markBox, Role::bad);
  row.pencil = &Badge(o, Icon::Pencil, markBox, Role::accent);
  for (GameObject* mark : {row.right.get(), row.wrong.get(), row.pencil.get()})
    mark->SetActive(false);

  // The chip draws the eye to the new points; it fades as they start to move into the score.
  const Area chipBox{left + m + 20, half + (half - 72) / 2 - 2, 150, 72};
  CanvasGroup& chip =
      kit.Box(o, chipBox, Anchor::topLeft, "Points chip").gameObject().AddComponent<CanvasGroup>();
  chip.alpha = 0;
  kit.Panel(chip.gameObject(), {0, 0, chipBox.w, chipBox.h}, Role::goodSoft, 36, "Chip");
  row._scoreCanvas = &chip;
  // Ink, not green: the count runs on after the chip has faded, on the row's own fill.
  row._pointsText = &kit.Label(o, chipBox, Style::body);
  row._pointsText->bold = true;
  row._score = &Sized(kit.Label(o, {r.w - scoreWidth - 24, 0, scoreWidth, h}, Style::display,
                                Role::ink, Align::Right),
                      72);
  return row;
}

// The button on the board and the word under it while the replay runs, over the whole canvas (so
// that it shrinks with the match screen while a banner ad shows). The screen and the word banner
// step aside for the replay.
TurnReplay& BuildTurnReplay(GameObject& canvas, CanvasGroup& screen) {
  GameObject& o = kit.Fill(canvas, 0, "Watch again").gameObject();
  auto& replay = o.AddComponent<TurnReplay>();
  replay._stepAside = {&screen};

  CanvasGroup& caption = kit.Group(o, false, "Replay caption");
  const Area c = kReplayCaptionArea;
  Image& ground = kit.Panel(caption.gameObject(), c, Role::paper, 0, "Ground");
  ground.raycastTarget = true;  // the match's controls under it take no tap meanwhile
  kit.LocalizedLabel(caption.gameObject(), {c.x + 40, c.y + 40, c.w - 80, 80}, "theWordWas",
                     Style::body, Role::quiet);
  replay._captionWord = &Sized(kit.Label(caption.gameObject(), {c.x + 40, c.y + 130, c.w - 80, 170},
                                         Style::display, Role::accent),
                               104);
  replay._caption = &caption;

  CanvasGroup& offer = kit.Group(o, false, "Offer");
  Ref<TurnReplay> ref(&replay);
  replay._button = &kit.Button(offer.gameObject(), kWatchAgainButton, Icon::Play, "watchAgain",
                               Look::primary, Layout::row, [ref] {
                                 if (TurnReplay* r = ref.get()) r->WatchAgain();
                               });
  replay._offer = &offer;
  offer.gameObject().SetActive(false);
  return replay;
}

}  // namespace

EndRoundScreen& BuildEndRoundScreen(GameObject& parent, int rows, Area area) {
  RectTransform& root = kit.Box(parent, area, Anchor::topLeft, "End of turn");
  GameObject& screenObject = kit.Fill(root.gameObject(), 0, "Screen").gameObject();
  // The back fade sits inside the screen, so it also keeps touches off the controls beneath.
  Image& back = kit.Panel(screenObject, {0, 0, area.w, area.h}, Role::paper, 0, "Back fade");
  back.color = back.color.WithAlpha(0);
  back.raycastTarget = true;

  CanvasGroup& group = kit.Group(screenObject, false, "Panel");
  group.interactable = group.blocksRaycasts = false;
  GameObject& panel = group.gameObject();
  auto& screen = panel.AddComponent<EndRoundScreen>();
  screen._group = &group;
  screen._backFade = &back;
  screen.winColor = kit.theme().colour(Role::good);
  screen.failColor = kit.theme().colour(Role::quiet);

  const Area card{30, 24, area.w - 60, area.h - 48};
  kit.Card(panel, card).cornerRadius = 40;
  const Area header{card.x, card.y, card.w, 160};
  Image& band = kit.Panel(panel, header, Role::good, 40, "Result");
  screen.Background = &band;
  GameObject& b = band.gameObject();
  screen._winDraw = &ResultMark(b, header, Icon::Tick, "winDraw");
  screen._winGuess = &ResultMark(b, header, Icon::Tick, "winGuess");
  screen._failGuess = &ResultMark(b, header, Icon::Cross, "failGuess");
  screen._failDraw = &ResultMark(b, header, Icon::Cross, "failDraw");

  const Area leftLine{card.x + 30, header.y + header.h + 12, card.w - 60, 64};
  Text& left = kit.LocalizedLabel(panel, leftLine, "playerLeft", Style::body, Role::quiet);
  left.bold = true;
  screen._playerLeft = &left.gameObject();
  screen._playerLeft->SetActive(false);

  const float top = leftLine.y + leftLine.h + 10, bottom = card.y + card.h - 24;
  const float rowHeight =
      std::min(kMaxRowHeight, (bottom - top - kRowGap * (rows - 1)) / std::max(rows, 1));
  for (int i = 0; i < rows; ++i) {
    const float y = top + i * (rowHeight + kRowGap);
    screen._endRoundPlayers.push_back(
        &BuildRow(panel, i, {card.x + 24, y, card.w - 48, rowHeight}));
  }

  // The front fade lies over the screen and outside it: it must outlive the screen's hiding.
  Image& front = kit.Panel(root.gameObject(), {0, 0, area.w, area.h}, Role::paper, 0, "Front fade");
  front.color = front.color.WithAlpha(0);
  screen._frontFade = &front;
  screen._replay = &BuildTurnReplay(parent, screenObject.AddComponent<CanvasGroup>());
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
  bar.color = kit.theme().colour(Role::accent);
  bar.cornerRadius = 36;
  bar.raycastTarget = false;
  rect.gameObject().AddComponent<Surface>().fill = Role::accent;
  auto& banner = rect.gameObject().AddComponent<Notification>();
  banner._rect = &rect;
  banner._notificationBar = &bar;
  banner._notificationText =
      &kit.Label(rect.gameObject(), {30, 0, 940, kHeight}, Style::heading, Role::onAccent);
  banner._showPosY = -40;
  banner._hiddenPosY = kHeight + 20;
  banner._drawColor = kit.theme().colour(Role::accent);
  banner._hitColor = kit.theme().colour(Role::good);
  return banner;
}

// [SECTION] Celebration
// ----------------------------------------------------------------------------

Celebrator& BuildCelebrator(GameObject& parent) {
  GameObject& o = kit.Fill(parent, 0, "Celebration").gameObject();
  kit.Panel(o, {0, 0, 1080, kCanvasHeight}, Role::paper, 0, "Ground").raycastTarget = true;
  // Low enough that a quest notice, which hangs from the top edge, never hides the winner's name.
  GameObject& c = GoldCard(o, {90, 580, 900, 1000}).gameObject();
  // Stars, then the words, then the winner's avatar: the words stay above the confetti's path.
  kit.IconImage(c, Icon::Star, {390, 20, 120, 120}, Role::medalGold);
  kit.IconImage(c, Icon::Star, {260, 40, 90, 90}, Role::medalGold);
  kit.IconImage(c, Icon::Star, {550, 40, 90, 90}, Role::medalGold);

  auto& celebrator = o.AddComponent<Celebrator>();
  // A name shrinks to the display floor before it is cut.
  celebrator._WinnerText = &Sized(kit.Label(c, {40, 160, 820, 120}, Style::display), 84);
  Text& message = Sized(kit.LocalizedLabel(c, {40, 290, 820, 170}, "winner", Style::title), 64);
  message.wrap = true;
  celebrator._WinMessage = message.GetComponent<SetText>();
  const Avatar avatar = BuildAvatar(c, {270, 520, 360, 360});
  celebrator._Avatar = avatar.picture;
  celebrator._Frame = avatar.frame;
  celebrator._celebrations = CatalogueReader::LoadCelebrations();
  // Born under the card (canvas units from the lower left), so bursts and rockets open around
  // it more than over it.
  celebrator._effectOrigin = {540, 290};
  celebrator._effectUnit = 150;
  celebrator._effectScale = 170;
  o.SetActive(false);
  return celebrator;
}

// [SECTION] Ranking
// --------------------------------------------------------------------------------

namespace {

constexpr Role kPlaceRoles[] = {Role::medalGold, Role::medalSilver, Role::medalBronze};

ResultPosition& BuildPlace(GameObject& list, int index, Area r) {
  GameObject& o =
      kit.Panel(list, r, Role::row, 30, "Place " + std::to_string(index + 1)).gameObject();
  auto& place = o.AddComponent<ResultPosition>();
  const float h = r.h;
  Image& number = kit.Disc(o, {20, (h - 100) / 2, 100, 100},
                           index < 3 ? kPlaceRoles[index] : Role::line, "Number");
  Sized(kit.Label(number.gameObject(), {0, 0, 100, 100}, Style::title), 60)
      .SetText(std::to_string(index + 1));

  const float d = std::min(130.0f, h - 30);
  const Avatar avatar = BuildAvatar(o, {140, (h - d) / 2, d, d});
  place._skin = avatar.picture;
  // The score needs about 150 units; the name takes the rest, shrinking for a long guest name
  // down to a seat name's size.
  const float left = 140 + d + 26, right = 170;
  Text& name =
      kit.Label(o, {left, 0, r.w - left - right - 30, h}, Style::caption, Role::ink, Align::Left);
  name.fontSize = 56;
  name.minFontSize = 40;
  name.bold = true;
  place._name = &name;
  place._prize = index < static_cast<int>(std::size(kPlacePrizes)) ? kPlacePrizes[index] : 0;
  // The score at the right, and under it what the place pays: a coin and the amount.
  const bool pays = place._prize > 0;
  const float scoreHeight = pays ? h * 0.58f : h;
  place._score = &Sized(kit.Label(o, {r.w - right - 20, 0, right, scoreHeight}, Style::display,
                                  Role::ink, Align::Right),
                        72);
  if (pays) {
    // Shown on the local player's row only: only the local player is paid.
    GameObject& badge = kit.Fill(o, 0, "Prize badge").gameObject();
    const float side = 56, x = r.w - 200, y = h - h * 0.08f - side;
    kit.IconImage(badge, Icon::Coin, {x, y, side, side}, Role::gold);
    Text& amount = Sized(kit.Label(badge, {x + side + 8, y - 8, 110, side + 16}, Style::caption,
                                   Role::goldInk, Align::Left),
                         48);
    amount.bold = true;
    amount.SetText("+" + std::to_string(place._prize));
    badge.SetActive(false);
    place._prizeBadge = &badge;
  }
  return place;
}

}  // namespace

RankingScreen BuildRanking(GameObject& parent, int places) {
  GameObject& root = kit.Fill(parent, 0, "Ranking").gameObject();
  auto& manager = root.AddComponent<ResultManager>();
  CanvasGroup& group = kit.Group(root, false, "End screen");
  GameObject& screen = group.gameObject();
  manager._endScreen = &group;
  kit.Panel(screen, {0, 0, 1080, kCanvasHeight}, Role::paper, 0, "Ground").raycastTarget = true;

  // The coins at the top right, kept up to date when a prize or a reward is counted in.
  Image& wallet = kit.Card(screen, {700, 50, 340, 130}, "Coins");
  wallet.cornerRadius = 65;
  kit.IconImage(wallet.gameObject(), Icon::Coin, {24, 25, 80, 80}, Role::gold);
  Text& coins = Sized(
      kit.Label(wallet.gameObject(), {110, 0, 210, 130}, Style::display, Role::ink, Align::Left),
      64);
  wallet.gameObject().AddComponent<CoinsUpdater>()._coinsText = &coins;
  manager._coins = {&coins};

  Sized(kit.LocalizedLabel(screen, {40, 220, 1000, 140}, "ranking", Style::title), 80);
  // The card holds the places and grows down from under the title, up to the button's space.
  constexpr float kCardTop = 390, kCardBottom = 1500, kPad = 30, kGap = 20, kMaxPlace = 200;
  const int n = std::max(places, 1);
  const float fit = (kCardBottom - kCardTop - 2 * kPad - kGap * (n - 1)) / n;
  const float rowHeight = std::min(kMaxPlace, fit);
  const float cardHeight = 2 * kPad + n * rowHeight + kGap * (n - 1);
  Image& card = kit.Card(screen, {30, kCardTop, 1020, cardHeight});
  card.cornerRadius = 40;
  for (int i = 0; i < places; ++i) {
    const float y = kPad + i * (rowHeight + kGap);
    manager._resultPositions.push_back(&BuildPlace(card.gameObject(), i, {24, y, 972, rowHeight}));
  }

  const float h = kit.theme().buttonHeight;
  const float buttonY = std::min(kCanvasHeight - 200 - h, kCardTop + cardHeight + 100);
  Button& next = kit.Button(screen, {190, buttonY, 700, h}, Icon::ArrowRight, "continue",
                            Look::primary, Layout::row, [] {
                              if (GameManager* director = GameManager::instance)
                                director->ContinueEndMatch();
                            });
  next.interactable = false;  // until the prize is decided
  manager._continueButton = &next;
  screen.SetActive(false);
  return {&manager, &group};
}

// [SECTION] Prize pop-up
// ---------------------------------------------------------------------------

PrizeScreen& BuildPrizeScreen(GameObject& parent, PopUpsManager* popUps) {
  CanvasGroup& group = kit.Group(parent, false, "Prize");
  GameObject& o = group.gameObject();
  kit.Panel(o, {0, 0, 1080, kCanvasHeight}, Role::shade, 0, "Dim").raycastTarget = true;
  GameObject& c = GoldCard(o, {110, 540, 860, 820}).gameObject();
  Sized(kit.LocalizedLabel(c, {40, 40, 780, 120}, "prize", Style::title), 72);

  kit.IconImage(c, Icon::Coin, {190, 190, 190, 190}, Role::gold);
  Text& prize =
      Sized(kit.Label(c, {400, 190, 300, 190}, Style::display, Role::goldInk, Align::Left), 140);

  Image& wallet = kit.Panel(c, {130, 470, 600, 240}, Role::row, 40, "Coins");
  Text& caption =
      kit.LocalizedLabel(wallet.gameObject(), {0, 10, 600, 80}, "coins", Style::body, Role::quiet);
  caption.bold = true;
  kit.IconImage(wallet.gameObject(), Icon::Coin, {150, 100, 110, 110}, Role::gold);
  Text& coins = Sized(
      kit.Label(wallet.gameObject(), {275, 90, 300, 130}, Style::display, Role::ink, Align::Left),
      96);

  auto& screen = o.AddComponent<PrizeScreen>();
  screen._group = &group;
  screen._CanvasGroup(&group);
  screen.Coins() = &coins;
  screen.Prize() = &prize;

  GameObject& confetti = *GameObject::Create("Confetti", &o);
  // Under the card (canvas units from the lower left): the burst's densest part misses the
  // numbers.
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
