// ResultManager: the final ranking. Fills one place per seat, best first, fades the screen in and
// then decides the local player's prize: the prize pop-up counts it into the balance, or, without
// a prize, the continue button is enabled.
//
// Timing from SetPositions (game time): 1 s, the screen fades in (0.25 s), 1.25 s, the prize.
// The continue button is enabled at the prize decision in both cases: with a prize the pop-up,
// which takes every touch while it is up, lies over it, and the balance is stored before the
// pop-up closes. So the player can never leave before the prize is booked, and never gets stuck.
#pragma once

#include <vector>

#include "match/ranking_view.h"
#include "platform/core/object.h"

class Button;
class CanvasGroup;
class ResultPosition;
class Text;

class ResultManager : public RankingView {
 public:
  static constexpr float kShowDelay = 1;
  static constexpr float kPrizeDelay = 1.25f;
  static constexpr float kPopUpDelay = 2;

  std::vector<Ref<ResultPosition>> _resultPositions;  // first place first
  Ref<CanvasGroup> _endScreen;
  std::vector<Ref<Text>> _coins;
  Ref<Button> _continueButton;
  bool _phoneUserWinner = false;

  void SetPositions(const std::vector<Player*>& players) override;
  void UpdateCoins();
  void ShowPrize();
  void HideEndScreen() override;

  void Start() override;

 private:
  void FadeIn();
  void ShowCoins(int balance);
  int LocalPrize() const;
  void EnableContinue();
  static void OpenPrize(int coins, int prize, float delay);
};
