// EndRoundScreen: covers the board at the end of every turn. A panel coloured for a win or a
// failure with the one mark of the turn's result, a mark when a player left, and one row per seat
// (EndRoundPlayer) that counts the turn's points into the score.
//
// Show: the screen (this object's parent) is activated, the back fade darkens (0.25 s), then the
// panel group fades in (0.5 s); the rows are filled at once, without waiting for the fades.
// Hide: the front fade covers everything (0.5 s), the screen is reset and deactivated under it,
// and the front fade clears again (0.5 s). The front fade must therefore lie outside the screen.
// With a replay (optional), "Watch again" is offered as the panel fades in and withdrawn on Hide;
// the screen holds the turn while the replay does.
#pragma once

#include <vector>

#include "match/end_round_view.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class CanvasGroup;
class EndRoundPlayer;
class GameObject;
class Image;
class TurnReplay;

class EndRoundScreen : public EndRoundView {
 public:
  using EndRoundType = ::EndRoundType;

  Ref<CanvasGroup> _group;                            // found on this object
  std::vector<Ref<EndRoundPlayer>> _endRoundPlayers;  // in seat order
  Ref<Image> _backFade;
  Ref<Image> _frontFade;
  Ref<GameObject> _playerLeft;
  Ref<GameObject> _winDraw;
  Ref<GameObject> _winGuess;
  Ref<GameObject> _failGuess;
  Ref<GameObject> _failDraw;
  Color winColor{0.18f, 0.49f, 0.31f, 1};
  Color failColor{0.36f, 0.38f, 0.45f, 1};
  Ref<Image> Background;
  Ref<TurnReplay> _replay;  // optional

  // The player-left mark stays shown until Hide, whatever later calls pass.
  void Show(EndRoundType endRoundType, bool playerLeft) override;
  void Hide() override;
  bool HoldsTurn() const override;

  void Awake() override;

 private:
  CanvasGroup* Group();
  GameObject* Screen() const;
  Ref<GameObject>& Mark(EndRoundType type);
  void ShowResult(EndRoundType type);
  void FadeIn();
  void FillRows();
  void ResetUnderCover();
};
