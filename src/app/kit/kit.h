// Kit: the builders every screen is made of, reading its sizes and colours from one Theme.
//
// One layout convention for every scene: an element's Area is measured from its parent's top
// left corner, x to the right and y downward, so a builder reads top to bottom like the screen.
// The Anchor says which point of the parent the element keeps to if the parent changes size
// (the top left by default; Anchor::stretch keeps all four edges).
//
// Every surface the kit makes carries a Surface (its fill role), every label a LabelStyle (its
// type style, ink and background roles), every button is at least theme.target both ways (a
// smaller Area is grown about its centre), so checks can read them:
//
//   Kit kit;
//   Image& card = kit.Card(screen, {60, 400, 960, 760});
//   kit.LocalizedLabel(card.gameObject(), {40, 40, 880, 80}, "yourName", Style::body, Role::quiet);
//   kit.Button(card.gameObject(), {100, 560, 760, 150}, Icon::Play, "play", Look::good,
//              Layout::row, [] { ... });
#pragma once

#include <functional>
#include <string>

#include "app/kit/theme.h"
#include "platform/core/math.h"
#include "platform/ui/icons.h"
#include "platform/ui/text.h"

class Button;
class Graphic;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;

namespace scenes {

// A rectangle from the parent's top left corner, y downward.
struct Area {
  float x = 0, y = 0, w = 0, h = 0;
};

enum class Anchor {
  topLeft,
  top,
  topRight,
  left,
  centre,
  right,
  bottomLeft,
  bottom,
  bottomRight,
  stretch,
};

// How a button looks: its fill and its ink, from the theme.
enum class Look {
  primary,    // accent fill, light ink
  secondary,  // card fill with an accent outline, accent ink
  good,       // good fill (play, confirm), light ink
  danger,     // bad fill (leave), light ink
};

// Where a button's icon goes with its label.
enum class Layout {
  row,      // beside the label; the pair stays centred whatever the label's length
  stacked,  // above the label
};

using Align = Text::Align;

class Kit {
 public:
  explicit Kit(const Theme& theme = Theme::Default()) : _theme(theme) {}
  const Theme& theme() const { return _theme; }

  // ---- Layout ----
  // A plain rectangle at `area` of `parent` (the whole canvas when the parent has none).
  RectTransform& Box(GameObject& parent, Area area, Anchor anchor = Anchor::topLeft,
                     const std::string& name = "Box") const;
  // A rectangle over the whole parent, inset on every side.
  RectTransform& Fill(GameObject& parent, float inset = 0, const std::string& name = "Box") const;
  // Moves the pivot without moving the element (so it scales or turns about that point).
  static void Pivot(RectTransform& rect, Vec2 pivot);
  // A group over the whole parent: shown, or hidden (transparent and letting touches by).
  CanvasGroup& Group(GameObject& parent, bool shown, const std::string& name = "Group") const;

  // ---- Surfaces ----
  // A canvas of its own under `root`, drawn behind the world, filled with `fill`; returns the fill.
  Image& Backdrop(GameObject& root, Role fill = Role::paper) const;
  // A plain fill that lets touches through.
  Image& Panel(GameObject& parent, Area area, Role fill, float radius = 0,
               const std::string& name = "Panel") const;
  // A white card with the theme's border and corners.
  Image& Card(GameObject& parent, Area area, const std::string& name = "Card") const;
  // A full disc (an avatar's or a badge's ground).
  Image& Disc(GameObject& parent, Area area, Role fill, const std::string& name = "Disc") const;
  // One of the interface's icons, kept in proportion inside `area`; touches pass through it.
  Image& IconImage(GameObject& parent, Icon icon, Area area, Role tint) const;

  // ---- Text ----
  // A label in a type style. Plain text: tags show as typed, so it is safe for a player's text.
  Text& Label(GameObject& parent, Area area, Style style, Role ink = Role::ink,
              Align align = Align::Center) const;
  // The same, with its text.
  Text& Label(GameObject& parent, Area area, Style style, const std::string& text,
              Role ink = Role::ink, Align align = Align::Center) const;
  // A label showing a text code in the current language, following language changes.
  Text& LocalizedLabel(GameObject& parent, Area area, const char* code, Style style,
                       Role ink = Role::ink, Align align = Align::Center) const;

  // ---- Buttons ----
  // A button with a label only.
  ::Button& Button(GameObject& parent, Area area, const char* code, Look look = Look::primary,
                 std::function<void()> onClick = {}) const;
  // A button with an icon and a label.
  ::Button& Button(GameObject& parent, Area area, Icon icon, const char* code, Look look,
                 Layout layout, std::function<void()> onClick = {}) const;
  // A button with a fixed text: a name that is the same in every language, or a label a
  // component sets later.
  ::Button& TextButton(GameObject& parent, Area area, const std::string& text,
                       Look look = Look::primary, std::function<void()> onClick = {}) const;
  // A button with an icon only.
  ::Button& IconButton(GameObject& parent, Area area, Icon icon, Look look = Look::primary,
                     std::function<void()> onClick = {}) const;
  // Makes any surface or label a button (a card or a row tapped as a whole, a line with links).
  ::Button& Tappable(Graphic& face, std::function<void()> onClick = {}) const;

  // ---- Lists ----
  // A row: an icon at the left, a label, and room at the right for a control or a value.
  struct Row {
    Image* face = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    RectTransform* trail = nullptr;  // the right part, `trailWidth` wide, empty
  };
  Row ListRow(GameObject& parent, Area area, Icon icon, const char* code, float trailWidth,
              Role fill = Role::row) const;

  // The fill and ink of a look.
  static Role FillOf(Look look);
  static Role InkOf(Look look);

 private:
  Image& Face(GameObject& parent, Area area, Look look, const std::string& name) const;
  void Dress(Text& text, Style style, Role ink) const;

  const Theme& _theme;
};

}  // namespace scenes
