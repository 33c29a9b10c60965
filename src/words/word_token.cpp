/*
 * Drives one letter slot through its values and its animations. SetTokenValue gives the slot its
 * letter, SetGuessValue and RestoreToken fill and empty it, SolveToken locks it and ResetToken
 * unlocks it. The label, the background and the position each have their own tween, so a new
 * change replaces only the one of its kind. Moves also share the row's layout with the
 * neighbouring tokens through _holdsRow.
 */
#include "words/word_token.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/utf8.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"

void WordToken::Awake() {
  _index = gameObject().siblingIndex();
  _image = GetComponent<Image>();
  _group = GetComponent<CanvasGroup>();
  if (!_group) _group = &gameObject().AddComponent<CanvasGroup>();
}

void WordToken::Start() {
  if (Image* image = _image.get()) _normal = image->color;
}

void WordToken::SetTokenValue(char32_t realValue, char32_t cleanValue) {
  _realValue = realValue;
  _cleanValue = cleanValue;
  if (Text* label = _letterText.get()) label->color = Color::white();
  if (IsAutoComplete(cleanValue)) {
    // A space solves invisibly and can be skipped; the default hyphen and apostrophe solve in
    // plain view.
    SolveToken(cleanValue == U' ');
  } else {
    // An earlier space left the group at alpha 0, and ResetToken does not raise it again.
    SetGroupAlpha(1);
  }
}

void WordToken::SetGuessValue(char32_t letter) {
  if (_solved) return;
  // With real É and clean E, a typed E is stored as É, so CorrectToken, which compares with the
  // real letter, accepts it.
  _guessedValue = letter == _cleanValue ? _realValue : letter;
  ShowLetter(_guessedValue);
  FadeLabel(1);
}

void WordToken::RestoreToken(bool wrong) {
  if (_solved) return;
  _guessedValue = U' ';
  if (!wrong) {
    FadeLabel(0);
    return;
  }
  ShakeWrong();
  TintBackground(_wrong);
  _colorTween.OnComplete([this] {
    TintBackground(_normal);
    if (Text* label = _letterText.get()) label->color = Color::white();
    FadeLabel(0);
  });
}

void WordToken::SolveToken(bool transparent) {
  HideHelp();
  _solved = true;
  if (transparent) {
    SetGroupAlpha(0);
    _skipeable = true;
    return;
  }
  Jump();
  ShowLetter(_realValue);
  // The current alpha is kept, so the fade below starts from what is on the screen.
  if (Text* label = _letterText.get()) label->color = Color::black().WithAlpha(label->color.a);
  FadeLabel(1);
  TintBackground(_correct);
}

void WordToken::ResetToken() {
  _guessedValue = U' ';
  _solved = false;
  _skipeable = false;
  _realValue = U' ';
  if (Text* label = _letterText.get()) label->color = Color::white();
  FadeLabel(0);
  if (Text* label = _letterText.get()) label->text.clear();
  TintBackground(_normal);
}

void WordToken::HideHelp() {
  // Stopped first, so a showing still under way does not pull the marker against the slide to 0.
  _showSequence.Kill();
  RectTransform* marker = _help.get();
  if (!marker) return;
  if (CanvasGroup* group = marker->GetComponent<CanvasGroup>()) {
    group->interactable = false;
    group->blocksRaycasts = false;
  }
  UiTweens::AnchorPosY(*marker, 0, Constants::MENU_DELAY);
}

bool WordToken::IsAutoComplete(char32_t c) const {
  return std::find(_autoCompleteChars.begin(), _autoCompleteChars.end(), c) !=
         _autoCompleteChars.end();
}

void WordToken::ShowLetter(char32_t c) {
  if (Text* label = _letterText.get()) label->text = Utf8::Encode(c);
}

// One fade at a time: a later fade replaces an earlier one instead of racing it.
void WordToken::FadeLabel(float alpha) {
  _labelTween.Kill();
  if (Text* label = _letterText.get())
    _labelTween = UiTweens::Fade(*label, alpha, Constants::LETTER_FLIP);
}

void WordToken::TintBackground(Color color) {
  _colorTween.Kill();
  if (Image* image = _image.get())
    _colorTween = UiTweens::Color(*image, color, Constants::LETTER_FLIP);
}

void WordToken::SetGroupAlpha(float alpha) {
  if (CanvasGroup* group = _group.get()) group->alpha = alpha;
}

void WordToken::Jump() {
  RectTransform* rect = RectTransform::Of(&gameObject());
  if (!rect) return;
  // Killing the old move runs its ReleaseRow, so this must come before HoldRow or the new hold
  // would be lost.
  _moveTween.Kill();
  HoldRow();
  Sequence jump = Tweens::NewSequence(&gameObject());
  jump.Append(UiTweens::AnchorPosY(*rect, 0, Constants::MENU_DELAY).SetEase(Ease::OutQuart))
      .AppendInterval(0.1f)
      .Append(UiTweens::AnchorPosY(*rect, kRestY, Constants::MENU_DELAY).SetEase(Ease::OutBounce));
  // Hooked to the kill rather than the completion, so a move cut short by the next one gives up
  // its hold as well.
  jump.OnKill([this] { ReleaseRow(); });
  _moveTween = jump;
}

void WordToken::ShakeWrong() {
  RectTransform* rect = RectTransform::Of(&gameObject());
  if (!rect) return;
  _moveTween.Kill();
  HoldRow();
  _moveTween = UiTweens::ShakeAnchorPos(*rect, Constants::LETTER_FLIP, kShakeStrength,
                                        kShakeVibrato, kShakeRandomness, false, true)
                   .OnKill([this] { ReleaseRow(); });
}

void WordToken::HoldRow() {
  _holdsRow = true;
  if (HorizontalLayoutGroup* layout = RowLayout()) layout->SetEnabled(false);
}

void WordToken::ReleaseRow() {
  // Cleared before the loop, which also visits this token and would otherwise find its own hold
  // and leave the layout off.
  _holdsRow = false;
  const GameObject* row = gameObject().parent();
  HorizontalLayoutGroup* layout = RowLayout();
  if (!row || !layout) return;
  // If three tokens jump together, the first two to finish find a hold still set and return; the
  // third switches the layout on.
  for (size_t i = 0; i < row->childCount(); ++i)
    if (const WordToken* token = row->child(i)->GetComponent<WordToken>();
        token && token->_holdsRow)
      return;
  layout->SetEnabled(true);
}

HorizontalLayoutGroup* WordToken::RowLayout() const {
  const GameObject* row = gameObject().parent();
  return row ? row->GetComponent<HorizontalLayoutGroup>() : nullptr;
}
