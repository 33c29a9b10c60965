/*
 * Runs the waiting room from its first moment to the end of the countdown. LobbyOfBots seats the
 * local player and the bots, reveals the rows at random gaps, then waits for the drawings to load
 * or fail. Success leads through StartMatch to Countdown, failure to a message in place of the
 * rows. Seats go into both this room's list and the director's, with the local player first, and
 * the rows rely on that order. _phase records how far the room has come.
 */
#include "match/players_sync.h"

#include <string>
#include <utility>

#include "drawing/drawings_db.h"
#include "match/bot.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/player.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/audio_manager.h"
#include "services/firebase_auth_manager.h"

namespace {
constexpr float kMinFirstWait = 1, kMaxFirstWait = 3;
// With a _botsTime of 8, the gap after a row lies between 2 and 4 before pacing.
constexpr float kMinRowShare = 0.25f, kMaxRowShare = 0.5f;  // of _botsTime, between two rows

void PlaySound(SoundEnum sound) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

// The room fills and counts down at the match's pace, its pie with it.
float Paced(float seconds) { return GameManager::AtMatchPace(seconds); }
}  // namespace

// [SECTION] Operations

void PlayersSync::StartMatch() {
  Ready = true;
  // A second call must not start another countdown, which would write to the same label and double
  // the beeps.
  if (_counting) return;
  _counting = true;
  StartCoroutine(Countdown());
}

void PlayersSync::BackToMenu() {
  if (App* app = App::Current()) app->scenes().LoadScene(kMenuScene);
}

// [SECTION] Lifecycle

void PlayersSync::Awake() {
  if (Instance && Instance != this) {
    // The first room keeps the Instance; a later one removes its own object.
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void PlayersSync::Start() {
  // A duplicate must not run the fill routine, since that would clear the director's seats and
  // fill them again.
  if (Instance != this) return;
  Ready = false;
  StartCoroutine(LobbyOfBots());
  if (Image* pie = _countdownPie.get()) {
    // The pie is display only: the fill routine never reads it, so the countdown may begin before
    // or after it runs out.
    UiTweens::FillAmount(*pie, 0, Paced(_timeOut + _botsTime)).SetEase(Ease::Linear);
  }
}

void PlayersSync::OnDestroy() {
  // A duplicate being destroyed must leave the real room's Instance in place.
  if (Instance == this) Instance = nullptr;
}

// [SECTION] The fill routine

Routine PlayersSync::LobbyOfBots() {
  _phase = Phase::filling;
  _seats.clear();
  // Both lists are emptied together because AddSeat appends to both.
  if (GameManager* director = GameManager::instance) director->_actualPlayers.clear();
  // Has to come before the bots: seat 0 is taken to be the local player by ShowRow and
  // LocalProfile.
  SeatLocalPlayer();
  co_await WaitForSecondsRealtime(Paced(Random::Range(kMinFirstWait, kMaxFirstWait)));

  SeatBots();
  if (Player* row = _waitingPlayer.get()) row->Init(LocalProfile(), true);
  co_await WaitForSecondsRealtime(Paced(_timeOut * 0.5f));

  // Summed before pacing, so that it can be compared with _botsTime in the same units.
  float accumulated = 0;
  for (size_t i = 0; static_cast<int>(i) < _MaxPlayer && i < _waitingPlayers.size(); ++i) {
    // Once a row finds no seat the later ones would not either, so the loop ends.
    if (!ShowRow(i)) break;
    const float d = Random::Range(kMinRowShare * _botsTime, kMaxRowShare * _botsTime);
    accumulated += d;
    co_await WaitForSecondsRealtime(Paced(d));
  }
  // Waits out what the rows left over: gaps of 3 and 3 out of 8 leave 2. Long gaps can add up to
  // more than _botsTime, and then there is nothing left to wait.
  if (_botsTime - accumulated > 0) co_await WaitForSecondsRealtime(Paced(_botsTime - accumulated));

  _phase = Phase::waitingForDrawings;
  co_await WaitUntil(DrawingsSettled);
  const DrawingsDB* db = DrawingsDB::Instance;
  // Settled does not mean loaded, so the result is checked again before the match may start.
  if (!db || !db->DrawingsLoaded) {
    ShowLoadFailure();
    co_return;
  }
  StartMatch();
}

void PlayersSync::SeatLocalPlayer() {
  GameObject* place = _playersPlaceholder.empty() ? nullptr : _playersPlaceholder[0].get();
  // A copy is made only when there is both a copy function and a first place to put it; otherwise
  // the scene's own seat is used.
  PhoneUser* seat = _copyLocalSeat && place ? _copyLocalSeat(*place) : _phoneUser.get();
  if (!seat) {
    Log::Error("Waiting room: no local seat to put at the table");
    return;
  }
  AddSeat(seat);
}

// Every sound of this step starts in the same instant, one for each place.
void PlayersSync::SeatBots() {
  for (const Ref<GameObject>& ref : _playersPlaceholder) {
    GameObject* place = ref.get();
    if (!place) continue;
    if (Bot* bot = place->GetComponentInChildren<Bot>(true)) {
      // The profile must be set before the seat is added, because ShowRow treats a seat without
      // one as missing.
      bot->Init(MakeBotProfile(), false);
      AddSeat(bot);
    }
    PlaySound(SoundEnum::userJoined);
  }
}

void PlayersSync::AddSeat(Player* seat) {
  _seats.push_back(seat);
  if (GameManager* director = GameManager::instance) director->_actualPlayers.push_back(seat);
}

// Row i shows seat i + 1. False when there is no such seat: the rows outnumber the bots.
bool PlayersSync::ShowRow(size_t row) {
  const size_t seat = row + 1;
  if (seat >= _seats.size() || !_seats[seat]->user()) {
    Log::Warning("Waiting room: row " + std::to_string(row) + " has no bot seat to show");
    return false;
  }
  Player* shown = _waitingPlayers[row].get();
  // A missing row object is no reason to stop: true lets the later rows still appear after their
  // gaps.
  if (!shown) return true;
  if (auto* bot = dynamic_cast<Bot*>(shown)) {
    // The loading marker belongs to bots alone, hence the cast; a row of another kind goes
    // straight to Init.
    if (GameObject* marker = bot->Loading.get()) marker->SetActive(false);
  }
  // Row and seat share one profile but have separate records, so the row shows the same bot
  // without touching the seat's counters.
  shown->Init(_seats[seat]->_PlayerData->User, true);
  return true;
}

// A bot's name is the second one its making draws: the default profile already took one.
std::shared_ptr<User> PlayersSync::MakeBotProfile() {
  auto profile = std::make_shared<User>();
  if (const FrameCollector* frames = FrameCollector::Instance.get()) {
    // Without a frame collector the profile keeps its default frame.
    profile->frame = frames->GetRandomFrameID();
  }
  if (SkinManager* skins = SkinManager::instance.get()) profile->name = skins->GetName();
  return profile;
}

std::shared_ptr<User> PlayersSync::LocalProfile() const {
  if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
    return keeper->CurrentUser();
  }
  // A scene without a profile keeper: the local seat's own (guest) profile.
  if (!_seats.empty() && _seats[0]->_PlayerData) return _seats[0]->_PlayerData->User;
  return FirebaseAuthManager::NewGuestProfile();
}

// Loaded, failed, or no database at all: in every case waiting longer would change nothing.
bool PlayersSync::DrawingsSettled() {
  const DrawingsDB* db = DrawingsDB::Instance;
  // A missing database counts as settled, or the routine would wait for ever instead of reporting
  // the failure.
  return !db || db->DrawingsLoaded || db->loadFailed();
}

void PlayersSync::ShowLoadFailure() {
  _phase = Phase::loadFailed;
  const DrawingsDB* db = DrawingsDB::Instance;
  // The reasons go from the broadest to the most exact: no database, not loaded without an error
  // text, then the loader's own error.
  std::string why = !db                       ? "there is no drawings database in this scene"
                    : db->loadError().empty() ? std::string(DrawingsDB::kResource) + ": not loaded"
                                              : db->loadError();
  // Logged before the label is set, because the text is moved out of why there.
  Log::Error("Waiting room: the match cannot start without drawings. " + why);
  if (Text* label = _loadFailedText.get()) label->SetText(std::move(why));
  if (CanvasGroup* loading = _canvasPlayersLoading.get()) loading->SetVisible(false);
  if (CanvasGroup* failed = _loadFailedGroup.get()) {
    failed->gameObject().SetActive(true);
    failed->SetVisible(true);
    // Set after SetVisible, so the fade starts from nothing whatever alpha that call leaves.
    failed->alpha = 0;
    UiTweens::Fade(*failed, 1, Constants::MENU_DELAY);
  }
}

// [SECTION] Countdown

Routine PlayersSync::Countdown() {
  _phase = Phase::countdown;
  // The fade may finish after the group is gone, so the callback takes a Ref and checks it.
  Ref<CanvasGroup> countdown = _canvasCountdown;
  if (CanvasGroup* rows = _canvasPlayersLoading.get()) {
    UiTweens::Fade(*rows, 0, Constants::MENU_DELAY).OnComplete([countdown] {
      if (CanvasGroup* shown = countdown.get()) shown->alpha = 1;
    });
  } else if (CanvasGroup* shown = countdown.get()) {
    // With no rows to fade out, the countdown appears at once.
    shown->alpha = 1;
  }
  // As long as the fade above, so the first number comes when the rows have gone.
  co_await WaitForSecondsRealtime(Constants::MENU_DELAY);
  for (int n = kCountdownFrom; n >= 1; --n) {
    if (Text* label = _countdownText.get()) label->SetText(std::to_string(n));
    PlaySound(SoundEnum::countdownBeep);
    // The wait follows the beep, so the last number also gets its full paced second before the
    // room closes.
    co_await WaitForSeconds(Paced(1));
  }
  _phase = Phase::done;
  // The room hides itself last, once _phase already reads done.
  gameObject().SetActive(false);
}
