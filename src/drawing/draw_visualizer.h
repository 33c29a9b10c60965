// DrawVisualizer: a browser of the authors' drawing assets, word by word, on the scene's
// whiteboard.
//
// At start it groups the assets by their word exactly as written (20 a frame); then a word chosen
// from the list (ShowWord) puts its first drawing on the board with the word's localized text and
// how many drawings it has. Next and previous, by word or by drawing, work once the grouping is
// done; the word list takes taps from then on too.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "drawing/stroke_data.h"
#include "drawing/user_draw.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class CanvasGroup;
class Text;

class DrawVisualizer : public Component {
 public:
  static constexpr int kAssetsPerFrame = 20;

  static inline DrawVisualizer* instance = nullptr;  // the last one created

  // Scene values.
  Ref<Text> _word;  // the localized word of the shown drawing
  Ref<Text> _cont;  // how many drawings the word has
  std::vector<UserDraw> _userDraws;
  float _scaleFactor = 0.8f;  // multiplies every stored coordinate
  Ref<CanvasGroup> _wordList;
  Ref<CanvasGroup> _drawings;

  // Bound to the view's controls.
  void ShowWord(const std::string& word);
  void BackToList();
  void NextWord(int dir);
  void NextDraw(int dir);
  void DrawUserDraw();

  // State, for tests.
  const std::string& currentWord() const { return _currentWord; }
  int currentDrawIndex() const { return _currentDrawIndex; }
  int currentWordIndex() const { return _currentWordIndex; }
  bool loaded() const { return _loaded; }
  // Groups in order of first appearance, each list in asset order.
  const std::vector<std::pair<std::string, std::vector<UserDraw>>>& words() const { return _words; }
  // The drawings of `word` (nullptr when it has no group).
  const std::vector<UserDraw>* DrawsOf(const std::string& word) const;
  // The stroke string read with the decimal comma, every coordinate times _scaleFactor; empty
  // (logged) when it is malformed.
  std::vector<StrokeData> ReadScaled(const UserDraw& asset) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Group();
  void ShowCount();
  int WordPosition(const std::string& word) const;
  static int Wrapped(int index, int count);
  static void SetPanel(CanvasGroup* panel, bool shown);

  std::string _currentWord;
  int32_t _currentDrawIndex = 0;
  int32_t _currentWordIndex = 0;
  std::vector<std::pair<std::string, std::vector<UserDraw>>> _words;
  bool _loaded = false;
};
