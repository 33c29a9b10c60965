/*
 * Builds one endless tween sequence at start: wait, move the content to _endPos, wait, move it
 * back to 0. Without content no sequence is made.
 */
#include "presentation/score_rank.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

void ScoreRank::Start() {
  RectTransform* content = _content.get();
  if (!content) return;
  _loop = Tweens::NewSequence(&content->gameObject());
  _loop.AppendInterval(_pause)
      .Append(UiTweens::AnchorPosY(*content, _endPos, _movement))
      .AppendInterval(_pause)
      .Append(UiTweens::AnchorPosY(*content, 0, _movement));
  _loop.SetLoops(-1);
}
