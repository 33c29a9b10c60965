// RandomSentence: a label that shows one text code picked at random, each equally likely.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

class SetText;

class RandomSentence : public Component {
 public:
  Ref<SetText> _text;
  std::vector<std::string> _randomSentencesId;

  void Awake() override;
};
