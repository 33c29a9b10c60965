// PopUpAbstract: the base of the game's small modal panels. Show brings the panel in (the dim
// background fades up while the panel grows from nothing); Hide takes it away at once and
// deactivates its object.
//
// The pop-up's own group decides whether it is seen and touched; `_Background` is the dim layer
// behind the panel and `_SafeArea` the panel itself. Both animations last the pop-up manager's
// FadeTime (kDefaultFadeTime without a manager) and run on game time.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

class CanvasGroup;
class RectTransform;

class PopUpAbstract : public Component {
 public:
  static constexpr float kDefaultFadeTime = 0.3f;

  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasGroup> _Background;
  Ref<RectTransform> _SafeArea;

  virtual CanvasGroup* _CanvasGroup() const;
  virtual void _CanvasGroup(CanvasGroup* group);
  virtual void Show();
  virtual void Hide();

  bool shown() const { return _shown; }
  static float FadeTime();

 protected:
  bool _shown = false;

 private:
  void SetGroup(bool visible);
};
