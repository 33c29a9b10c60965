// BonusManager: the bonus drawing challenge ("Bonus"). A challenge drawn at random from the
// catalogue, played for a rewarded ad (+_bonusPrize coins), free drawing on the whiteboard with a
// countdown that does not end it, then sharing the picture of the board (+_sharePrize, whatever
// the sheet reports, once a visit) or leaving. Every way out loads the menu behind the cover.
//
// The balance is stored the moment a prize is decided (the reward callback, the sheet's answer);
// the coin label then only counts up to it, one coin every 0.05 s of real time, so leaving in
// the middle of a count loses nothing. Without the ads facade play does nothing; leave still
// works. The panels: start (play or leave), draw (tools, done, countdown), finish (share or leave).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/screen_capture.h"
#include "platform/sdk/share_sheet.h"
#include "progression/drawing_challenge.h"

class CanvasGroup;
class PlayerInput;
class SpriteRenderer;
class Text;

class BonusManager : public Component {
 public:
  static constexpr const char* kMenuScene = "Menu";
  static constexpr float kCountStep = 0.05f;    // real seconds a coin of the count
  static constexpr float kFinishDelay = 1;      // before the finish panel fades in
  static constexpr float kAfterShareDelay = 2;  // before the cover rises after a share
  static constexpr const char* kShareFile = "Mapleview.png";
  static constexpr const char* kShareTitle = "Picture";
  static constexpr const char* kShareSubject = "Subject goes here";

  // Scene values.
  Ref<PlayerInput> _input;  // enabled only while drawing
  Ref<SpriteRenderer> _baseDrawing;
  std::vector<Ref<CanvasGroup>> _CanvasToHideForScreenShot;
  ScreenCapture _screenshotTexture;  // the board's part of the screen
  Ref<CanvasGroup> _fade;
  Ref<CanvasGroup> _startButtons, _drawButtons, _finishButtons;
  std::vector<DrawingChallenge> _challenges;
  DrawingChallenge _drawingChallenge;
  Ref<Text> _upperTittle, _lowerTittle, _coins, _timer;
  Ref<CanvasGroup> _timerGroup;
  float _timerTime = 15;
  bool _shared = false;
  int _sharePrize = 25;
  int _bonusPrize = 25;
  // Ours: shown when play is pressed with no video to watch, so the press is not met by nothing.
  Ref<CanvasGroup> _noVideo;

  bool Drawing() const { return _drawing; }
  void Drawing(bool drawing) { _drawing = drawing; }

  // The scene's buttons.
  void StartDraw();
  void Skip();
  void FinishDraw();
  void Share();
  void PopUpCoins();
  void ButtonSound();
  // The ads facade's reward callback: books the bonus and opens the drawing.
  void DrawScreen();
  // The share sheet's answer, whatever it is.
  void ShareResult(ShareSheet::Result result, const std::string& selectedApp);

  void Start() override;

 private:
  void ChooseChallenge();
  Routine DrawingPhase();
  Routine AfterDrawing();
  Routine CaptureAndShare();
  Routine CountCoins(int before, int prize);
  void ShowCoins(int coins);
  void HideForCapture(bool hidden);
  void CoverUpThenMenu(float delay);

  bool _drawing = false;
  bool _played = false;  // the reward came: a second one opens nothing more
  bool _leaving = false;
};
