// The match presentation as the "Game" scene puts it together: the end-of-turn screen, the sliding
// banner, the winner's celebration, the final ranking and the prize pop-up, each built under an
// interface object of the 1080 x 1920 canvas (kit areas: from the top left).
//
// Wiring, for the scene:
//   director._EnRoundScreen = &BuildEndRoundScreen(ui);
//   director._celebrator = &BuildCelebrator(ui);
//   RankingScreen ranking = BuildRanking(ui);
//   director._resultManager = ranking.manager;
//   director._ranking = ranking.group;
//   BuildPrizeScreen(ui, popUpsManager);  // last: it lies over everything
// The end-of-turn screen fills `area`, below the board's word banner, so the revealed word stays in
// sight while the points count. Its "Watch again" replays the turn's drawing on the board.
#pragma once

#include "app/kit/kit.h"

class CanvasGroup;
class Celebrator;
class EndRoundScreen;
class GameObject;
class Notification;
class PopUpsManager;
class PrizeScreen;
class ResultManager;

namespace scenes {

// The band of the canvas under the match board's word banner.
inline constexpr Area kEndRoundArea{0, 1040, 1080, 880};
// "Watch again" sits on the top of the match board, above the word banner; while the replay runs
// the word stands under the board, over the controls (canvas areas).
inline constexpr Area kWatchAgainButton{220, 582, 640, 150};
inline constexpr Area kReplayCaptionArea{0, 1288, 1080, 632};

// Coins paid to the local player for 1st, 2nd and 3rd place.
inline constexpr int kPlacePrizes[] = {30, 15, 5};

// One row per seat.
EndRoundScreen& BuildEndRoundScreen(GameObject& parent, int rows = 3, Area area = kEndRoundArea);

Notification& BuildNotification(GameObject& parent);

// Inactive until the director shows it; the celebrations come from the catalogue.
Celebrator& BuildCelebrator(GameObject& parent);

struct RankingScreen {
  ResultManager* manager = nullptr;
  CanvasGroup* group = nullptr;  // the screen that fades in
};
// One place per seat; the continue button asks the director to leave the match.
RankingScreen BuildRanking(GameObject& parent, int places = 3);

// Unseen until opened. Given a manager, the manager opens it (the scene may instead call
// SetPrizeScreen itself); without one the ranking opens it directly.
PrizeScreen& BuildPrizeScreen(GameObject& parent, PopUpsManager* manager = nullptr);

}  // namespace scenes
