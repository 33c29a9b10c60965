#include "match/match_pause.h"

#include "drawing/whiteboard.h"
#include "match/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "progression/pop_up_abstract.h"
#include "services/audio_manager.h"

bool MatchPause::MatchUnderWay() {
  const GameManager* d = GameManager::instance;
  if (!d) return false;
  using S = GameManager::MatchState;
  const S s = d->state();
  return s != S::waiting && s != S::result && s != S::ranking;
}

void MatchPause::Pause() { Set(byButton, true); }

void MatchPause::Continue() { Set(static_cast<Reason>(byButton | byFocus), false); }

// Told at once, so that a tap that opens the options holds its whole frame.
void MatchPause::OnEnable() {
  _popUps = PopUpAbstract::openedOrClosed.Subscribe([this] { FollowPopUps(); });
}

void MatchPause::OnDisable() { _popUps.Unsubscribe(); }

void MatchPause::LateUpdate() { FollowPopUps(); }

void MatchPause::FollowPopUps() {
  bool open = false;
  for (const Ref<PopUpAbstract>& ref : _pausingPopUps)
    if (const PopUpAbstract* p = ref.get(); p && p->isOpen()) open = true;
  if (open != ((_reasons & byPopUp) != 0)) Set(byPopUp, open);
}

void MatchPause::OnApplicationFocus(bool focused) {
  if (!focused) Set(byFocus, true);  // coming back shows the card; the player goes on from it
}

void MatchPause::OnDestroy() {
  _reasons = 0;
  Apply();
}

// A pause begins only while a match is under way (a later end never finds one in force: the
// match cannot move on while paused).
void MatchPause::Set(Reason reason, bool on) {
  if (on && !MatchUnderWay()) return;
  const uint8_t before = _reasons;
  _reasons = on ? _reasons | reason : _reasons & ~reason;
  if (_reasons != before) Apply();
}

void MatchPause::Apply() {
  const bool held = _reasons != 0;
  if (App* app = App::Current()) app->Hold(held);
  if (CanvasGroup* card = _card.get()) card->SetVisible((_reasons & (byButton | byFocus)) != 0);
  if (held == _soundsPaused) return;
  _soundsPaused = held;
  Log::Info(held ? "Match paused" : "Match goes on");
  for (AudioSource* s : TurnSounds()) held ? s->Pause() : s->UnPause();
}

std::vector<AudioSource*> MatchPause::TurnSounds() {
  std::vector<AudioSource*> sounds;
  if (const AudioManager* audio = AudioManager::instance)
    if (AudioSource* s = audio->_sfxJuke.get()) sounds.push_back(s);
  if (const Whiteboard* board = Whiteboard::Instance)
    if (AudioSource* s = board->_AudioSource.get()) sounds.push_back(s);
  return sounds;
}
