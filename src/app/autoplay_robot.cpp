/*
 * Each frame the robot reads the director's match state and runs the routine that answers it:
 * taking a word, drawing, guessing, or leaving the ranking or a failed room. Each routine injects
 * at most one input per call and then returns, so a turn is played over many frames. They share
 * two values in seconds: _elapsed, the time spent in the state, and _next, which usually holds the
 * moment before which the robot stays still. Enter resets both, so it has to run before the
 * routine of a new state.
 */
#include "app/autoplay_robot.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "drawing/drawings_db.h"
#include "drawing/whiteboard.h"
#include "match/players_sync.h"
#include "platform/core/app.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/prize_screen.h"
#include "presentation/result_manager.h"
#include "words/keyboard.h"
#include "words/keyboard_button.h"
#include "words/word_manager.h"
#include "words/word_option.h"
#include "words/word_selector.h"
#include "words/word_token.h"

using MatchState = GameManager::MatchState;

void AutoplayRobot::Update() {
  GameManager* d = director.get();
  if (!d) return;
  const MatchState state = d->state();
  // Enter comes before the frame's delta is added, so nothing of the last state's time carries
  // over. A match that opens in waiting skips Enter and relies on the fields' initial values,
  // which are the same.
  if (state != _lastState) Enter(state);
  _lastState = state;
  _elapsed += Time::deltaTime();
  if (state == MatchState::wordOffer) Offer();
  if (state == MatchState::drawingPhase) (d->LocalPlayerTurn() ? Draw() : Guess());
  if (state == MatchState::ranking) LeaveRanking();
  if (state == MatchState::waiting) LeaveFailedRoom();
}

// The turn's progress resets only for a drawing phase. _guessTurns keeps counting across turns,
// and _left is not touched, so one robot leaves once.
void AutoplayRobot::Enter(MatchState state) {
  _elapsed = 0;
  _next = 0;
  if (state != MatchState::drawingPhase) return;
  _step = Step::typeHalf;
  _hinted = false;
  _stroke = _point = 0;
  _pressed = false;
  if (!director->LocalPlayerTurn()) ++_guessTurns;
}

float AutoplayRobot::Paced(float seconds) const {
  const GameManager* d = director.get();
  return d ? d->Paced(seconds) : seconds;
}

void AutoplayRobot::Tap(const Component& target) {
  EventSystem* events = EventSystem::current();
  const RectTransform* rt = RectTransform::Of(&target.gameObject());
  if (events && rt) events->InjectTap(rt->canvasCenter());
}

// A player reads the words once the offer can be tapped (its countdown runs), then taps.
void AutoplayRobot::Offer() {
  if (_next != 0 || !selector || selector->_options.empty()) return;
  // Holding the clock at zero until the countdown runs makes kOfferDelay count from the
  // countdown's start. Here _next is a flag: 0 for not answered yet, 1 for answered.
  if (!selector->countingDown()) {
    _elapsed = 0;
    return;
  }
  if (_elapsed < Paced(kOfferDelay)) return;
  if (const WordOption* free = selector->_options[0].get()) Tap(*free);
  _next = 1;
}

// [SECTION] Ending the match

// The drawings did not load: the robot reads the failure card, says why, and goes back through its
// button; the run then ends at the menu as a failure.
void AutoplayRobot::LeaveFailedRoom() {
  const PlayersSync* room = PlayersSync::Instance;
  const Button* back = backToMenu.get();
  if (_left || !room || room->phase() != PlayersSync::Phase::loadFailed) {
    // Held at zero until the load has failed, so kReadFailure measures time with the failure on
    // show, not time in the room.
    _elapsed = 0;
    return;
  }
  if (!back || !back->IsInteractable() || _elapsed < kReadFailure) return;
  const Text* why = room->_loadFailedText.get();
  std::fprintf(stderr, "drawguess: the match cannot start: %s\n",
               why && !why->text.empty() ? why->text.c_str() : "the drawings did not load");
  // Subscribed before the tap, so the scene load that the tap leads to cannot be missed. The
  // static keeps the subscription beyond this call, and the handler captures nothing of the robot,
  // so it does not need the robot to exist when the menu loads.
  static Subscription atMenu;
  atMenu = App::Get().scenes().sceneLoaded.Subscribe([](const std::string& name) {
    if (name == PlayersSync::kMenuScene) App::Get().Quit(1);
  });
  Tap(*back);
  _left = true;
}

// The prize pop-up closes itself once it has counted; the robot waits for that, as a player who
// lets it run would, and then leaves through the ranking's continue button.
void AutoplayRobot::LeaveRanking() {
  const ResultManager* r = ranking.get();
  const Button* next = r ? r->_continueButton.get() : nullptr;
  if (_left || !next || !next->IsInteractable()) return;
  const PrizeScreen* prize = PrizeScreen::instance.get();
  if (prize && prize->busy()) return;
  // While _next is 0 the pause has not been set. The first pass sets it one second ahead, say from
  // 7.2 to 8.2, and a later pass taps.
  if (_elapsed < _next) return;
  if (_next == 0) {  // a moment to read the ranking once the prize is gone
    _next = _elapsed + 1;
    return;
  }
  Tap(*next);
  _left = true;
}

// [SECTION] Guessing

const std::vector<int>& AutoplayRobot::OpenTokens() {
  // The result refers to _open itself, so it holds until the next call. A token solved since the
  // last frame drops out, which shifts the positions that Guess works with.
  _open.clear();  // kept between frames: the robot makes no garbage while it waits
  const WordManager* w = words.get();
  for (int i = 0; w && i < w->WordLength(); ++i) {
    const WordToken* t = w->_wordTokens[static_cast<size_t>(i)].get();
    if (t && !t->Solved() && !t->Skipeable()) _open.push_back(i);
  }
  return _open;
}

void AutoplayRobot::Press(char32_t letter) {
  for (Keyboard* k :
       {director->_EN_Keyboard.get(), director->_ES_Keyboard.get(), director->_FR_Keyboard.get()}) {
    if (!k || !k->gameObject().activeInHierarchy()) continue;
    for (const Ref<KeyboardButton>& key : k->_keyboardButtons) {
      const KeyboardButton* b = key.get();
      if (!b || b->_letter != letter) continue;
      Tap(*b);
      return;
    }
  }
}

char32_t AutoplayRobot::CleanLetter(int token) const {
  return words->_wordTokens[static_cast<size_t>(token)]->_cleanValue;
}

void AutoplayRobot::Guess() {
  WordManager* w = words.get();
  if (!w || !w->canWrite() || _elapsed < _next) return;
  const float t = director->_actualTime;
  const std::vector<int>& open = OpenTokens();
  const int total = static_cast<int>(open.size());
  // typed is also the position of the next letter to press, which holds while guessed letters fill
  // the open tokens from the front.
  int typed = 0;
  for (int i : open) typed += w->_wordTokens[static_cast<size_t>(i)]->Guessed() ? 1 : 0;
  switch (_step) {
    case Step::typeHalf:
      if (t < Paced(2)) return;
      // With 5 open tokens the robot presses at typed 0, 1 and 2; at 3 the doubled count, 6,
      // reaches 5 and the half is done. The test also catches an empty list and keeps the index
      // below in range.
      if (typed * 2 >= total) {
        _step = Step::waitHint;
        return;
      }
      Press(CleanLetter(open[static_cast<size_t>(typed)]));
      _next = _elapsed + Paced(0.7f);
      return;
    case Step::waitHint:
      // After this tap the check of _next at the top holds the robot for the paced 1.5 seconds
      // before it moves on. With no tap it gives up at 0.45 of the limit, which is 27 s of 60.
      if (!_hinted && w->helpShown() && hintButton && hintButton->IsInteractable()) {
        Tap(*hintButton);
        _hinted = true;
        _next = _elapsed + Paced(1.5f);
        return;
      }
      // The first hint offer comes at 0.4 of the limit.
      if (_hinted ? _elapsed >= _next : t > 0.45f * director->_limitTime) _step = Step::typeWrong;
      return;
    case Step::typeWrong: {
      if (total == 0) return;
      const int index = open[static_cast<size_t>(std::min(typed, total - 1))];
      Press(CleanLetter(index) == U'Q' ? U'X' : U'Q');
      _next = _elapsed + Paced(0.5f);
      // typed was counted before this press, so one is added to tell whether the press fills the
      // last open token.
      if (typed + 1 >= total) _step = Step::waitCheck;
      return;
    }
    case Step::waitCheck:
      _next = _elapsed + Paced(2);
      // The first guessing turn makes _guessTurns 1, so odd turns go on to type the word and even
      // ones stop here.
      _step = _guessTurns % 2 == 1 ? Step::typeRight : Step::done;
      return;
    case Step::typeRight:
      if (typed < total) {
        Press(CleanLetter(open[static_cast<size_t>(typed)]));
        _next = _elapsed + Paced(0.5f);
      }
      return;
    case Step::done:
      return;
  }
}

// [SECTION] Drawing

void AutoplayRobot::Draw() {
  EventSystem* events = EventSystem::current();
  const DrawingsDB* db = DrawingsDB::Instance;
  const Whiteboard* board = Whiteboard::Instance;
  if (!events || !db || !board || !boardCamera || !words || _elapsed < _next) return;
  if (_elapsed < Paced(kDrawDelay)) return;
  const auto* drawings = db->Drawings().Find(words->CurrentWord());
  if (!drawings || drawings->empty()) return;
  const DrawData& drawing = drawings->front();
  if (_stroke >= drawing.drawing.size()) return;
  const StrokeData& s = drawing.drawing[_stroke];
  const size_t count = std::min(s.x.size(), s.y.size());
  // A stroke takes one call per point and one more to lift the pointer. With unstretched waits, 20
  // points need at least 20 x 0.03 + 0.35 = 0.95 s before the next stroke begins.
  if (_point >= count) {
    events->InjectPointerUp(_last);
    _pressed = false;
    ++_stroke;
    _point = 0;
    _next = _elapsed + Paced(0.35f);
    return;
  }
  const Vec2 world{s.x[_point] * board->ScaleFactor(),
                   s.y[_point] * board->ScaleFactor() + board->OffsetY()};
  _last = boardCamera->WorldToScreenPoint(world);
  if (!_pressed) {
    events->InjectPointerDown(_last);
    _pressed = true;
  } else {
    events->InjectPointerMove(_last);
  }
  ++_point;
  _next = _elapsed + Paced(0.03f);
}
