/*
 * Groups the scene's drawing assets by word over several frames, then puts the chosen drawing on
 * the whiteboard. Group fills _words, which WordPosition searches from the front. ShowWord,
 * NextWord and NextDraw move the shared position (_currentWord, _currentWordIndex,
 * _currentDrawIndex) and then call DrawUserDraw, which looks the word up afresh, scales its
 * strokes and hands them to the board. The two stepping methods do nothing until _loaded is set.
 */
#include "drawing/draw_visualizer.h"

#include <string>

#include "drawing/stroke_string.h"
#include "drawing/whiteboard.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"

void DrawVisualizer::Awake() {
  instance = this;
  // Until every word has its group a chosen word could have none.
  if (CanvasGroup* list = _wordList.get()) list->interactable = false;
}

void DrawVisualizer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DrawVisualizer::Start() { StartCoroutine(Group()); }

Routine DrawVisualizer::Group() {
  _words.clear();
  int groupedThisFrame = 0;
  // The loop keeps its place in _userDraws across frames, so that list must not change until
  // _loaded is set.
  for (const UserDraw& asset : _userDraws) {
    const int at = WordPosition(asset._word);
    if (at < 0) {
      _words.emplace_back(asset._word, std::vector<UserDraw>{asset});
    } else {
      _words[static_cast<size_t>(at)].second.push_back(asset);
    }
    // With 45 assets this pauses after the 20th and the 40th, and the last 5 are grouped in the
    // third frame.
    if (++groupedThisFrame == kAssetsPerFrame) {
      co_await NextFrame();
      groupedThisFrame = 0;
    }
  }
  _loaded = true;
  // A list faded out by now stays closed to taps.
  if (CanvasGroup* list = _wordList.get(); list && list->alpha > 0) list->interactable = true;
}

int DrawVisualizer::WordPosition(const std::string& word) const {
  for (size_t i = 0; i < _words.size(); ++i)
    if (_words[i].first == word) return static_cast<int>(i);
  return -1;
}

const std::vector<UserDraw>* DrawVisualizer::DrawsOf(const std::string& word) const {
  const int at = WordPosition(word);
  return at < 0 ? nullptr : &_words[static_cast<size_t>(at)].second;
}

void DrawVisualizer::SetPanel(CanvasGroup* panel, bool shown) {
  if (panel) panel->SetVisible(shown);
}

// A new word always starts at its first drawing, and next/previous go on from this word.
void DrawVisualizer::ShowWord(const std::string& word) {
  SetPanel(_wordList.get(), false);
  SetPanel(_drawings.get(), true);
  _currentWord = word;
  _currentDrawIndex = 0;
  // A word without a group keeps the old index, so NextWord steps from the last word that had one.
  if (const int at = WordPosition(word); at >= 0) _currentWordIndex = at;
  ShowCount();
  DrawUserDraw();
}

void DrawVisualizer::ShowCount() {
  const std::vector<UserDraw>* draws = DrawsOf(_currentWord);
  if (Text* cont = _cont.get()) cont->SetText(std::to_string(draws ? draws->size() : 0));
}

void DrawVisualizer::DrawUserDraw() {
  const std::vector<UserDraw>* draws = DrawsOf(_currentWord);
  if (!draws || _currentDrawIndex < 0 || static_cast<size_t>(_currentDrawIndex) >= draws->size())
    return;
  const UserDraw& asset = (*draws)[static_cast<size_t>(_currentDrawIndex)];
  if (Text* label = _word.get()) {
    const LocalizationManager* texts = LocalizationManager::Instance;
    label->SetText(texts ? texts->GetLocalizedWord(asset._word) : asset._word);
  }
  const std::vector<StrokeData> strokes = ReadScaled(asset);
  if (Whiteboard* board = Whiteboard::Instance) {
    // A malformed asset gives an empty list, and the board is cleared all the same, so the
    // previous drawing does not stay under the new word.
    board->ClearWhiteBoard(false);
    board->UpdateWhiteboard(&strokes);
  }
}

std::vector<StrokeData> DrawVisualizer::ReadScaled(const UserDraw& asset) const {
  ReadResult<std::vector<StrokeData>> read =
      StrokeString::Read(asset._strokeDataString, "drawing of \"" + asset._word + "\"");
  if (!read) {
    Log::Error("Playback: " + read.error());
    return {};
  }
  for (StrokeData& s : *read) {
    // Scaled about the origin, not the centre: at 0.8 a coordinate of 200 becomes 160 and 0 stays
    // 0.
    for (float& x : s.x) x *= _scaleFactor;
    for (float& y : s.y) y *= _scaleFactor;
  }
  return std::move(*read);
}

void DrawVisualizer::BackToList() {
  SetPanel(_wordList.get(), true);
  SetPanel(_drawings.get(), false);
  // Comes after SetPanel, so the list stays closed to taps while grouping runs, whatever showing
  // it did.
  if (CanvasGroup* list = _wordList.get(); list && !_loaded) list->interactable = false;
  if (Whiteboard* board = Whiteboard::Instance) board->ClearWhiteBoard(false);
}

int DrawVisualizer::Wrapped(int index, int count) {
  // Out of range goes to the far end, not by remainder: of 5 items, -1 gives 4, and both 5 and 7
  // give 0.
  if (count <= 0) return 0;
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

void DrawVisualizer::NextWord(int dir) {
  if (!_loaded || _words.empty()) return;
  _currentWordIndex = Wrapped(_currentWordIndex + dir, static_cast<int>(_words.size()));
  _currentWord = _words[static_cast<size_t>(_currentWordIndex)].first;
  _currentDrawIndex = 0;
  ShowCount();
  DrawUserDraw();
}

// Bounded by the list of the word on show, whichever way it was chosen.
void DrawVisualizer::NextDraw(int dir) {
  if (!_loaded) return;
  const std::vector<UserDraw>* draws = DrawsOf(_currentWord);
  if (!draws) return;
  _currentDrawIndex = Wrapped(_currentDrawIndex + dir, static_cast<int>(draws->size()));
  DrawUserDraw();
}
