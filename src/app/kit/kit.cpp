/*
 * Builds the interface from small pieces, each made under a parent and returned so that the caller
 * can adjust it. Areas are measured from the parent's top left with y downward, and Box turns them
 * into the RectTransform's upward model. Panels, icons and labels start from Box; buttons put
 * their contents on a Face and finish in Tappable, which makes the face take taps. Colours come
 * from the theme by role, and panels and labels also carry a component that records the role.
 * Build a surface before its text, because Dress looks up what lies behind the text as it is made.
 */
#include "app/kit/kit.h"

#include <algorithm>
#include <utility>

#include "app/kit/icon_caption.h"
#include "app/kit/label_style.h"
#include "app/kit/surface.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/set_text.h"

namespace scenes {

namespace {

constexpr Vec2 kCanvas{1080, 1920};

// A parent without a RectTransform is treated as the full 1080 x 1920 canvas.
Vec2 SizeOf(GameObject& parent) {
  RectTransform* rect = RectTransform::Of(&parent);
  return rect ? rect->size() : kCanvas;
}

// The anchor point as a fraction of the parent, y upward (the RectTransform's own model).
Vec2 AnchorPoint(Anchor a) {
  switch (a) {
    case Anchor::topLeft:
      return {0, 1};
    case Anchor::top:
      return {0.5f, 1};
    case Anchor::topRight:
      return {1, 1};
    case Anchor::left:
      return {0, 0.5f};
    case Anchor::centre:
    case Anchor::stretch:
      return {0.5f, 0.5f};
    case Anchor::right:
      return {1, 0.5f};
    case Anchor::bottomLeft:
      return {0, 0};
    case Anchor::bottom:
      return {0.5f, 0};
    case Anchor::bottomRight:
      return {1, 0};
  }
  return {0, 1};
}

}  // namespace

// ---- Layout ----

RectTransform& Kit::Box(GameObject& parent, Area a, Anchor anchor, const std::string& name) const {
  const Vec2 p = SizeOf(parent);
  RectTransform& rt = RectTransform::Create(name, &parent);
  if (anchor == Anchor::stretch) {
    // The insets run left, bottom, right, top. In a 1080 x 1920 parent, the area {40, 100, 1000,
    // 200} gives 40, 1620, 40 and 100.
    rt.Stretch(a.x, p.y - a.y - a.h, p.x - a.x - a.w, a.y);
    return rt;
  }
  const Vec2 k = AnchorPoint(anchor);
  // Anchor and pivot share one point, so the element keeps its distance from that edge or corner
  // if the parent changes size later.
  rt.anchorMin = rt.anchorMax = rt.pivot = k;
  // The element's pivot point and the parent's anchor point, both from the parent's lower left.
  const Vec2 pivotAt{a.x + k.x * a.w, p.y - a.y - a.h + k.y * a.h};
  // For Anchor::bottom in a 1080 x 1920 parent, the area {40, 1700, 1000, 120} has its pivot at
  // {540, 100} and the anchor point is {540, 0}, so the position becomes {0, 100}.
  rt.anchoredPosition = {pivotAt.x - k.x * p.x, pivotAt.y - k.y * p.y};
  rt.sizeDelta = {a.w, a.h};
  return rt;
}

RectTransform& Kit::Fill(GameObject& parent, float inset, const std::string& name) const {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch(inset, inset, inset, inset);
  return rt;
}

// Moves the pivot without moving an unrotated element on screen: the position shifts by the change
// in pivot times the scaled size. Going from 0 to 0.5 on a width of 200 at scale 1 adds 100. The
// shift needs the old pivot, so that is replaced last.
void Kit::Pivot(RectTransform& rt, Vec2 pivot) {
  const Vec2 size = rt.size();
  const Vec2 scale{rt.localScale().x, rt.localScale().y};
  rt.anchoredPosition.x += (pivot.x - rt.pivot.x) * size.x * scale.x;
  rt.anchoredPosition.y += (pivot.y - rt.pivot.y) * size.y * scale.y;
  rt.pivot = pivot;
}

CanvasGroup& Kit::Group(GameObject& parent, bool shown, const std::string& name) const {
  CanvasGroup& group = Fill(parent, 0, name).gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(shown);
  return group;
}

// ---- Surfaces ----

Image& Kit::Panel(GameObject& parent, Area area, Role fill, float radius,
                  const std::string& name) const {
  GameObject& o = Box(parent, area, Anchor::topLeft, name).gameObject();
  Image& image = o.AddComponent<Image>();
  image.color = _theme.colour(fill);
  image.cornerRadius = radius;
  // A panel does not catch taps until Tappable switches this on, so a decorative one cannot block
  // a button beneath it.
  image.raycastTarget = false;
  o.AddComponent<Surface>().fill = fill;
  return image;
}

Image& Kit::Backdrop(GameObject& root, Role fill) const {
  // The backdrop gets a canvas of its own at order -1, which puts it behind canvases of order 0
  // and up whatever the order in which they are created.
  Canvas& canvas = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(-1);
  return Panel(canvas.gameObject(), {0, 0, kCanvas.x, kCanvas.y}, fill, 0, "Paper");
}

Image& Kit::Card(GameObject& parent, Area area, const std::string& name) const {
  Image& card = Panel(parent, area, Role::card, _theme.radius.card, name);
  card.borderWidth = _theme.borderWidth;
  card.borderColor = _theme.colour(Role::line);
  return card;
}

Image& Kit::Disc(GameObject& parent, Area area, Role fill, const std::string& name) const {
  Image& disc = Panel(parent, area, fill, 0, name);
  disc.SetCircle();
  return disc;
}

Image& Kit::IconImage(GameObject& parent, Icon icon, Area area, Role tint) const {
  Image& image = Box(parent, area, Anchor::topLeft, Icons::Name(icon)).gameObject().AddComponent<Image>();
  image.sprite = Icons::Get(icon);
  image.preserveAspect = true;
  image.color = _theme.colour(tint);
  image.raycastTarget = false;
  return image;
}

// ---- Text ----

void Kit::Dress(Text& t, Style style, Role ink) const {
  const TypeStyle& type = _theme.type(style);
  t.fontSize = type.size;
  t.minFontSize = type.floor;
  t.bold = type.bold;
  t.color = _theme.colour(ink);
  t.raycastTarget = false;
  // Running text wraps first; a name, a title or a button label shrinks before it wraps.
  t.wrap = style == Style::body;
  // Each call adds a LabelStyle, so a text is dressed once. The text must already sit under its
  // parent, or there would be no surface to find behind it; Label sees to that by starting with
  // Box.
  LabelStyle& tag = t.gameObject().AddComponent<LabelStyle>();
  tag.style = style;
  tag.ink = ink;
  tag.background = Surface::Behind(t.gameObject());
}

Text& Kit::Label(GameObject& parent, Area area, Style style, Role ink, Align align) const {
  Text& t = Box(parent, area, Anchor::topLeft, "Label").gameObject().AddComponent<Text>();
  // Text passed in from outside, such as a name, is shown as it is written, with any tags left as
  // plain characters. LocalizedLabel turns this on again.
  t.richText = false;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  Dress(t, style, ink);
  return t;
}

Text& Kit::Label(GameObject& parent, Area area, Style style, const std::string& text, Role ink,
                 Align align) const {
  Text& t = Label(parent, area, style, ink, align);
  t.text = text;
  return t;
}

Text& Kit::LocalizedLabel(GameObject& parent, Area area, const char* code, Style style, Role ink,
                          Align align) const {
  Text& t = Label(parent, area, style, ink, align);
  t.richText = true;  // our own texts carry colour and link tags
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

// ---- Buttons ----

Role Kit::FillOf(Look look) {
  switch (look) {
    case Look::primary:
      return Role::accent;
    case Look::secondary:
      return Role::card;
    case Look::good:
      return Role::good;
    case Look::danger:
      return Role::bad;
  }
  // Reached only by a value outside the enum, as the cases above cover the looks that exist.
  return Role::accent;
}

Role Kit::InkOf(Look look) { return look == Look::secondary ? Role::accent : Role::onAccent; }

Image& Kit::Face(GameObject& parent, Area area, Look look, const std::string& name) const {
  Image& face = Panel(parent, area, FillOf(look), _theme.radius.control, name);
  if (look == Look::secondary) {
    face.borderWidth = _theme.outlineWidth;
    face.borderColor = _theme.colour(Role::accent);
  }
  return face;
}

::Button& Kit::Tappable(Graphic& face, std::function<void()> onClick) const {
  face.raycastTarget = true;
  GameObject& o = face.gameObject();
  // A face smaller than a finger gets a clear touch area of the target size around it.
  const Vec2 size = face.rectTransform().size();
  // One short side is enough: if the target were 100, a 60 x 140 face would get a touch area of
  // 100 x 140. The size is read now, so a face resized later keeps the area it got here.
  if (size.x < _theme.target || size.y < _theme.target) {
    RectTransform& touch = RectTransform::Create("Touch area", &o);
    touch.sizeDelta = {std::max(size.x, _theme.target), std::max(size.y, _theme.target)};
    Image& hit = touch.gameObject().AddComponent<Image>();
    hit.color = Color::clear();
  }
  ::Button& button = o.AddComponent<::Button>();
  // An empty function is not added, since calling one would throw. The caller can still add a
  // listener to the button returned.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  return button;
}

::Button& Kit::Button(GameObject& parent, Area area, const char* code, Look look,
                    std::function<void()> onClick) const {
  Image& face = Face(parent, area, look, "Button");
  const float pad = _theme.space.s;
  // Contents are placed in the face's own coordinates, so they start from 0 and not from area.x
  // and area.y.
  LocalizedLabel(face.gameObject(), {pad, 0, area.w - 2 * pad, area.h}, code, Style::button,
                 InkOf(look));
  return Tappable(face, std::move(onClick));
}

::Button& Kit::TextButton(GameObject& parent, Area area, const std::string& text, Look look,
                          std::function<void()> onClick) const {
  Image& face = Face(parent, area, look, "Button");
  const float pad = _theme.space.s;
  Label(face.gameObject(), {pad, 0, area.w - 2 * pad, area.h}, Style::button, text, InkOf(look));
  return Tappable(face, std::move(onClick));
}

::Button& Kit::Button(GameObject& parent, Area area, Icon icon, const char* code, Look look,
                    Layout layout, std::function<void()> onClick) const {
  Image& face = Face(parent, area, look, "Button");
  GameObject& o = face.gameObject();
  const Role ink = InkOf(look);
  if (layout == Layout::stacked) {
    // At a height of 200 the side is capped at 64: the icon spans 20 to 84, and the caption runs
    // from 88 to 188, which leaves 12 below. At a height of 100 the side is 40.
    const float side = std::min(64.0f, area.h * 0.4f), pad = _theme.space.s;
    IconImage(o, icon, {(area.w - side) / 2, 20, side, side}, ink);
    LocalizedLabel(o, {pad, side + 24, area.w - 2 * pad, area.h - side - 36}, code, Style::button,
                   ink);
  } else {
    const float side = area.h * 0.45f;
    Image& picture = IconImage(o, icon, {36, (area.h - side) / 2, side, side}, ink);
    // Only a first placement: at a height of 120 the icon is 54 wide and the caption starts at
    // 118, ending 36 short of the right edge. IconCaption then centres the pair whenever the text
    // changes.
    Text& caption = LocalizedLabel(o, {side + 64, 0, area.w - side - 100, area.h}, code,
                                   Style::button, ink, Align::Left);
    IconCaption& pair = o.AddComponent<IconCaption>();
    // IconCaption writes each x position as a distance from the left edge, which works because
    // both boxes were made with the top left anchor and pivot.
    pair.icon = &picture.rectTransform();
    pair.caption = &caption;
  }
  return Tappable(face, std::move(onClick));
}

::Button& Kit::IconButton(GameObject& parent, Area area, Icon icon, Look look,
                        std::function<void()> onClick) const {
  Image& face = Face(parent, area, look, "Icon button");
  // A fifth of the shorter side is kept clear all round, so a 100 x 100 button has a 60 x 60 icon.
  const float inset = std::min(area.w, area.h) * 0.2f;
  IconImage(face.gameObject(), icon, {inset, inset, area.w - 2 * inset, area.h - 2 * inset},
            InkOf(look));
  return Tappable(face, std::move(onClick));
}

// ---- Lists ----

Kit::Row Kit::ListRow(GameObject& parent, Area area, Icon icon, const char* code, float trailWidth,
                      Role fill) const {
  Row row;
  row.face = &Panel(parent, area, fill, _theme.radius.small * 1.75f, "Row");
  GameObject& o = row.face->gameObject();
  const float side = std::min(90.0f, area.h - 2 * _theme.space.m);
  const float left = 30;
  row.icon = &IconImage(o, icon, {left, (area.h - side) / 2, side, side}, Role::ink);
  const float textX = left + side + 30;
  // In a row 1000 wide with a 90 icon, the text starts at 150. A trail of 200 leaves it 600, so it
  // ends at 750, 20 before the trail at 770; without a trail it gets 820 and ends 30 from the
  // edge.
  const float textW = area.w - textX - trailWidth - (trailWidth > 0 ? 50 : 30);
  row.label = &LocalizedLabel(o, {textX, 0, textW, area.h}, code, Style::body, Role::ink,
                              Align::Left);
  // Anchored right, so the trail stays at the row's end if the row is widened. The box is made
  // even for a width of 0.
  row.trail = &Box(o, {area.w - trailWidth - 30, 0, trailWidth, area.h}, Anchor::right, "Trail");
  return row;
}

}  // namespace scenes
