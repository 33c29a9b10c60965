// The interface gallery (--scene Gallery): every element of the interface in its states, large and
// calm, as a player would see it. A look at this screen is the test of the interface's picture.
#include <cmath>
#include <string>
#include <vector>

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

// A calm palette with strong contrast: dark ink on warm paper, one blue for what can be pressed.
constexpr Color kPaper = Color::Hex(0xF7F4EC);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kLine = Color::Hex(0xC9C2B2);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kBlue = Color::Hex(0x2B5FAA);
constexpr Color kGreen = Color::Hex(0x2E7D32);
constexpr Color kRed = Color::Hex(0xC62828);
constexpr Color kGold = Color::Hex(0xE0A100);
constexpr float kBody = 48;

// The board: where on the canvas the world camera shows it (470 to 800 from the top).
constexpr Rect kBoardArea{40, 1920 - 800, 540, 330};

// Puts controls into the states the gallery shows: a (scripted) finger held on one button, then
// the name field focused (after the press, which would otherwise take the focus away).
class GalleryPoses : public Component {
 public:
  Ref<RectTransform> held;
  Ref<InputField> focused;
  void Start() override {
    if (EventSystem* events = EventSystem::current(); events && held)
      events->InjectPointerDown(held->canvasCenter(), kFinger);
  }
  void Update() override {
    if (++_frames == 2 && focused) focused->ActivateInputField();
  }

 private:
  static constexpr int kFinger = 9;
  int _frames = 0;
};

// Placed from the top left corner of the parent: x to the right, y downward.
RectTransform& Box(const char* name, GameObject& parent, float x, float y, float w, float h) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {x, -y};
  rt.sizeDelta = {w, h};
  return rt;
}

Image& Panel(const char* name, GameObject& parent, Rect r, Color color, float radius = 0) {
  Image& img = Box(name, parent, r.x, r.y, r.w, r.h).gameObject().AddComponent<Image>();
  img.color = color;
  img.cornerRadius = radius;
  return img;
}

Text& Label(GameObject& parent, const std::string& text, Rect r, float size = kBody,
            Color color = kInk, Text::Align align = Text::Align::Left) {
  Text& t = Box("Label", parent, r.x, r.y, r.w, r.h).gameObject().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  t.raycastTarget = false;
  return t;
}

Image& IconIn(GameObject& parent, Icon icon, float inset, Color color) {
  RectTransform& rt = RectTransform::Create(Icons::Name(icon), &parent);
  rt.Stretch(inset, inset, inset, inset);
  Image& img = rt.gameObject().AddComponent<Image>();
  img.sprite = Icons::Get(icon);
  img.preserveAspect = true;
  img.color = color;
  img.raycastTarget = false;
  return img;
}

Button& MakeButton(GameObject& parent, const std::string& caption, Rect r, Color color) {
  Image& face = Panel("Button", parent, r, color, 28);
  Label(face.gameObject(), caption, {0, 0, r.w, r.h}, 52, Color::white(), Text::Align::Center)
      .bold = true;
  return face.gameObject().AddComponent<Button>();
}

void Background(GameObject& root) {
  auto& canvas = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(-1);
  Panel("Paper", canvas.gameObject(), {0, 0, 1080, 1920}, kPaper).raycastTarget = false;
  // The board's frame; the world camera draws the board itself inside it.
  Image& frame = Panel("Board frame", canvas.gameObject(),
                       {kBoardArea.x - 6, 1920 - kBoardArea.y - kBoardArea.h - 6, kBoardArea.w + 12,
                        kBoardArea.h + 12},
                       kCard, 8);
  frame.borderWidth = 6;
  frame.borderColor = kLine;
}

void Buttons(GameObject& ui, Text& status, GalleryPoses& poses) {
  const char* captions[] = {"Normal", "Pressed", "Disabled"};
  for (int i = 0; i < 3; ++i) {
    Button& b = MakeButton(ui, captions[i], {40.0f + 340 * i, 130, 320, 140}, kBlue);
    b.onClick.AddListener([&status, caption = std::string(captions[i])] {
      status.text = "Tapped: <b>" + caption + "</b>";
    });
    if (i == 1) poses.held = &b.rectTransform();
    if (i == 2) b.interactable = false;
  }
}

void Meters(GameObject& ui) {
  // A turn clock: a ring behind, the time left as a pie from twelve o'clock.
  Image& dial = Panel("Clock", ui, {40, 290, 160, 160}, Color::Hex(0xE4DFD3));
  dial.SetCircle();
  RectTransform& pieRect = RectTransform::Create("Time left", &dial.gameObject());
  pieRect.Stretch(12, 12, 12, 12);
  Image& pie = pieRect.gameObject().AddComponent<Image>();
  pie.color = kGreen;
  pie.SetCircle();
  pie.SetRadial();
  pie.fillAmount = 0.3f;
  Label(ui, "0.3", {215, 340, 100, 60});

  // A progress bar: horizontal fill with rounded ends.
  Image& track = Panel("Bar", ui, {330, 335, 320, 70}, Color::Hex(0xE4DFD3), 35);
  RectTransform& barRect = RectTransform::Create("Fill", &track.gameObject());
  barRect.Stretch();
  Image& bar = barRect.gameObject().AddComponent<Image>();
  bar.color = kGold;
  bar.cornerRadius = 35;
  bar.fillAmount = 0.6f;
}

void MakeSlider(GameObject& ui) {
  RectTransform& area = Box("Slider", ui, 690, 330, 350, 80);
  Image& hit = area.gameObject().AddComponent<Image>();
  hit.color = Color::clear();  // catches presses along the whole height
  Image& track = Panel("Track", area.gameObject(), {20, 28, 310, 24}, Color::Hex(0xE4DFD3), 12);
  track.raycastTarget = false;
  RectTransform& fillArea = RectTransform::Create("Fill area", &area.gameObject());
  fillArea.Stretch(20, 0, 20, 0);
  RectTransform& fillRect = RectTransform::Create("Fill", &fillArea.gameObject());
  RectTransform& fillBar = RectTransform::Create("Bar", &fillRect.gameObject());
  fillBar.Stretch(0, 28, 0, 28);
  Image& fill = fillBar.gameObject().AddComponent<Image>();
  fill.color = kBlue;
  fill.cornerRadius = 12;
  fill.raycastTarget = false;
  RectTransform& handle = RectTransform::Create("Handle", &fillArea.gameObject());
  handle.sizeDelta = {72, -8};
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.color = kCard;
  knob.SetCircle();
  knob.borderWidth = 6;
  knob.borderColor = kBlue;
  knob.raycastTarget = false;
  Slider& slider = area.gameObject().AddComponent<Slider>();
  slider.fillRect = &fillRect;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(0.6f);
}

void RichLine(GameObject& ui, Text& status) {
  Text& t = Label(ui,
                  "Read <link=terms><color=blue>our terms</color></link>, then <b>play</b> "
                  "<color=#C62828>now</color>!",
                  {40, 820, 1000, 64});
  t.raycastTarget = true;
  Button& tap = t.gameObject().AddComponent<Button>();
  tap.pressedTint = Color::white();
  tap.pressedScale = 1;
  tap.onClick.AddListener([&t, &status] {
    const EventSystem* events = EventSystem::current();
    if (!events) return;
    const std::string link = t.LinkAt(events->PointerPosition(EventSystem::kMouse));
    if (!link.empty()) status.text = "Link: <b>" + RichText::Escape(link) + "</b>";
  });
}

void Languages(GameObject& ui) {
  const char* lines[] = {
      "EN  Hello! Draw a cat.",
      "ES  \xC2\xBFQu\xC3\xA9 tal? \xC3\x91"
      "and\xC3\xBA",
      "FR  \xC3\x87"
      "a va? \xC3\x89l\xC3\xA8ve",
      "PT  P\xC3\xA3o e cora\xC3\xA7\xC3\xA3o",
      "IT  Perch\xC3\xA9 \xC3\xA8 cos\xC3\xAC",
  };
  for (int i = 0; i < 5; ++i) Label(ui, lines[i], {40, 895.0f + 64 * i, 1000, 60}, kBody);
  Label(ui,
        "\xF0\x9F\x98\x80 \xF0\x9F\x8E\xA8 \xE2\x9C\x8F\xEF\xB8\x8F \xF0\x9F\x8F\x86 "
        "\xE2\xAD\x90 \xF0\x9F\x8E\x89 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9D\xA4\xEF\xB8\x8F",
        {40, 1220, 1000, 90}, 64);
}

void Board(GameObject& root) {
  GameObject& camObject = *GameObject::Create("Board camera", &root);
  Camera& cam = camObject.AddComponent<Camera>();
  cam.viewport = kBoardArea;
  cam.orthographicSize = kBoardArea.h / 200;  // 100 canvas units to a world unit
  cam.backgroundColor = kCard;
  const Color inks[] = {kInk, kRed, kBlue, kGreen, kGold, Color::Hex(0x6A1B9A)};
  const float widths[] = {0.04f, 0.08f, 0.12f, 0.18f, 0.24f, 0.32f};
  for (int i = 0; i < 6; ++i) {
    LineRenderer& line = GameObject::Create("Stroke", &camObject)->AddComponent<LineRenderer>();
    line.width = widths[i];
    line.color = inks[i];
    const float x = -2.4f + 0.85f * static_cast<float>(i);
    for (int k = 0; k <= 40; ++k) {
      const float t = static_cast<float>(k) / 40;
      line.AddPosition({x + 0.3f * std::sin(t * 6.28f), 1.1f - 2.2f * t, 0});
    }
  }
}

void Burst(GameObject& root) {
  GameObject& emitter = *GameObject::Create("Burst", &root);
  emitter.transform.localPosition = {840, 1920 - 640, 0};
  ParticleSystem& p = emitter.AddComponent<ParticleSystem>();
  p.space = ParticleSystem::Space::Canvas;
  p.ApplyPreset(ParticleSystem::Preset::Fireworks, 55);
  p.loop = true;
}

void IconRow(GameObject& ui) {
  for (int i = 0; i < Icons::kCount; ++i) {
    const float x = 36.0f + 114 * static_cast<float>(i % 9);
    const float y = 1330.0f + 114 * static_cast<float>(i / 9);
    Image& tile = Panel("Icon tile", ui, {x, y, 100, 100}, kCard, 20);
    tile.borderWidth = 3;
    tile.borderColor = kLine;
    IconIn(tile.gameObject(), static_cast<Icon>(i), 16, i == 1 ? kGreen : i == 2 ? kRed : kInk);
  }
}

void Carousel(GameObject& ui) {
  RectTransform& view = Box("Carousel", ui, 180, 1580, 360, 140);
  Image& viewFace = view.gameObject().AddComponent<Image>();
  viewFace.color = kCard;
  viewFace.cornerRadius = 24;
  view.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.snapping = true;
  RectTransform& content = RectTransform::Create("Pages", &view.gameObject());
  content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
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
    Label(page.gameObject(), name, {0, 0, 360, 140}, 52, kInk, Text::Align::Center).bold = true;
  }
  scroll.content = &content;
  Ref<ScrollRect> ref(&scroll);
  for (int side = 0; side < 2; ++side) {
    Button& arrow = MakeButton(ui, "", {side ? 550.0f : 40.0f, 1585, 130, 130}, kBlue);
    IconIn(arrow.gameObject(), side ? Icon::ArrowRight : Icon::ArrowLeft, 30, Color::white());
    arrow.onClick.AddListener([ref, step = side ? 1 : -1] {
      if (ref) ref->SnapTo(ref->currentIndex() + step);
    });
  }
}

void NameField(GameObject& ui, GalleryPoses& poses) {
  Image& box = Panel("Name", ui, {720, 1585, 320, 130}, kCard, 20);
  box.borderWidth = 5;
  box.borderColor = kBlue;
  InputField& field = box.gameObject().AddComponent<InputField>();
  RectTransform& area = RectTransform::Create("Text area", &box.gameObject());
  area.Stretch(22, 0, 22, 0);
  area.gameObject().AddComponent<RectMask>();  // a long name scrolls inside the border
  Text& hint = Label(area.gameObject(), "Type here", {0, 0, 276, 130}, kBody, Color::Hex(0x6B6B6B));
  Text& text = Label(area.gameObject(), "", {0, 0, 276, 130}, kBody);
  field.textComponent = &text;
  field.placeholder = &hint;
  field.characterLimit = 10;
  field.SetTextWithoutNotify("Ana");
  poses.focused = &field;
}

}  // namespace

void BuildGallery() {
  GameObject& root = *GameObject::Create("Gallery");
  Background(root);
  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  Label(ui, "Interface gallery", {40, 30, 1000, 80}, 64).bold = true;
  Text& status = Label(ui, "Tap anything", {40, 1760, 1000, 64});
  GalleryPoses& poses = root.AddComponent<GalleryPoses>();
  Buttons(ui, status, poses);
  Meters(ui);
  MakeSlider(ui);
  Board(root);
  Burst(root);
  Languages(ui);
  RichLine(ui, status);
  IconRow(ui);
  Carousel(ui);
  NameField(ui, poses);
}

}  // namespace scenes
