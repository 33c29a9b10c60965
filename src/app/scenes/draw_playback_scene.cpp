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

#include "app/kit/kit.h"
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

const Kit kit;

// The board, in canvas units from the lower left (the world camera's viewport): 260 to 1060 from
// the top. The title sits above it, the list or the drawing's controls below it.
constexpr Rect kBoard{140, 860, 800, 800};
constexpr Area kTitle{40, 40, 1000, 180};
constexpr Area kLower{40, 1140, 1000, 740};
constexpr float kButtonHeight = 140, kGap = 16;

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

// Two columns of large word buttons in a list that scrolls up and down.
void WordList(CanvasGroup& panel, DrawVisualizer& view, const std::vector<std::string>& words,
              const std::string& error) {
  GameObject& ui = panel.gameObject();
  kit.Label(ui, kTitle, Style::title, "Choose a word").fontSize = 72;
  if (!error.empty()) {
    kit.Label(ui, kLower, Style::body, "The drawings could not be read.\n" + error);
    return;
  }
  Image& face = kit.Panel(ui, kLower, Role::card, 28, "Words");
  face.raycastTarget = true;  // drags between the buttons scroll too
  GameObject& viewport = face.gameObject();
  viewport.AddComponent<RectMask>();
  ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;

  const size_t rows = (words.size() + 1) / 2;
  const float height = kGap + static_cast<float>(rows) * (kButtonHeight + kGap);
  RectTransform& content = kit.Box(viewport, {0, 0, kLower.w, height}, Anchor::top, "Content");
  const float width = (kLower.w - 3 * kGap) / 2;
  Ref<DrawVisualizer> target(&view);
  for (size_t i = 0; i < words.size(); ++i) {
    const float x = kGap + static_cast<float>(i % 2) * (width + kGap);
    const float y = kGap + (kGap + kButtonHeight) * static_cast<float>(i / 2);
    kit.TextButton(content.gameObject(), {x, y, width, kButtonHeight}, Shown(words[i]),
                   Look::primary, [target, word = words[i]] {
                     if (target) target->ShowWord(word);
                   });
  }
  scroll.content = &content;
}

// Two rows, drawing and word, each a label between big arrow buttons; then the way back.
void DrawingControls(CanvasGroup& panel, DrawVisualizer& view) {
  GameObject& ui = panel.gameObject();
  view._word = &kit.Label(ui, kTitle, Style::display);
  view._word->fontSize = 96;
  kit.Label(ui, {kLower.x, 1160, 760, 120}, Style::body, "Drawings of this word:", Role::ink,
            Align::Right);
  view._cont = &kit.Label(ui, {kLower.x + 780, 1160, 200, 120}, Style::display, Role::ink,
                          Align::Left);
  view._cont->fontSize = 72;
  Ref<DrawVisualizer> target(&view);
  const struct {
    const char* caption;
    bool byWord;
    float y;
  } rows[] = {{"Drawing", false, 1320}, {"Word", true, 1500}};
  const float arrow = 220;
  for (const auto& row : rows) {
    kit.Label(ui, {kLower.x + arrow, row.y, kLower.w - 2 * arrow, kButtonHeight}, Style::heading,
              row.caption)
        .fontSize = 60;
    for (int dir : {-1, 1}) {
      const float x = dir < 0 ? kLower.x : kLower.x + kLower.w - arrow;
      kit.IconButton(ui, {x, row.y, arrow, kButtonHeight},
                     dir < 0 ? Icon::ArrowLeft : Icon::ArrowRight, Look::primary,
                     [target, byWord = row.byWord, dir] {
                       if (!target) return;
                       if (byWord) {
                         target->NextWord(dir);
                       } else {
                         target->NextDraw(dir);
                       }
                     });
    }
  }
  Button& back = kit.TextButton(ui, {kLower.x, 1700, kLower.w, kButtonHeight}, "Back to the words",
                                Look::primary, [target] {
                                  if (target) target->BackToList();
                                });
  kit.IconImage(back.gameObject(), Icon::Back, {40, 35, 70, 70}, Role::onAccent);
}

}  // namespace

void BuildDrawPlayback() {
  GameObject& root = *GameObject::Create("DrawPlayback");
  kit.Backdrop(root);
  BuildBoard(root, kBoard);

  std::string error;
  std::vector<UserDraw> assets = AssetsFromDrawingsFile(error);
  if (!error.empty()) Log::Error("Playback: " + error);

  auto& view = root.AddComponent<DrawVisualizer>();
  view._scaleFactor = 1;
  auto& canvas = GameObject::Create("Interface", &root)->AddComponent<Canvas>();
  CanvasGroup& list = kit.Group(canvas.gameObject(), true, "Word list");
  CanvasGroup& drawing = kit.Group(canvas.gameObject(), false, "Drawing");
  view._wordList = &list;
  view._drawings = &drawing;
  WordList(list, view, WordsOf(assets), error);
  DrawingControls(drawing, view);
  view._userDraws = std::move(assets);
}

}  // namespace scenes
