// The bonus drawing challenge ("Bonus"): the challenge's two title lines, the coins, the
// whiteboard with the challenge's picture under the player's strokes, and three panels below it:
// start (play for a video, or no thanks), draw (palette, undo, clear, the countdown and done) and
// finish (share, or back to the menu). The cover every way out passes behind is on top.
//
// Index:
//   [SECTION] Layout
//   [SECTION] Top: titles and coins
//   [SECTION] The board and its picture
//   [SECTION] Panels
//   [SECTION] The scene
#include <string>

#include "app/kit/kit.h"
#include "app/scenes/board_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/player_input.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/bonus_manager.h"
#include "progression/drawing_challenge.h"
#include "services/text_code.h"

namespace scenes {
namespace {

const Kit kit;

// [SECTION] Layout --------------------------------------------------------------------------------

constexpr float kCanvasHeight = 1920;
// The board's square in canvas units from the lower left: 410 to 1210 from the top. Its frame
// reaches about 45 units beyond it, clear of the titles above and the panels below.
constexpr Rect kBoard{140, 710, 800, 800};
constexpr Area kUpperTitle{30, 172, 1020, 90};
constexpr Area kLowerTitle{30, 262, 1020, 90};
constexpr float kPanelTop = 1280;  // the three panels share the space under the board
constexpr Area kPanel{0, kPanelTop, 1080, kCanvasHeight - kPanelTop};

// [SECTION] Top: titles and coins -----------------------------------------------------------------

void TopBar(GameObject& ui, BonusManager& bonus) {
  kit.LocalizedLabel(ui, {40, 60, 620, 110}, TextCode("bonusTitle"), Style::heading, Role::quiet,
                     Align::Left);
  GameObject& card = kit.Card(ui, {680, 40, 360, 140}, "Coins").gameObject();
  kit.IconImage(card, Icon::Coin, {24, 30, 80, 80}, Role::gold);
  Text& coins = kit.Label(card, {118, 20, 220, 100}, Style::display, Role::ink, Align::Left);
  coins.text = "0";
  bonus._coins = &coins;

  Text& upper = kit.Label(ui, kUpperTitle, Style::title);
  Text& lower = kit.Label(ui, kLowerTitle, Style::title, Role::accent);
  upper.wrap = lower.wrap = false;  // one line each: shrink to the style's floor instead
  bonus._upperTittle = &upper;
  bonus._lowerTittle = &lower;
}

// [SECTION] The board and its picture -------------------------------------------------------------

// The challenge's picture lies on the paper, under the strokes: the stroke layer is made clear so
// the picture shows through it.
SpriteRenderer& BasePicture(GameObject& root, Whiteboard& board) {
  const Rect area = board.BoardArea();
  GameObject& object = *GameObject::Create("Base picture", &root);
  object.transform.localPosition = {area.center().x, area.center().y, 0};
  auto& picture = object.AddComponent<SpriteRenderer>();
  picture.size = {area.w, area.h};
  picture.sortingOrder = 1;  // the stroke layer's order: sprites come first at a tie
  if (StrokeLayer* layer = board._strokeLayer.get()) layer->background = kBoardPaper.WithAlpha(0);
  return picture;
}

// [SECTION] Panels --------------------------------------------------------------------------------

CanvasGroup& Panel(GameObject& ui, const char* name, bool shown) {
  RectTransform& box = kit.Box(ui, kPanel, Anchor::topLeft, name);
  CanvasGroup& group = kit.Group(box.gameObject(), shown, name);
  if (!shown) group.gameObject().SetActive(false);
  return group;
}

Text& Invite(GameObject& panel, const char* code) {
  Text& t = kit.LocalizedLabel(panel, {40, 0, 1000, 140}, code, Style::body, Role::ink);
  t.wrap = true;
  return t;
}

CanvasGroup& StartPanel(GameObject& ui, BonusManager& bonus) {
  CanvasGroup& panel = Panel(ui, "Start buttons", true);
  GameObject& p = panel.gameObject();
  BonusManager* b = &bonus;
  Invite(p, TextCode("bonusInvite"));
  // Over the invitation, when there is no video to watch yet.
  CanvasGroup& noVideo = kit.Group(p, false, "No video");
  Image& note = kit.Card(noVideo.gameObject(), {30, -10, 1020, 160}, "Note");
  note.borderColor = kit.theme().colour(Role::accent);
  kit.LocalizedLabel(note.gameObject(), {20, 5, 980, 150}, TextCode("noVideo"), Style::body).wrap =
      true;
  bonus._noVideo = &noVideo;
  kit.Button(p, {140, 160, 800, 190}, Icon::Play, TextCode("watchVideo"), Look::good, Layout::row,
             [b] {
               b->ButtonSound();
               b->StartDraw();
             })
      .gameObject()
      .SetName("Play");
  kit.Button(p, {240, 390, 600, 150}, TextCode("noThanks"), Look::secondary,
             [b] {
               b->ButtonSound();
               b->Skip();
             })
      .gameObject()
      .SetName("Skip");
  return panel;
}

CanvasGroup& Countdown(GameObject& panel, BonusManager& bonus) {
  RectTransform& box = kit.Box(panel, {40, 430, 300, 170}, Anchor::topLeft, "Countdown");
  CanvasGroup& group = kit.Group(box.gameObject(), true, "Countdown");
  GameObject& card = kit.Card(group.gameObject(), {0, 0, 300, 170}, "Clock").gameObject();
  kit.IconImage(card, Icon::Clock, {24, 45, 80, 80}, Role::accent);
  Text& seconds = kit.Label(card, {112, 25, 170, 120}, Style::display, Role::ink, Align::Left);
  seconds.text = "15s";
  bonus._timer = &seconds;
  return group;
}

CanvasGroup& DrawPanel(GameObject& ui, BonusManager& bonus) {
  CanvasGroup& panel = Panel(ui, "Draw buttons", false);
  GameObject& p = panel.gameObject();
  BonusManager* b = &bonus;
  const Area palette{20, 0, 1040, 130};
  BuildPalette(p, palette);
  const float h = kit.theme().buttonHeight;
  const float tools = palette.h + kPaletteNameBand + 16;  // under the chosen colour's name
  kit.Button(p, {20, tools, 500, h}, Icon::Undo, TextCode("undo"), Look::primary, Layout::row, [] {
    if (Whiteboard* board = Whiteboard::Instance) board->DeleteLastStroke();
  });
  kit.Button(p, {560, tools, 500, h}, Icon::Bin, TextCode("clear"), Look::primary, Layout::row, [] {
    if (Whiteboard* board = Whiteboard::Instance) board->ClearByPlayer();
  });
  bonus._timerGroup = &Countdown(p, bonus);
  kit.Button(p, {380, 430, 660, 170}, Icon::Tick, TextCode("done"), Look::good, Layout::row,
             [b] {
               b->ButtonSound();
               b->FinishDraw();
             })
      .gameObject()
      .SetName("Done");
  return panel;
}

CanvasGroup& FinishPanel(GameObject& ui, BonusManager& bonus) {
  CanvasGroup& panel = Panel(ui, "Finish buttons", false);
  GameObject& p = panel.gameObject();
  BonusManager* b = &bonus;
  Invite(p, TextCode("shareInvite"));
  kit.Button(p, {140, 160, 800, 190}, Icon::Star, TextCode("share"), Look::good, Layout::row,
             [b] {
               b->ButtonSound();
               b->Share();
             })
      .gameObject()
      .SetName("Share");
  kit.Button(p, {240, 390, 600, 150}, TextCode("backToMenu"), Look::secondary,
             [b] {
               b->ButtonSound();
               b->Skip();
             })
      .gameObject()
      .SetName("Leave");
  return panel;
}

// [SECTION] The scene -----------------------------------------------------------------------------

CanvasGroup& Cover(GameObject& root) {
  auto& canvas = GameObject::Create("Cover", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(10);
  CanvasGroup& cover = kit.Group(canvas.gameObject(), true, "Cover");
  kit.Panel(cover.gameObject(), {0, 0, 1080, kCanvasHeight}, Role::paper, 0, "Paper")
      .raycastTarget = true;
  return cover;
}

}  // namespace

void BuildBonus() {
  EnsureRunServices();
  GameObject& root = *GameObject::Create("Bonus");
  auto& background = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  background.SetSortingOrder(-1);
  kit.Panel(background.gameObject(), {0, 0, 1080, kCanvasHeight}, Role::paper, 0, "Fill");

  Whiteboard& board = BuildBoard(root, kBoard);
  // The stroke template sleeps (its object is inactive), so the copies take its line from here.
  if (Stroke* model = board._Stroke.get())
    model->_LineRenderer = model->GetComponent<LineRenderer>();
  PlayerInput& input = board.gameObject().AddComponent<PlayerInput>();

  GameObject& services = *GameObject::Create("Bonus services", &root);
  BonusManager& bonus = services.AddComponent<BonusManager>();
  bonus._input = &input;
  bonus._baseDrawing = &BasePicture(root, board);
  bonus._challenges = DrawingChallenge::LoadCatalogue();
  bonus._screenshotTexture.area = kBoard;

  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  CanvasGroup& ui = kit.Group(canvas.gameObject(), true, "Bonus interface");
  TopBar(ui.gameObject(), bonus);
  bonus._startButtons = &StartPanel(ui.gameObject(), bonus);
  bonus._drawButtons = &DrawPanel(ui.gameObject(), bonus);
  bonus._finishButtons = &FinishPanel(ui.gameObject(), bonus);
  bonus._CanvasToHideForScreenShot = {&ui};
  bonus._fade = &Cover(root);
}

}  // namespace scenes
