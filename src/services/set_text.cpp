/*
 * Looks a code up in the localization service's table, expands the result and puts it on the
 * label. Start makes the first attempt; Update repeats it until one succeeds and again whenever
 * the service's language differs from the one last used. SetId forces a lookup straight away.
 */
#include "services/set_text.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/app_addresses.h"
#include "services/localization_manager.h"

namespace {
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, as it would match without end.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}
}  // namespace

void SetText::Start() {
  _label = GetComponent<Text>();
  // Blanks the label first, so a failed lookup does not leave the scene's placeholder showing.
  Apply("");
  if (!textCode.empty()) {
    CheckAndChangeText();
  } else {
    Apply(kMissing);
    textChanged = true;
  }
}

void SetText::Update() {
  const LocalizationManager* service = LocalizationManager::Instance;
  // Retrying while textChanged is false covers a service that appears after this label has
  // started.
  if (!textChanged || (service && service->GetActualLanguage() != language_)) CheckAndChangeText();
}

void SetText::SetId(std::string code) {
  textCode = std::move(code);
  CheckAndChangeText();
}

void SetText::CheckAndChangeText() {
  const LocalizationManager* service = LocalizationManager::Instance;
  if (!service) return;
  // Noted before the lookup, so once a text has been applied, a code missing in a new language is
  // not tried again every frame.
  language_ = service->GetActualLanguage();
  // Asks the table directly because GetLocalizedValue would return the not-found text, which would
  // then replace the label's.
  const std::optional<std::string> text = service->texts_.GetText(language_, textCode);
  if (!text) {
    service->ReportMissing(service->texts_, textCode, name());
    return;
  }
  text_ = toUpperCase ? Utf8::Upper(*text) : *text;
  Apply(text_);
  textChanged = true;
}

std::string SetText::Expand(std::string_view text) {
  std::string out(text);
  ReplaceAll(out, "\\r\\n", "\n");
  ReplaceAll(out, "'terms'", std::string("\"") + AppAddresses::kTerms + "\"");
  ReplaceAll(out, "'privacy'", std::string("\"") + AppAddresses::kPrivacy + "\"");
  return out;
}

void SetText::Apply(std::string_view text) {
  if (!_label) return;
  _label->SetText(Expand(text));
  if (autoSizeFitter) StartCoroutine(FitParent());
}

Routine SetText::FitParent() {
  co_await EndOfFrame();
  // Fetched after the wait, since the label may have been destroyed in the meantime.
  Text* label = _label.get();
  RectTransform* parent = label ? label->rectTransform().parentRect() : nullptr;
  if (!parent) co_return;
  label->Refresh();
  parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, label->rectTransform().size().y);
}
