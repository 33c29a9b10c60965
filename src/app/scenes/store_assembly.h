// The menu's store screen and the badge on the menu's store button, built for the 1080 x 1920
// portrait canvas, large and calm for older players: item cards 320 units wide in three columns,
// the price in large digits beside a coin, owned and chosen items marked by a tick, a word and a
// thick border (never by colour alone), a play button on each celebration card that shows it.
//
//   menu._skinsScreen = &BuildStoreScreen(ui, [m] { m->SkinsScreenShow(false); ... });
//   BuildStoreBadge(storeButton);
//
// The screen starts hidden by its group but active, so the badge can count its red dots; it
// carries the StoreManager, whose grids the menu rebuilds at each opening.
#pragma once

#include <functional>

class Button;
class CanvasGroup;
class GameObject;
class StoreButtonNotification;

namespace scenes {

inline constexpr float kStoreCardWidth = 320;
inline constexpr float kStoreColumnStep = 340;

CanvasGroup& BuildStoreScreen(GameObject& ui, std::function<void()> onBack);
// A red badge with the count at the top right corner of `storeButton`, hidden until it counts.
StoreButtonNotification& BuildStoreBadge(Button& storeButton);

}  // namespace scenes
