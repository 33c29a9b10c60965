// The drawing playback view (--scene DrawPlayback): the authors' drawings, word by word, on a
// whiteboard. The board sits at the top; below it either the list of words or the controls of the
// drawing on show.
// The authors' drawing assets are made from the shipped drawings file: each drawing becomes a
// stroke string under its word, in file order. The file's drawings are in the 0..255 square, so
// the view's own scale is 1 and they fill the board as a bot draws them.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/board_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/draw_visualizer.h"
#include "drawing/drawings_db.h"
#include "drawing/drawings_file.h"
#include "drawing/stroke_string.h"
#include "drawing/user_draw.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"

namespace scenes {
namespace {

constexpr Color kBackground = Color::Hex(0xF7F4EC);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kBlue = Color::Hex(0x2B5FAA);
constexpr Color kCard = Color::Hex(0xFFFFFF);

// Canvas units, lower left origin.
constexpr Rect kBoard{140, 860, 800, 800};
constexpr Rect kTitle{40, 1700, 1000, 180};
constexpr Rect kLower{40, 40, 1000, 740};  // the list, or the drawing's controls
constexpr float kButtonHeight = 140, kGap = 20;

std::vector<UserDraw> AssetsFromDrawingsFile(std::string& error) {
  const ResourceText text = Resources::LoadText(DrawingsDB::kResource);
  if (!text.ok()) {
    error = text.error;
    return {};
  }
  ReadResult<DrawingsTable> table = DrawingsFile::Parse(text.text, text.path);
  if (!table) {
    error = table.error();
    return {};
  }
  std::vector<UserDraw> assets;
  for (const auto& [word, drawings] : *table)
    for (const DrawData& d : drawings) assets.push_back({StrokeString::Write(d.drawing), word, 1});
  return assets;
}

// The words in order of first appearance, as the view groups them.
std::vector<std::string> WordsOf(const std::vector<UserDraw>& assets) {
  std::vector<std::string> words;
  for (const UserDraw& a : assets)
    if (words.empty() || words.back() != a._word) {  // the file keeps a word's drawings together
      if (std::find(words.begin(), words.end(), a._word) == words.end()) words.push_back(a._word);
    }
  return words;
}

std::string Shown(const std::string& word) {
  const LocalizationManager* texts = LocalizationManager::Instance;
  return texts ? texts->GetLocalizedWord(word) : word;
}

RectTransform& Box(const char* name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Place({0, 0}, {r.x, r.y}, {r.w, r.h});
  return rt;
}

Text& Label(GameObject& parent, const std::string& text, Rect r, float size, bool bold = false,
            Text::Align align = Text::Align::Center, Color color = kInk) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.bold = bold;
  t.color = color;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  t.raycastTarget = false;
  return t;
}

Image& IconIn(GameObject& parent, Icon icon, Rect r) {
  Image& img = Box(Icons::Name(icon), parent, r).gameObject().AddComponent<Image>();
  img.sprite = Icons::Get(icon);
  img.preserveAspect = true;
  img.color = Color::white();
  img.raycastTarget = false;
  return img;
}

// A blue button with a white caption, or with an icon when the caption is empty.
Button& MakeButton(GameObject& parent, const std::string& caption, Rect r, Icon icon = Icon::Play) {
  Image& face = Box("Button", parent, r).gameObject().AddComponent<Image>();
  face.color = kBlue;
  face.cornerRadius = 28;
  if (caption.empty()) {
    const float side = r.h - 50;
    IconIn(face.gameObject(), icon, {(r.w - side) / 2, 25, side, side});
  } else {
    Label(face.gameObject(), caption, {0, 0, r.w, r.h}, 52, true, Text::Align::Center,
          Color::white());
  }
  return face.gameObject().AddComponent<Button>();
}

CanvasGroup& PanelGroup(const char* name, GameObject& parent, bool shown) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.Stretch();
  CanvasGroup& group = rt.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(shown);
  return group;
}

void Background(GameObject& root) {
  auto& canvas = GameObject::Create("Background", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(-1);
  Image& fill =
      Box("Fill", canvas.gameObject(), {0, 0, 1080, 1920}).gameObject().AddComponent<Image>();
  fill.color = kBackground;
  fill.raycastTarget = false;
}

// Two columns of large word buttons in a list that scrolls up and down.
void WordList(CanvasGroup& panel, DrawVisualizer& view, const std::vector<std::string>& words,
              const std::string& error) {
  GameObject& ui = panel.gameObject();
  Label(ui, "Choose a word", kTitle, 72, true);
  if (!error.empty()) {
    Text& t = Label(ui, "The drawings could not be read.\n" + error, kLower, 44);
    t.richText = false;
    return;
  }
  RectTransform& viewport = Box("Words", ui, kLower);
  Image& face = viewport.gameObject().AddComponent<Image>();
  face.color = kCard;
  face.cornerRadius = 28;
  viewport.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;

  const size_t rows = (words.size() + 1) / 2;
  const float height = kGap + static_cast<float>(rows) * (kButtonHeight + kGap);
  RectTransform& content = RectTransform::Create("Content", &viewport.gameObject());
  content.Place({0, 1}, {0, 0}, {kLower.w, height});
  const float width = (kLower.w - 3 * kGap) / 2;
  Ref<DrawVisualizer> target(&view);
  for (size_t i = 0; i < words.size(); ++i) {
    const float x = kGap + static_cast<float>(i % 2) * (width + kGap);
    const float y = height - (kGap + kButtonHeight) * static_cast<float>(i / 2 + 1);
    Button& b = MakeButton(content.gameObject(), Shown(words[i]), {x, y, width, kButtonHeight});
    b.onClick.AddListener([target, word = words[i]] {
      if (target) target->ShowWord(word);
    });
  }
  scroll.content = &content;
}

// Two rows, drawing and word, each a label between big arrow buttons; then the way back.
void DrawingControls(CanvasGroup& panel, DrawVisualizer& view) {
  GameObject& ui = panel.gameObject();
  view._word = &Label(ui, "", kTitle, 96, true);
  view._word->richText = false;
  Label(ui, "Drawings of this word:", {kLower.x, 640, 760, 120}, 52, false, Text::Align::Right);
  view._cont = &Label(ui, "", {kLower.x + 780, 640, 200, 120}, 72, true, Text::Align::Left);
  Ref<DrawVisualizer> target(&view);
  const struct {
    const char* caption;
    bool byWord;
    float y;
  } rows[] = {{"Drawing", false, 460}, {"Word", true, 280}};
  const float arrow = 220;
  for (const auto& row : rows) {
    Label(ui, row.caption, {kLower.x + arrow, row.y, kLower.w - 2 * arrow, kButtonHeight}, 60,
          true);
    for (int dir : {-1, 1}) {
      const float x = dir < 0 ? kLower.x : kLower.x + kLower.w - arrow;
      Button& b = MakeButton(ui, "", {x, row.y, arrow, kButtonHeight},
                             dir < 0 ? Icon::ArrowLeft : Icon::ArrowRight);
      b.onClick.AddListener([target, byWord = row.byWord, dir] {
        if (!target) return;
        if (byWord) {
          target->NextWord(dir);
        } else {
          target->NextDraw(dir);
        }
      });
    }
  }
  Button& back = MakeButton(ui, "Back to the words", {kLower.x, 80, kLower.w, kButtonHeight});
  IconIn(back.gameObject(), Icon::Back, {40, 35, 70, 70});
  back.onClick.AddListener([target] {
    if (target) target->BackToList();
  });
}

}  // namespace

void BuildDrawPlayback() {
  GameObject& root = *GameObject::Create("DrawPlayback");
  Background(root);
  BuildBoard(root, kBoard);

  std::string error;
  std::vector<UserDraw> assets = AssetsFromDrawingsFile(error);
  if (!error.empty()) Log::Error("Playback: " + error);

  auto& view = root.AddComponent<DrawVisualizer>();
  view._scaleFactor = 1;
  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  CanvasGroup& list = PanelGroup("Word list", canvas.gameObject(), true);
  CanvasGroup& drawing = PanelGroup("Drawing", canvas.gameObject(), false);
  view._wordList = &list;
  view._drawings = &drawing;
  WordList(list, view, WordsOf(assets), error);
  DrawingControls(drawing, view);
  view._userDraws = std::move(assets);
}

}  // namespace scenes
