// Notification: a small banner that slides in, stays a while and slides out again, coloured for a
// seat that draws or a seat that found the word. The match flow does not raise it.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "presentation/notification_type.h"

class Image;
class RectTransform;
class Text;

class Notification : public Component {
 public:
  Ref<Text> _notificationText;
  Ref<Image> _notificationBar;
  float _showPosY = 0;    // anchored y while shown
  float _hiddenPosY = 0;  // anchored y while hidden
  float _shownTime = 3;
  Color _drawColor{0.17f, 0.37f, 0.67f, 1};
  Color _hitColor{0.18f, 0.49f, 0.31f, 1};
  bool _showing = false;  // from the start of the slide in to the end of the slide out
  Ref<RectTransform> _rect;

  // Other types leave the bar's colour as it is.
  void SetNotificationText(const std::string& t, NotificationType n);
  // A new show cuts a running one short: it slides in again and stays its full time.
  void ShowNotification();

  void Awake() override;
};
