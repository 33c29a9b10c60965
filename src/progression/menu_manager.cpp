/*
 * Runs the main menu: Awake claims the instance and writes the starter items, then Start launches
 * the opening routine, which fills the labels and lifts the cover from the first screen. Later
 * screen changes go through FadeScreen, and scene changes raise the same cover, so swaps happen
 * while it hides them. Coins live in CoinBalance; the label is only a display, refreshed at once
 * by UpdateCoins or stepped down by CountDown. Delayed callbacks hold Refs and test them, since a
 * screen may be gone by then.
 */
#include "progression/menu_manager.h"

#include "ads/ads_central.h"
#include <functional>
#include <utility>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/frame_collector.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/skin_manager.h"
#include "progression/store_manager.h"
#include "services/audio_manager.h"
#include "services/player_name.h"
#include "services/firebase_auth_manager.h"
#include "services/rate_nativo.h"

namespace {
constexpr float kDelay = Constants::MENU_DELAY;

void SetItemsOwned(std::string_view prefix, std::initializer_list<int> ids) {
  // Writing 1 again leaves an owned item owned, so this can run at each menu load.
  for (int id : ids) PlayerPrefs::SetInt(PreferenceKeys::ItemKey(prefix, id), 1);
  PlayerPrefs::Save();
}
}  // namespace

// ---- Lifecycle ----

void MenuManager::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    GameObject::Destroy(this);
  }
  WriteStarterItems();
  if (EventSystem* events = EventSystem::current()) events->multiTouchEnabled = false;
}

void MenuManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void MenuManager::Start() { StartCoroutine(Opening()); }

void MenuManager::WriteStarterItems() {
  SetItemsOwned(PreferenceKeys::_unlockedSkinKey, {0});
  SetItemsOwned(PreferenceKeys::_unlockedFrameKey, {0});
  SetItemsOwned(PreferenceKeys::_unlockedCelebrationKey, {0});
  SetItemsOwned(PreferenceKeys::_unlockedEmojiKey, {0, 1, 2, 3, 4, 21});
}

// ---- Opening ----

Routine MenuManager::Opening() {
  if (AdsCentral* ads = AdsCentral::instance.get()) ads->DestroyBanner();
  if (AudioManager* audio = AudioManager::instance) audio->MenuMusic();
  ShowCoinsText(CoinBalance::Get());
  // Started as a routine of its own, so its wait does not hold up the rest of the opening.
  StartCoroutine(CheckNewContentLater());
  RefreshUserData();

  // The cover is made opaque at once, without a fade, so the choice of first screen below is not
  // seen happening.
  if (CanvasGroup* cover = _fadeScreen.get()) {
    cover->gameObject().SetActive(true);
    cover->alpha = 1;
  }
  if (CanvasGroup* main = _mainScreen.get()) {
    main->alpha = 0;
    main->interactable = main->blocksRaycasts = false;
  }
  CoverDown(kCoverLiftDelay);

  // Until AcceptGDPR stores the flag, each opening shows the notice in place of the main screen
  // and asks for no interstitial.
  CanvasGroup* first =
      PlayerPrefs::GetInt(PreferenceKeys::kGdprShown) != 0 ? _mainScreen.get() : _GDPRScreen.get();
  if (first) SetShown(*first, true);
  AdsCentral* ads = AdsCentral::instance.get();
  if (ads && PlayerPrefs::GetInt(PreferenceKeys::kGdprShown) != 0) ads->ShowInterstitial(false);
  if (Text* score = _scoreText.get())
    score->SetText(std::to_string(PlayerPrefs::GetInt(PreferenceKeys::_scorePoints, 0)));

  co_await WaitForSeconds(kRatePromptDelay);
  // The count is read before it is raised: the first opening reads 0 and stores 1, the second
  // reads 1, prompts and stores 2. The saturating add keeps a huge count from overflowing. Leaving
  // the menu before the wait ends leaves the opening uncounted.
  const int session = PlayerPrefs::GetInt(PreferenceKeys::kSession);
  if (session == kRatePromptSession) {
    if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpRate();
  }
  PlayerPrefs::SetInt(PreferenceKeys::kSession, SaturatingAdd(session, 1));
  PlayerPrefs::Save();
}

Routine MenuManager::CheckNewContentLater() {
  co_await WaitForSeconds(kNewContentDelay);
  CheckNewContent();
}

void MenuManager::RefreshUserData() {
  if (InputField* field = _userName.get()) {
    if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get())
      field->SetTextWithoutNotify(keeper->CurrentUser()->name);
  }
  if (const SkinManager* skins = SkinManager::instance.get()) {
    const Skin* skin = skins->GetSkinByID(PlayerPrefs::GetInt(PreferenceKeys::_selectedSkinKey));
    // An unknown id leaves the picture already on the avatar; the frame below works the same way.
    if (skin) SetAvatarSkin(PictureSprites::Of(skin->_skin));
  }
  if (const FrameCollector* frames = FrameCollector::Instance.get()) {
    const FrameRing* ring =
        frames->GetFrameByID(PlayerPrefs::GetInt(PreferenceKeys::_selectedFrameKey));
    if (ring) SetAvatarFrame(PictureSprites::Ring(*ring));
  }
  if (StoreManager* store = StoreManager::instance.get()) store->SetUpStores();
}

// ---- Screens and the cover ----

void MenuManager::SetShown(CanvasGroup& group, bool shown) {
  // Changes only visibility and input; the object's active state is left alone, so callers that
  // need it switched do that themselves.
  group.alpha = shown ? 1.0f : 0.0f;
  group.interactable = group.blocksRaycasts = shown;
}

Tween MenuManager::CoverUp(std::function<void()> whenUp) {
  CanvasGroup* cover = _fadeScreen.get();
  if (!cover) {
    // Without a cover the follow-up still runs, immediately, so screen changes work in a scene
    // that has none.
    if (whenUp) whenUp();
    return {};
  }
  Ref<CanvasGroup> ref(cover);
  return UiTweens::Fade(*cover, 1, kDelay)
      .OnStart([ref] {
        if (!ref) return;
        ref->gameObject().SetActive(true);
        ref->interactable = ref->blocksRaycasts = true;
      })
      .OnComplete(std::move(whenUp));
}

void MenuManager::CoverDown(float delay) {
  CanvasGroup* cover = _fadeScreen.get();
  if (!cover) return;
  Ref<CanvasGroup> ref(cover);
  // Input stays blocked for the whole delay and fade, because the flags are cleared only on
  // completion.
  UiTweens::Fade(*cover, 0, kDelay).SetDelay(delay).OnComplete([ref] {
    if (!ref) return;
    ref->gameObject().SetActive(false);
    ref->interactable = ref->blocksRaycasts = false;
  });
}

void MenuManager::FadeScreen(bool goIn, CanvasGroup* screen) {
  if (!screen) return;
  Ref<CanvasGroup> ref(screen);
  // Entering raises the cover, switches the screen on beneath it and lowers it again. Leaving does
  // not touch the cover: it blocks input at once and hides the screen after kDelay, the time
  // another screen's entry needs to raise the cover. The two calls are therefore meant to be made
  // together.
  if (goIn) {
    CoverUp([this, ref] {
      if (ref) {
        ref->gameObject().SetActive(true);
        SetShown(*ref, true);
      }
      CoverDown();
    });
    return;
  }
  screen->interactable = screen->blocksRaycasts = false;
  Tweens::NewSequence(&screen->gameObject()).AppendInterval(kDelay).AppendCallback([ref] {
    if (!ref) return;
    ref->alpha = 0;
    ref->gameObject().SetActive(false);
  });
}

void MenuManager::MainScreenShow(bool goIn) { FadeScreen(goIn, _mainScreen.get()); }
void MenuManager::QuestScreenShow(bool goIn) { FadeScreen(goIn, _questScreen.get()); }
void MenuManager::SkinsScreenShow(bool goIn) { FadeScreen(goIn, _skinsScreen.get()); }

void MenuManager::AcceptGDPR() {
  PlayerPrefs::SetInt(PreferenceKeys::kGdprShown, 1);
  CoinBalance::Set(kStartingCoins);  // a fresh player's balance: set, never added
  UpdateCoins();
  Ref<CanvasGroup> notice = _GDPRScreen;
  Ref<CanvasGroup> main = _mainScreen;
  // The notice and the main screen are swapped only once the cover is up. The acceptance and the
  // coins are stored before that, so they do not depend on the animation finishing.
  CoverUp([this, notice, main] {
    if (notice) {
      SetShown(*notice, false);
      notice->gameObject().SetActive(false);
    }
    if (main) SetShown(*main, true);
    CoverDown();
  });
}

// ---- Buttons ----

void MenuManager::FindMatch() {
  // Keeps the balance as it stood on leaving the menu, under its own key.
  PlayerPrefs::SetInt(PreferenceKeys::_coinsMenuKey, CoinBalance::Get());
  PlayerPrefs::Save();
  if (AudioManager* audio = AudioManager::instance) audio->MusicOut();
  CoverUp(nullptr);
  // The load is timed by its own sequence rather than by CoverUp's callback, and waits the same
  // kDelay as the fade.
  Tweens::NewSequence(&gameObject()).AppendInterval(kDelay).AppendCallback([] {
    App::Get().scenes().LoadScene(kMatchScene);
  });
}

void MenuManager::OpenBonus() {
  CoverUp(nullptr);
  Tweens::NewSequence(&gameObject()).AppendInterval(kDelay).AppendCallback([] {
    App::Get().scenes().LoadScene(kBonusScene);
  });
}

void MenuManager::ShowOptions() {
  if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenOptions();
}

void MenuManager::Rate() {
  if (RateNativo* rate = RateNativo::Instance.get()) rate->Rate();
}

void MenuManager::PurchaseCoins() {
  if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpCoinsForReward();
}

void MenuManager::SelectName(const std::string& typed) {
  // The cleaned name, not the typed text, goes to the preferences, the profile and the field, so
  // all three agree.
  const std::string name = PlayerName::Clean(typed);
  PlayerPrefs::SetString(PreferenceKeys::_userName, name);
  PlayerPrefs::Save();
  if (FirebaseAuthManager* keeper = FirebaseAuthManager::Instance.get()) {
    keeper->CurrentUser()->name = name;
    keeper->SaveUser();
  }
  // The name entry is a pop-up over the menu: the card shows the new name when it closes.
  if (InputField* field = _userName.get()) field->SetTextWithoutNotify(name);
}

void MenuManager::ButtonSound() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::button);
}

// ---- Coins and the avatar ----

void MenuManager::ShowCoinsText(int coins) {
  if (Text* label = _coinsValue.get()) label->SetText(std::to_string(coins));
}

void MenuManager::UpdateCoins() {
  ShowCoinsText(CoinBalance::Get());
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::monedas);
  CheckNewContent();
}

void MenuManager::CheckNewContent() {
  // Raises the event on every call without comparing balances, so it also fires after a purchase
  // has lowered them.
  if (OnCoinsIncreased.HasListeners()) OnCoinsIncreased.Raise();
}

void MenuManager::SpendCoins(int price) { StartCoroutine(SpendCoinsRoutine(price)); }

Routine MenuManager::SpendCoinsRoutine(int price) {
  const int before = CoinBalance::Get();
  // This function is no coroutine itself: the balance is stored when it is called, and only the
  // returned CountDown is spread over time. Nothing here checks that the price is covered, so
  // callers must do so first.
  CoinBalance::Set(before - price);
  return CountDown(before, price);
}

void MenuManager::CountCoinsDown(int before, int price) {
  StartCoroutine(CountDown(before, price));
}

Routine MenuManager::CountDown(int before, int price) {
  CheckNewContent();
  // From 100 with a price of 30 the label steps from 99 to 70, waiting 0.05 s after each step. A
  // price of 0 or less skips the loop and with it the division.
  for (int i = 1; i <= price; ++i) {
    ShowCoinsText(before - i);
    co_await WaitForSecondsRealtime(kSpendCountTime / static_cast<float>(price));
  }
}

// An image without a picture would show as a plain square: it shows nothing instead.
void MenuManager::SetAvatarSkin(std::shared_ptr<Sprite> sprite) {
  if (Image* avatar = _Avatar.get()) {
    // Tested before the move below, which leaves sprite null; the other way round the image would
    // always be switched off.
    avatar->SetEnabled(sprite != nullptr);
    avatar->sprite = std::move(sprite);
  }
}

void MenuManager::SetAvatarFrame(std::shared_ptr<Sprite> sprite) {
  if (Image* frame = _Frame.get()) {
    // Same order as for the skin: test first, then move.
    frame->SetEnabled(sprite != nullptr);
    frame->sprite = std::move(sprite);
  }
}

void MenuManager::OnEnable() {
  // The listener captures this, so OnDisable must end the subscription before the menu goes away.
  _rewardedLoaded = AdsCentral::OnRewardedLoaded.Subscribe([this] { ShowCoinsAdvise(); });
}

void MenuManager::OnDisable() { _rewardedLoaded.Unsubscribe(); }

void MenuManager::ShowCoinsAdvise() {
  // Only the alpha changes, so the advice object has to be active already to be seen.
  if (CanvasGroup* advise = _coinsAdvise.get()) advise->alpha = 1;
}
