/*
 * Drives the local player's seat on top of the base seat. Mode changes cross-fade the drawing
 * tools and the keyboard, and points go both to the seat's total and to the shared profile. The
 * profile arrives through a routine started in Awake, so the score and word handlers check for the
 * record before touching it.
 */
#include "match/phone_user.h"

#include "match/player_input.h"
#include "match/user.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "services/firebase_auth_manager.h"

void PhoneUser::DrawMode() {
  Player::DrawMode();
  if (PlayerInput* input = PlayerInput::Instance) input->Enabled(true);
  Swap(_keyboardOptions.get(), _drawOptions.get());
}

void PhoneUser::GuessMode() {
  Player::GuessMode();
  Swap(_drawOptions.get(), _keyboardOptions.get());
}

void PhoneUser::NoneMode() {
  if (PlayerInput* input = PlayerInput::Instance) input->Enabled(false);
}

void PhoneUser::AddScore(int points, PlayerResult result) {
  Player::AddScore(points, result);
  // A non-null profile implies that _PlayerData exists, so the save below needs no check of its
  // own.
  User* profile = user();
  if (!profile) return;
  profile->score = SaturatingAdd<int32_t>(profile->score, points);
  if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
    keeper->SaveUser(_PlayerData->User);
  }
}

void PhoneUser::WordCorrect() {
  Player::WordCorrect();
  if (_PlayerData) _PlayerData->PlayerTurn.guessed = true;
}

void PhoneUser::WordWrong() {
  if (_PlayerData) _PlayerData->PlayerTurn.wrong += 1;
}

void PhoneUser::SetPlayerData() {
  // Stopping the earlier run first keeps two set-ups from both replacing the seat's record.
  StopCoroutine(_SetPlayerDataCorroutine);
  _SetPlayerDataCorroutine = StartCoroutine(SetUp());
}

void PhoneUser::StopGuess() {
  NoneMode();
  // Calls the base version by name: the override would also mark the turn as guessed.
  Player::WordCorrect();
}

void PhoneUser::Awake() { SetPlayerData(); }

Routine PhoneUser::SetUp() {
  std::shared_ptr<User> profile;
  if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
    profile = keeper->CurrentUser();
  } else {
    Log::Warning("PhoneUser: no profile keeper in the scene; playing as an unsaved guest");
    profile = FirebaseAuthManager::NewGuestProfile();
  }
  Init(profile, false);
  co_return;
}

void PhoneUser::SetShown(CanvasGroup& group, bool shown) {
  group.interactable = shown;
  group.blocksRaycasts = shown;
}

void PhoneUser::Swap(CanvasGroup* out, CanvasGroup* in) {
  // The fades end later, so the callbacks hold Refs and look the groups up again; a group gone by
  // then is skipped. Without an outgoing group the incoming one fades up at once.
  Ref<CanvasGroup> outRef(out), inRef(in);
  auto showIn = [inRef] {
    CanvasGroup* g = inRef.get();
    if (!g) return;
    UiTweens::Fade(*g, 1, Constants::SHOW_KEYBOARD).OnComplete([inRef] {
      if (CanvasGroup* shown = inRef.get()) SetShown(*shown, true);
    });
  };
  if (!out) {
    showIn();
    return;
  }
  UiTweens::Fade(*out, 0, Constants::SHOW_KEYBOARD).OnComplete([outRef, showIn] {
    if (CanvasGroup* hidden = outRef.get()) SetShown(*hidden, false);
    showIn();
  });
}
