/*
 * Plays a seat without a person, through two coroutines that each have a handle: one replays
 * stored drawings on the whiteboard, the other rolls dice to find the word. DrawMode and GuessMode
 * start them, and NoneMode stops both. Finds and misses pass through WordCorrect and WordWrong,
 * which do nothing outside the director's drawing phase. A find silences the bot first and then
 * reports to the word manager, or straight to the director when there is none. The skill level is
 * shared by the guess rolls and by the raises that come from outside.
 */
#include "match/bot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ads/ads_central.h"
#include "drawing/drawings_db.h"
#include "drawing/whiteboard.h"
#include "match/game_manager.h"
#include "match/user.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "words/word_manager.h"

namespace {
constexpr float kMinDrawDelay = 0.5f, kMaxDrawDelay = 1;
constexpr float kMinRestAfterDrawing = 2, kMaxRestAfterDrawing = 4;
constexpr float kMinWarmUp = 10, kMaxWarmUp = 15;  // seconds of the first part of a guess turn
constexpr int kQuietSeconds = 5;                   // no miss while the count is at most this
constexpr int kMissChancePercent = 10;
// The bounds marked exclusive go to the integer Range, so the starting skill is 20 to 34 and each
// try adds 3 or 4.
constexpr int kMinSkill = 20, kMaxSkillExclusive = 35;
constexpr float kMinTryGap = 5, kMaxTryGap = 7;
constexpr int kMinTryRaise = 3, kMaxTryRaiseExclusive = 5;
constexpr float kSkillStep = 0.5f;
constexpr float kMinForcedDelay = 2, kMaxForcedDelay = 5;

// Every wait of a bot, drawing or guessing, runs at the match's pace.
float Paced(float seconds) { return GameManager::AtMatchPace(seconds); }
}  // namespace

// [SECTION] Seat operations

void Bot::Init(std::shared_ptr<User> user, bool withFrame) {
  // The base fills the seat first, so that the blanks below have the last word.
  Player::Init(std::move(user), withFrame);
  GameObject* marker = Loading.get();
  if (!marker || !marker->activeSelf()) return;
  // A row that has not filled yet shows no one.
  if (Image* avatar = _skinIcon.get()) avatar->sprite = nullptr;
  if (Text* label = _nameText.get()) label->SetText("");
}

void Bot::DrawMode() {
  Player::DrawMode();
  // An index from the previous word means nothing in the new word's list, so the first pick is
  // free.
  lastDrawingIndex = -1;
  StopCoroutine(_drawingRoutine);
  _drawingRoutine = StartCoroutine(DrawAfter(Paced(Random::Range(kMinDrawDelay, kMaxDrawDelay))));
}

void Bot::GuessMode() {
  Player::GuessMode();
  StopCoroutine(_guessRoutine);
  _guessRoutine = StartCoroutine(GuessTurn());
}

void Bot::NoneMode() {
  _skillLevel = 0;
  StopCoroutine(_guessRoutine);
  StopCoroutine(_drawingRoutine);
  // One handle covers both the delay before a replay and the replay itself, so this stops a
  // drawing bot at either stage.
  _guessRoutine = _drawingRoutine = {};
}

void Bot::WordCorrect() {
  if (!DrawingPhaseActive()) return;
  // A second find in one turn (a forced find racing its own) would sound and slide twice.
  if (_PlayerData && _PlayerData->PlayerTurn.guessed) return;
  Player::WordCorrect();
  // Set before the find is reported, so a second one is turned away above. The director clears it
  // again between turns.
  if (_PlayerData) _PlayerData->PlayerTurn.guessed = true;
  NoneMode();
  if (WordManager* words = WordManager::instance) {
    words->SolveWord(this);
  } else if (GameManager* director = GameManager::instance) {
    director->WinRound(this);
  }
  SlideIcon(_hitIcon.get(), kHitIconStay);
}

void Bot::WordWrong() {
  if (!DrawingPhaseActive()) return;
  ++_wrongGuessesShown;
  SlideIcon(_missIcon.get(), kMissIconStay);
}

void Bot::MakeBotDraw() {
  StopCoroutine(_drawingRoutine);
  _drawingRoutine = StartCoroutine(BotDrawNew());
}

void Bot::IncreaseSkill(int v) {
  if (v > 0) StartCoroutine(RaiseSkill(v));
}

Routine Bot::ForceCorrectHit() {
  // Ends the bot's own tries, but not an earlier forced find still waiting. The director may force
  // the same bot again after the next find; the guessed flag then makes the later result do
  // nothing.
  StopCoroutine(_guessRoutine);
  co_await WaitForSecondsRealtime(Paced(Random::Range(kMinForcedDelay, kMaxForcedDelay)));
  WordCorrect();
}

// [SECTION] Lifecycle

void Bot::Start() {
  if (const Whiteboard* board = Whiteboard::Instance) {
    _scaleFactor = board->ScaleFactor();
    _offsetY = board->OffsetY();
  }
}

void Bot::OnEnable() {
  // The callback holds a bare pointer to this bot, so OnDisable has to drop the subscription.
  _pauseNotice = AdsCentral::OnApplicationPause.Subscribe([this] { TogglePause(); });
}

void Bot::OnDisable() { _pauseNotice.Unsubscribe(); }

// [SECTION] Drawing

Routine Bot::DrawAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  // The handle still names this very routine when MakeBotDraw stops it, so nothing may follow the
  // call.
  MakeBotDraw();
}

Routine Bot::LoadDrawing() {
  // Cleared first, so that each early return below ends the loop in BotDrawNew.
  _hasDrawing = false;
  // Not a frame later when the drawings are there already: the first stroke pause is exact.
  if (!DrawingsSettled()) co_await WaitUntil(DrawingsSettled);
  const DrawingsDB* db = DrawingsDB::Instance;
  const WordManager* words = WordManager::instance;
  if (!db || !db->DrawingsLoaded || !words) co_return;
  const std::vector<DrawData>* drawings = db->Drawings().Find(words->CurrentWord());
  if (!drawings || drawings->empty()) {
    Log::Warning("Bot " + _name + ": no drawing of \"" + words->CurrentWord() + "\" to draw");
    co_return;
  }
  const int count = static_cast<int>(drawings->size());
  // Picks again while the choice repeats the last one. The count check keeps a word with a single
  // drawing from looping for ever.
  int index = Random::Range(0, count);
  while (index == lastDrawingIndex && count > 1) index = Random::Range(0, count);
  lastDrawingIndex = index;
  _CurrentDrawData = (*drawings)[static_cast<size_t>(index)];
  _hasDrawing = true;
}

Routine Bot::BotDrawNew() {
  co_await LoadDrawing();
  bool firstStroke = true, firstPoint = true;
  while (_hasDrawing) {
    for (const StrokeData& stroke : _CurrentDrawData.drawing) {
      co_await WaitForSeconds(
          Paced(firstStroke ? _timeBetweenStrokes : Jitter(_timeBetweenStrokes)));
      firstStroke = false;
      Whiteboard* board = Whiteboard::Instance;
      if (!board) co_return;
      board->SetColorStroke(stroke.color);
      board->StartStroke();
      board->NewStroke();
      // Uses the shorter list if the coordinates are unequal in number, so neither is read past
      // its end.
      const size_t points = std::min(stroke.x.size(), stroke.y.size());
      for (size_t i = 0; i < points; ++i) {
        co_await WaitForSeconds(
            Paced(firstPoint ? _timeBetweenPoints : Jitter(_timeBetweenPoints)));
        firstPoint = false;
        // Looked up again after each wait, since the board may have gone in the meantime.
        if (!(board = Whiteboard::Instance)) co_return;
        // With the default mapping a stored point (4, 2) lands at (3, 2.8): both are scaled by
        // 0.75, then y moves up by 1.3.
        board->NewPoint({stroke.x[i] * _scaleFactor, stroke.y[i] * _scaleFactor + _offsetY, 0});
      }
      board->FinishStroke();
    }
    co_await WaitForSecondsRealtime(
        Paced(Random::Range(kMinRestAfterDrawing, kMaxRestAfterDrawing)));
    if (Whiteboard* board = Whiteboard::Instance) {
      board->SetColorStroke(0);
      board->ClearWhiteBoard(false);
    }
    co_await LoadDrawing();
  }
}

// A base of 0.6 s gives 0.4 to 0.8 s.
float Bot::Jitter(float base) { return Random::Range(base - base / 3, base + base / 3); }

// [SECTION] Guessing

Routine Bot::GuessTurn() {
  int timer = 0;
  const float warmUp = Random::Range(kMinWarmUp, kMaxWarmUp);
  const int tries = Random::Range(1, 3);
  int made = 0;
  // The count is whole while the limit is not: a warm-up of 12.4 runs 13 ticks, and ticks 6 to 13
  // may each roll a miss.
  while (timer < warmUp) {
    co_await WaitForSecondsRealtime(Paced(1));  // the count is in ticks of a paced second
    ++timer;
    if (timer > kQuietSeconds && Random::Range(0, 100) < kMissChancePercent && made < tries) {
      ++made;
      WordWrong();
    }
  }
  // Assigned rather than added, so raises received during the warm-up are replaced here.
  _skillLevel = Random::Range(kMinSkill, kMaxSkillExclusive);
  for (;;) {
    co_await WaitForSecondsRealtime(Paced(Random::Range(kMinTryGap, kMaxTryGap)));
    TryToFind();  // a find stops this routine through NoneMode
  }
}

// Three strokes or fewer give nothing to recognise: no try at all.
void Bot::TryToFind() {
  const Whiteboard* board = Whiteboard::Instance;
  if (!board || board->GetStrokesAmount() < kMinStrokesToGuess) return;
  _skillLevel += Random::Range(kMinTryRaise, kMaxTryRaiseExclusive);
  // The roll is 0 to 99, so a level of 23 finds the word 23 times in 100 and a level of 100 or
  // more is certain.
  if (Random::Range(0, 100) < _skillLevel) {
    WordCorrect();
  } else {
    WordWrong();
  }
}

bool Bot::DrawingsSettled() {
  const DrawingsDB* db = DrawingsDB::Instance;
  // A missing database counts as settled; otherwise LoadDrawing would wait on it without end.
  return !db || db->DrawingsLoaded || db->loadFailed();
}

bool Bot::DrawingPhaseActive() {
  const GameManager* director = GameManager::instance;
  return director && director->GameActive();
}

// [SECTION] Skill and icons

Routine Bot::RaiseSkill(int steps) {
  for (int i = 0; i < steps; ++i) {
    // Raises started close together run side by side and add up: ten steps take five paced
    // seconds.
    co_await WaitForSeconds(Paced(kSkillStep));
    _skillLevel = std::min(std::max(_skillLevel + 1, 0), kMaxSkill);
  }
}

// Out to the shown position, a pause, and back; a new slide replaces one still under way.
void Bot::SlideIcon(RectTransform* icon, float stay) {
  if (!icon) return;
  // Without this, the old slide and the new one would both move the icon.
  Tweens::KillTweensOf(&icon->gameObject());
  // The callback runs later, so it holds a Ref and checks it in case the icon is gone by then.
  Ref<RectTransform> ref(icon);
  UiTweens::AnchorPosY(*icon, static_cast<float>(_iconShownPos), Constants::MENU_DELAY)
      .OnComplete([ref, stay] {
        if (RectTransform* shown = ref.get()) {
          UiTweens::AnchorPosY(*shown, kIconHiddenPos, Constants::MENU_DELAY).SetDelay(stay);
        }
      });
}
