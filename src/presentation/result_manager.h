// ResultManager: the final ranking. The prize of the local player's place is booked when the match
// is decided (BookPrize, with the "win games" progress of a win); then the places are filled, one
// per seat, best first, the screen fades in and the prize is shown: the prize pop-up counts it in,
// or, without a prize, the continue button is enabled.
//
// Timing from SetPositions (game time): 1 s, the screen fades in (0.25 s), 1.25 s, the prize is
// shown, with the quest notices held since the booking. The continue button is enabled then in
// both cases: with a prize the pop-up, which takes every touch from that frame on, lies over it.
// The coins are in the store before anything is shown, so no way out of the screen loses them.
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

  void BookPrize(const std::vector<Player*>& players) override;
  // Fills the places; books the prize first when BookPrize has not run.
  void SetPositions(const std::vector<Player*>& players) override;
  void UpdateCoins();
  void ShowPrize();
  void HideEndScreen() override;

  void Start() override;

 private:
  void FadeIn();
  void ShowCoins(int balance);
  int PlacePrize(const std::vector<Player*>& players) const;
  void EnableContinue();
  static void OpenPrize(int coins, int prize, float delay);

  bool _booked = false;
  int _prizeToShow = 0;  // booked, not yet counted in on screen
};
