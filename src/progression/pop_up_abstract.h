// PopUpAbstract: the base of the game's small modal panels. Show brings the panel in (the dim
// background fades up while the panel grows from nothing); Hide takes it away at once and
// deactivates its object.
//
// The pop-up's own group decides whether it is seen and touched; `_Background` is the dim layer
// behind the panel and `_SafeArea` the panel itself. Both animations last the pop-up manager's
// FadeTime (kDefaultFadeTime without a manager) and run on real time, so that a pop-up opens
// and closes over a paused match.
//
// The back key: one press acts on one pop-up. It goes to the shown pop-ups, the last opened first,
// until one takes it (OnBackKey), and only when none does to those that open on it while hidden
// (the leave prompt). The target is chosen before any of them acts, so closing one never also
// opens another.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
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
  // Shown and not hidden since (whichever way it was shown), with its object active.
  bool isOpen() const;
  static float FadeTime();
  // After any pop-up's Show or Hide (what pauses a match follows them at once).
  static inline Event<> openedOrClosed;
  // The last opened of the pop-ups shown now, or nullptr.
  static PopUpAbstract* Topmost();

 protected:
  // What the back key does to this pop-up when it comes to it: true when the press was taken.
  virtual bool OnBackKey() { return false; }
  // From now on the back key comes to this pop-up (while shown); `alsoHidden`: also while hidden,
  // when no shown pop-up takes it.
  void ListenToBackKey(bool alsoHidden = false);
  void StopListeningToBackKey();

  bool _shown = false;

 private:
  void SetGroup(bool visible);
  static void BackPressed();
  static void Prune();

  bool _backKey = false;
  static inline std::vector<Ref<PopUpAbstract>> _open;          // in the order they were shown
  static inline std::vector<Ref<PopUpAbstract>> _hiddenTakers;  // open on the key when hidden
  static inline Subscription _router;
  static inline const void* _routedEvents = nullptr;
};
