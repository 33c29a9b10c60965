// The comfort settings and the first-match guide, built for the 1080 x 1920 canvas like the other
// pop-ups (popups_assembly.h): the options' entry to the settings, the settings pop-up (pace,
// steady hand, colour-blind-safe colours, the guide again) and the guide's three cards with their
// pictures, drawn with the board's own lines and palette.
#pragma once

#include "app/kit/kit.h"

class Button;
class ComfortOptions;
class FirstMatchGuide;
class GameObject;

namespace scenes {

struct ComfortPopUps {
  ComfortOptions* comfort = nullptr;
  FirstMatchGuide* guide = nullptr;
};

// The options' button that opens the comfort settings, at `area` of the options' panel.
Button& BuildComfortEntry(GameObject& panel, Area area);
void WireComfortEntry(Button& entry, const ComfortPopUps& popUps);

// The settings pop-up and the guide over it, on `canvas`; both start hidden and inactive.
ComfortPopUps BuildComfortPopUps(GameObject& canvas);
ComfortOptions& BuildComfortPopUp(GameObject& canvas);
FirstMatchGuide& BuildFirstMatchGuide(GameObject& canvas);

}  // namespace scenes
