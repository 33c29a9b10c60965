// GDPR: the data-use notice, shown once to players whose device is set to one of the countries
// below. Everyone else is marked as done at once and never sees it.
//
// The decision is taken when the component is created, so a menu on the same scene reads the
// settled "GDPR_SHOWN" when it opens. The notice's texts come from the text table when the
// localization service runs, else in English.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/object.h"

class GameObject;
class Image;
class Text;

class GDPR : public Component {
 public:
  static constexpr std::array<std::string_view, 27> kCountries = {
      "AT", "BE", "BG", "HR", "CY", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
      "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

  Ref<Image> blackCurtain;
  Ref<GameObject> GDPRWindow;
  Ref<Text> acceptButtonText;
  Ref<Text> GDPRText;  // rich text: the policy is a link
  std::optional<std::string> localeCountry;

  // The accept button.
  void AcceptGDPR();
  void OpenPrivacyPolicy();

  static bool InList(std::string_view country);
  // The notice's three paragraphs as rich text.
  static std::string NoticeText();

  void Awake() override;

 private:
  // false when the native bridge failed: then nothing is shown or hidden.
  bool ReadLocaleCountry();
  void ShowNotice(bool show);
};
