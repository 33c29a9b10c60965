// The waiting room of the match scene and the bots' own seat parts, for the "Game" scene builder.
//
//   WaitingRoom room = BuildWaitingRoom(root, 2);
//   room.sync->_playersPlaceholder = {&localSeat.gameObject(), &bot1.gameObject(), ...};
//   room.sync->_phoneUser = &localSeat;
//   ConnectWaitingRoom(director, *room.sync);
//   DressBotSeat(bot1, kBotSeatFace);   // after the seat's common parts are built
//
// A place may be the seat's own object: the waiting room looks for the seat on the place itself
// first, then among its children. Laid out on the 1080 x 1920 portrait canvas for older players:
// text of 48 units and more, a button 160 units tall, dark ink on light cards.
#pragma once

#include "app/kit/kit.h"

class Bot;
class Button;
class CanvasGroup;
class GameManager;
class GameObject;
class Image;
class PlayersSync;
class Text;

namespace scenes {

// The match seat's face in seat units (from the seat's top left), above its name, where a bot's
// hit and miss icons come out: a window 125 units tall, the distance the icons slide down into
// it. It reaches above the seat; nothing outside it is drawn.
inline constexpr Area kBotSeatFace{0, -33, 196, 125};

struct WaitingRoom {
  PlayersSync* sync = nullptr;  // on the room's root object, which the countdown deactivates
  CanvasGroup* rows = nullptr;
  CanvasGroup* countdown = nullptr;
  CanvasGroup* failure = nullptr;
  Text* countdownText = nullptr;
  Text* failureDetail = nullptr;
  Image* pie = nullptr;
  Button* backToMenu = nullptr;
};

// The room over the whole screen, on a canvas of its own above the match: a title, the local
// player's row and `botRows` loading rows, the pie, the countdown and the load-failure message.
WaitingRoom BuildWaitingRoom(GameObject& parent, int botRows);

// The director begins the match once the room is ready.
void ConnectWaitingRoom(GameManager& director, PlayersSync& room);

// What a bot seat has beyond a seat: the hit and miss icons, which slide down into `face` (seat
// units), the loading marker (inactive: a match seat shows its profile) and the replay pace.
void DressBotSeat(Bot& bot, Area face);

}  // namespace scenes
