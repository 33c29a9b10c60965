// Index:
//   [SECTION] Small builders
//   [SECTION] Pictures          the guide's three, from kit shapes and the guide's drawings
//   [SECTION] Comfort settings
//   [SECTION] First-match guide
#include "app/scenes/comfort_assembly.h"

#include <array>
#include <optional>
#include <string>

#include "app/menu_autoplay.h"
#include "app/scenes/board_assembly.h"
#include "app/scenes/popups_assembly.h"
#include "drawing/drawing_image.h"
#include "drawing/drawings_file.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progression/comfort_options.h"
#include "progression/comfort_switch.h"
#include "progression/first_match_guide.h"
#include "progression/preference_keys.h"
#include "services/set_text.h"

namespace scenes {
namespace {

// [SECTION] Small builders ------------------------------------------------------------------------

const Kit kit;
constexpr float kMargin = kPopUpMargin;
constexpr float kInner = kPopUpPanelWidth - 2 * kMargin;
constexpr float kGap = 30;
const float kButtonHeight = kit.theme().buttonHeight;

// A pop-up of type PopUp in a new frame.
template <class PopUp>
PopUp& Open(GameObject& canvas, const char* name, float height, GameObject*& panel) {
  PopUpFrame f = BuildPopUpFrame(canvas, name, height);
  PopUp& popUp = f.root->AddComponent<PopUp>();
  popUp.canvasGroup = f.group;
  popUp._Background = f.background;
  popUp._SafeArea = f.panel;
  panel = &f.panel->gameObject();
  return popUp;
}

SwitchRow Switch(GameObject& panel, float y, std::string_view key, const char* code, Icon icon,
                 bool onByDefault) {
  SwitchRow row = BuildSwitchRow(panel, y, std::string(key).c_str(), code, icon);
  ComfortSwitch& keeper = row.row.face->gameObject().AddComponent<ComfortSwitch>();
  keeper._key = key;
  keeper._onByDefault = onByDefault;
  keeper._slider = row.slider;
  keeper._imgOn = row.on;
  keeper._imgOff = row.off;
  return row;
}

// Three swatches of the safe palette in place of the row's icon: the setting is about them.
void SwatchesForIcon(Image& icon) {
  GameObject& row = *icon.gameObject().parent();
  const Rect r = icon.rectTransform().rect();
  const Area a{30, (150 - r.h) / 2, r.w, r.h};
  icon.gameObject().SetActive(false);
  const float d = a.w * 0.55f;
  const Area spots[] = {{a.x, a.y, d, d}, {a.x + a.w - d, a.y, d, d},
                        {a.x + (a.w - d) / 2, a.y + a.h - d, d, d}};
  const Color colours[] = {kSafeBoardPalette[1], kSafeBoardPalette[2], kSafeBoardPalette[3]};
  for (int i = 0; i < 3; ++i) {
    Image& spot = kit.Disc(row, spots[i], Role::card, "Swatch");
    spot.color = colours[i];
  }
}

// [SECTION] Pictures ------------------------------------------------------------------------------

// The guide's drawings (a house and a sun), made with the authoring tool; read once a run.
const DrawingsTable& GuideDrawings() {
  static const DrawingsTable table = [] {
    constexpr const char* kName = "Draws/Guide";
    const ResourceText text = Resources::LoadText(kName);
    if (!text) {
      Log::Error("First-match guide: " + text.error);
      return DrawingsTable();
    }
    ReadResult<DrawingsTable> read = DrawingsFile::Parse(text.text, text.path);
    if (!read) {
      Log::Error("First-match guide: " + read.error());
      return DrawingsTable();
    }
    return std::move(read.value());
  }();
  return table;
}

// A little whiteboard on a card, showing the guide's drawing of `word`.
DrawingImage& Board(GameObject& parent, Area area, const char* word, float lineWidth) {
  GameObject& card = kit.Card(parent, area, "Board").gameObject();
  RectTransform& inside = kit.Box(card, {20, 20, area.w - 40, area.h - 40}, Anchor::topLeft,
                                  "Drawing");
  DrawingImage& drawing = inside.gameObject().AddComponent<DrawingImage>();
  if (const auto* drawings = GuideDrawings().Find(word); drawings && !drawings->empty())
    drawing.strokes = drawings->front().drawing;
  drawing.palette.assign(BoardPalette().begin(), BoardPalette().end());
  drawing.lineWidth = lineWidth;
  return drawing;
}

// A seat at the table: a disc with what the seat does now.
Image& Seat(GameObject& parent, Area area, Role fill) {
  Image& seat = kit.Disc(parent, area, fill, "Seat");
  seat.borderWidth = kit.theme().borderWidth;
  seat.borderColor = kit.theme().colour(Role::line);
  return seat;
}

// One draws the word on the board, the others guess it, against the clock.
void TurnPicture(GameObject& picture) {
  Board(picture, {250, 40, 360, 360}, "SUN", 9);
  Image& drawer = Seat(picture, {60, 145, 150, 150}, Role::accent);
  kit.IconImage(drawer.gameObject(), Icon::Pencil, {35, 35, 80, 80}, Role::onAccent);
  for (float y : {60.0f, 240.0f}) {
    Image& guesser = Seat(picture, {650, y, 150, 150}, Role::goodSoft);
    kit.Label(guesser.gameObject(), {0, 0, 150, 150}, Style::display, "?", Role::ink);
  }
  kit.IconImage(picture, Icon::Clock, {250, 440, 100, 100}, Role::ink);
  Image& track = kit.Panel(picture, {370, 470, 240, 40}, Role::trackOff, 20, "Clock");
  kit.Panel(track.gameObject(), {0, 0, 150, 40}, Role::good, 20, "Time left");
}

// Letter slots with the word's first letters found, and the key of the next letter pressed.
void GuessPicture(GameObject& picture, FirstMatchGuide& guide) {
  Board(picture, {290, 20, 280, 280}, "HOUSE", 8);
  constexpr int kSlots = 7;  // the house's longest name in the five languages is six letters
  RectTransform& row = kit.Box(picture, {0, 315, 860, 120}, Anchor::topLeft, "Letters");
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.childAlignment = HorizontalLayoutGroup::Alignment::MiddleCenter;
  layout.spacing = 12;
  for (int i = 0; i < kSlots; ++i) {
    GameObject& slot = kit.Card(row.gameObject(), {0, 0, 96, 120}, "Slot").gameObject();
    guide._letters.push_back(&kit.Label(slot, {0, 0, 96, 120}, Style::title, "", Role::ink));
  }
  // The key of the next letter, pressed: a halo round it as round a fingertip.
  kit.Disc(picture, {355, 450, 150, 150}, Role::accentSoft, "Press");
  Image& key = kit.Panel(picture, {380, 475, 100, 100}, Role::accent, 20, "Key");
  guide._nextKey = &kit.Label(key.gameObject(), {0, 0, 100, 100}, Style::title, "",
                              Role::onAccent);
}

// The word under way on the board, the pen at the end of its last line, the palette beneath.
void DrawPicture(GameObject& picture) {
  const Area board{230, 10, 400, 400};
  DrawingImage& drawing = Board(picture, board, "HOUSE", 10);
  drawing.strokesShown = 3;  // the walls, the roof and the door so far
  if (drawing.strokes.size() >= 3 && !drawing.strokes[2].x.empty()) {
    const StrokeData& last = drawing.strokes[2];
    const float side = board.w - 40;
    const Vec2 p = DrawingImage::Place({0, 0, side, side}, {last.x.back(), last.y.back()});
    // The pencil's tip is its lower left corner.
    kit.IconImage(picture, Icon::Pencil, {board.x + 20 + p.x, board.y + 20 + side - p.y - 90, 90, 90},
                  Role::accent);
  }
  const auto& palette = BoardPalette();
  for (size_t i = 0; i < palette.size(); ++i) {
    const Area spot{20 + 78 * static_cast<float>(i), 460, 64, 64};
    if (i == 0) {  // the chosen colour, ringed as on the board
      kit.Disc(picture, {spot.x - 10, spot.y - 10, 84, 84}, Role::ink, "Chosen");
      kit.Disc(picture, {spot.x - 4, spot.y - 4, 72, 72}, Role::card, "Gap");
    }
    Image& swatch = kit.Disc(picture, spot, Role::card, "Colour");
    swatch.color = palette[i];
  }
  kit.IconImage(picture, Icon::Undo, {660, 452, 80, 80}, Role::ink);
  kit.IconImage(picture, Icon::Bin, {760, 452, 80, 80}, Role::ink);
}

// [SECTION] Comfort settings ----------------------------------------------------------------------

void PaceChoices(ComfortOptions& comfort, GameObject& panel, float top) {
  kit.LocalizedLabel(panel, {kMargin, top, kInner, 80}, "pace", Style::heading, Role::ink,
                     Align::Left);
  constexpr float kHeight = 140, kStep = kHeight + 16, kMark = 84;
  Ref<ComfortOptions> ref(&comfort);
  for (size_t i = 0; i < ComfortOptions::kPaces.size(); ++i) {
    const PaceLevel level = ComfortOptions::kPaces[i];
    const Area a{kMargin, top + 90 + kStep * static_cast<float>(i), kInner, kHeight};
    Image& face = kit.Panel(panel, a, Role::row, kit.theme().radius.small * 1.75f,
                            std::string(Pace::Name(level)));
    // A round mark as on a paper form: empty, or filled with a tick when chosen.
    Image& ring = kit.Disc(face.gameObject(), {30, (kHeight - kMark) / 2, kMark, kMark}, Role::card,
                           "Mark");
    ring.borderWidth = kit.theme().borderWidth;
    ring.borderColor = kit.theme().colour(Role::quiet);
    Image& tick = kit.Disc(ring.gameObject(), {0, 0, kMark, kMark}, Role::accent, "Chosen");
    kit.IconImage(tick.gameObject(), Icon::Tick, {14, 14, kMark - 28, kMark - 28}, Role::onAccent);
    kit.LocalizedLabel(face.gameObject(), {150, 0, a.w - 180, kHeight},
                       std::string(Pace::TextCode(level)).c_str(), Style::heading, Role::ink,
                       Align::Left);
    kit.Tappable(face, [ref, level] {
      if (ComfortOptions* c = ref.get()) c->SetPace(level);
    });
    comfort._paceChoices[i] = {&face, &tick};
  }
  comfort._chosenFill = kit.theme().colour(Role::accentSoft);
  comfort._otherFill = kit.theme().colour(Role::row);
  comfort._chosenBorder = kit.theme().colour(Role::accent);
  comfort._chosenBorderWidth = kit.theme().outlineWidth;
}

// [SECTION] First-match guide ---------------------------------------------------------------------

struct CardText {
  const char* title;
  const char* text;
  void (*picture)(GameObject&, FirstMatchGuide&);
};

}  // namespace

Button& BuildComfortEntry(GameObject& panel, Area area) {
  Button& entry = kit.Button(panel, area, Icon::Clock, "easierPlay", Look::secondary, Layout::row);
  entry.gameObject().SetName("Easier play");
  return entry;
}

void WireComfortEntry(Button& entry, const ComfortPopUps& popUps) {
  Ref<ComfortOptions> comfort(popUps.comfort);
  entry.onClick.AddListener([comfort] {
    if (ComfortOptions* c = comfort.get()) {
      c->gameObject().SetActive(true);
      c->Show();
    }
  });
}

ComfortPopUps BuildComfortPopUps(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  ComfortPopUps made;
  made.comfort = &BuildComfortPopUp(canvas);
  made.guide = &BuildFirstMatchGuide(canvas);
  made.comfort->_guide = made.guide;
  return made;
}

ComfortOptions& BuildComfortPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  GameObject* panel = nullptr;
  ComfortOptions& comfort = Open<ComfortOptions>(canvas, "Comfort", 1540, panel);
  kit.LocalizedLabel(*panel, {kMargin, 40, kInner, 110}, "easierPlay", Style::title);
  PaceChoices(comfort, *panel, 170);
  Switch(*panel, 760, PreferenceKeys::kSteadyHand, "steadyHand", Icon::Pencil, true);
  SwatchesForIcon(
      *Switch(*panel, 930, PreferenceKeys::kSafeColours, "safeColours", Icon::Star, false).row.icon);
  Ref<ComfortOptions> ref(&comfort);
  kit.Button(*panel, {kMargin, 1110, kInner, kButtonHeight}, Icon::Hint, "showGuide",
             Look::secondary, Layout::row, [ref] {
               if (ComfortOptions* c = ref.get()) c->ShowGuide();
             })
      .gameObject()
      .SetName("Show the guide");
  kit.Button(*panel, {kMargin, 1300, kInner, kButtonHeight}, "close", Look::primary, [ref] {
    if (ComfortOptions* c = ref.get()) c->Hide();
  });
  comfort.gameObject().SetActive(false);
  return comfort;
}

FirstMatchGuide& BuildFirstMatchGuide(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  GameObject* panel = nullptr;
  FirstMatchGuide& guide = Open<FirstMatchGuide>(canvas, "Guide", 1500, panel);
  const CardText cards[] = {
      {"guideTurnTitle", "guideTurnText", [](GameObject& p, FirstMatchGuide&) { TurnPicture(p); }},
      {"guideGuessTitle", "guideGuessText", GuessPicture},
      {"guideDrawTitle", "guideDrawText", [](GameObject& p, FirstMatchGuide&) { DrawPicture(p); }},
  };
  for (size_t i = 0; i < std::size(cards); ++i) {
    GameObject& card =
        kit.Box(*panel, {0, 0, kPopUpPanelWidth, 1500}, Anchor::topLeft, "Card " + std::to_string(i + 1))
            .gameObject();
    kit.LocalizedLabel(card, {kMargin, 100, kInner, 110}, cards[i].title, Style::title);
    GameObject& picture =
        kit.Panel(card, {kMargin, 230, kInner, 600}, Role::row, kit.theme().radius.card, "Picture")
            .gameObject();
    cards[i].picture(picture, guide);
    Text& text = kit.LocalizedLabel(card, {kMargin, 860, kInner, 330}, cards[i].text, Style::body,
                                    Role::ink);
    text.lineSpacing = 1.15f;
    guide._cards.push_back(&card);
  }
  // Where the player is: one dot a card.
  for (int i = 0; i < FirstMatchGuide::kCardCount; ++i) {
    const Area a{kPopUpPanelWidth / 2 - 80 + 60 * static_cast<float>(i), 45, 40, 40};
    guide._dots.push_back(&kit.Disc(*panel, a, Role::line, "Dot"));
  }
  guide._dotOn = kit.theme().colour(Role::accent);
  guide._dotOff = kit.theme().colour(Role::line);

  Ref<FirstMatchGuide> ref(&guide);
  const float y = 1500 - 50 - kButtonHeight, half = (kInner - kGap) / 2;
  kit.Button(*panel, {kMargin, y, half, kButtonHeight}, "skip", Look::secondary, [ref] {
       if (FirstMatchGuide* g = ref.get()) g->Skip();
     })
      .gameObject()
      .SetName(MenuAutoplay::kGuideSkipButton);
  Button& next = kit.Button(*panel, {kMargin + half + kGap, y, half, kButtonHeight}, "next",
                            Look::primary, [ref] {
                              if (FirstMatchGuide* g = ref.get()) g->Next();
                            });
  next.gameObject().SetName("Guide next button");
  guide._nextLabel = next.gameObject().GetComponentInChildren<SetText>();
  guide.gameObject().SetActive(false);
  FirstMatchGuide::instance = &guide;
  return guide;
}

}  // namespace scenes
