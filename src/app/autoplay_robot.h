// AutoplayRobot: plays the local seat of a match under --autoplay, through the input a player
// uses: taps on the real buttons and keys, and pointer strokes on the board.
//
// On its word offer it taps the free word and then traces a stored drawing of that word. When
// guessing it types half the word, takes the hint when one is offered, fills the rest wrongly and,
// every other turn, types the word. At the end it waits for the prize pop-up to finish counting
// (it closes itself) and taps the ranking's continue button. When the drawings fail to load it
// taps the failure card's way back to the menu, and the run ends there with status 1.
// It plays at the match's pace, as a player who chose that pace would: each of its own waits in a
// turn is stretched by it, so a match at another pace is the same match, slower or faster.
#pragma once

#include <vector>

#include "match/game_manager.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class Button;
class Camera;
class Component;
class ResultManager;
class WordManager;
class WordSelector;

class AutoplayRobot : public Component {
 public:
  // Seconds the robot waits before it answers a word offer (from its countdown's start), and
  // before its first stroke.
  static constexpr float kOfferDelay = 2.5f;
  static constexpr float kDrawDelay = 1.5f;
  static constexpr float kReadFailure = 1.5f;  // on the waiting room's load-failure card

  Ref<GameManager> director;
  Ref<WordManager> words;
  Ref<WordSelector> selector;
  Ref<Button> hintButton;
  Ref<Camera> boardCamera;
  Ref<ResultManager> ranking;
  Ref<Button> backToMenu;  // the waiting room's, on its load-failure card

  void Update() override;

 private:
  enum class Step { typeHalf, waitHint, typeWrong, waitCheck, typeRight, done };

  void Enter(GameManager::MatchState state);
  void Offer();
  void Guess();
  void Draw();
  void LeaveRanking();
  void LeaveFailedRoom();

  float Paced(float seconds) const;
  const std::vector<int>& OpenTokens();
  void Press(char32_t letter);
  char32_t CleanLetter(int token) const;
  static void Tap(const Component& target);

  GameManager::MatchState _lastState = GameManager::MatchState::waiting;
  float _elapsed = 0;
  float _next = 0;
  Step _step = Step::typeHalf;
  bool _hinted = false;
  bool _left = false;
  int _guessTurns = 0;
  size_t _stroke = 0, _point = 0;
  bool _pressed = false;
  Vec2 _last;
  std::vector<int> _open;
};
