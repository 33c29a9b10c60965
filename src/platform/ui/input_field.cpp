/*
 * Edits one line of text and keeps the label, the placeholder and the caret in step with it. _text
 * holds the content and _caret a byte offset into it; an edit updates them, calls Refresh() to
 * push them to the label, and only then invokes onValueChanged, so listeners see the finished
 * state. Keys that just move the caret skip Refresh() and go straight to PlaceCaret(), which
 * LateUpdate() also runs to keep the blink going. Focus is set in OnSelect() and cleared in
 * OnDeselect().
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/utf8.h"
#include "platform/render/emoji_text.h"
#include "platform/render/font.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++n) EmojiText::Decode(s, i);
  return n;
}

// Offsets where the caret may stand: between characters, never inside an emoji.
std::vector<size_t> Boundaries(std::string_view s) {
  // The offsets are in bytes and ascend, which the boundary searches rely on. For "a", a four-byte
  // emoji and "b" they are 0, 1, 5 and 6.
  std::vector<size_t> out{0};
  size_t base = 0;
  for (const TextSpan& span : EmojiText::Split(s)) {
    // The span's text is a view into s, so the pointer difference is its offset.
    base = static_cast<size_t>(span.text.data() - s.data());
    if (span.emoji) {
      out.push_back(base + span.text.size());
      continue;
    }
    for (size_t i = 0; i < span.text.size();) {
      EmojiText::Decode(span.text, i);
      out.push_back(base + i);
    }
  }
  return out;
}

}  // namespace

void InputField::Awake() { Refresh(); }

void InputField::OnEnable() {
  if (_focusWhenEnabled) ActivateInputField();
}

// Made on first need, so a field wired after it woke still gets its caret.
Image* InputField::Caret() {
  Text* t = textComponent.get();
  if (!t) return nullptr;
  // A caret under a label that has since been swapped is not reused; a new one is made under the
  // present label.
  if (Image* c = _caretImage.get(); c && c->gameObject().parent() == &t->gameObject()) return c;
  auto& caret = RectTransform::Create("Caret", &t->gameObject());
  auto& image = caret.gameObject().AddComponent<Image>();
  // A press on the caret must reach the field, not stop at this image.
  image.raycastTarget = false;
  _caretImage = &image;
  return &image;
}

void InputField::SetText(std::string value) { Apply(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::Apply(std::string value, bool notify) {
  value = Utf8::Printable(value, characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX);
  // Compared after cleaning and cutting to the limit, so a value that differs only in refused
  // characters changes nothing and notifies no one.
  if (value == _text) return;
  _text = std::move(value);
  _caret = std::min(_caret, _text.size());
  Refresh();
  if (notify) onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled()) {
    _focusWhenEnabled = true;  // still being built: take focus once it is live
    return;
  }
  _focusWhenEnabled = false;
  if (EventSystem* events = EventSystem::current())
    events->SetSelected(this);
  else
    OnSelect();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  _focused = true;
  _caret = _text.size();
  ResetBlink();
  Refresh();
}

void InputField::OnDeselect() {
  // Keeps onEndEdit to one call per focus, however many ways of losing it follow each other.
  if (!_focused) return;
  _focused = false;
  Refresh();
  onEndEdit.Invoke(_text);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!_focused) return;
  const size_t used = CodePoints(_text);
  // The sizes are unsigned, so text already over the limit must give 0 here rather than wrap
  // round. With a limit of 10 and 8 used, room is 2 and a typed "abcd" adds "ab".
  const size_t room = characterLimit > 0 ? (used < static_cast<size_t>(characterLimit)
                                                ? static_cast<size_t>(characterLimit) - used
                                                : 0)
                                         : SIZE_MAX;
  const std::string add = Utf8::Printable(utf8, room);
  if (add.empty()) return;
  _text.insert(_caret, add);
  _caret += add.size();
  ResetBlink();
  Refresh();
  onValueChanged.Invoke(_text);
}

// At the start this gives 0, so Backspace there asks for an empty range, which Erase() ignores.
// Delete at the end comes to the same through NextBoundary().
size_t InputField::PreviousBoundary(size_t at) const {
  size_t best = 0;
  for (size_t b : Boundaries(_text))
    if (b < at) best = b;
  return best;
}

size_t InputField::NextBoundary(size_t at) const {
  for (size_t b : Boundaries(_text))
    if (b > at) return b;
  return _text.size();
}

void InputField::Erase(size_t from, size_t to) {
  if (from >= to) return;
  _text.erase(from, to - from);
  // For Backspace this moves the caret back over the erased character; for Delete it is where the
  // caret already was.
  _caret = from;
  Refresh();
  onValueChanged.Invoke(_text);
}

void InputField::OnKey(UiKey key) {
  if (!_focused) return;
  ResetBlink();
  switch (key) {
    case UiKey::Backspace:
      Erase(PreviousBoundary(_caret), _caret);
      break;
    case UiKey::Delete:
      Erase(_caret, NextBoundary(_caret));
      break;
    case UiKey::Left:
      _caret = PreviousBoundary(_caret);
      break;
    case UiKey::Right:
      _caret = NextBoundary(_caret);
      break;
    case UiKey::Home:
      _caret = 0;
      break;
    case UiKey::End:
      _caret = _text.size();
      break;
    case UiKey::Enter: {
      onSubmit.Invoke(_text);
      // Checked after onSubmit, since a listener may have moved the selection. OnDeselect() does
      // nothing if focus has already gone.
      if (EventSystem* events = EventSystem::current(); events && events->selected() == this)
        events->SetSelected(nullptr);
      else
        OnDeselect();
      break;
    }
    case UiKey::Back:
    case UiKey::DebugOverlay:
      break;
  }
  // The movement keys change only _caret, so nothing before this has moved the caret image for
  // them.
  PlaceCaret();
}

void InputField::ResetBlink() { _blinkStart = Time::unscaledTime(); }

bool InputField::caretVisible() const {
  if (!_focused) return false;
  if (caretBlinkPeriod <= 0) return true;
  // Each reset puts the phase back to 0, so the caret shows at once after a key: with a period of
  // 1 it is on for 0.5 seconds, then off for 0.5.
  const float phase = std::fmod(Time::unscaledTime() - _blinkStart, caretBlinkPeriod);
  return phase < caretBlinkPeriod / 2;
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) {
    t->text = _text;
    t->richText = false;  // a player's text shows its tags
    t->wrap = false;
    // A field that only shows a name shrinks it to fit like any label; one being edited keeps its
    // size, the mask clips it, and text wider than the box keeps its end (and the caret) in view.
    const bool editable = IsInteractable();
    t->fitToBox = !editable;
    // Taken once, before the first change below, so that Right can be undone when the text fits
    // again. An alignment set on the label after that does not last.
    if (!_ownAlignment) _ownAlignment = t->alignment;
    t->alignment = editable && t->preferredWidth() > t->rectTransform().rect().w ? Text::Align::Right
                                                                                 : *_ownAlignment;
  }
  if (Text* p = placeholder.get()) p->gameObject().SetActive(_text.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Image* caret = Caret();
  Text* t = textComponent.get();
  if (!caret || !t) return;
  caret->color = caretVisible() ? caretColor : caretColor.WithAlpha(0);
  RectTransform& textRect = t->rectTransform();
  const Rect r = textRect.rect();
  Font& f = t->font ? *t->font : Font::Default();
  const Vec2 origin = t->LineOrigin(0, r);
  const float x =
      origin.x + f.MeasureLine(std::string_view(_text).substr(0, _caret), t->fontSize, t->bold);
  const float height = f.Ascent(t->fontSize) + f.Descent(t->fontSize);
  RectTransform& rt = caret->rectTransform();
  // RectIn() puts a rectangle's origin at its pivot, so anchors at the label's pivot make
  // anchoredPosition a point in the label's own coordinates, the ones r is in.
  rt.anchorMin = rt.anchorMax = textRect.pivot;  // the text's own origin
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = {caretWidth, height};
  // Just clear of the last letter, and never outside the box (a long name ends at its edge).
  const float at = std::min(x + caretWidth / 2 + 2, r.x + r.w - caretWidth / 2);
  rt.anchoredPosition = {at, origin.y - f.Descent(t->fontSize)};
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  PlaceCaret();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (EventSystem* events = EventSystem::current(); events && events->selected() == this)
    events->SetSelected(nullptr);
  else
    OnDeselect();
}
