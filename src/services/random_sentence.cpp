/*
 * Picks once, in Awake, and hands the code to the SetText label, which looks it up.
 */
#include "services/random_sentence.h"

#include "platform/core/random.h"
#include "services/set_text.h"

void RandomSentence::Awake() {
  if (!_text || _randomSentencesId.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(_randomSentencesId.size()));
  _text->SetId(_randomSentencesId[static_cast<size_t>(pick)]);
}
