// The interface gallery (--scene Gallery): every element of the kit and the interface in its
// states, large and calm, as a player would see it: the button looks and states, the type scale,
// meters, a slider, the board, rich text, the icons, a carousel and a name field. A look at this
// screen is the test of the interface's picture.
#include <cmath>
#include <string>
#include <vector>

#include "app/kit/kit.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace scenes {
namespace {

// One kit shared by the builders below, so the panels, labels and buttons take their colours and
// sizes from the same theme.
const Kit kit;

// The board: where on the canvas the world camera shows it (470 to 800 from the top).
constexpr Rect kBoardArea{40, 1920 - 800, 540, 330};

// Puts controls into the states the gallery shows: a (scripted) finger held on one button, then
// the name field focused (after the press, which would otherwise take the focus away).
class GalleryPoses : public Component {
 public:
  // Buttons fills in held and NameField fills in focused. Both are checked before use, so a
  // gallery built without one of them still runs.
  Ref<RectTransform> held;
  Ref<InputField> focused;
  void Start() override {
    // No release is sent for this finger, so the button stays in its pressed look while the
    // gallery is open.
    if (EventSystem* events = EventSystem::current(); events && held)
      events->InjectPointerDown(held->canvasCenter(), kFinger);
  }
  void Update() override {
    // The counter is raised before the test, so this fires on the second Update and not again; a
    // player can then move the focus elsewhere without it being pulled back.
    if (++_frames == 2 && focused) focused->ActivateInputField();
  }

 private:
  static constexpr int kFinger = 9;
  int _frames = 0;
};

// A line of the gallery's own: rich text, to show the tags at work.
Text& Label(GameObject& parent, const std::string& text, Area a, Style style = Style::body,
            Align align = Align::Left) {
  Text& t = kit.Label(parent, a, style, text, Role::ink, align);
  // From here on the text is read as tags, so a string that comes from outside the code has to be
  // escaped first, as RichLine does with its link.
  t.richText = true;
  return t;
}

// Board areas count y from the bottom of the canvas and kit areas from the top, hence the flip:
// 1920 - 1120 - 330 - 6 puts the frame's top at 464, six units above the board's 470. The frame
// goes under the backdrop's own parent, beside the backdrop and not on the interface canvas.
void Background(GameObject& root) {
  GameObject& back = *kit.Backdrop(root).gameObject().parent();
  // The board's frame; the world camera draws the board itself inside it.
  Image& frame = kit.Panel(back,
                           {kBoardArea.x - 6, 1920 - kBoardArea.y - kBoardArea.h - 6,
                            kBoardArea.w + 12, kBoardArea.h + 12},
                           Role::card, 8, "Board frame");
  frame.borderWidth = kit.theme().outlineWidth;
  frame.borderColor = kit.theme().colour(Role::line);
}

// Three buttons 320 wide at a step of 340 start at 40, 380 and 720 and end at 1040, which leaves a
// margin of 40 on both sides. The listeners hold the status label by reference, so it has to live
// as long as the buttons; the caption is copied into each listener.
void Buttons(GameObject& ui, Text& status, GalleryPoses& poses) {
  const char* captions[] = {"Normal", "Pressed", "Disabled"};
  for (int i = 0; i < 3; ++i) {
    Button& b = kit.TextButton(ui, {40.0f + 340 * i, 130, 320, 140}, captions[i]);
    b.onClick.AddListener([&status, caption = std::string(captions[i])] {
      status.text = "Tapped: <b>" + caption + "</b>";
    });
    // The press itself comes later, in GalleryPoses::Start, once the button has its place on the
    // canvas.
    if (i == 1) poses.held = &b.rectTransform();
    if (i == 2) b.interactable = false;
  }
}

// Beside the board: the four looks, two with an icon.
void Looks(GameObject& ui, Text& status) {
  // The order here is the order on screen, left to right and then down: OK and Back above, Go and
  // Stop below.
  struct Sample {
    const char* caption;
    Look look;
  };
  const Sample samples[] = {{"OK", Look::primary},
                            {"Back", Look::secondary},
                            {"Go", Look::good},
                            {"Stop", Look::danger}};
  for (int i = 0; i < 4; ++i) {
    // Columns start at 610 and 830, rows at 470 and 640. With a height of 160 the lower row ends
    // at 800, so the block lines up with the board's top and bottom.
    const Area a{610.0f + 220 * static_cast<float>(i % 2), 470.0f + 170 * static_cast<float>(i / 2),
                 210, 160};
    kit.TextButton(ui, a, samples[i].caption, samples[i].look,
                   [&status, caption = std::string(samples[i].caption)] {
                     status.text = "Tapped: <b>" + caption + "</b>";
                   });
  }
}

void Meters(GameObject& ui) {
  // A turn clock: a ring behind, the time left as a pie from twelve o'clock.
  Image& dial = kit.Disc(ui, {40, 290, 160, 160}, Role::track, "Clock");
  // An inset of 12 in a dial of 160 leaves a pie of 136, and the uncovered rim is the ring.
  Image& pie = kit.Disc(dial.gameObject(), {12, 12, 136, 136}, Role::good, "Time left");
  pie.SetRadial();
  // A fill of 0.3 is 108 of the 360 degrees; the label beside it is fixed text and has to be
  // changed along with it.
  pie.fillAmount = 0.3f;
  Label(ui, "0.3", {215, 340, 100, 60});

  // A progress bar: horizontal fill with rounded ends.
  Image& track = kit.Panel(ui, {330, 335, 320, 70}, Role::track, 35, "Bar");
  Image& bar = kit.Panel(track.gameObject(), {0, 0, 320, 70}, Role::gold, 35, "Fill");
  // 0.6 of the 320 wide track fills 192 units.
  bar.fillAmount = 0.6f;
}

// The slider moves two siblings inside the fill area: fillRect, whose extent follows the value,
// and the handle. The fill area is inset by 20 at both ends to match the track, so value and track
// cover the same 310 units.
void MakeSlider(GameObject& ui) {
  RectTransform& area = kit.Box(ui, {690, 330, 350, 80}, Anchor::topLeft, "Slider");
  Image& hit = area.gameObject().AddComponent<Image>();
  hit.color = Color::clear();  // catches presses along the whole height
  kit.Panel(area.gameObject(), {20, 28, 310, 24}, Role::track, 12, "Track");
  RectTransform& fillArea = kit.Fill(area.gameObject(), 0, "Fill area");
  fillArea.Stretch(20, 0, 20, 0);
  RectTransform& fillRect = RectTransform::Create("Fill", &fillArea.gameObject());
  Image& fill = kit.Panel(fillRect.gameObject(), {0, 0, 1, 1}, Role::accent, 12, "Bar");
  // The bar takes its width from fillRect. Insets of 28 above and below in a height of 80 leave
  // 24, the same as the track, so the two lie exactly over one another.
  fill.rectTransform().Stretch(0, 28, 0, 28);
  RectTransform& handle = RectTransform::Create("Handle", &fillArea.gameObject());
  handle.sizeDelta = {72, -8};
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.color = kit.theme().colour(Role::card);
  knob.SetCircle();
  knob.borderWidth = kit.theme().outlineWidth;
  knob.borderColor = kit.theme().colour(Role::accent);
  // The knob takes no presses itself; they land on the clear image that spans the slider.
  knob.raycastTarget = false;
  Slider& slider = area.gameObject().AddComponent<Slider>();
  slider.fillRect = &fillRect;
  slider.handleRect = &handle;
  // Set after both rects are connected, so that the value has a fill and a handle to place.
  slider.SetValueWithoutNotify(0.6f);
}

void RichLine(GameObject& ui, Text& status) {
  Text& t = Label(ui,
                  "Read <link=terms><color=blue>our terms</color></link>, then <b>play</b> "
                  "<color=#C62828>now</color>!",
                  {40, 805, 1000, kit.theme().target});
  Button& tap = kit.Tappable(t);
  // White tint and a scale of 1 leave the text unchanged while pressed, so the whole line does not
  // look like a button when just two words of it are a link.
  tap.pressedTint = Color::white();
  tap.pressedScale = 1;
  tap.onClick.AddListener([&t, &status] {
    const EventSystem* events = EventSystem::current();
    if (!events) return;
    // The whole line is tappable, so the pointer's position decides whether a link was hit: a tap
    // on "our terms" gives "terms", while a tap elsewhere gives an empty string and leaves the
    // status as it was.
    const std::string link = t.LinkAt(events->PointerPosition(EventSystem::kMouse));
    // The status line reads tags too, so the link's name is escaped before it is put between them.
    if (!link.empty()) status.text = "Link: <b>" + RichText::Escape(link) + "</b>";
  });
}

// The type scale, one style a line, each with the accents of one language.
void Languages(GameObject& ui) {
  struct Line {
    const char* text;
    Style style;
    float height;
  };
  // Some strings are split in two because a hex escape takes in the hex digits that follow it:
  // without the break, the "a" of "and" would become part of the escape before it.
  const Line lines[] = {
      {"Title  EN Hello! Draw a cat.", Style::title, 80},
      {"Heading  ES \xC2\xBFQu\xC3\xA9 tal? \xC3\x91"
       "and\xC3\xBA",
       Style::heading, 66},
      {"Body  FR \xC3\x87"
       "a va? \xC3\x89l\xC3\xA8ve",
       Style::body, 62},
      {"Button  PT P\xC3\xA3o e cora\xC3\xA7\xC3\xA3o", Style::button, 62},
      {"Caption  IT Perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC", Style::caption, 52},
  };
  // The heights add up to 322, so the lines end at 1257, where the emoji line below starts. A
  // change to a height or a new line means moving that one too.
  float y = 935;
  for (const Line& line : lines) {
    Label(ui, line.text, {40, y, 1000, line.height}, line.style);
    y += line.height;
  }
  Label(ui,
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xA8 \xE2\x9C\x8F\xEF\xB8\x8F \xF0\x9F\x8F\x86 "
        "\xE2\xAD\x90 \xF0\x9F\x8E\x89 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9D\xA4\xEF\xB8\x8F",
        {40, 1257, 1000, 70}, Style::body)
      .fontSize = 56;
}

void Board(GameObject& root) {
  GameObject& camObject = *GameObject::Create("Board camera", &root);
  Camera& cam = camObject.AddComponent<Camera>();
  cam.viewport = kBoardArea;
  // The size is half the view's height in world units: 330 / 200 gives 1.65, so the camera sees
  // 3.3 units from top to bottom and 5.4 across.
  cam.orthographicSize = kBoardArea.h / 200;  // 100 canvas units to a world unit
  const Theme& th = kit.theme();
  cam.backgroundColor = th.colour(Role::card);
  const Color inks[] = {th.colour(Role::ink),  th.colour(Role::bad),  th.colour(Role::accent),
                        th.colour(Role::good), th.colour(Role::gold), Color::Hex(0x6A1B9A)};
  // Paired with inks by index, so both need six entries. The widths are in world units: 0.04 shows
  // as 4 canvas units and 0.32 as 32.
  const float widths[] = {0.04f, 0.08f, 0.12f, 0.18f, 0.24f, 0.32f};
  for (int i = 0; i < 6; ++i) {
    LineRenderer& line = GameObject::Create("Stroke", &camObject)->AddComponent<LineRenderer>();
    line.width = widths[i];
    line.color = inks[i];
    const float x = -2.4f + 0.85f * static_cast<float>(i);
    // Both ends are included, which makes 41 points for 40 segments. They trace one full sine wave
    // going down from 1.1 to -1.1: a quarter of the way, x is 0.3 to the right and y is 0.55.
    for (int k = 0; k <= 40; ++k) {
      const float t = static_cast<float>(k) / 40;
      line.AddPosition({x + 0.3f * std::sin(t * 6.28f), 1.1f - 2.2f * t, 0});
    }
  }
}

void Burst(GameObject& root) {
  GameObject& emitter = *GameObject::Create("Burst", &root);
  // The position counts from the bottom, so 1850 from the top becomes 70.
  emitter.transform.localPosition = {860, 1920 - 1850, 0};
  ParticleSystem& p = emitter.AddComponent<ParticleSystem>();
  p.space = ParticleSystem::Space::Canvas;
  p.ApplyPreset(ParticleSystem::Preset::Fireworks, 55);
  p.loop = true;
}

// Nine tiles a row at a step of 114; the tenth starts the second row at y 1444. Two rows end at
// 1544, and a third would run into the carousel at 1580, so there is room for 18 icons.
void IconRow(GameObject& ui) {
  for (int i = 0; i < Icons::kCount; ++i) {
    const float x = 36.0f + 114 * static_cast<float>(i % 9);
    const float y = 1330.0f + 114 * static_cast<float>(i / 9);
    Image& tile = kit.Card(ui, {x, y, 100, 100}, "Icon tile");
    tile.cornerRadius = 20;
    // Chosen by the icon's number, so a change to the order of Icon moves the green and red tints
    // to other pictures.
    const Role tint = i == 1 ? Role::good : i == 2 ? Role::bad : Role::ink;
    kit.IconImage(tile.gameObject(), static_cast<Icon>(i), {16, 16, 68, 68}, tint);
  }
}

void Carousel(GameObject& ui) {
  Image& viewFace = kit.Panel(ui, {180, 1580, 360, 140}, Role::card, 24, "Carousel");
  viewFace.raycastTarget = true;
  RectTransform& view = viewFace.rectTransform();
  view.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  // Pages are as wide as the view, 360, so a snapped carousel shows one whole name.
  scroll.snapping = true;
  RectTransform& content = RectTransform::Create("Pages", &view.gameObject());
  content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
  // The width starts at 0 because the layout group sets it from the pages: five of 360 make 1800.
  content.sizeDelta = {0, 140};
  auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.fitWidthToChildren = true;
  row.childAlignment = HorizontalLayoutGroup::Alignment::MiddleLeft;
  const char* names[] = {"English", "Espa\xC3\xB1ol",
                         "Fran\xC3\xA7"
                         "ais",
                         "Portugu\xC3\xAAs", "Italiano"};
  for (const char* name : names) {
    RectTransform& page = RectTransform::Create(name, &content.gameObject());
    page.sizeDelta = {360, 140};
    Label(page.gameObject(), name, {0, 0, 360, 140}, Style::heading, Align::Center);
  }
  scroll.content = &content;
  Ref<ScrollRect> ref(&scroll);
  for (int side = 0; side < 2; ++side) {
    kit.IconButton(ui, {side ? 550.0f : 40.0f, 1585, 130, 130},
                   side ? Icon::ArrowRight : Icon::ArrowLeft, Look::primary,
                   [ref, step = side ? 1 : -1] {
                     // The step is taken from the page current at the time of the tap, so arrows
                     // and dragging can be mixed. Nothing is clamped here: on the first page the
                     // left arrow asks for -1, and SnapTo deals with it.
                     if (ref) ref->SnapTo(ref->currentIndex() + step);
                   });
  }
}

void NameField(GameObject& ui, GalleryPoses& poses) {
  Image& box = kit.Panel(ui, {720, 1585, 320, 130}, Role::card, 20, "Name");
  box.raycastTarget = true;
  box.borderWidth = kit.theme().outlineWidth - 1;
  box.borderColor = kit.theme().colour(Role::accent);
  InputField& field = box.gameObject().AddComponent<InputField>();
  // Insets of 22 on both sides of the 320 wide box leave 276, the width given to the hint and the
  // text.
  RectTransform& area = RectTransform::Create("Text area", &box.gameObject());
  area.Stretch(22, 0, 22, 0);
  area.gameObject().AddComponent<RectMask>();  // a long name scrolls inside the border
  Text& hint = kit.Label(area.gameObject(), {0, 0, 276, 130}, Style::body, Role::quiet,
                         Align::Left);
  hint.text = "Type here";
  Text& text = kit.Label(area.gameObject(), {0, 0, 276, 130}, Style::body, Role::ink, Align::Left);
  field.textComponent = &text;
  field.placeholder = &hint;
  field.characterLimit = 10;
  field.SetTextWithoutNotify("Ana");
  poses.focused = &field;
}

}  // namespace

// The order matters in places: the status label comes before the parts whose listeners refer to
// it, and the poses before Buttons and NameField, which hand their controls over to them.
void BuildGallery() {
  GameObject& root = *GameObject::Create("Gallery");
  Background(root);
  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  Label(ui, "Interface gallery", {40, 30, 1000, 80}, Style::title);
  Text& status = Label(ui, "Tap anything", {40, 1760, 1000, 64});
  GalleryPoses& poses = root.AddComponent<GalleryPoses>();
  Buttons(ui, status, poses);
  Looks(ui, status);
  Meters(ui);
  MakeSlider(ui);
  // Board and Burst hang from the root and not from the canvas: the strokes are drawn by their own
  // camera and the sparks by a particle system.
  Board(root);
  Burst(root);
  Languages(ui);
  RichLine(ui, status);
  IconRow(ui);
  Carousel(ui);
  NameField(ui, poses);
}

}  // namespace scenes
