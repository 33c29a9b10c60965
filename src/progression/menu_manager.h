// MenuManager: the main menu ("Menu"): its opening, the changes between its screens behind a
// full-screen cover, the data-use notice's acceptance, purchases counted down on the coin label,
// the player's name, and the start of a match.
//
// The menu is built anew each time the scene loads, so the opening (starter items, "Session"
// count, rate prompt at the second opening) runs at every return from a match. Calls into
// optional services (audio, pop-ups, profile, catalogues) are skipped when they are missing.
// The first one becomes instance; a later one removes itself, though its opening still runs.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"
#include "progression/coin_balance.h"

class CanvasGroup;
class Image;
class InputField;
class Sprite;
class Text;

class MenuManager : public Component {
 public:
  static constexpr int kStartingCoins = 50;
  static constexpr float kCoverLiftDelay = 0.5f;   // the opening cover waits this long to lift
  static constexpr float kNewContentDelay = 0.1f;  // CheckNewContent after the opening starts
  static constexpr float kRatePromptDelay = 0.5f;  // then the rate prompt and the session count
  static constexpr float kSpendCountTime = 1.5f;   // real seconds for any count-down
  static constexpr int kRatePromptSession = 1;     // "Session" before the second opening
  static constexpr const char* kMatchScene = "Game";
  static constexpr const char* kBonusScene = "Bonus";

  Ref<CanvasGroup> _mainScreen;
  Ref<CanvasGroup> _questScreen;
  Ref<CanvasGroup> _skinsScreen;
  Ref<CanvasGroup> _fadeScreen;
  Ref<CanvasGroup> _GDPRScreen;
  Ref<Text> _coinsValue;
  Ref<Text> _scoreText;
  Ref<InputField> _userName;
  Ref<Image> _Avatar;
  Ref<Image> _Frame;
  Ref<CanvasGroup> _coinsAdvise;

  static inline Ref<MenuManager> instance;
  static inline Event<>& OnCoinsIncreased = CoinBalance::CoinsIncreased;

  // Buttons and fields of the menu.
  void MainScreenShow(bool goIn);
  void QuestScreenShow(bool goIn);
  void SkinsScreenShow(bool goIn);
  void ShowOptions();
  void Rate();
  void FindMatch();
  // The bonus drawing challenge, behind the cover.
  void OpenBonus();
  void PurchaseCoins();
  // Stored and given to the profile as typed, and shown in the name field; labels show it as
  // plain text.
  void SelectName(const std::string& name);
  void ButtonSound();

  // Asked for by the store, the pop-ups and the notice.
  void UpdateCoins();
  void CheckNewContent();
  void SpendCoins(int price);
  // The spend routine itself: the balance is stored at once, the label counts down over 1.5 s.
  Routine SpendCoinsRoutine(int price);
  // The display half of a purchase already booked by the caller: CoinsIncreased, then the label
  // counts from `before` down by `price`.
  void CountCoinsDown(int before, int price);
  void SetAvatarSkin(std::shared_ptr<Sprite> sprite);
  void SetAvatarFrame(std::shared_ptr<Sprite> sprite);
  void AcceptGDPR();
  void RefreshUserData();
  // The rewarded-ad notification's listener: the coin advice shows and stays.
  void ShowCoinsAdvise();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine Opening();
  Routine CheckNewContentLater();
  Routine CountDown(int before, int price);
  void FadeScreen(bool goIn, CanvasGroup* screen);
  // Raises the cover over MENU_DELAY and calls `whenUp` once it covers everything.
  Tween CoverUp(std::function<void()> whenUp);
  void CoverDown(float delay = 0);
  void ShowCoinsText(int coins);
  static void SetShown(CanvasGroup& group, bool shown);
  static void WriteStarterItems();

  Subscription _rewardedLoaded;  // the ads facade's OnRewardedLoaded
};
