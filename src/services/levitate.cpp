/*
 * Awake builds one endless sequence of two height tweens on the rectangle, and nothing needs doing
 * per frame.
 */
#include "services/levitate.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

void Levitate::Awake() {
  if (!_rect) _rect = GetComponent<RectTransform>();
  RectTransform* rect = _rect.get();
  if (!rect) return;
  // The steps run one after the other, so a full cycle lasts twice _moveTime: 2 seconds at the
  // default of 1.
  Tweens::NewSequence(&rect->gameObject())
      .Append(UiTweens::AnchorPosY(*rect, _endValue.x, _moveTime))
      .Append(UiTweens::AnchorPosY(*rect, _endValue.y, _moveTime))
      .SetLoops(-1);
}
