/*
 * Turns a turn's outcome into one visible mark and panel colour, and runs the chained fades that
 * bring the screen in and take it away. Show does its work at once and leaves only the fades
 * running, while Hide puts the reset off until the front fade has finished. The fade callbacks
 * hold Refs and look their object up again, as it may be gone when they run.
 */
#include "presentation/end_round_screen.h"

#include <algorithm>

#include "match/game_manager.h"
#include "match/player.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/end_round_player.h"
#include "presentation/turn_replay.h"
#include "progression/constants.h"

namespace {

void SetShown(const Ref<GameObject>& mark, bool shown) {
  if (GameObject* o = mark.get()) o->SetActive(shown);
}

bool IsWin(EndRoundType type) {
  return type == EndRoundType::winDraw || type == EndRoundType::winGuess;
}

}  // namespace

void EndRoundScreen::Show(EndRoundType endRoundType, bool playerLeft) {
  if (GameObject* screen = Screen()) screen->SetActive(true);
  if (playerLeft) SetShown(_playerLeft, true);
  ShowResult(endRoundType);
  FadeIn();
  FillRows();
  // With the panel: it comes in once the back fade is dark.
  if (TurnReplay* replay = _replay.get()) replay->Offer(Constants::MENU_DELAY);
}

void EndRoundScreen::Hide() {
  if (TurnReplay* replay = _replay.get()) replay->Withdraw();
  Image* front = _frontFade.get();
  // Without a front fade there is no cover to wait for, so the reset happens at once.
  if (!front) {
    ResetUnderCover();
    return;
  }
  Ref<EndRoundScreen> self(this);
  UiTweens::Fade(*front, 1, Constants::WORD_PRICE).OnComplete([self] {
    if (EndRoundScreen* screen = self.get()) screen->ResetUnderCover();
  });
}

bool EndRoundScreen::HoldsTurn() const {
  const TurnReplay* replay = _replay.get();
  return replay && replay->HoldsTurn();
}

void EndRoundScreen::Awake() { Group(); }

CanvasGroup* EndRoundScreen::Group() {
  if (!_group) _group = GetComponent<CanvasGroup>();
  return _group.get();
}

GameObject* EndRoundScreen::Screen() const { return gameObject().parent(); }

Ref<GameObject>& EndRoundScreen::Mark(EndRoundType type) {
  switch (type) {
    case EndRoundType::winDraw:
      return _winDraw;
    case EndRoundType::winGuess:
      return _winGuess;
    case EndRoundType::failGuess:
      return _failGuess;
    case EndRoundType::failDraw:
      // failDraw shares the return below the switch, so a value outside the enum still yields a
      // valid reference.
      break;
  }
  return _failDraw;
}

void EndRoundScreen::ShowResult(EndRoundType type) {
  // ResetUnderCover leaves these marks alone, so the last turn's mark has to be cleared here
  // before the new one is shown.
  for (const Ref<GameObject>* mark : {&_winDraw, &_winGuess, &_failGuess, &_failDraw})
    SetShown(*mark, false);
  if (Image* panel = Background.get()) panel->color = IsWin(type) ? winColor : failColor;
  SetShown(Mark(type), true);
}

// The back fade first; the panel follows once it is dark.
void EndRoundScreen::FadeIn() {
  CanvasGroup* group = Group();
  if (!group) return;
  Ref<CanvasGroup> ref(group);
  auto panelIn = [ref] {
    CanvasGroup* g = ref.get();
    if (!g) return;
    UiTweens::Fade(*g, 1, Constants::WORD_PRICE).OnStart([ref] {
      if (CanvasGroup* shown = ref.get()) shown->gameObject().SetActive(true);
    });
  };
  Image* back = _backFade.get();
  // With no back fade there is no completion to hang the panel on, so it starts directly.
  if (!back) {
    panelIn();
    return;
  }
  UiTweens::Fade(*back, 1, Constants::MENU_DELAY).OnComplete(panelIn);
}

void EndRoundScreen::FillRows() {
  const GameManager* director = GameManager::instance;
  if (!director) return;
  const std::vector<Player*>& seats = director->_actualPlayers;
  // The shorter list sets the limit: with 4 rows and 3 seats, rows 0 to 2 are filled and row 3 is
  // left untouched.
  const size_t n = std::min(_endRoundPlayers.size(), seats.size());
  for (size_t i = 0; i < n; ++i) {
    EndRoundPlayer* row = _endRoundPlayers[i].get();
    if (row && seats[i]) row->SetInfo(*seats[i]);
  }
}

// Runs while the front fade covers the screen, so the player never sees it snap back.
void EndRoundScreen::ResetUnderCover() {
  SetShown(_playerLeft, false);
  // The group goes back to clear here, so that the next FadeIn has something to fade from.
  if (CanvasGroup* group = Group()) group->alpha = 0;
  if (GameObject* screen = Screen()) screen->SetActive(false);
  if (Image* back = _backFade.get()) back->color.a = 0;
  // This comes last: the cover may only clear once the screen beneath it is inactive.
  if (Image* front = _frontFade.get()) UiTweens::Fade(*front, 0, Constants::WORD_PRICE);
}
