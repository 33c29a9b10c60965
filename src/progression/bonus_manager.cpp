/*
 * Leads the player through the bonus screen as a chain of fades, callbacks and coroutines.
 * StartDraw asks for a rewarded video, whose callback DrawScreen pays the prize and opens the draw
 * panel; DrawingPhase then runs until _drawing falls, and AfterDrawing brings up the finish panel.
 * From there Share captures the board and ShareResult pays again, while Skip leaves without
 * paying; both end in CoverUpThenMenu. The flags _played, _shared and _leaving keep late or
 * repeated calls from running a step twice.
 */
#include "progression/bonus_manager.h"

#include <algorithm>
#include <memory>

#include "ads/ads_central.h"
#include "match/player_input.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/coin_balance.h"
#include "progression/constants.h"
#include "progression/pop_ups_manager.h"
#include "services/audio_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/localization_manager.h"
#include "services/sound_enum.h"

namespace {
constexpr float kDelay = Constants::MENU_DELAY;

void SetTouchable(CanvasGroup& g, bool on) { g.interactable = g.blocksRaycasts = on; }
}  // namespace

// ---- Entering ----

void BonusManager::Start() {
  // The cover starts opaque, waits kDelay and fades over another kDelay. It is switched off at the
  // end so that it no longer lies over the buttons.
  if (CanvasGroup* cover = _fade.get()) {
    cover->gameObject().SetActive(true);
    cover->alpha = 1;
    Ref<CanvasGroup> ref(cover);
    UiTweens::Fade(*cover, 0, kDelay).SetDelay(kDelay).OnComplete([ref] {
      if (!ref) return;
      ref->blocksRaycasts = false;
      ref->gameObject().SetActive(false);
    });
  }
  ShowCoins(CoinBalance::Get());
  ChooseChallenge();
  if (AdsCentral* ads = AdsCentral::instance.get()) ads->ShowInterstitial(false);
}

void BonusManager::ChooseChallenge() {
  if (_challenges.empty()) {
    Log::Error("Bonus: no challenge to show");
    return;
  }
  // The return above leaves at least one challenge here, so the range is never empty.
  _drawingChallenge =
      _challenges[static_cast<size_t>(Random::Range(0, static_cast<int>(_challenges.size())))];
  if (SpriteRenderer* base = _baseDrawing.get()) {
    const auto path = Resources::Path(_drawingChallenge.BaseDrawing);
    // An unresolved path clears the sprite, so no earlier picture stays under the new titles.
    base->sprite = path.empty() ? nullptr : Sprite::Load(path.string());
  }
  const LocalizationManager* texts = LocalizationManager::Instance;
  auto title = [texts](const std::string& code) {
    // Without a localization manager the raw code is shown as the title.
    return texts ? texts->GetLocalizedChallenge(code) : code;
  };
  if (Text* upper = _upperTittle.get()) upper->text = title(_drawingChallenge.UpperTittle);
  if (Text* lower = _lowerTittle.get()) lower->text = title(_drawingChallenge.LowerTittle);
}

// ---- Play ----

void BonusManager::StartDraw() {
  if (FirebaseEventsLauncher* events = FirebaseEventsLauncher::Instance.get())
    events->BonusDecisionEvent(true);
  AdsCentral* ads = AdsCentral::instance.get();
  if (!ads) return;
  // The note follows the state at each press: it shows when no video is ready and hides again when
  // one is. The request goes out either way.
  if (CanvasGroup* note = _noVideo.get()) note->SetVisible(!ads->IsRewardedReady());
  // The reward may come after this screen is gone, so the callback holds a reference it can check
  // instead of a bare this.
  Ref<BonusManager> self(this);
  ads->ShowRewarded([self] {
    if (BonusManager* b = self.get()) b->DrawScreen();
  });
}

void BonusManager::DrawScreen() {
  if (_played || _leaving) return;
  // Raised before anything is paid, so a repeated reward adds no coins and starts no second
  // drawing phase.
  _played = true;
  const int before = CoinBalance::Get();
  // The full prize is stored first and the label follows: from 100 with a prize of 25, the balance
  // is 125 at once while the label counts 101 to 125.
  CoinBalance::Set(before + _bonusPrize);
  StartCoroutine(CountCoins(before, _bonusPrize));

  CanvasGroup* start = _startButtons.get();
  Ref<BonusManager> self(this);
  // Drawing and its countdown begin only when the panel has fully faded in, so the fade costs the
  // player no time. Without a panel they begin at once.
  auto openDrawPanel = [self] {
    BonusManager* b = self.get();
    if (!b) return;
    CanvasGroup* draw = b->_drawButtons.get();
    if (!draw) {
      b->StartCoroutine(b->DrawingPhase());
      return;
    }
    draw->gameObject().SetActive(true);
    draw->alpha = 0;
    SetTouchable(*draw, false);
    UiTweens::Fade(*draw, 1, kDelay).OnComplete([self] {
      BonusManager* b = self.get();
      if (!b) return;
      if (CanvasGroup* d = b->_drawButtons.get()) SetTouchable(*d, true);
      b->StartCoroutine(b->DrawingPhase());
    });
  };
  if (!start) {
    openDrawPanel();
    return;
  }
  // Untouchable from the start of the fade, gone at its end.
  SetTouchable(*start, false);
  Ref<CanvasGroup> startRef(start);
  UiTweens::Fade(*start, 0, kDelay).OnComplete([startRef, openDrawPanel] {
    if (startRef) startRef->gameObject().SetActive(false);
    openDrawPanel();
  });
}

// ---- Drawing ----

Routine BonusManager::DrawingPhase() {
  if (PlayerInput* input = _input.get()) input->Enabled(true);
  _drawing = true;
  int shown = static_cast<int>(_timerTime);
  if (Text* t = _timer.get()) t->text = std::to_string(shown) + "s";
  // Only a lowered _drawing ends this loop. At 0s the player can go on drawing until FinishDraw is
  // called.
  while (_drawing) {
    co_await NextFrame();
    // The flag can fall during the wait, so it is tested again before this frame is counted.
    if (!_drawing) break;
    _timerTime -= Time::deltaTime();
    // Once 0 has been shown the label is finished, and this also keeps the timer's fade from being
    // started again every frame.
    if (shown <= 0) continue;
    // Toward zero, and never below it: a long frame still ends the countdown on 0s.
    const int whole = std::max(0, static_cast<int>(_timerTime));
    if (whole == shown) continue;
    shown = whole;
    if (Text* t = _timer.get()) t->text = std::to_string(shown) + "s";
    if (shown == 0) {
      if (CanvasGroup* g = _timerGroup.get()) {
        Ref<CanvasGroup> ref(g);
        UiTweens::Fade(*g, 0, kDelay).OnComplete([ref] {
          if (!ref) return;
          SetTouchable(*ref, false);
          ref->gameObject().SetActive(false);
        });
      }
    }
  }
  co_await AfterDrawing();
}

// Just lowers the flag; DrawingPhase notices it after its next frame and goes on to AfterDrawing.
void BonusManager::FinishDraw() { _drawing = false; }

// Takes the input away, then swaps the panels one after the other: the draw panel fades out, and
// only then is the finish panel activated, invisible and untouchable until its own delayed fade is
// over.
Routine BonusManager::AfterDrawing() {
  co_await NextFrame();
  if (PlayerInput* input = _input.get()) input->Enabled(false);
  Ref<CanvasGroup> finish(_finishButtons.get());
  auto openFinish = [finish] {
    if (!finish) return;
    finish->gameObject().SetActive(true);
    finish->alpha = 0;
    SetTouchable(*finish, false);
    UiTweens::Fade(*finish, 1, kDelay).SetDelay(kFinishDelay).OnComplete([finish] {
      if (finish) SetTouchable(*finish, true);
    });
  };
  CanvasGroup* draw = _drawButtons.get();
  if (!draw) {
    openFinish();
    co_return;
  }
  SetTouchable(*draw, false);
  Ref<CanvasGroup> drawRef(draw);
  UiTweens::Fade(*draw, 0, kDelay).OnComplete([drawRef, openFinish] {
    if (drawRef) drawRef->gameObject().SetActive(false);
    openFinish();
  });
}

// ---- Sharing ----

void BonusManager::Share() {
  if (_shared || _leaving) return;
  // Never lowered again here, so later presses cannot earn the share prize a second time.
  _shared = true;
  // Must come before the capture: the coroutine waits for the end of the frame, by which time the
  // interface is drawn with alpha 0.
  HideForCapture(true);
  StartCoroutine(CaptureAndShare());
}

Routine BonusManager::CaptureAndShare() {
  co_await EndOfFrame();  // the hidden interface is out of the picture
  std::shared_ptr<Texture> picture = _screenshotTexture.Read();
  const LocalizationManager* texts = LocalizationManager::Instance;
  const ShareSheet::Request request{kShareFile, kShareTitle, kShareSubject,
                                    texts ? texts->GetLocalizedValue("shareText") : ""};
  Ref<BonusManager> self(this);
  auto answer = [self](ShareSheet::Result result, const std::string& app) {
    if (BonusManager* b = self.get()) b->ShareResult(result, app);
  };
  // Both branches end in the same answer, so ShareResult brings the interface back even when there
  // was no picture.
  if (picture)
    ShareSheet::Share(*picture, request, answer);
  else
    answer(ShareSheet::Result::notShared, "");  // nothing to hand over; the prize still stands
  picture.reset();
}

void BonusManager::ShareResult(ShareSheet::Result result, const std::string& selectedApp) {
  Log::Info(std::string("Share result: ") + ShareSheet::Name(result) +
            ", selected app: " + selectedApp);
  HideForCapture(false);
  // Stops an entrance fade that may still be running on the cover; it would work against the fade
  // up started below.
  if (CanvasGroup* cover = _fade.get()) Tweens::KillTweensOf(&cover->gameObject());
  // Ends a count still running from the bonus, or two counts would write the same label. If the
  // label stood at 110 with 125 stored, it jumps to 126 and counts on to 150.
  StopAllCoroutines();
  const int before = CoinBalance::Get();
  CoinBalance::Set(before + _sharePrize);
  StartCoroutine(CountCoins(before, _sharePrize));
  // At the default prize the count takes about 25 x 0.05 = 1.25 s, so it finishes before the cover
  // starts to rise after 2 s.
  CoverUpThenMenu(kAfterShareDelay);
}

void BonusManager::HideForCapture(bool hidden) {
  for (const Ref<CanvasGroup>& g : _CanvasToHideForScreenShot)
    if (CanvasGroup* group = g.get()) group->alpha = hidden ? 0 : 1;
}

// ---- Leaving ----

void BonusManager::Skip() {
  if (_leaving) return;
  if (FirebaseEventsLauncher* events = FirebaseEventsLauncher::Instance.get())
    events->BonusDecisionEvent(false);
  CoverUpThenMenu(0);
}

void BonusManager::CoverUpThenMenu(float delay) {
  // Set before the delay begins, so Skip, Share and DrawScreen do nothing while the screen waits
  // to close.
  _leaving = true;
  auto load = [] { App::Get().scenes().LoadScene(kMenuScene); };
  CanvasGroup* cover = _fade.get();
  if (!cover) {
    // With no cover to fade, the sequence keeps the same delay before the menu loads.
    Tweens::NewSequence(&gameObject()).AppendInterval(delay).AppendCallback(load);
    return;
  }
  Ref<CanvasGroup> ref(cover);
  UiTweens::Fade(*cover, 1, kDelay)
      .SetDelay(delay)
      .OnStart([ref] {
        if (!ref) return;
        ref->gameObject().SetActive(true);
        // From the start of the fade the cover takes the touches, so the buttons under it cannot
        // be pressed while it rises.
        SetTouchable(*ref, true);
      })
      .OnComplete(load);
}

// ---- Coins and small things ----

Routine BonusManager::CountCoins(int before, int prize) {
  // A prize of 0 or less leaves the label as it is. Real time keeps the count going at the same
  // pace when game time is slowed or stopped.
  for (int i = 1; i <= prize; ++i) {
    ShowCoins(before + i);
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::monedas);
    co_await WaitForSecondsRealtime(kCountStep);
  }
}

void BonusManager::ShowCoins(int coins) {
  if (Text* label = _coins.get()) label->text = std::to_string(coins);
}

void BonusManager::PopUpCoins() {
  if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpCoinsForReward();
}

void BonusManager::ButtonSound() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::button);
}
