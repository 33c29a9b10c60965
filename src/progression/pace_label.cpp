/*
 * Rewrites the label when the pace or the language differs from the pair last written, so other
 * frames do no text lookup.
 */
#include "progression/pace_label.h"

#include "platform/ui/text.h"
#include "services/localization_manager.h"

void PaceLabel::Update() {
  const LocalizationManager* texts = LocalizationManager::Instance;
  Text* label = _label.get();
  if (!texts || !label) return;
  const PaceLevel pace = Pace::Current();
  // `_pace` starts empty and an empty optional equals no level, so the first pass that gets here
  // writes the label.
  if (_pace == pace && _language == texts->GetActualLanguage()) return;
  _pace = pace;
  _language = texts->GetActualLanguage();
  std::string line = texts->GetLocalizedValue(kFormat);
  const std::string name = texts->GetLocalizedValue(Pace::TextCode(pace));
  // Replaces the first X alone; a format without one gets the name appended after a space.
  if (const size_t at = line.find('X'); at != std::string::npos) {
    line.replace(at, 1, name);
  } else {
    line += " " + name;
  }
  label->text = line;
}
