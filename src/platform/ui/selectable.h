// Selectable: the base of the controls (Button, Slider, InputField): interactable state, the
// pressed and disabled looks, and keyboard focus.
//
// A control is interactable when its own flag is set, it is active and enabled, and every
// CanvasGroup above it is interactable. Its look tints its whole subtree, label included:
//   pressed (held down with the pointer still over it): darker, and shrunk a little
//   disabled: faded and greyed
// The EventSystem gives focus to the control last pressed; text and keys go to the focused one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_key.h"

class CanvasGroup;
class RectTransform;

class Selectable : public Component, public PointerHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  bool interactable = true;
  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  Color disabledTint{0.72f, 0.72f, 0.72f, 0.5f};
  float pressedScale = 0.95f;

  explicit Selectable(unsigned events = kDown | kUp) : PointerHandler(events) {}

  bool IsInteractable() const;
  State state() const;
  Color StateTint() const;
  bool pressed() const { return _pointer != kNone; }
  RectTransform& rectTransform() const;

  // Focus, given by the EventSystem.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTextInput(std::string_view /*utf8*/) {}
  virtual void OnKey(UiKey /*key*/) {}
  virtual bool WantsTextInput() const { return false; }

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  static constexpr int kNone = -1000;
  int _pointer = kNone;  // the pointer holding the control down
  // The CanvasGroups above, kept while the trees keep their shape: every control asks every frame.
  mutable std::vector<const CanvasGroup*> _groups;
  mutable uint64_t _groupsVersion = 0;
};
