// PlayersSync: the waiting room that covers the match screen while the table fills. It seats the
// local player in place 0 and a freshly made bot profile in every other place (names, avatars and
// frames from the catalogues' rotations), builds the director's seat list, turns the room's rows
// from a loading marker into named players one by one with a joining sound while a pie empties,
// waits for the drawings, raises Ready and counts 3-2-1.
//
// Timing, with _timeOut 10 and _botsTime 5:
//   start -> 1..3 s (real) -> seats made, joining sounds -> _timeOut / 2 (real) -> rows fill, each
//   after the last by 0.25..0.5 of _botsTime (real) -> _botsTime after the first row (or at once
//   after the last, when the delays add up to more) -> drawings loaded -> Ready -> countdown:
//   rows fade (0.25 s) -> 3, 2, 1 (a second each, game time) -> the room's object is deactivated.
// Every wait but the rows' fade, and the pie, run at the match's pace (GameManager::Paced).
// When the drawings cannot be loaded the room never raises Ready: it says which file and what
// failed, logs it as an error, and offers the way back to the menu (BackToMenu).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/match_data.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class Bot;
class CanvasGroup;
class GameObject;
class Image;
class PhoneUser;
class Player;
class Text;
class User;

class PlayersSync : public Component {
 public:
  enum class Phase { filling, waitingForDrawings, countdown, loadFailed, done };

  static constexpr const char* kMenuScene = "Menu";
  static constexpr int kCountdownFrom = 3;

  static inline PlayersSync* Instance = nullptr;

  bool Ready = false;      // the match may begin; the director waits for it
  std::string MatchID;     // carried
  MatchData CurrentMatch;  // carried
  int32_t _MaxPlayer = 2;  // most rows to fill
  // The match screen's seat places in seat order: place 0 takes the local seat, every other place
  // holds a bot seat (a child of the place, or the place itself).
  std::vector<Ref<GameObject>> _playersPlaceholder;
  Ref<Player> _waitingPlayer;                // the room's row of the local player
  std::vector<Ref<Player>> _waitingPlayers;  // the room's other rows: bots with a loading marker
  Ref<Bot> _bot;                             // carried
  Ref<PhoneUser> _phoneUser;                 // the local seat's template
  Ref<CanvasGroup> _canvasGroup;             // carried
  Ref<CanvasGroup> _canvasCountdown;
  Ref<CanvasGroup> _canvasPlayersLoading;
  Ref<Text> _countdownText;
  Ref<Image> _countdownPie;
  float _timeOut = 10;
  float _botsTime = 5;
  std::shared_ptr<User> _LocalUser;  // carried
  // The engine cannot copy objects, so the scene says how the local seat's template is copied into
  // a place. Without it the template itself is the local seat, where the scene put it.
  std::function<PhoneUser*(GameObject& place)> _copyLocalSeat;
  Ref<CanvasGroup> _loadFailedGroup;  // shown instead of the countdown when the drawings fail
  Ref<Text> _loadFailedText;          // which file, and what failed

  // Ready and the countdown now (once: the fill routine's own call then does nothing).
  void StartMatch();
  void BackToMenu();

  Phase phase() const { return _phase; }
  // The seats as given to the director: the local seat first, the bots in place order.
  const std::vector<Player*>& seats() const { return _seats; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine LobbyOfBots();
  Routine Countdown();
  void SeatLocalPlayer();
  void SeatBots();
  void AddSeat(Player* seat);
  bool ShowRow(size_t row);
  void ShowLoadFailure();
  static std::shared_ptr<User> MakeBotProfile();
  std::shared_ptr<User> LocalProfile() const;
  static bool DrawingsSettled();

  Phase _phase = Phase::filling;
  std::vector<Player*> _seats;  // the seats live as long as the scene
  bool _counting = false;
};
