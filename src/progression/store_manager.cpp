/*
 * Runs the store screen: it fills the four grids, tracks the open tab and the chosen card of each
 * kind, and hands out free coins. Cards are made by templates and set up from their records; an
 * avatar card reports to SelectSkin both when it loads as chosen and when it is pressed. The
 * first-coins flag decides whether the coins button pays at once or after an ad, and a newly
 * loaded ad brings the button back.
 */
#include "progression/store_manager.h"

#include <string>

#include "ads/ads_central.h"
#include "match/picture_sprites.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/celebration_button.h"
#include "progression/coin_balance.h"
#include "progression/emoji_store_button.h"
#include "progression/frame_button.h"
#include "progression/menu_manager.h"
#include "progression/preference_keys.h"
#include "progression/skin_button.h"
#include "progression/skin_manager.h"
#include "progression/store_option.h"

void StoreManager::Awake() {
  if (instance && instance.get() != this) {
    GameObject::Destroy(this);
    return;
  }
  instance = this;
}

void StoreManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the first manager.
  if (instance.get() == this) instance.reset();
}

void StoreManager::Start() {
  if (PlayerPrefs::GetInt(PreferenceKeys::kFirstCoins) == 0) {
    // The first coins need no ad, so the button stays and only its ad icon is hidden.
    if (GameObject* ad = _adIcon.get()) ad->SetActive(false);
  } else if (!RewardedReady()) {
    HideCoinsButton();
  }
}

void StoreManager::OnEnable() {
  _rewardedLoaded = AdsCentral::OnRewardedLoaded.Subscribe([this] { ShowCoinsButton(); });
  _coinsIncreased = CoinBalance::CoinsIncreased.Subscribe([this] {
    if (Text* label = _balance.get()) label->SetText(std::to_string(CoinBalance::Get()));
  });
}

void StoreManager::OnDisable() {
  _rewardedLoaded.Unsubscribe();
  _coinsIncreased.Unsubscribe();
}

// ---- Grids ----

template <class B, class R>
void StoreManager::Build(RectTransform* content, const Template<B>& make,
                         const std::vector<R>& records, float rowHeight) {
  if (!content) return;
  GameObject& parent = content->gameObject();
  // Walks backwards so the indices still to visit stay valid even if a child leaves the list.
  for (size_t i = parent.childCount(); i-- > 0;) {
    GameObject* old = parent.child(i);
    old->SetActive(false);  // gone at once for the badge's count; freed at the frame's end
    GameObject::Destroy(old);
  }
  // Without a template the old cards are still cleared and the grid stays empty.
  if (make) {
    for (size_t i = 0; i < records.size(); ++i)
      make(*content, static_cast<int>(i)).Init(records[i]);
  }
  const float rows = static_cast<float>(records.size() / kColumns);
  content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rows * rowHeight);
}

void StoreManager::SetUpStores() {
  // A lasting empty list lets both branches below yield a reference, so the catalogue is not
  // copied; with no SkinManager the avatar grid is simply emptied.
  static const std::vector<Skin> kNoSkins;
  const SkinManager* skins = SkinManager::instance.get();
  Build(_SkinsContent.get(), _skinTemplate, skins ? skins->Skins() : kNoSkins, kSkinRow);
  Build(_CelebrationsContent.get(), _celebrationTemplate, _celebrations, kCelebrationRow);
  Build(_FramesContent.get(), _frameTemplate, _frames, kFrameRow);
  Build(_EmojisContent.get(), _emojiTemplate, _emojis, kEmojiRow);
}

void StoreManager::SetStoreOption(StoreOption& option) {
  // Closing comes before opening, so pressing the tab that is already open leaves it open.
  if (StoreOption* open = _actualStoreOption.get()) open->DeselectStoreOption();
  _actualStoreOption = &option;
  option.SelectStoreOption();
}

// ---- Chosen items ----

void StoreManager::SelectSkin(SkinButton& button) {
  // Without the check for the same card, choosing it again would swap its markers back to
  // unchosen. During a rebuild the previous card may live until the frame ends; it is already
  // hidden, so resetting it does no harm.
  if (SkinButton* previous = _selectedSkin.get(); previous && previous != &button)
    previous->DeselectSkin();
  _selectedSkin = &button;
  if (MenuManager* menu = MenuManager::instance.get())
    menu->SetAvatarSkin(PictureSprites::Of(button._skin._skin));
}

void StoreManager::SelectFrame(FrameButton& button) {
  if (FrameButton* previous = _selectedFrame.get(); previous && previous != &button)
    previous->DeselectFrame();
  _selectedFrame = &button;
  if (MenuManager* menu = MenuManager::instance.get())
    menu->SetAvatarFrame(PictureSprites::Ring(button._frame._frame));
}

void StoreManager::SelectCelebration(CelebrationButton& button) {
  if (CelebrationButton* previous = _selectedCelebration.get(); previous && previous != &button)
    previous->DeselectCelebration();
  // Unlike avatars and frames, a celebration has no picture to pass to the menu.
  _selectedCelebration = &button;
}

// ---- Free coins ----

bool StoreManager::RewardedReady() {
  const AdsCentral* ads = AdsCentral::instance.get();
  return ads && ads->IsRewardedReady();
}

void StoreManager::MoveTabBar(float y) {
  if (RectTransform* bar = _storeOptions.get()) bar->anchoredPosition.y = y;
}

void StoreManager::HideCoinsButton() {
  if (GameObject* button = _coinsButton.get()) button->SetActive(false);
  // The bar moves up by 200, from -730 to -530, into the space the button leaves.
  MoveTabBar(kTabBarWithoutCoins);
}

void StoreManager::ShowCoinsButton() {
  if (GameObject* button = _coinsButton.get()) button->SetActive(true);
  if (GameObject* ad = _adIcon.get()) ad->SetActive(true);
  MoveTabBar(kTabBarWithCoins);
}

void StoreManager::CoinsButton() {
  if (PlayerPrefs::GetInt(PreferenceKeys::kFirstCoins) != 0) {
    // Hidden before the ad is requested, so a second press cannot ask for another; ShowCoinsButton
    // restores it when the next ad has loaded.
    HideCoinsButton();
    if (AdsCentral* ads = AdsCentral::instance.get()) {
      Ref<StoreManager> self(this);
      ads->ShowRewarded([self] {
        if (StoreManager* store = self.get()) {
          store->GetCoins();
        } else {
          CoinBalance::Add(kFreeCoins);  // the ad was watched: the coins are the player's
        }
      });
    }
    return;
  }
  PlayerPrefs::SetInt(PreferenceKeys::kFirstCoins, 1);  // flushed with the coins
  if (GameObject* ad = _adIcon.get()) ad->SetActive(true);
  GetCoins();
  // From now on each press costs an ad, so the button stays only if one is ready.
  if (!RewardedReady()) HideCoinsButton();
}

void StoreManager::GetCoins() {
  // The coins are added first, so the menu and the listeners read the new balance.
  CoinBalance::Add(kFreeCoins);
  if (MenuManager* menu = MenuManager::instance.get()) menu->UpdateCoins();
  if (CoinBalance::CoinsUpdated.HasListeners()) CoinBalance::CoinsUpdated.Raise();
}
