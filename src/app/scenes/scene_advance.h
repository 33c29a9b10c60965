// SceneAdvance: loads another scene after a while. Stands in for a scene whose screens are not
// built yet, so the app still walks its start-up order.
#pragma once

#include <string>

#include "platform/core/component.h"

class SceneAdvance : public Component {
 public:
  std::string nextScene;
  float delay = 1.0f;
  bool async = false;

  void Start() override;

 private:
  Routine Advance();
};
