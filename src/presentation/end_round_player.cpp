#include "presentation/end_round_player.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "match/game_manager.h"
#include "match/picture_sprites.h"
#include "match/player.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/frame_collector.h"
#include "services/audio_manager.h"

namespace {

void SetShown(const Ref<GameObject>& mark, bool shown) {
  if (GameObject* o = mark.get()) o->SetActive(shown);
}

float Paced(float seconds) { return GameManager::AtMatchPace(seconds); }

// An image with no picture would draw a plain square, so it is switched off instead.
void ShowSprite(Image* image, std::shared_ptr<Sprite> sprite) {
  if (!image) return;
  image->SetEnabled(sprite != nullptr);
  image->sprite = std::move(sprite);
}

}  // namespace

void EndRoundPlayer::SetInfo(const Player& p) {
  if (_count) StopCoroutine(_count);
  _count = {};
  Tweens::KillTweensOf(&gameObject());
  _points = p.currentTurnPoints;
  ShowPoints(_points);
  ShowMarks(p);
  if (Text* name = _name.get()) name->SetText(p.GetName());
  if (Text* score = _score.get()) score->SetText(std::to_string(p.Score() - _points));
  ShowPictures(p);
  ScheduleCount();
}

// The score group shows the new points for a while, then fades, and the count begins.
void EndRoundPlayer::ScheduleCount() {
  CanvasGroup* scoreCanvas = _scoreCanvas.get();
  if (!scoreCanvas) {
    Tweens::NewSequence(&gameObject())
        .AppendInterval(Paced(kFilledTime) + Constants::MENU_DELAY)
        .AppendCallback([this] { StartCount(); });
    return;
  }
  // A later turn's row starts as the first did: the last turn's fades are dropped.
  Tweens::KillTweensOf(&scoreCanvas->gameObject());
  scoreCanvas->alpha = _points > 0 ? 1 : 0;
  Ref<EndRoundPlayer> self(this);
  UiTweens::Fade(*scoreCanvas, 0, Constants::MENU_DELAY)
      .SetDelay(Paced(kFilledTime))
      .OnComplete([self] {
        if (EndRoundPlayer* row = self.get()) row->StartCount();
      });
}

bool EndRoundPlayer::counting() const { return _count && App::Get().routines().IsRunning(_count); }

void EndRoundPlayer::StartCount() {
  if (isActiveAndEnabled()) _count = StartCoroutine(CountUp());
}

float EndRoundPlayer::CountStep(int points, float pace) {
  if (points <= 0) return kCountStep;
  return std::min(kCountStep, LongestCount(pace) / static_cast<float>(points));
}

// Points fall due by the clock rather than by chained waits, so that short steps do not stretch
// to whole frames: the count ends on time whatever the frame rate.
Routine EndRoundPlayer::CountUp() {
  co_await WaitForSecondsRealtime(Paced(kCountPause));
  const int base = ShownScore();
  const int target = base + _points;
  const float step = CountStep(_points, Paced(1));
  int shown = base;
  const double start = Time::realtimeSinceStartup();
  while (shown < target) {
    const double elapsed = Time::realtimeSinceStartup() - start;
    const int due = std::min(target, base + 1 + static_cast<int>(elapsed / step + 1e-6));
    if (due > shown) {
      _points -= due - shown;
      shown = due;
      if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::points);
      if (Text* score = _score.get()) score->SetText(std::to_string(shown));
      ShowPoints(_points);
    }
    if (shown < target) co_await NextFrame();
  }
  co_await WaitForSecondsRealtime(step + Paced(kAfterCount));
  if (CanvasGroup* scoreCanvas = _scoreCanvas.get()) {
    UiTweens::Fade(*scoreCanvas, 0, Constants::MENU_DELAY).SetDelay(kScoreCanvasDelay);
  }
}

void EndRoundPlayer::ShowPoints(int remaining) {
  if (Text* label = _pointsText.get())
    label->SetText(remaining > 0 ? "+" + std::to_string(remaining) : "");
}

void EndRoundPlayer::ShowMarks(const Player& p) {
  const bool drawer = p._state == PlayerInputState::draw;
  const bool guessed = p._PlayerData && p._PlayerData->PlayerTurn.guessed;
  SetShown(right, !drawer && guessed);
  SetShown(wrong, !drawer && !guessed);
  SetShown(pencil, drawer);
}

void EndRoundPlayer::ShowPictures(const Player& p) {
  ShowSprite(_skin.get(), p.GetSkinIcon());
  const FrameCollector* frames = FrameCollector::Instance.get();
  const User* user = p.user();
  const FrameRing* ring = frames && user ? frames->GetFrameByID(user->frame) : nullptr;
  ShowSprite(Frame.get(), ring ? PictureSprites::Ring(*ring) : nullptr);
}

// The score label is the count's starting point, as the player sees it.
int EndRoundPlayer::ShownScore() const {
  const Text* score = _score.get();
  if (!score) return 0;
  int value = 0;
  const std::string& s = score->text;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return value;
}
