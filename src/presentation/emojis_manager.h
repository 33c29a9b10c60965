// EmojisManager: the match's list of emojis, one per scene; a second one removes its whole object.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/emoji.h"

class EmojisManager : public Component {
 public:
  static inline Ref<EmojisManager> Instance;

  std::vector<Emoji> Emojis;

  void Awake() override;
  void OnDestroy() override;
};
