#include "app/scenes/waiting_room_assembly.h"

#include <algorithm>
#include <string>

#include "app/kit/kit.h"
#include "app/scenes/scene_kit.h"
#include "match/bot.h"
#include "match/game_manager.h"
#include "match/player.h"
#include "match/players_sync.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/set_text.h"

namespace scenes {
namespace {

// Waiting room values, as chosen for older players.
constexpr float kTimeOut = 10;
constexpr float kBotsTime = 5;
constexpr float kTimeBetweenStrokes = 0.6f;
constexpr float kTimeBetweenPoints = 0.04f;
constexpr int kRoomSortingOrder = 20;  // above the match screen and its overlays

// Canvas units, lower left origin.
constexpr Rect kTitle{60, 1610, 960, 190};  // two lines where a language needs them
constexpr float kRowsTop = 1600, kRowsBottom = 640;
constexpr float kRowX = 70, kRowWidth = 940, kMaxRowStep = 250;
constexpr Rect kPie{400, 330, 280, 280};
constexpr Rect kCountdownDisc{240, 660, 600, 600};
constexpr Rect kFailureCard{60, 300, 960, 1320};

// Colours are the theme's roles; the ratios are held by the theme's own test.
const Kit kit;
Color C(Role r) { return kit.theme().colour(r); }
const Color kBackground = C(Role::paper);
const Color kInk = C(Role::ink);
const Color kMuted = C(Role::quiet);
const Color kCard = C(Role::card);
const Color kCardEdge = C(Role::line);
const Color kBlue = C(Role::accent);
const Color kGreen = C(Role::good);
const Color kRed = C(Role::bad);
const Color kAvatarDisc = C(Role::accentSoft);
const Color kPieTrack = C(Role::track);

Image& Card(const std::string& name, GameObject& parent, Rect r, float radius) {
  Image& card = Panel(name, parent, r, kCard, radius);
  card.borderWidth = 4;
  card.borderColor = kCardEdge;
  return card;
}

// Names and file messages are shown exactly as written.
Text& Label(GameObject& parent, Rect r, float size, Color color, bool bold,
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

// A label that shows a text code in the current language.
Text& Localized(GameObject& parent, Rect r, const char* code, float size, Color color, bool bold) {
  Text& t = Label(parent, r, size, color, bold);
  t.richText = true;
  t.wrap = true;
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

CanvasGroup& Group(const std::string& name, GameObject& parent, bool shown) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch();
  CanvasGroup& group = rt.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(shown);
  return group;
}

// [SECTION] Rows

// Row units: the avatar at the left, the name beside it.
Rect RowAvatar(Rect row) {
  const float d = std::min(row.h - 40, 170.0f);
  return {30, (row.h - d) / 2, d, d};
}
Rect RowName(Rect row) {
  const Rect a = RowAvatar(row);
  return {a.x + a.w + 40, 0, row.w - a.w - 100, row.h};
}

// A row of the room: avatar with its frame ring, and the name. A bot's row also has the loading
// marker, shown until its player "arrives".
template <class Seat>
Seat& BuildRow(GameObject& rows, const std::string& name, Rect r) {
  Image& card = Card(name, rows, r, 36);
  GameObject& o = card.gameObject();
  Seat& seat = o.AddComponent<Seat>();

  const Rect avatar = RowAvatar(r);
  const float d = avatar.w;
  Image& disc = Panel("Avatar", o, avatar, kAvatarDisc);
  disc.SetCircle();
  disc.borderWidth = 3;
  disc.borderColor = kCardEdge;
  Image& picture = Panel("Picture", disc.gameObject(), {d * 0.14f, d * 0.14f, d * 0.72f, d * 0.72f},
                         Color::white());
  picture.preserveAspect = true;
  seat._skinIcon = &picture;
  Image& ring = Panel("Frame", disc.gameObject(), {-8, -8, d + 16, d + 16}, Color::white());
  ring.gameObject().SetActive(false);
  seat._AvatarFrame = &ring;

  seat._nameText = &Label(o, RowName(r), 60, kInk, true, Text::Align::Left);
  return seat;
}

// An empty disc over the avatar and "Loading..." in place of the name.
void AddLoadingMarker(Bot& row, Rect avatar, Rect nameArea) {
  RectTransform& area = RectTransform::Create("Loading", &row.gameObject());
  area.Stretch();
  GameObject& marker = area.gameObject();
  Image& disc = Panel("Nobody yet", marker, avatar, kAvatarDisc);
  disc.SetCircle();
  disc.borderWidth = 3;
  disc.borderColor = kCardEdge;
  Text& label = Localized(marker, nameArea, "loading", 56, kMuted, false);
  label.SetAlignment(Text::Align::Left, Text::VerticalAlign::Middle);
  label.wrap = false;
  row.Loading = &marker;
}

GameObject& BuildRows(GameObject& room, PlayersSync& sync, int botRows) {
  CanvasGroup& rows = Group("Players", room, true);
  sync._canvasPlayersLoading = &rows;
  const int count = botRows + 1;
  const float step = std::min(kMaxRowStep, (kRowsTop - kRowsBottom) / static_cast<float>(count));
  const float height = step - 24;
  auto rowRect = [&](int i) { return Rect{kRowX, kRowsTop - step * (i + 1), kRowWidth, height}; };

  Player& local = BuildRow<Player>(rows.gameObject(), "You", rowRect(0));
  sync._waitingPlayer = &local;
  for (int i = 0; i < botRows; ++i) {
    const Rect r = rowRect(i + 1);
    Bot& row = BuildRow<Bot>(rows.gameObject(), "Row " + std::to_string(i + 1), r);
    AddLoadingMarker(row, RowAvatar(r), RowName(r));
    sync._waitingPlayers.push_back(&row);
  }
  return rows.gameObject();
}

// [SECTION] Pie, countdown, failure

Image& BuildPie(GameObject& rows) {
  Image& track = Panel("Pie track", rows, kPie, kPieTrack);
  track.SetCircle();
  Image& pie = Panel("Pie", track.gameObject(), {16, 16, kPie.w - 32, kPie.h - 32}, kBlue);
  pie.SetCircle();
  pie.SetRadial(Image::FillOrigin::Top, false);
  const float icon = 96;
  IconImage(track.gameObject(), Icon::Clock, {(kPie.w - icon) / 2, (kPie.h - icon) / 2, icon, icon},
            Color::white());
  return pie;
}

CanvasGroup& BuildCountdown(GameObject& room, Text*& number) {
  CanvasGroup& group = Group("Countdown", room, true);
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  Image& disc = Panel("Disc", group.gameObject(), kCountdownDisc, kBlue);
  disc.SetCircle();
  disc.borderWidth = 10;
  disc.borderColor = Color::white();
  number = &Label(disc.gameObject(), {0, 0, kCountdownDisc.w, kCountdownDisc.h}, 340,
                  Color::white(), true);
  return group;
}

// A kit button at r (lower left origin) on the whole canvas.
Button& BigButton(GameObject& parent, Rect r, Icon icon, const char* code) {
  return kit.Button(parent, {r.x, 1920 - r.y - r.h, r.w, r.h}, icon, code, Look::primary,
                    Layout::row);
}

// Says what failed in words first, then the file and the place, then the way out.
CanvasGroup& BuildFailure(GameObject& room, PlayersSync& sync, Button*& back, Text*& detail) {
  CanvasGroup& group = Group("Load failure", room, false);
  GameObject& ui = group.gameObject();
  const Rect c = kFailureCard;
  Image& card = Card("Card", ui, c, 40);
  card.borderColor = kRed;
  card.borderWidth = 6;
  // Top down; each sentence has room for two lines, which some languages need.
  const float top = c.y + c.h;
  IconImage(ui, Icon::Cross, {c.x + (c.w - 150) / 2, top - 190, 150, 150}, kRed);
  Localized(ui, {c.x + 40, top - 370, c.w - 80, 170}, "errorTitle", 68, kInk, true);
  Localized(ui, {c.x + 40, top - 520, c.w - 80, 140}, "errorDrawings", 56, kInk, false);
  Localized(ui, {c.x + 40, top - 650, c.w - 80, 120}, "errorFile", 48, kMuted, false);
  detail = &Label(ui, {c.x + 50, c.y + 250, c.w - 100, top - 670 - (c.y + 250)}, 48, kInk, false);
  detail->wrap = true;
  detail->SetAlignment(Text::Align::Left, Text::VerticalAlign::Top);
  sync._loadFailedText = detail;
  back = &BigButton(ui, {c.x + 80, c.y + 60, c.w - 160, 160}, Icon::ArrowLeft, "backToMenu");
  Ref<PlayersSync> ref(&sync);
  back->onClick.AddListener([ref] {
    if (PlayersSync* room = ref.get()) room->BackToMenu();
  });
  ui.SetActive(false);
  sync._loadFailedGroup = &group;
  return group;
}

}  // namespace

// [SECTION] Factories

WaitingRoom BuildWaitingRoom(GameObject& parent, int botRows) {
  WaitingRoom out;
  auto& canvas = GameObject::Create("Waiting room", &parent)->AddComponent<Canvas>();
  canvas.SetSortingOrder(kRoomSortingOrder);
  GameObject& room = canvas.gameObject();
  PlayersSync& sync = room.AddComponent<PlayersSync>();
  sync._MaxPlayer = botRows;
  sync._timeOut = kTimeOut;
  sync._botsTime = kBotsTime;
  out.sync = &sync;

  // The backdrop catches every touch: nothing of the match below can be pressed meanwhile.
  Panel("Backdrop", room, {0, 0, 1080, 1920}, kBackground).raycastTarget = true;
  GameObject& rows = BuildRows(room, sync, botRows);
  Localized(rows, kTitle, "waitingPlayers", 72, kInk, true);
  out.pie = &BuildPie(rows);
  sync._countdownPie = out.pie;
  out.rows = sync._canvasPlayersLoading.get();

  out.countdown = &BuildCountdown(room, out.countdownText);
  sync._canvasCountdown = out.countdown;
  sync._countdownText = out.countdownText;
  out.failure = &BuildFailure(room, sync, out.backToMenu, out.failureDetail);
  return out;
}

void ConnectWaitingRoom(GameManager& director, PlayersSync& room) {
  Ref<PlayersSync> ref(&room);
  director._waitingRoomReady = [ref] { return ref && ref->Ready; };
}

void DressBotSeat(Bot& bot, Rect face) {
  bot._timeBetweenStrokes = kTimeBetweenStrokes;
  bot._timeBetweenPoints = kTimeBetweenPoints;
  GameObject& seat = bot.gameObject();

  // Hidden icons wait just above the window; sliding down by 125 brings one over the avatar,
  // clear of the name below.
  RectTransform& window = Box("Guess window", seat, face);
  window.gameObject().AddComponent<RectMask>();
  const float slide = static_cast<float>(-bot._iconShownPos);
  const float side = std::min(face.w, std::min(face.h, slide) - 25);
  auto icon = [&](const char* name, Icon shape, Color tint) -> RectTransform& {
    RectTransform& rt = RectTransform::Create(name, &window.gameObject());
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 0};
    rt.anchoredPosition = {0, Bot::kIconHiddenPos};
    rt.sizeDelta = {side, side};
    Image& card = rt.gameObject().AddComponent<Image>();
    card.color = kCard;
    card.SetCircle();
    card.borderWidth = 5;
    card.borderColor = tint;
    card.raycastTarget = false;
    IconImage(rt.gameObject(), shape, {side * 0.18f, side * 0.18f, side * 0.64f, side * 0.64f},
              tint);
    return rt;
  };
  bot._hitIcon = &icon("Hit", Icon::Tick, kGreen);
  bot._missIcon = &icon("Miss", Icon::Cross, kRed);

  RectTransform& markerArea = RectTransform::Create("Loading", &seat);
  markerArea.Stretch();
  GameObject& marker = markerArea.gameObject();
  marker.SetActive(false);
  bot.Loading = &marker;
}

}  // namespace scenes
