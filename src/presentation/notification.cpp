/*
 * Sets the banner's text and colour, then runs two chained tweens on its rect: the slide to the
 * shown position, whose completion starts the delayed slide back. Without a rect the text still
 * changes but nothing moves.
 */
#include "presentation/notification.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"

void Notification::SetNotificationText(const std::string& t, NotificationType n) {
  if (Text* label = _notificationText.get()) label->SetText(t);
  if (Image* bar = _notificationBar.get()) {
    if (n == NotificationType::playerHit) bar->color = _hitColor;
    if (n == NotificationType::playerDraws) bar->color = _drawColor;
  }
  ShowNotification();
}

void Notification::ShowNotification() {
  RectTransform* rect = _rect.get();
  if (!rect) return;
  // Drops a slide still running or waiting from an earlier show, which would otherwise pull the
  // banner out too early.
  Tweens::KillTweensOf(&rect->gameObject());
  Ref<Notification> self(this);
  Ref<RectTransform> ref(rect);
  UiTweens::AnchorPosY(*rect, _showPosY, Constants::NOTIFICATION)
      .OnStart([self] {
        if (Notification* n = self.get()) n->_showing = true;
      })
      .OnComplete([self, ref] {
        Notification* n = self.get();
        RectTransform* r = ref.get();
        if (!n || !r) return;
        // The hidden position and the stay are read when the slide in ends, so changes made during
        // it still count.
        UiTweens::AnchorPosY(*r, n->_hiddenPosY, Constants::NOTIFICATION)
            .SetDelay(n->_shownTime)
            .OnComplete([self] {
              if (Notification* done = self.get()) done->_showing = false;
            });
      });
}

void Notification::Awake() {
  if (!_rect) _rect = RectTransform::Of(&gameObject());
}
