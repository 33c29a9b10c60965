// WordToken: one letter slot of the guessing row.
//
// States: empty (no typed letter) -> typed -> empty again (delete or a wrong row); any state ->
// solved (a hint letter, an automatic character, or the word found) until the next ResetToken.
// Solved tokens ignore typing and emptying. A typed plain letter that matches the accent-free
// form of the slot's letter counts as that letter and shows it with its accent.
//
// Built by a scene builder: it sets _autoCompleteChars, _help, _letterText and the colours; the
// background image and the fading group are taken from the token's own object when it is created.
// The token must be a child of the row (a HorizontalLayoutGroup), which is switched off while a
// token jumps or shakes and on again when the last of them has finished.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;

class WordToken : public Component {
 public:
  static constexpr float kRestY = -70;  // the row's resting place of a 140-high token
  static constexpr float kShakeStrength = 10;
  static constexpr int kShakeVibrato = 30;
  static constexpr float kShakeRandomness = 90;

  int32_t _index = 0;
  std::vector<char32_t> _autoCompleteChars{U' ', U'-', U'\''};
  Ref<Image> _image;
  Ref<RectTransform> _help;
  Ref<Text> _letterText;
  Color _normal{0.24f, 0.30f, 0.45f, 1};
  Color _correct{0.60f, 0.87f, 0.60f, 1};
  Color _wrong{0.80f, 0.22f, 0.20f, 1};
  char32_t _realValue = U' ';
  char32_t _cleanValue = U' ';
  char32_t _guessedValue = U' ';
  bool _solved = false;
  bool _skipeable = false;
  Sequence _showSequence;

  bool Skipeable() const { return _skipeable; }
  bool Solved() const { return _solved; }
  bool Guessed() const { return _guessedValue != U' '; }
  bool CorrectToken() const { return _realValue == _guessedValue || _solved; }

  void SetTokenValue(char32_t realValue, char32_t cleanValue);
  void SetGuessValue(char32_t letter);
  void RestoreToken(bool wrong);
  void SolveToken(bool transparent);
  void ResetToken();
  void HideHelp();

  void Awake() override;
  void Start() override;

 private:
  bool IsAutoComplete(char32_t c) const;
  void ShowLetter(char32_t c);
  void FadeLabel(float alpha);
  void TintBackground(Color color);
  void SetGroupAlpha(float alpha);
  void Jump();
  void ShakeWrong();
  // The row's layout would put the token back every frame: hold it off while this token moves.
  void HoldRow();
  void ReleaseRow();
  HorizontalLayoutGroup* RowLayout() const;

  Ref<CanvasGroup> _group;
  Tween _labelTween;
  Tween _colorTween;
  Tween _moveTween;
  bool _holdsRow = false;
};
