#include "app/scenes/waiting_room_assembly.h"

#include <algorithm>
#include <string>

#include "app/kit/kit.h"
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

// Canvas areas (kit convention: from the top left, y down).
constexpr Area kTitle{60, 120, 960, 190};  // two lines where a language needs them
constexpr float kRowsTop = 320, kRowsHeight = 960;
constexpr float kRowX = 70, kRowWidth = 940, kMaxRowStep = 250;
constexpr Area kPie{400, 1310, 280, 280};
constexpr Area kCountdownDisc{240, 660, 600, 600};
constexpr Area kFailureCard{60, 300, 960, 1320};

const Kit kit;

// [SECTION] Rows

// Row units: the avatar at the left, the name beside it.
Area RowAvatar(Area row) {
  const float d = std::min(row.h - 40, 170.0f);
  return {30, (row.h - d) / 2, d, d};
}
Area RowName(Area row) {
  const Area a = RowAvatar(row);
  return {a.x + a.w + 40, 0, row.w - a.w - 100, row.h};
}

// A light disc for an avatar, with a thin edge.
Image& AvatarDisc(GameObject& parent, Area area, const char* name) {
  Image& disc = kit.Disc(parent, area, Role::accentSoft, name);
  disc.borderWidth = 3;
  disc.borderColor = kit.theme().colour(Role::line);
  return disc;
}

// A row of the room: avatar with its frame ring, and the name. A bot's row also has the loading
// marker, shown until its player "arrives".
template <class Seat>
Seat& BuildRow(GameObject& rows, const std::string& name, Area r) {
  GameObject& o = kit.Card(rows, r, name).gameObject();
  Seat& seat = o.AddComponent<Seat>();

  const Area avatar = RowAvatar(r);
  const float d = avatar.w;
  Image& disc = AvatarDisc(o, avatar, "Avatar");
  Image& picture = kit.Panel(disc.gameObject(), {d * 0.14f, d * 0.14f, d * 0.72f, d * 0.72f},
                             Role::card, 0, "Picture");
  picture.preserveAspect = true;
  seat._skinIcon = &picture;
  Image& ring = kit.Panel(disc.gameObject(), {-8, -8, d + 16, d + 16}, Role::card, 0, "Frame");
  ring.gameObject().SetActive(false);
  seat._AvatarFrame = &ring;

  Text& label = kit.Label(o, RowName(r), Style::heading, Role::ink, Align::Left);
  label.fontSize = 60;
  seat._nameText = &label;
  return seat;
}

// An empty disc over the avatar and "Loading..." in place of the name.
void AddLoadingMarker(Bot& row, Area avatar, Area nameArea) {
  GameObject& marker = kit.Fill(row.gameObject(), 0, "Loading").gameObject();
  AvatarDisc(marker, avatar, "Nobody yet");
  Text& label =
      kit.LocalizedLabel(marker, nameArea, "loading", Style::body, Role::quiet, Align::Left);
  label.fontSize = 56;
  label.wrap = false;
  row.Loading = &marker;
}

GameObject& BuildRows(GameObject& room, PlayersSync& sync, int botRows) {
  CanvasGroup& rows = kit.Group(room, true, "Players");
  sync._canvasPlayersLoading = &rows;
  const int count = botRows + 1;
  const float step = std::min(kMaxRowStep, kRowsHeight / static_cast<float>(count));
  const float height = step - 24;
  auto rowArea = [&](int i) { return Area{kRowX, kRowsTop + step * i + 24, kRowWidth, height}; };

  Player& local = BuildRow<Player>(rows.gameObject(), "You", rowArea(0));
  sync._waitingPlayer = &local;
  for (int i = 0; i < botRows; ++i) {
    const Area r = rowArea(i + 1);
    Bot& row = BuildRow<Bot>(rows.gameObject(), "Row " + std::to_string(i + 1), r);
    AddLoadingMarker(row, RowAvatar(r), RowName(r));
    sync._waitingPlayers.push_back(&row);
  }
  return rows.gameObject();
}

// [SECTION] Pie, countdown, failure

Image& BuildPie(GameObject& rows) {
  Image& track = kit.Disc(rows, kPie, Role::track, "Pie track");
  Image& pie =
      kit.Disc(track.gameObject(), {16, 16, kPie.w - 32, kPie.h - 32}, Role::accent, "Pie");
  pie.SetRadial(Image::FillOrigin::Top, false);
  const float icon = 96;
  kit.IconImage(track.gameObject(), Icon::Clock,
                {(kPie.w - icon) / 2, (kPie.h - icon) / 2, icon, icon}, Role::onAccent);
  return pie;
}

CanvasGroup& BuildCountdown(GameObject& room, Text*& number) {
  CanvasGroup& group = kit.Group(room, true, "Countdown");
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  Image& disc = kit.Disc(group.gameObject(), kCountdownDisc, Role::accent, "Disc");
  disc.borderWidth = 10;
  disc.borderColor = kit.theme().colour(Role::card);
  number = &kit.Label(disc.gameObject(), {0, 0, kCountdownDisc.w, kCountdownDisc.h}, Style::display,
                      Role::onAccent);
  number->fontSize = 340;
  return group;
}

// Says what failed in words first, then the file and the place, then the way out.
CanvasGroup& BuildFailure(GameObject& room, PlayersSync& sync, Button*& back, Text*& detail) {
  CanvasGroup& group = kit.Group(room, false, "Load failure");
  const Area c = kFailureCard;
  Image& card = kit.Card(group.gameObject(), c);
  card.borderColor = kit.theme().colour(Role::bad);
  card.borderWidth = 6;
  GameObject& ui = card.gameObject();
  // Top down; each sentence has room for two lines, which some languages need.
  const float w = c.w - 80;
  kit.IconImage(ui, Icon::Cross, {(c.w - 150) / 2, 40, 150, 150}, Role::bad);
  kit.LocalizedLabel(ui, {40, 200, w, 170}, "errorTitle", Style::title);
  kit.LocalizedLabel(ui, {40, 380, w, 140}, "errorDrawings", Style::body).fontSize = 56;
  kit.LocalizedLabel(ui, {40, 530, w, 120}, "errorFile", Style::body, Role::quiet).fontSize = 48;
  detail = &kit.Label(ui, {50, 670, c.w - 100, 400}, Style::body, Role::ink, Align::Left);
  detail->fontSize = 48;
  detail->wrap = true;
  detail->SetAlignment(Text::Align::Left, Text::VerticalAlign::Top);
  sync._loadFailedText = detail;
  Ref<PlayersSync> ref(&sync);
  back = &kit.Button(ui, {80, c.h - 220, c.w - 160, 160}, Icon::ArrowLeft, "backToMenu",
                     Look::primary, Layout::row, [ref] {
                       if (PlayersSync* room = ref.get()) room->BackToMenu();
                     });
  group.gameObject().SetActive(false);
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
  kit.Panel(room, {0, 0, 1080, 1920}, Role::paper, 0, "Backdrop").raycastTarget = true;
  GameObject& rows = BuildRows(room, sync, botRows);
  kit.LocalizedLabel(rows, kTitle, "waitingPlayers", Style::title).fontSize = 72;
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

void DressBotSeat(Bot& bot, Area face) {
  bot._timeBetweenStrokes = kTimeBetweenStrokes;
  bot._timeBetweenPoints = kTimeBetweenPoints;
  GameObject& seat = bot.gameObject();

  // Hidden icons wait just above the window; sliding down by 125 brings one over the avatar,
  // clear of the name below.
  RectTransform& window = kit.Box(seat, face, Anchor::topLeft, "Guess window");
  window.gameObject().AddComponent<RectMask>();
  const float slide = static_cast<float>(-bot._iconShownPos);
  const float side = std::min(face.w, std::min(face.h, slide) - 25);
  auto icon = [&](const char* name, Icon shape, Role tint) -> RectTransform& {
    RectTransform& rt = RectTransform::Create(name, &window.gameObject());
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 0};
    rt.anchoredPosition = {0, Bot::kIconHiddenPos};
    rt.sizeDelta = {side, side};
    Image& card = rt.gameObject().AddComponent<Image>();
    card.color = kit.theme().colour(Role::card);
    card.SetCircle();
    card.borderWidth = 5;
    card.borderColor = kit.theme().colour(tint);
    card.raycastTarget = false;
    kit.IconImage(rt.gameObject(), shape, {side * 0.18f, side * 0.18f, side * 0.64f, side * 0.64f},
                  tint);
    return rt;
  };
  bot._hitIcon = &icon("Hit", Icon::Tick, Role::good);
  bot._missIcon = &icon("Miss", Icon::Cross, Role::bad);

  GameObject& marker = kit.Fill(seat, 0, "Loading").gameObject();
  marker.SetActive(false);
  bot.Loading = &marker;
}

}  // namespace scenes
