// SetText: a label that shows a text code of the "Texts" table in the current language and
// follows language changes on its own (checked every frame).
//
// The label is the Text on the same object. Applying a text turns each typed "\r\n" into a line
// break and the tokens 'terms' and 'privacy' into the quoted addresses of those pages, so link tags
// in our own texts work (the label is rich text on purpose: never give it a player's text). With
// autoSizeFitter the parent's height follows the label's at the end of the frame.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/language_code.h"

class Text;

class SetText : public Component {
 public:
  static constexpr const char* kMissing = "Missing";

  std::string textCode;
  bool toUpperCase = false;
  bool autoSizeFitter = false;

  void SetId(std::string code);
  // Looks textCode up again in the current language and applies it. Without a localization
  // service it does nothing; a failed lookup is logged and leaves the label as it was.
  void CheckAndChangeText();
  const std::string& GetRawText() const { return text_; }
  // The text as the label receives it: line breaks and page addresses put in.
  static std::string Expand(std::string_view text);

  void Start() override;
  void Update() override;

 private:
  void Apply(std::string_view text);
  Routine FitParent();

  Ref<Text> _label;
  std::string text_;
  LanguageCode language_ = LanguageCode::EN;
  bool textChanged = false;
};
