/*
 * Counts the active tokens of the row each frame and, when the number changes, shares the row's
 * width among them and scales their letters to match.
 */
#include "words/word_row_fitter.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "words/word_token.h"

float WordRowFitter::TokenWidth(int count) const {
  const RectTransform* row = RectTransform::Of(&gameObject());
  if (!row || count <= 0) return _maxTokenWidth;
  const HorizontalLayoutGroup* layout = GetComponent<HorizontalLayoutGroup>();
  const float spacing = layout ? layout->spacing : 0;
  const float inner = row->rect().w - (layout ? layout->padding.left + layout->padding.right : 0);
  // With 1040 units, spacing 6 and no padding, 16 tokens get (1040 - 90) / 16 = 59.4 each; 5 would
  // get 203.2 and are held to 120.
  return std::min(_maxTokenWidth, (inner - spacing * static_cast<float>(count - 1)) / count);
}

void WordRowFitter::LateUpdate() {
  const GameObject& row = gameObject();
  int count = 0;
  for (size_t i = 0; i < row.childCount(); ++i)
    if (row.child(i)->activeSelf() && row.child(i)->GetComponent<WordToken>()) ++count;
  if (count == _fittedCount) return;
  _fittedCount = count;
  const float width = TokenWidth(count);
  for (size_t i = 0; i < row.childCount(); ++i) {
    WordToken* token = row.child(i)->GetComponent<WordToken>();
    RectTransform* rect = RectTransform::Of(row.child(i));
    if (!token || !rect) continue;
    rect->sizeDelta.x = width;
    // A 120 wide token would give 108, held to 88; a 59.4 wide one gives about 53.
    if (Text* label = token->_letterText.get())
      label->fontSize = std::min(_maxLetterSize, width * _letterShare);
  }
}
