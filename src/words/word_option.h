// WordOption: one word of the offer to the local drawer, free or for WordSelector::kWordPrice.
//
// Every SetWord decides again whether the option can be chosen: an option greyed in an earlier
// offer because the player was short of coins is offered normally once they can pay.
// Built by a scene builder: it sets the label, the two badges and the background; a Button on the
// same object, when there is one, is wired to PressOption. `_selector` defaults to the
// WordSelector on the option's grandparent.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class GameObject;
class Image;
class Text;
class WordSelector;

class WordOption : public Component {
 public:
  static constexpr Color kUnavailable{0.5f, 0.5f, 0.5f, 1};

  Ref<Text> _word;
  Ref<GameObject> _free;
  Ref<GameObject> _pay;
  Ref<Image> _image;
  bool _online = false;  // carried; not used
  bool _available = true;
  bool _isFree = false;
  std::string _wordValue;
  Ref<WordSelector> _selector;

  void SetWord(const std::string& word, bool free);
  // A tap on the option.
  void PressOption();
  void ChooseWord();

  void Awake() override;

 private:
  Routine SetWordNextFrame(std::string word);

  Color _availableColor{1, 1, 1, 1};  // the background as the scene made it
};
