// PopUpLeaveMatch: the "leave the match?" prompt, opened and closed by the back key (Escape on a
// desktop) while a match runs.
//
// Its cover `_fade` rises over the match before the menu loads and falls over the menu once it
// has loaded, so the prompt's root must survive the scene load. It listens to the back key and to
// scene loads from its first frame until it is destroyed, also while its object is inactive: a
// hidden prompt must still hear the next back press, when no pop-up shown takes it (closing the
// options must not open the prompt). Build it active (and hidden).
#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class CanvasGroup;

class PopUpLeaveMatch : public PopUpAbstract {
 public:
  static constexpr const char* kMenuScene = "Menu";

  Ref<CanvasGroup> _fade;

  // The confirm button: the cover rises, then the menu loads.
  void Leave();
  // What the back key does during a match: opens the prompt, or closes it when open.
  void BackPressed();

  void Start() override;

 protected:
  bool OnBackKey() override;

 private:
  void SceneLoaded(const std::string& scene);

  Subscription _sceneLoaded;
  bool _leaving = false;
};
