/*
 * Builds the guessing row and the hint offer as trees of UI objects and hands the manager
 * references to the parts it drives later. Each token is a coloured face with a hidden marker and
 * a transparent letter on it; the row adds a fitter and a layout that size and place the tokens.
 * Both builders leave their result hidden, and the manager decides when it shows.
 */
#include "words/word_row_factory.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/set_text.h"
#include "words/word_manager.h"
#include "words/word_row_fitter.h"
#include "words/word_token.h"

namespace {
constexpr float kTokenSpacing = 6;
constexpr float kStartTokenWidth = 64;
constexpr Color kTokenNormal = Color::Hex(0x34466B);   // white letters on it: 9.6:1
constexpr Color kTokenCorrect = Color::Hex(0x9BE09B);  // black letters on it: 14:1
constexpr Color kTokenWrong = Color::Hex(0xC0392B);    // white letters on it: 5.4:1
constexpr Color kMarker = Color::Hex(0xF5B83D);
constexpr Color kHintFace = Color::Hex(0xF5B83D);
constexpr Color kHintText = Color::Hex(0x1B2333);

Text& Label(GameObject* parent, const std::string& name, float size, Color color) {
  RectTransform& rect = RectTransform::Create(name, parent);
  // The label fills its parent, so callers choose the text area by sizing the parent.
  rect.Stretch();
  Text& label = rect.gameObject().AddComponent<Text>();
  label.fontSize = size;
  label.bold = true;
  label.color = color;
  // A tap on the text passes through to whatever lies under it, such as the hint button's face.
  label.raycastTarget = false;
  label.richText = false;
  label.wrap = false;
  label.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
  return label;
}

RectTransform& Marker(GameObject* token) {
  RectTransform& rect = RectTransform::Create("Help", token);
  rect.Place({0.5f, 1}, {0, 0}, {28, 28});
  auto& group = rect.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(false);
  Image& dot = rect.gameObject().AddComponent<Image>();
  dot.color = kMarker;
  dot.SetCircle();
  return rect;
}

WordToken& Token(GameObject* row, int index) {
  RectTransform& rect = RectTransform::Create("Token" + std::to_string(index), row);
  rect.SetAnchors({0, 1}, {0, 1});
  // Only a starting width: 16 tokens of 64 with 15 gaps of 6 would need 1114 units of the row's
  // 1040. WordRowFitter replaces it in its first LateUpdate; the height stays.
  rect.sizeDelta = {kStartTokenWidth, kWordRowHeight};
  Image& face = rect.gameObject().AddComponent<Image>();
  face.color = kTokenNormal;
  face.cornerRadius = 14;
  face.raycastTarget = false;
  rect.gameObject().AddComponent<CanvasGroup>();
  auto& token = rect.gameObject().AddComponent<WordToken>();
  // Both the straight and the curly apostrophe are listed, so a word fills itself in with either.
  token._autoCompleteChars = {U' ', U'-', U'\'', U'\u2019'};
  token._correct = kTokenCorrect;
  token._wrong = kTokenWrong;
  token._help = &Marker(&rect.gameObject());
  // White at zero alpha: the letter takes up its place but cannot be seen yet.
  Text& letter = Label(&rect.gameObject(), "Letter", 56, Color::white().WithAlpha(0));
  token._letterText = &letter;
  return token;
}
}  // namespace

RectTransform& BuildWordRow(GameObject* parent, WordManager& manager, int tokenCount) {
  Construction construction;
  RectTransform& row = RectTransform::Create("WordRow", parent);
  row.Place({0.5f, 0.5f}, {0, 0}, {kWordRowWidth, kWordRowHeight});
  row.localScale() = {0, 0, 1};
  row.gameObject().AddComponent<WordRowFitter>();  // before the layout: sizes first, then places
  auto& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = kTokenSpacing;
  layout.childAlignment = HorizontalLayoutGroup::Alignment::MiddleCenter;
  manager._wordFrame = &row;
  // Tokens of an earlier build are dropped, so index 0 is the first slot of this row.
  manager._wordTokens.clear();
  for (int i = 0; i < tokenCount; ++i) manager._wordTokens.push_back(&Token(&row.gameObject(), i));
  return row;
}

RectTransform& BuildHintOffer(GameObject* parent, WordManager& manager) {
  Construction construction;
  RectTransform& rect = RectTransform::Create("HintOffer", parent);
  rect.Place({0.5f, 0.5f}, {0, 0}, {410, 130});
  auto& group = rect.gameObject().AddComponent<CanvasGroup>();
  group.SetVisible(false);
  Image& face = rect.gameObject().AddComponent<Image>();
  face.color = kHintFace;
  face.cornerRadius = 40;
  auto& button = rect.gameObject().AddComponent<Button>();
  // The manager is looked up at each tap and not captured, so the button holds no reference that
  // could outlive it.
  button.onClick.AddListener([] {
    if (WordManager* words = WordManager::instance) words->ClickHelp();
  });

  // The word and its price side by side, each a whole line tall.
  RectTransform& title = RectTransform::Create("Title", &rect.gameObject());
  // Left inset 20 and right inset 150 leave 240 of the 410 units, ending at 260, where the price's
  // 130 units begin.
  title.Stretch(20, 0, 150, 0);
  Text& titleText = Label(&title.gameObject(), "Text", 56, kHintText);
  titleText.minFontSize = 48;
  titleText.text = "Hint";  // until the localization service sets it
  titleText.gameObject().AddComponent<SetText>().textCode = "hint";
  RectTransform& price = RectTransform::Create("Price", &rect.gameObject());
  price.Stretch(260, 0, 20, 0);
  // The price is read once, here: a later change of `_helpPrize` does not reach this label.
  Label(&price.gameObject(), "Text", 52, kHintText).text = "-" + std::to_string(manager._helpPrize);
  manager._hints = &group;
  return rect;
}
