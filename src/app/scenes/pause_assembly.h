// The match's pause: the button in the header, the card over the match, and the pop-ups that
// pause it. See MatchPause.
#pragma once

#include "app/kit/kit.h"

class GameObject;
class MatchPause;
class PopUpAbstract;

namespace scenes {

inline constexpr int kPauseCardOrder = 45;  // over the match and its screens, under the pop-ups

// The card on a canvas of its own under `root`, and the pause button at `button` in `header`.
MatchPause& BuildMatchPause(GameObject& root, GameObject& header, Area button);
// `popUp` pauses the match while open, and its canvas runs while paused.
void PausesMatch(MatchPause& pause, PopUpAbstract& popUp);

}  // namespace scenes
