/*
 * Records the drawing of a turn and plays it back from that record. While the match is active,
 * each LateUpdate compares the board's strokes with _live and stamps what is new; when activity
 * ends, EndTurn freezes the result into _turn. Offer, WatchAgain and Play work from _turn and
 * never touch the board's own strokes, so BeginTurn has to withdraw a running replay before it
 * empties that drawing. Play turns the stamps into a schedule, feeds the points to a pool of lines
 * and moves the overlays away and back, while _running and _calmUntil tell the director to wait.
 */
#include "presentation/turn_replay.h"

#include <algorithm>
#include <utility>

#include "drawing/steady_hand.h"
#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "match/bot_seat.h"
#include "match/game_manager.h"
#include "match/player.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "words/word_manager.h"

namespace {

void SetTouchable(CanvasGroup& group, bool touchable) {
  group.interactable = touchable;
  group.blocksRaycasts = touchable;
}

// Compares the number, order and exact value of the positions; colour, width and times play no
// part.
bool SamePoints(const Stroke& stroke, const TurnReplay::RecordedStroke& recorded) {
  if (stroke._Positions.size() != recorded.points.size()) return false;
  for (size_t i = 0; i < recorded.points.size(); ++i)
    if (!(stroke._Positions[i] == recorded.points[i].position)) return false;
  return true;
}

}  // namespace

// [SECTION] Recording

void TurnReplay::LateUpdate() {
  // _wasActive holds last frame's state, so a change shows as an edge. BeginTurn runs before
  // Record and EndTurn after it; otherwise points of the first frame would be cleared again and
  // those of the last would miss the frozen drawing.
  const GameManager* director = GameManager::instance;
  const bool active = director && director->GameActive();
  const Whiteboard* board = Whiteboard::Instance;
  if (active && !_wasActive) BeginTurn();
  // The last frame of the phase is recorded too: a turn can end in the frame a point arrives.
  if (board && (active || _wasActive)) Record(*board);
  if (!active && _wasActive) EndTurn();
  _wasActive = active;
}

void TurnReplay::BeginTurn() {
  if (_running) Withdraw();  // the last turn's replay never outlives it
  _live.clear();
  _liveObjects.clear();
  _wiped.clear();
  _turn.clear();
  _word.clear();
}

// Follows the board by position: a stroke that is the same object with at least the points it had
// grows; anything else starts a new recording from there (an undo, a stroke taken again).
void TurnReplay::Record(const Whiteboard& board) {
  const std::vector<Stroke*>& strokes = board.activeStrokes();
  const float now = Time::time();
  if (strokes.empty()) {
    // Only a drawing with strokes replaces _wiped. The board stays empty for many frames after a
    // clear, and without this test the second of them would overwrite the kept drawing with
    // nothing.
    if (!_live.empty()) _wiped = std::move(_live);
    _live.clear();
    _liveObjects.clear();
    return;
  }
  if (_live.empty() && BringsBackWiped(strokes)) {
    _live = std::move(_wiped);  // with the times it was drawn at
    _wiped.clear();
    _liveObjects.assign(strokes.begin(), strokes.end());
    return;
  }
  for (size_t i = 0; i < strokes.size(); ++i) {
    const Stroke& stroke = *strokes[i];
    // The address and the point count are both needed: a different object is another stroke, and
    // the same object with fewer points has been started over.
    const bool same = i < _live.size() && _liveObjects[i] == &stroke &&
                      stroke._Positions.size() >= _live[i].points.size();
    if (!same) {
      // Cuts off this stroke and all later ones. If stroke 1 of 4 was replaced, strokes 1 to 3 go,
      // and this same pass records them again with the current time.
      _live.resize(i);
      _liveObjects.resize(i);
      RecordedStroke fresh;
      if (const LineRenderer* line = stroke._LineRenderer.get()) {
        fresh.color = line->color;
        fresh.width = line->width;
      }
      _live.push_back(std::move(fresh));
      _liveObjects.push_back(&stroke);
    }
    std::vector<Point>& points = _live[i].points;
    // The steady hand still moves the newest points of the stroke being drawn: keep them as shown.
    if (i + 1 == strokes.size()) {
      // Index of the first point that may still move. With 10 points recorded and a kLag of 3,
      // say, points 7, 8 and 9 are read again; with 3 or fewer, all are. Their times stay as first
      // stamped.
      const size_t settled = points.size() > SteadyHand::kLag ? points.size() - SteadyHand::kLag : 0;
      for (size_t k = settled; k < points.size(); ++k) points[k].position = stroke._Positions[k];
    }
    // Points that arrived in the same frame share one time, so the replay shows them together.
    for (size_t k = points.size(); k < stroke._Positions.size(); ++k)
      points.push_back({stroke._Positions[k], now});
  }
  // Drops recordings past the end of the board's list, as after an undo of the last stroke.
  _live.resize(strokes.size());
  _liveObjects.resize(strokes.size());
}

// The board's undo of "Clear all" puts the cleared strokes back as they were.
bool TurnReplay::BringsBackWiped(const std::vector<Stroke*>& strokes) const {
  if (_wiped.empty() || strokes.size() != _wiped.size()) return false;
  for (size_t i = 0; i < strokes.size(); ++i)
    if (!SamePoints(*strokes[i], _wiped[i])) return false;
  return true;
}

void TurnReplay::EndTurn() {
  // A bot that wiped 5 strokes and has drawn 2 since gets the 5 back; with 5 or more new ones the
  // new drawing counts. For other drawers a single new stroke is enough to replace the wiped
  // drawing.
  const bool begunAgain = DrawerIsBot() && _live.size() < _wiped.size();
  _turn = (_live.empty() || begunAgain) ? _wiped : _live;
  _live.clear();
  _liveObjects.clear();
  _wiped.clear();
  if (const WordManager* words = WordManager::instance) _word = words->LocalizedWord();
}

bool TurnReplay::DrawerIsBot() {
  const GameManager* director = GameManager::instance;
  if (!director) return false;
  const int turn = director->ActualTurn();
  // A turn index outside the seat list counts as no bot, and so does a missing director.
  if (turn < 0 || turn >= static_cast<int>(director->_actualPlayers.size())) return false;
  return dynamic_cast<BotSeat*>(director->_actualPlayers[static_cast<size_t>(turn)]) != nullptr;
}

// [SECTION] Offer

void TurnReplay::Offer(float delay) {
  if (_turn.empty()) return;  // nothing was drawn: nothing to watch
  SetOfferShown(true, Constants::WORD_PRICE, delay);
}

// The fades are killed before the alphas are put back, since a fade still running would move them
// again. Setting _calmUntil to -1 ends the hold on the turn at once.
void TurnReplay::Withdraw() {
  StopCoroutine(_routine);
  _routine = {};
  _running = false;
  _calmUntil = -1;
  ClearLines();
  for (Tween& fade : _asideFades) fade.Kill();
  _asideFades.clear();
  for (const Aside& a : _aside)
    if (CanvasGroup* g = a.group.get()) g->alpha = a.alpha;
  _aside.clear();
  if (CanvasGroup* caption = _caption.get()) {
    caption->alpha = 0;
    SetTouchable(*caption, false);
  }
  SetOfferShown(false, Constants::WORD_PRICE);
}

void TurnReplay::WatchAgain() {
  if (_running || _turn.empty()) return;
  // Set before the routine's first step, so a second press in the same frame finds it running.
  _running = true;
  ++_replaysStarted;
  _routine = StartCoroutine(Play());
}

// The calm time counts only after a replay has run to its end; -1 lies before any game time and so
// holds nothing.
bool TurnReplay::HoldsTurn() const { return _running || Time::time() < _calmUntil; }

void TurnReplay::SetOfferShown(bool shown, float duration, float delay) {
  CanvasGroup* offer = _offer.get();
  if (!offer) return;
  // An earlier fade must go first, or two fades would pull the same alpha in opposite directions.
  _offerFade.Kill();
  SetTouchable(*offer, false);  // touchable only once fully shown
  // Switched on before fading in so that the fade can be seen; when hiding, the object stays
  // active until its fade has finished.
  if (shown) offer->gameObject().SetActive(true);
  Ref<CanvasGroup> ref(offer);
  _offerFade = UiTweens::Fade(*offer, shown ? 1.0f : 0.0f, duration)
                   .SetDelay(delay)
                   .OnComplete([ref, shown] {
                     CanvasGroup* g = ref.get();
                     if (!g) return;
                     if (shown) {
                       SetTouchable(*g, true);
                     } else {
                       g->gameObject().SetActive(false);
                     }
                   });
}

// [SECTION] Replay

std::vector<TurnReplay::Step> TurnReplay::Schedule(const Drawing& drawing) {
  // Turns drawn times into replay times. Points drawn at 10.0, 10.1 and 14.1 come at 0, 0.2 and
  // 2.2: the gap of 4 seconds counts as 1, then doubles. The previous time carries over from
  // stroke to stroke, so rests between strokes are cut the same way. The lower bound of 0 keeps
  // the schedule from running backwards, which Play relies on.
  std::vector<Step> steps;
  float when = 0, previous = 0;
  bool first = true;
  for (size_t s = 0; s < drawing.size(); ++s) {
    for (const Point& p : drawing[s].points) {
      if (!first) when += kSlowdown * std::clamp(p.time - previous, 0.0f, kLongestPause);
      first = false;
      previous = p.time;
      steps.push_back({s, p.position, when});
    }
  }
  return steps;
}

Routine TurnReplay::Play() {
  SetOfferShown(false, kStepAside);
  // A finished replay leaves its lines on the board, so they are cleared here before the next one
  // starts.
  ClearLines();
  StepAside(true, kStepAside);
  co_await WaitForSeconds(kStepAside);

  const std::vector<Step> steps = Schedule(_turn);
  float clock = 0;
  size_t next = 0;
  for (;;) {
    // Adds every point that is due, so a long frame catches up by drawing several at once. The
    // clock starts at 0, which brings the first point without a wait.
    for (; next < steps.size() && steps[next].when <= clock; ++next) {
      const Step& step = steps[next];
      Line(step.stroke).AddPosition(step.position);
    }
    if (next >= steps.size()) break;
    co_await NextFrame();
    clock += Time::deltaTime();
  }
  co_await WaitForSeconds(kLinger);

  StepAside(false, kComeBack);
  SetOfferShown(true, kComeBack);
  _running = false;
  // Set in the same step that lowers _running, so HoldsTurn has no gap between the two. A replay
  // ending at 100 holds the turn until 100 + 0.5 + 2.5 = 103.
  _calmUntil = Time::time() + kComeBack + kCalm;
}

void TurnReplay::StepAside(bool aside, float duration) {
  for (Tween& fade : _asideFades) fade.Kill();
  _asideFades.clear();
  // Stepping aside notes the alpha each overlay has now; coming back fades to that value, so one
  // shown at 0.6 returns to 0.6 and not to 1.
  if (aside) {
    _aside.clear();
    for (const Ref<CanvasGroup>& group : _stepAside)
      if (group) _aside.push_back({group, group->alpha});
    if (const GameManager* director = GameManager::instance; director && director->_word)
      _aside.push_back({director->_word, director->_word->alpha});
  }
  for (const Aside& a : _aside) {
    if (CanvasGroup* g = a.group.get())
      _asideFades.push_back(UiTweens::Fade(*g, aside ? 0 : a.alpha, duration));
  }
  if (!aside) _aside.clear();
  if (CanvasGroup* caption = _caption.get()) {
    if (Text* word = _captionWord.get(); word && aside) word->SetText(_word);
    SetTouchable(*caption, aside);  // it keeps touches off the controls it covers
    _asideFades.push_back(UiTweens::Fade(*caption, aside ? 1.0f : 0.0f, duration));
  }
}

// Lines are made on demand, kept and reused by later replays. Strokes must be asked for in rising
// order, as Schedule lists them, because an index below _shownLines is taken as already set up.
LineRenderer& TurnReplay::Line(size_t index) {
  if (!_linesRoot) _linesRoot = GameObject::Create("Replay strokes", &gameObject());
  while (_lines.size() <= index) {
    GameObject* o = GameObject::Create("Replay stroke", _linesRoot.get());
    _lines.push_back(&o->AddComponent<LineRenderer>());
    o->SetActive(false);
  }
  LineRenderer& line = *_lines[index];
  if (index >= _shownLines) {
    // A stroke's first point: the line takes the stroke's look, over the board's white cover.
    const RecordedStroke& stroke = _turn[index];
    line.color = stroke.color;
    line.width = stroke.width;
    const GameManager* director = GameManager::instance;
    const SpriteRenderer* cover = director ? director->_whiteFade.get() : nullptr;
    // With a cover at sorting order 10 the line gets 11; without one it gets _lineOrder.
    line.sortingOrder = cover ? cover->sortingOrder + kLineOrderOverCover : _lineOrder;
    line.Clear();
    line.gameObject().SetActive(true);
    _shownLines = index + 1;
  }
  return line;
}

void TurnReplay::ClearLines() {
  for (const Ref<LineRenderer>& line : _lines) {
    if (LineRenderer* l = line.get()) {
      l->Clear();
      l->gameObject().SetActive(false);
    }
  }
  // Back at 0, so the next replay gives each reused line the look of its new stroke.
  _shownLines = 0;
}
