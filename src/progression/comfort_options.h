// ComfortOptions: the pop-up of settings that make the game easier to play, opened from the
// options: the pace (Relaxed, Normal, Lively), the steady hand and the colour-blind-safe colours
// (ComfortSwitch each), and a way to see the first-match guide again.
//
// The pace is stored the moment a choice is tapped; the matches read it when they start. The
// chosen pace shows by its fill, its outline and a tick, not by colour alone. The back key closes
// this pop-up and leaves the options beneath it open.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"
#include "services/pace.h"

class FirstMatchGuide;
class Image;

class ComfortOptions : public PopUpAbstract {
 public:
  // One per pace, in the order Relaxed, Normal, Lively.
  struct PaceChoice {
    Ref<Image> face;
    Ref<Image> tick;
  };
  std::array<PaceChoice, 3> _paceChoices;
  Color _chosenFill, _otherFill, _chosenBorder;
  float _chosenBorderWidth = 6;
  Ref<FirstMatchGuide> _guide;

  static constexpr std::array<PaceLevel, 3> kPaces = {PaceLevel::Relaxed, PaceLevel::Normal,
                                                      PaceLevel::Lively};

  void SetPace(PaceLevel level);
  // Opens the first-match guide over this pop-up; it comes back here when the guide closes.
  void ShowGuide();

  void Show() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool OnBackKey() override;

 private:
  void ShowPace();
};
