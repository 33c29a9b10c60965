// FirstMatchGuide: three short cards before a new player's first match (how a turn works, how to
// guess, how to draw), each with a picture, a big "Next" and a big "Skip".
//
// Showing the guide marks it seen at once (GuideSeen = 1, flushed), so a player who leaves it in
// any way is not shown it again; the comfort settings open it again on demand. Begin takes what
// follows the guide (the match, when it opens from the play button): it runs after the last
// card's button, which then reads "Play", or after Skip. The back key closes the guide and drops
// what would have followed. The guide last built is `instance` (its builder sets it, as the guide
// sleeps until first opened).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class GameObject;
class Image;
class SetText;
class Text;

class FirstMatchGuide : public PopUpAbstract {
 public:
  static constexpr int kCardCount = 3;
  static inline Ref<FirstMatchGuide> instance;

  std::vector<Ref<GameObject>> _cards;  // in order; one shows at a time
  std::vector<Ref<Image>> _dots;        // where the player is, one dot a card
  Color _dotOn, _dotOff;
  Ref<SetText> _nextLabel;
  // The guessing card's word, shown in letter slots in the current language, its first letters
  // already found.
  std::string _wordCode = "HOUSE";
  int _lettersFound = 2;
  std::vector<Ref<Text>> _letters;  // each in a slot of its own, put away beyond the word
  Ref<Text> _nextKey;               // the key the picture's finger presses: the next letter

  // A new player: the guide has never been shown.
  static bool Due();

  // Opens the guide at its first card; `then` runs when the player reaches its end or skips it.
  void Begin(std::function<void()> then = {});
  void Next();
  void Skip();
  int card() const { return _card; }

  void Show() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  bool OnBackKey() override;

 private:
  void ShowCard(int card);
  void ShowWord();
  void Close(bool goOn);

  int _card = 0;
  std::function<void()> _then;
};
