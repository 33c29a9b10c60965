// OptionsManager: the options pop-up: the language carousel with its two arrows, the sound, music
// and vibration switches (BinariToggle), and the maker's pages.
//
// The arrows step `_language` and wrap round the five languages; choosing in the carousel itself
// (SetLanguage) changes the language but not `_language`, so the arrows go on from where they
// last were. The back key closes the panel while it is open and nothing shown above takes it. One
// per scene: the first one created becomes instance, a later one destroys its object.
#pragma once

#include <cstdint>

#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class Button;
class CanvasGroup;
class ScrollRect;

class OptionsManager : public PopUpAbstract {
 public:
  static constexpr int kLanguageCount = 5;
  enum Social { facebook = 0, instagram = 1, twitter = 2, tiktok = 3 };

  static inline Ref<OptionsManager> instance;

  int32_t _language = 0;  // a position of the carousel: EN, ES, PT, FR, IT
  Ref<ScrollRect> _languageScroll;
  Ref<CanvasGroup> _optionsScreen;
  Ref<Button> _back;

  void LanguageArrow(bool left);
  void SetLanguage(int lan);
  void SocialMedia(int social);
  void MoreGamesGeneric();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  bool OnBackKey() override;
};
