// StoreManager: the menu's store: four tabs of item cards (avatars, celebrations, frames, emoji
// packs), one chosen item per kind, and the free coins.
//
// The grids are rebuilt at every opening of the menu (SetUpStores). Cards come from templates the
// scene sets: a template makes one card under the content parent at a grid position. The content's
// height is (cards / 3, rounded down) rows of the kind's row height.
//
// Free coins: the first ones need no ad; later ones come after a rewarded ad, and the button only
// shows while an ad is ready. "FirstCoins" and the 25 coins are flushed together.
//
// The store screen starts hidden by the menu's screen group (transparent, untouchable, active),
// so the badge on the menu's store button can count its red dots. One per scene: a later one
// removes itself.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "progression/celebration.h"
#include "progression/emoji_store.h"
#include "progression/frame.h"

class CelebrationButton;
class EmojiStoreButton;
class FrameButton;
class GameObject;
class RectTransform;
class SkinButton;
class StoreOption;
class Text;

class StoreManager : public Component {
 public:
  static constexpr float kSkinRow = 425, kFrameRow = 425, kCelebrationRow = 455, kEmojiRow = 445;
  static constexpr int kColumns = 3;
  static constexpr int kFreeCoins = 25;
  // The tab bar's y (from the top, downward negative) with and without the free-coins button.
  static constexpr float kTabBarWithCoins = -730, kTabBarWithoutCoins = -530;

  template <class B>
  using Template = std::function<B&(RectTransform& content, int index)>;

  static inline Ref<StoreManager> instance;

  Ref<StoreOption> _actualStoreOption;
  Ref<SkinButton> _selectedSkin;
  Ref<FrameButton> _selectedFrame;
  Ref<CelebrationButton> _selectedCelebration;
  Ref<RectTransform> _SkinsContent;
  Ref<RectTransform> _FramesContent;
  Ref<RectTransform> _EmojisContent;
  Ref<RectTransform> _CelebrationsContent;
  Template<SkinButton> _skinTemplate;
  Template<FrameButton> _frameTemplate;
  Template<EmojiStoreButton> _emojiTemplate;
  Template<CelebrationButton> _celebrationTemplate;
  std::vector<Frame> _frames;
  std::vector<EmojiStore> _emojis;
  std::vector<Celebration> _celebrations;
  Ref<RectTransform> _storeOptions;
  Ref<GameObject> _coinsButton;
  Ref<GameObject> _adIcon;
  // The store's own balance label, redrawn when a purchase is booked.
  Ref<Text> _balance;

  void SetUpStores();
  void SetStoreOption(StoreOption& option);
  void SelectSkin(SkinButton& button);
  void SelectFrame(FrameButton& button);
  void SelectCelebration(CelebrationButton& button);
  void CoinsButton();
  void GetCoins();
  void ShowCoinsButton();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class B, class R>
  void Build(RectTransform* content, const Template<B>& make, const std::vector<R>& records,
             float rowHeight);
  void HideCoinsButton();
  void MoveTabBar(float y);
  static bool RewardedReady();

  Subscription _rewardedLoaded, _coinsIncreased;
};
