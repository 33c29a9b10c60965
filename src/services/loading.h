// Loading: holds the loading scene until it is told that the app may go on, then loads the next
// scene in the background.
//
// There is no time-out: only LoadAnimationDone lets it move on, so whatever plays in the loading
// scene (its animation, or the app-open ad step) must always end by calling it.
#pragma once

#include <string>

#include "platform/core/component.h"

class Loading : public Component {
 public:
  std::string _SceneToLoad;
  bool _LoadAnimationDone = false;

  void LoadAnimationDone() { _LoadAnimationDone = true; }

  void Start() override;

 private:
  Routine LoadWhenReleased();
};
