// The pop-ups of the menu and the match, built for the 1080 x 1920 portrait canvas: calm and
// large, for older players (text of 52 units and more, buttons 130 to 150 units tall, dark ink on
// white or white on deep blue, every text fitting its box in all five languages).
//
// Each factory builds one pop-up under `canvas` (an object on a pop-up canvas, see
// BuildPopUpCanvas) and wires its buttons. A pop-up starts hidden and inactive until opened,
// except two that must hear things from the first frame and so start active but invisible and
// untouchable: the options (its switches apply a stored "off" at once) and the leave prompt (the
// back key). The rate prompt's buttons go to the review flow (RateNativo) when it exists.
#pragma once

#include "app/kit/kit.h"
#include "services/player_name.h"

class CanvasGroup;
class ComfortOptions;
class FirstMatchGuide;
class GameObject;
class Image;
class RectTransform;
class Slider;
class OptionsManager;
class PopUpAvatarUnlock;
class PopUpCoinsForRewarded;
class PopUpLeaveMatch;
class PopUpNameInput;
class PopUpRate;
class PopUpUpdate;
class PopUpsManager;

namespace scenes {

inline constexpr int kPopUpCanvasOrder = 50;  // above the screens of a scene
inline constexpr int kLeaveCanvasOrder = 60;  // above the pop-ups, and its cover above all
inline constexpr float kPopUpFadeTime = 0.3f;
inline constexpr int kNameLimit = PlayerName::kLimit;
inline constexpr float kPopUpPanelWidth = 960;
inline constexpr float kPopUpMargin = 50;  // inside the panel

// A pop-up's frame: its own group, the dim background that also keeps touches from the screen
// beneath, and a panel of `height` in the middle of the canvas (it grows from its centre); `card`
// false leaves the panel bare. The pop-up component goes on `root`.
struct PopUpFrame {
  GameObject* root = nullptr;
  CanvasGroup* group = nullptr;
  CanvasGroup* background = nullptr;
  RectTransform* panel = nullptr;  // the safe area
};
PopUpFrame BuildPopUpFrame(GameObject& canvas, const char* name, float height, bool card = true);

// A switch row of a settings panel at `y` from its top: icon, name and a two-position slider with
// a tick (on) or a cross (off) on its knob; a tap anywhere on the row flips the slider. The caller
// adds the component that keeps the switch.
struct SwitchRow {
  Kit::Row row;
  Slider* slider = nullptr;
  Image* on = nullptr;
  Image* off = nullptr;
};
SwitchRow BuildSwitchRow(GameObject& panel, float y, const char* name, const char* code, Icon icon);

// A full-screen interface canvas for pop-ups, under `root`.
GameObject& BuildPopUpCanvas(GameObject& root, int sortingOrder = kPopUpCanvasOrder);

PopUpsManager& BuildPopUpsManager(GameObject& root);
PopUpRate& BuildRatePopUp(GameObject& canvas);
struct ComfortPopUps;
// The options, with the comfort settings it opens and the first-match guide above them on
// `canvas` (handed out through `comfort` when given).
OptionsManager& BuildOptionsPopUp(GameObject& canvas, ComfortPopUps* comfort = nullptr);
PopUpAvatarUnlock& BuildAvatarUnlockPopUp(GameObject& canvas);
PopUpNameInput& BuildNameInputPopUp(GameObject& canvas);
PopUpCoinsForRewarded& BuildCoinsForRewardedPopUp(GameObject& canvas);
PopUpUpdate& BuildUpdatePopUp(GameObject& canvas);
// The leave prompt with its cover, on a canvas of their own that survives the load of the menu
// (the cover spans it). A prompt left by an earlier match is removed first, so one listens to the
// back key at a time.
PopUpLeaveMatch& BuildLeaveMatchPopUp();

// Everything the menu scene needs: the manager and, on one canvas under `root`, the rate prompt,
// the options, the avatar celebration, the name entry, the coins offer and the update prompt.
struct MenuPopUps {
  PopUpsManager* manager = nullptr;
  PopUpRate* rate = nullptr;
  OptionsManager* options = nullptr;
  ComfortOptions* comfort = nullptr;
  FirstMatchGuide* guide = nullptr;
  PopUpAvatarUnlock* avatarUnlock = nullptr;
  PopUpNameInput* nameInput = nullptr;
  PopUpCoinsForRewarded* coinsForRewarded = nullptr;
  PopUpUpdate* update = nullptr;
};
MenuPopUps BuildMenuPopUps(GameObject& root);

}  // namespace scenes
