/*
 * Plays a seat's turns with coroutines: drawing replays stored strokes on the shared whiteboard,
 * and guessing waits a while and then reports the word as found. DrawMode and GuessMode keep the
 * handles of the routines they start so that NoneMode can stop both. Guess and ForceCorrectHit
 * both end in WordCorrect, which does nothing unless the director says the game is active.
 */
#include "match/scripted_seat.h"

#include "drawing/drawings_db.h"
#include "drawing/whiteboard.h"
#include "match/game_manager.h"
#include "platform/core/random.h"
#include "words/word_manager.h"

void ScriptedSeat::DrawMode() {
  Player::DrawMode();
  _drawing = StartCoroutine(Replay());
}

void ScriptedSeat::GuessMode() {
  Player::GuessMode();
  _guessing = StartCoroutine(Guess());
}

void ScriptedSeat::NoneMode() {
  StopCoroutine(_drawing);
  StopCoroutine(_guessing);
}

void ScriptedSeat::WordCorrect() {
  if (!TurnActive()) return;
  Player::WordCorrect();
  if (_PlayerData) _PlayerData->PlayerTurn.guessed = true;
  NoneMode();
  // The director is told directly only when there is no word manager; otherwise SolveWord takes
  // the win.
  if (WordManager* words = WordManager::instance) {
    words->SolveWord(this);
  } else if (GameManager* director = GameManager::instance) {
    director->WinRound(this);
  }
}

Routine ScriptedSeat::ForceCorrectHit() {
  // The seat's own guess is stopped first, so it cannot find the word during the wait.
  StopCoroutine(_guessing);
  co_await WaitForSecondsRealtime(Random::Range(2.0f, 5.0f));
  WordCorrect();
}

bool ScriptedSeat::TurnActive() const {
  return GameManager::instance && GameManager::instance->GameActive();
}

// Like a person, it needs something on the board before it can find the word.
Routine ScriptedSeat::Guess() {
  co_await WaitForSecondsRealtime(Random::Range(_minGuessTime, _maxGuessTime));
  co_await WaitUntil(
      [] { return Whiteboard::Instance && Whiteboard::Instance->GetStrokesAmount() > 3; });
  WordCorrect();
}

// Draws a stored drawing of the word stroke by stroke, and after a pause wipes it and draws
// another, until the turn ends.
Routine ScriptedSeat::Replay() {
  co_await WaitForSeconds(Random::Range(0.5f, 1.0f));
  const DrawingsDB* db = DrawingsDB::Instance;
  const WordManager* words = WordManager::instance;
  if (!db || !words) co_return;
  const auto* drawings = db->Drawings().Find(words->CurrentWord());
  if (!drawings || drawings->empty()) co_return;
  // Nothing in the loop looks at the turn: it runs until NoneMode stops it or a stroke finds no
  // board. The pause at its end also keeps a drawing without strokes from looping with no wait.
  for (;;) {
    const DrawData& drawing = (*drawings)[Random::Range(0, static_cast<int>(drawings->size()))];
    for (const StrokeData& stroke : drawing.drawing) {
      co_await WaitForSeconds(_timeBetweenStrokes);
      Whiteboard* board = Whiteboard::Instance;
      if (!board) co_return;
      board->SetColorStroke(stroke.color);
      board->StartStroke();
      board->NewStroke();
      // Stops at the shorter list: 5 x values and 4 y values give 4 points.
      for (size_t i = 0; i < stroke.x.size() && i < stroke.y.size(); ++i) {
        co_await WaitForSeconds(_timeBetweenPoints);
        if (!Whiteboard::Instance) co_return;
        // With a scale factor of 2 and an offset of 10, the stored point (3, 4) lands at (6, 18).
        board->NewPoint({stroke.x[i] * board->ScaleFactor(),
                         stroke.y[i] * board->ScaleFactor() + board->OffsetY(), 0});
      }
      board->FinishStroke();
    }
    co_await WaitForSecondsRealtime(Random::Range(2.0f, 4.0f));
    if (Whiteboard* board = Whiteboard::Instance) {
      board->SetColorStroke(0);
      board->ClearWhiteBoard(false);
    }
  }
}
