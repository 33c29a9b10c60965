/*
 * Stores the chosen pace and redraws the choices from the stored value, and ties the back key to
 * this pop-up while it is enabled.
 */
#include "progression/comfort_options.h"

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "progression/first_match_guide.h"

void ComfortOptions::SetPace(PaceLevel level) {
  Pace::Set(level);
  ShowPace();
}

void ComfortOptions::ShowGuide() {
  if (FirstMatchGuide* guide = _guide.get()) guide->Begin();
}

void ComfortOptions::Show() {
  // Refreshed before showing, as the pace may have changed since the last time.
  ShowPace();
  PopUpAbstract::Show();
}

void ComfortOptions::OnEnable() { ListenToBackKey(); }

void ComfortOptions::OnDisable() { StopListeningToBackKey(); }

bool ComfortOptions::OnBackKey() {
  Hide();
  // Reports the key as handled.
  return true;
}

void ComfortOptions::ShowPace() {
  const PaceLevel current = Pace::Current();
  // kPaces and _paceChoices are matched by index, so their orders must agree.
  for (size_t i = 0; i < kPaces.size(); ++i) {
    const bool chosen = kPaces[i] == current;
    if (Image* face = _paceChoices[i].face.get()) {
      face->color = chosen ? _chosenFill : _otherFill;
      face->borderColor = _chosenBorder;
      face->borderWidth = chosen ? _chosenBorderWidth : 0;
    }
    if (Image* tick = _paceChoices[i].tick.get()) tick->gameObject().SetActive(chosen);
  }
}
