// EndRoundPlayer: one row of the end-of-turn screen. Shows a seat's avatar and frame, name and
// score, the pencil of the drawer or a tick or cross for a guesser, and the points of this turn,
// which then count into the score one at a time, each with the `points` sound.
//
// Timing after SetInfo: 2 s as filled, the score group fades out (0.25 s), then, on real time,
// 0.5 s and one point every 0.1 s. A row with n points has counted them 2.75 + 0.1 n s after
// SetInfo; rows count independently. A count that would not end kReadableTime before the screen
// goes (more than 17 points) steps faster, so that every row shows its total in time. The row keeps
// the match's pace as the screen does: every wait but the fade, and the screen's time, are
// stretched by it (a count step only shortens, to fit).
#pragma once

#include <cstdint>

#include "match/end_round_view.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/constants.h"

class CanvasGroup;
class GameObject;
class Image;
class Player;
class Text;

class EndRoundPlayer : public Component {
 public:
  static constexpr float kFilledTime = 2;  // before the score group fades and the count begins
  static constexpr float kCountPause = 0.5f;
  static constexpr float kCountStep = 0.1f;
  static constexpr float kAfterCount = 2;
  static constexpr float kScoreCanvasDelay = 5;  // the score group's second fade, after the count
  // Whole count of one row at most, at a pace: it then ends kReadableTime (at that pace) before
  // the screen hides.
  static float LongestCount(float pace = 1) {
    return (EndRoundView::kShownTime - EndRoundView::kReadableTime - kFilledTime - kCountPause) *
               pace -
           Constants::MENU_DELAY;
  }

  // The wait after each point of a count of `points`, at a pace.
  static float CountStep(int points, float pace = 1);

  Ref<Text> _name;
  Ref<Text> _score;
  Ref<Text> _pointsText;
  Ref<GameObject> wrong;  // the cross
  Ref<GameObject> right;  // the tick
  Ref<GameObject> pencil;
  Ref<Image> Frame;
  Ref<Image> _skin;
  int32_t _points = 0;  // still to be counted into the score
  Ref<CanvasGroup> _scoreCanvas;

  // Fills the row from a seat whose turn points are already in its score, and starts the count.
  void SetInfo(const Player& p);
  bool counting() const;

 private:
  void ScheduleCount();
  void StartCount();
  Routine CountUp();
  void ShowPoints(int remaining);
  void ShowMarks(const Player& p);
  void ShowPictures(const Player& p);
  int ShownScore() const;

  RoutineHandle _count;
};
