// WordRowFitter: sizes the tokens of the guessing row to the word, so a short word gets big,
// easy letters and the longest still fits the row.
//
// Sits on the row before its HorizontalLayoutGroup, so the layout places the new sizes in the same
// frame. Only the width and the letter size change; the height stays, and so does the resting
// place the tokens jump back to.
#pragma once

#include "platform/core/component.h"

class WordRowFitter : public Component {
 public:
  float _maxTokenWidth = 120;
  float _letterShare = 0.9f;  // letter size as a share of the token width
  float _maxLetterSize = 88;

  // The width each of `count` tokens gets in this row.
  float TokenWidth(int count) const;

  void LateUpdate() override;

 private:
  int _fittedCount = -1;
};
