// PaceLabel: a small label that says which pace the matches run at ("Pace: Relaxed"), in the
// current language; it follows a change of either (checked every frame), so it is right when the
// comfort settings close.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "services/language_code.h"
#include "services/pace.h"

class Text;

class PaceLabel : public Component {
 public:
  static constexpr const char* kFormat = "paceShown";  // "Pace: X", X the pace's name

  Ref<Text> _label;

  void Update() override;

 private:
  std::optional<PaceLevel> _pace;
  LanguageCode _language = LanguageCode::EN;
};
