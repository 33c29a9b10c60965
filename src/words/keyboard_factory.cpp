/*
 * Builds a whole keyboard in code: a panel at the bottom of the parent, rows of letter keys and a
 * delete key. KeyboardRows is the one source of the layout; the key width, the number of keys and
 * the letter string all come from it. BuildKeyboard fills the Keyboard component, whose Awake
 * later gives each key its letter.
 */
#include "words/keyboard_factory.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/utf8.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "words/keyboard.h"
#include "words/keyboard_button.h"
#include "words/word_manager.h"

namespace {
constexpr float kCanvasWidth = 1080;
constexpr float kLetterSize = 68;
constexpr Color kPanel = Color::Hex(0xD9DEE7);
constexpr Color kKey = Color::Hex(0xFFFFFF);
constexpr Color kKeyBorder = Color::Hex(0x8A94A6);
constexpr Color kKeyLetter = Color::Hex(0x1B2333);
constexpr Color kDeleteKey = Color::Hex(0x4A4F5C);  // white on it: 8.2:1
constexpr const char* kDeleteGlyph = "\u232B";

// Used only in the keyboard object's name. Its cases match those of KeyboardRows, so Portuguese
// and Italian get "EN" here and the English rows there.
const char* Name(LanguageCode language) {
  switch (language) {
    case LanguageCode::ES:
      return "ES";
    case LanguageCode::FR:
      return "FR";
    default:
      return "EN";
  }
}

// The widest row decides the key width, so every key of the keyboard has the same size.
float KeyWidth(const std::vector<std::string>& rows) {
  size_t widest = 0;
  for (const std::string& row : rows) widest = std::max(widest, Utf8::Split(row).size());
  // At least 1, so empty rows can't cause a division by zero.
  const float n = static_cast<float>(std::max<size_t>(widest, 1));
  // Ten keys have nine gaps: (1080 - 32 - 72) / 10 = 97.6 units each.
  return (kCanvasWidth - 2 * kKeyboardPadding - kKeySpacing * (n - 1)) / n;
}

Text& KeyLabel(GameObject* key, const std::string& text, Color color) {
  RectTransform& rect = RectTransform::Create("Label", key);
  rect.Stretch();
  Text& label = rect.gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = kLetterSize;
  label.bold = true;
  label.color = color;
  // The label covers the whole key, so it must not take the touches meant for the Button beneath
  // it.
  label.raycastTarget = false;
  label.richText = false;
  label.wrap = false;
  label.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
  return label;
}

Image& KeyFace(RectTransform& rect, Color color) {
  Image& face = rect.gameObject().AddComponent<Image>();
  face.color = color;
  face.cornerRadius = 18;
  face.borderWidth = 3;
  face.borderColor = kKeyBorder;
  return face;
}

RectTransform& Row(GameObject* keyboard, int index) {
  RectTransform& row = RectTransform::Create("Row" + std::to_string(index), keyboard);
  // Measured down from the panel's top edge: rows 0, 1 and 2 start at 16, 170 and 324. The last
  // ends at 464, which leaves the 16 units of padding within the height of 480.
  const float top = kKeyboardPadding + static_cast<float>(index) * (kKeyHeight + kKeyRowSpacing);
  row.SetAnchors({0, 1}, {1, 1});
  row.pivot = {0.5f, 1};
  row.anchoredPosition = {0, -top};
  // The anchors span the parent's width, so the negative value insets the row by the padding on
  // both sides.
  row.sizeDelta = {-2 * kKeyboardPadding, kKeyHeight};
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = kKeySpacing;
  layout.childAlignment = HorizontalLayoutGroup::Alignment::MiddleCenter;
  return row;
}

KeyboardButton& LetterKey(GameObject* row, float width) {
  RectTransform& rect = RectTransform::Create("Key", row);
  rect.sizeDelta = {width, kKeyHeight};
  KeyFace(rect, kKey);
  // KeyboardButton's Awake looks for a Button on its own object; without this one the key would
  // ignore presses.
  rect.gameObject().AddComponent<Button>();
  auto& key = rect.gameObject().AddComponent<KeyboardButton>();
  // Blank for now: SetLetter writes the text through this reference when the keyboard wakes.
  key._letterText = &KeyLabel(&rect.gameObject(), "", kKeyLetter);
  return key;
}

void DeleteKey(GameObject* row, float width) {
  RectTransform& rect = RectTransform::Create("Delete", row);
  rect.sizeDelta = {width, kKeyHeight};
  KeyFace(rect, kDeleteKey);
  auto& button = rect.gameObject().AddComponent<Button>();
  // Wired straight to the word row, with no KeyboardButton, so this key takes no letter and stays
  // out of `_keyboardButtons`. The manager is looked up at each press, so it need not exist yet
  // when the keyboard is built.
  button.onClick.AddListener([] {
    if (WordManager* words = WordManager::instance) words->DeleteLetter();
  });
  KeyLabel(&rect.gameObject(), kDeleteGlyph, Color::white());
}
}  // namespace

std::vector<std::string> KeyboardRows(LanguageCode language) {
  // Keep three rows per language, as kKeyboardHeight is computed for three. Each character becomes
  // one key.
  switch (language) {
    case LanguageCode::ES:
      return {"QWERTYUIOP", "ASDFGHJKLÑ", "ZXCVBNM"};
    case LanguageCode::FR:
      return {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"};
    default:
      return {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  }
}

std::string KeyboardLetters(LanguageCode language) {
  std::string letters;
  // Joined from top to bottom, the same order in which BuildKeyboard adds the keys. In Spanish, Ñ
  // is at index 19 in both lists.
  for (const std::string& row : KeyboardRows(language)) letters += row;
  return letters;
}

Keyboard& BuildKeyboard(GameObject* parent, LanguageCode language) {
  // Must outlive the filling below: a Keyboard that woke on being added would find neither letters
  // nor keys.
  Construction construction;  // the keys take their letters once everything is in place
  RectTransform& rect = RectTransform::Create(std::string("Keyboard") + Name(language), parent);
  rect.SetAnchors({0, 0}, {1, 0});
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, kKeyboardHeight};
  Image& panel = rect.gameObject().AddComponent<Image>();
  panel.color = kPanel;
  auto& group = rect.gameObject().AddComponent<CanvasGroup>();
  auto& keyboard = rect.gameObject().AddComponent<Keyboard>();
  keyboard._keyboard = &group;
  keyboard._languageChars = {KeyboardLetters(language)};

  const std::vector<std::string> rows = KeyboardRows(language);
  const float width = KeyWidth(rows);
  for (size_t r = 0; r < rows.size(); ++r) {
    GameObject* row = &Row(&rect.gameObject(), static_cast<int>(r)).gameObject();
    // Counts characters, not bytes: Ñ takes two bytes in UTF-8 but gets one key.
    const size_t keys = Utf8::Split(rows[r]).size();
    for (size_t k = 0; k < keys; ++k) keyboard._keyboardButtons.push_back(&LetterKey(row, width));
    // As wide as two keys and the gap between them: 2 * 97.6 + 8 = 203.2.
    if (r + 1 == rows.size()) DeleteKey(row, 2 * width + kKeySpacing);
  }
  return keyboard;
}
