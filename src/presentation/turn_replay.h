// TurnReplay: "Watch again" on the end-of-turn screen. It plays the turn's drawing once more over
// the board, stroke by stroke at half the pace it was drawn, whoever drew it.
//
// Recording: during every drawing phase it stamps each point that reaches the board with the game
// time of the frame it arrived in (the board keeps no timing of its own), following undo, "Clear
// all" and its undo. The turn's drawing is what the board showed when the turn ended; if the board
// had just been wiped, the drawing before the wipe; and for a bot that had only begun another
// drawing (fewer strokes than the one it finished and wiped), the finished one.
//
// Replay (game time, so a paused match pauses it too): the overlays over the board step aside
// (kStepAside), then every point comes at twice its drawn delay after the one before, a pause of
// the pen counting at most kLongestPause; the finished drawing stays alone for kLinger, then the
// overlays come back and the button is offered again. The turn is held (HoldsTurn) while it runs
// and for kCalm after it: the match director waits for that before it moves on. A press while a
// replay runs does nothing. With nobody pressing, nothing here changes the match.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

class Button;
class CanvasGroup;
class GameObject;
class LineRenderer;
class Stroke;
class Text;
class Whiteboard;

class TurnReplay : public Component {
 public:
  static constexpr float kSlowdown = 2;          // half speed
  static constexpr float kLongestPause = 1;      // drawn seconds; longer rests of the pen are cut
  static constexpr float kStepAside = 0.25f;     // the overlays fade out before the first point
  static constexpr float kLinger = 1;            // the finished drawing alone
  static constexpr float kComeBack = 0.5f;       // the overlays fade back in
  static constexpr float kCalm = 2.5f;           // then a calm look before the turn goes on
  static constexpr int kLineOrderOverCover = 1;  // drawn this far over the board's white cover

  struct Point {
    Vec3 position;
    float time = 0;  // game seconds when it reached the board
  };
  struct RecordedStroke {
    Color color;
    float width = 0;
    std::vector<Point> points;
  };
  using Drawing = std::vector<RecordedStroke>;

  // Scene values.
  Ref<CanvasGroup> _offer;    // holds the button; shown while a replay may be asked for
  Ref<Button> _button;        // its press calls WatchAgain (wired by the scene)
  Ref<CanvasGroup> _caption;  // under the board while a replay runs: the word
  Ref<Text> _captionWord;
  // The overlays over the board (the screen); the match's word banner steps aside with them.
  std::vector<Ref<CanvasGroup>> _stepAside;
  int _lineOrder = 4;  // used when there is no white cover to be over

  // Fades the button in (after `delay`) if the turn left a drawing to watch.
  void Offer(float delay = 0);
  // The button goes, a running replay stops and its strokes leave the board at once.
  void Withdraw();
  // What the button does.
  void WatchAgain();
  // The director waits while this holds.
  bool HoldsTurn() const;

  bool running() const { return _running; }
  int replaysStarted() const { return _replaysStarted; }
  const Drawing& turnDrawing() const { return _turn; }
  // The replay's lines, in stroke order (only the first shownLines() are in use).
  const std::vector<Ref<LineRenderer>>& lines() const { return _lines; }
  size_t shownLines() const { return _shownLines; }

  void LateUpdate() override;

 private:
  struct Step {
    size_t stroke = 0;
    Vec3 position;
    float when = 0;  // replay seconds from the first point
  };

  void BeginTurn();
  void Record(const Whiteboard& board);
  void EndTurn();
  bool BringsBackWiped(const std::vector<Stroke*>& strokes) const;
  static std::vector<Step> Schedule(const Drawing& drawing);
  Routine Play();
  void StepAside(bool aside, float duration);
  LineRenderer& Line(size_t index);
  void ClearLines();
  void SetOfferShown(bool shown, float duration, float delay = 0);
  static bool DrawerIsBot();

  // Recording.
  bool _wasActive = false;
  Drawing _live;                            // the board's strokes now, in board order
  std::vector<const Stroke*> _liveObjects;  // compared only, never followed
  Drawing _wiped;                           // the last drawing a clear took off
  Drawing _turn;                            // frozen when the drawing phase ends
  std::string _word;                        // its word, as the players read it
  // Replay.
  bool _running = false;
  int _replaysStarted = 0;
  float _calmUntil = -1;
  RoutineHandle _routine;
  Ref<GameObject> _linesRoot;
  std::vector<Ref<LineRenderer>> _lines;
  size_t _shownLines = 0;
  Tween _offerFade;
  struct Aside {
    Ref<CanvasGroup> group;
    float alpha = 1;  // what it comes back to
  };
  std::vector<Aside> _aside;  // empty unless stepped aside
  std::vector<Tween> _asideFades;
};
