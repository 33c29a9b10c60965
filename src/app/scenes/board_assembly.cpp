#include "app/scenes/board_assembly.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/color_button.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/stroke_layer.h"
#include "platform/render/texture.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"

namespace scenes {
namespace {

// World units. The stroke is about 13 canvas units wide on an 800-unit board: easy to see at
// arm's length, and still fine enough for a face or a number.
constexpr float kStrokeWidth = 3.2f;
constexpr float kFrameBand = 8;     // the frame's width around the paper
constexpr float kShadow = 3;        // the soft shadow beyond it
constexpr int kFramePixels = 1024;  // the frame texture's side

constexpr int kLayerOrder = 1, kLineOrder = 2, kFrameOrder = 3;

constexpr Color kWood = Color::Hex(0xD8AE78);
constexpr Color kWoodLight = Color::Hex(0xECCFA3);
constexpr Color kWoodDark = Color::Hex(0xB4854F);

// Distance from p to a rounded rectangle centred at 0 with half size h and corner radius r;
// negative inside.
float RoundedBox(Vec2 p, Vec2 h, float r) {
  const float qx = std::fabs(p.x) - h.x + r, qy = std::fabs(p.y) - h.y + r;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The frame as one picture (rows top to bottom): a soft shadow, a wooden band lit from the top
// left, a thin dark line where it meets the paper, and a clear hole for the paper to show.
// `band` and `shadow` are fractions of the side.
std::shared_ptr<Texture> FrameTexture(int side, float band, float shadow) {
  std::vector<uint8_t> px(static_cast<size_t>(side) * side * 4, 0);
  const float half = side / 2.0f;
  const float outer = half * (1 - 2 * shadow), inner = outer - band * side;
  const float outerRadius = band * side * 0.9f, innerRadius = band * side * 0.25f;
  const float shadowSize = shadow * side;
  for (int row = 0; row < side; ++row) {
    for (int col = 0; col < side; ++col) {
      const Vec2 p{col + 0.5f - half, half - row - 0.5f};  // y up
      const float dOuter = RoundedBox(p, {outer, outer}, outerRadius);
      const float dInner = RoundedBox(p, {inner, inner}, innerRadius);
      Color c = Color::clear();
      if (dOuter > 0) {
        const float dShadow = RoundedBox(p + Vec2{-shadowSize * 0.3f, shadowSize * 0.4f},
                                         {outer, outer}, outerRadius);
        const float t = Clamp01(1 - dShadow / shadowSize);
        c = Color(0.25f, 0.18f, 0.1f, 0.28f * t * t);
      } else if (dInner > 0) {
        // Bevel: lighter towards the outer edge at the top left, darker at the bottom right.
        const float across = Clamp01(-dOuter / (band * side));
        const float light = (p.y - p.x) / (2 * outer);
        Color wood =
            Color::Lerp(kWood, light > 0 ? kWoodLight : kWoodDark, std::fabs(light) * 0.8f);
        wood = Color::Lerp(wood, kWoodDark, Clamp01((across - 0.8f) * 5) * 0.5f);
        const float edge = Clamp01(0.5f - dOuter) * Clamp01(dInner - 0.5f + 1);
        c = wood.WithAlpha(std::min(1.0f, edge + Clamp01(-dOuter - 0.5f)));
        if (dInner < 2.5f)
          c = Color::Lerp(c, Color(0.35f, 0.25f, 0.15f, 1), 0.6f * Clamp01(dInner));
      }
      uint8_t* out = &px[(static_cast<size_t>(row) * side + col) * 4];
      out[0] = c.R8(), out[1] = c.G8(), out[2] = c.B8(), out[3] = c.A8();
    }
  }
  return std::make_shared<Texture>(side, side, std::move(px));
}

std::shared_ptr<Sprite> Plain(Color c) {
  std::vector<uint8_t> px = {c.R8(), c.G8(), c.B8(), c.A8()};
  return std::make_shared<Sprite>(std::make_shared<Texture>(1, 1, std::move(px)), 1.0f);
}

void Camera(GameObject& root, Rect area, Rect square) {
  const float unitsPerWorld = square.w / area.w;
  const float margin = (kFrameBand + kShadow) * unitsPerWorld;
  auto& cam = GameObject::Create("Board camera", &root)->AddComponent<::Camera>();
  cam.viewport = {square.x - margin, square.y - margin, square.w + 2 * margin,
                  square.h + 2 * margin};
  cam.orthographicSize = cam.viewport.h / (2 * unitsPerWorld);
  cam.clearBackground = false;  // the scene's background shows around the frame
  const Vec2 centre = area.center();
  cam.transform().localPosition = {centre.x, centre.y, -10};
}

void Paper(GameObject& root, Rect area) {
  GameObject& frame = *GameObject::Create("Board frame", &root);
  frame.transform.localPosition = {area.center().x, area.center().y, 0};
  const float side = area.w + 2 * (kFrameBand + kShadow);
  auto& paper = GameObject::Create("Paper", &frame)->AddComponent<SpriteRenderer>();
  paper.sprite = Plain(kBoardPaper);
  paper.size = {area.w + kFrameBand, area.h + kFrameBand};
  auto& wood = frame.AddComponent<SpriteRenderer>();
  wood.sprite = std::make_shared<Sprite>(
      FrameTexture(kFramePixels, kFrameBand / side, kShadow / side), kFramePixels / side);
  wood.size = {side, side};
  wood.sortingOrder = kFrameOrder;  // over the strokes: what reaches past the paper hides under it
}

Stroke& StrokeTemplate(GameObject& root) {
  GameObject& model = *GameObject::Create("Stroke", &root);
  auto& line = model.AddComponent<LineRenderer>();
  line.width = kStrokeWidth;
  line.color = BoardPalette()[0];
  line.sortingOrder = kLineOrder;
  Stroke& stroke = model.AddComponent<Stroke>();
  model.SetActive(false);
  return stroke;
}

AudioSource& PenSound(GameObject& board) {
  auto& pen = board.AddComponent<AudioSource>();
  const auto path = Resources::Path("audio/pen.wav");
  if (!path.empty()) pen.SetClip(AudioClip::Load(path.string()));
  pen.SetLoop(true);
  pen.SetVolume(0);
  return pen;
}

// Shows the first swatch selected once the board and the swatches are up.
class FirstSwatch : public Component {
 public:
  Ref<ColorButton> swatch;
  void Start() override {
    if (ColorButton* b = swatch.get()) b->SetColor();
  }
};

}  // namespace

namespace {
bool SafeColours() { return PlayerPrefs::GetInt(PreferenceKeys::kSafeColours, 0) == 1; }
// The chosen colour's name under its swatch: centred under it, or, near the row's ends, starting
// or ending where the swatch does, so it never leaves the row. Hidden until the swatch is chosen.
Text& NameLabel(const Kit& kit, GameObject& strip, Area row, float centre) {
  const float width = std::min(row.w, 700.0f), ring = row.h;  // the swatch's width at most
  float x = centre - width / 2;
  Text::Align align = Text::Align::Center;
  if (x < 0) {
    x = std::max(0.0f, centre - ring / 2);
    align = Text::Align::Left;
  } else if (x + width > row.w) {
    x = std::min(row.w, centre + ring / 2) - width;
    align = Text::Align::Right;
  }
  Text& label = kit.Label(strip, {x, row.h + 4, width, kPaletteNameBand - 8}, Style::caption,
                          Role::ink, align);
  label.bold = true;
  label.gameObject().SetName("Colour name");
  label.gameObject().SetActive(false);
  return label;
}

}  // namespace

const std::array<Color, 8>& BoardPalette() {
  return SafeColours() ? kSafeBoardPalette : kBoardPalette;
}

const std::array<const char*, 8>& BoardPaletteNames() {
  return SafeColours() ? kSafeBoardPaletteNames : kBoardPaletteNames;
}

Whiteboard& BuildBoard(GameObject& root, Rect square) {
  GameObject& object = *GameObject::Create("Whiteboard", &root);
  Whiteboard& board = object.AddComponent<Whiteboard>();
  const Rect area = board.BoardArea();
  Camera(root, area, square);
  Paper(root, area);
  auto& layer = object.AddComponent<StrokeLayer>();
  // Reaches under the frame band, so strokes that run to the edge are kept to the frame.
  layer.worldRect = {area.x - kFrameBand / 2, area.y - kFrameBand / 2, area.w + kFrameBand,
                     area.h + kFrameBand};
  layer.background = kBoardPaper;
  layer.sortingOrder = kLayerOrder;
  board._Stroke = &StrokeTemplate(root);
  board._strokeLayer = &layer;
  board._AudioSource = &PenSound(object);
  board._strokeColors.assign(BoardPalette().begin(), BoardPalette().end());
  board._pitchRegulator = 4;  // about a board's height a second at 60 points a second
  board._pitchMinClamp = 0.6f;
  board._pitchMaxClamp = 1.0f;
  return board;
}

GameObject& BuildPalette(GameObject& parent, Area row) {
  const Kit kit;
  RectTransform& strip = kit.Box(parent, row, Anchor::topLeft, "Palette");
  const auto& palette = BoardPalette();
  const auto& names = BoardPaletteNames();
  const float slot = row.w / static_cast<float>(palette.size());
  // The ring is what a finger hits; the colour inside leaves room to show the selection.
  const float ring = std::min(slot, row.h), dot = ring - 34;
  ColorButton* first = nullptr;
  std::vector<ColorButton*> buttons;
  for (size_t i = 0; i < palette.size(); ++i) {
    RectTransform& cell = RectTransform::Create("Colour", &strip.gameObject());
    cell.Place({0, 0}, {slot * static_cast<float>(i), 0}, {slot, row.h});
    RectTransform& ringRect = RectTransform::Create("Ring", &cell.gameObject());
    ringRect.sizeDelta = {ring, ring};
    Image& ringImage = ringRect.gameObject().AddComponent<Image>();
    ringImage.SetCircle();
    RectTransform& swatchRect = RectTransform::Create("Swatch", &ringRect.gameObject());
    swatchRect.sizeDelta = {dot, dot};
    Image& swatch = swatchRect.gameObject().AddComponent<Image>();
    swatch.SetCircle();
    swatch.borderWidth = 3;
    swatch.borderColor = Color(0, 0, 0, 0.25f);
    ringRect.gameObject().AddComponent<Button>();
    ColorButton& button = ringRect.gameObject().AddComponent<ColorButton>();
    button._image = &swatch;
    button._selector = &ringImage;
    button._selectorColor = kit.theme().colour(Role::ink);
    button._selectorColorBase = Color(0, 0, 0, 0);
    button._color = palette[i];
    ringImage.color = button._selectorColorBase;
    button._nameCode = names[i];
    buttons.push_back(&button);
    if (i == 0) first = &button;
  }
  // After the swatches, which take their palette index from their place among the row's children.
  RectTransform& band = kit.Box(strip.gameObject(), {0, 0, row.w, row.h + kPaletteNameBand},
                                Anchor::topLeft, "Colour names");
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->_nameLabel =
        &NameLabel(kit, band.gameObject(), row, slot * (static_cast<float>(i) + 0.5f));
  strip.gameObject().AddComponent<FirstSwatch>().swatch = first;
  return strip.gameObject();
}

}  // namespace scenes
