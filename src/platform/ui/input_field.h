// InputField: a single line of text typed from the keyboard (the player's name).
//
// A press gives it focus (the EventSystem then sends it typed text and keys); a press anywhere else
// takes focus away. Typed text is shown as plain text, tags and all. Enter confirms: onSubmit, then
// focus is given up, which runs onEndEdit. characterLimit counts characters (code points), 0 for
// none; control characters and line breaks are never taken. The caret blinks at the insertion
// point while focused; Left, Right, Home, End, Backspace and Delete move it and edit around it
// (an emoji is removed whole). The placeholder shows while the text is empty. Text wider than the
// box is shown by its end; put a RectMask on the box to clip the rest.
#pragma once

#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

class Image;

class InputField : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;
  Color caretColor{0.1f, 0.1f, 0.1f, 1};
  float caretWidth = 5;
  float caretBlinkPeriod = 1.0f;  // seconds for one on-off cycle (real time)
  CallbackList<const std::string&> onValueChanged;
  CallbackList<const std::string&> onSubmit;
  CallbackList<const std::string&> onEndEdit;

  InputField() : Selectable(kDown | kUp) { pressedScale = 1; }

  const std::string& text() const { return _text; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);
  bool focused() const { return _focused; }
  size_t caretIndex() const { return _caret; }  // a byte offset, on a character boundary
  bool caretVisible() const;
  // Focus without a press (the name pop-up opens ready to type); a field still being built takes
  // it once it is enabled.
  void ActivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8) override;
  void OnKey(UiKey key) override;
  bool WantsTextInput() const override { return _focused; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(std::string value, bool notify);
  void Refresh();
  void PlaceCaret();
  Image* Caret();
  size_t PreviousBoundary(size_t at) const;
  size_t NextBoundary(size_t at) const;
  void Erase(size_t from, size_t to);
  void ResetBlink();

  std::string _text;
  size_t _caret = 0;
  bool _focused = false;
  bool _focusWhenEnabled = false;
  float _blinkStart = 0;
  Ref<Image> _caretImage;
  std::optional<Text::Align> _ownAlignment;  // the label's alignment while the text fits
};
