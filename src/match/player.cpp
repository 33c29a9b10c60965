/*
 * Keeps a seat's record and its on-screen parts in step. Init makes a fresh record from a profile,
 * SetPlayerInput stores the state and routes it to the virtual mode handlers, and AddScore closes
 * a turn on screen. ShowEmoji counts an emoji, then restarts the flip-book, the colour routine and
 * the bubble's sequence. Widgets are looked up through Refs and skipped when absent, so a seat may
 * lack parts of its display.
 */
#include "match/player.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/emoji_collector.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/audio_manager.h"
#include "services/sprite_animation.h"

void Player::Init(std::shared_ptr<User> user, bool withFrame) {
  // The record is replaced even for a null user, which starts the emoji counters from zero again;
  // name, skin and frame are then left as they were.
  _PlayerData = std::make_unique<PlayerData>();
  _PlayerData->User = user;
  _PlayerData->PlayerTurn.lastHeartBeat = std::chrono::system_clock::now();
  if (!user) return;
  if (Text* label = _nameText.get()) label->SetText(user->name);
  _name = user->name;
  const Skin* skin =
      SkinManager::instance ? SkinManager::instance->GetSkinByID(user->avatar) : nullptr;
  // Without a matching skin a default one is set, so the previous avatar does not linger under the
  // new name.
  SetSkin(skin ? *skin : Skin{}, user->name);
  if (withFrame) ShowFrame(user->frame);
}

void Player::InitTurn() {
  if (_PlayerData) _PlayerData->PlayerTurn.guessed = false;
  ShowGuessedIcon(false);
}

void Player::DrawMode() { SetDrawIcon(true); }

void Player::GuessMode() { SetDrawIcon(false); }

void Player::AddScore(int points, PlayerResult result) {
  // The tick outlasts the points by an interval of 2, so a find stays visible for a moment after
  // scoring.
  Tweens::NewSequence(&gameObject()).AppendInterval(2).AppendCallback([this] {
    ShowGuessedIcon(false);
  });
  if (Image* frame = _scoreFrame.get()) {
    frame->color = result == PlayerResult::guesser  ? _guesser
                   : result == PlayerResult::drawer ? _drawer
                                                    : _none;
  }
  // The total stops at the int32_t limit instead of wrapping round.
  _score = SaturatingAdd<int32_t>(_score, points);
  if (Text* label = _scoreText.get()) label->SetText(std::to_string(_score));
  SetDrawIcon(false);
}

void Player::WordCorrect() {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundEnum::acertar);
  ShowGuessedIcon(true);
}

std::shared_ptr<Sprite> Player::GetSkinIcon() const { return PictureSprites::Of(_skin._skin); }

void Player::SetSkin(const Skin& skin, std::string name) {
  _skin = skin;
  if (Image* icon = _skinIcon.get()) icon->sprite = PictureSprites::Of(skin._skin);
  _name = std::move(name);
}

void Player::SetPlayerInput(PlayerInputState state) {
  // Stored before the handler runs, so an override that reads _state sees the new one.
  _state = state;
  switch (state) {
    case PlayerInputState::draw:
      DrawMode();
      break;
    case PlayerInputState::guess:
      GuessMode();
      break;
    case PlayerInputState::none:
      NoneMode();
      break;
  }
}

void Player::ShowEmoji(int emojiId, bool rainbow) {
  if (!_PlayerData) {
    Log::Warning("_PlayerData null");
    return;
  }
  std::vector<int32_t>& sent = _PlayerData->PlayerTurn.emojiSent;
  // The list is empty when the record was made without an emoji collector; there is no counter to
  // raise, so nothing is shown.
  if (sent.empty()) {
    Log::Warning("_PlayerData.PlayerTurn.emojiSent null");
    return;
  }
  if (emojiId < 0 || emojiId >= static_cast<int>(sent.size())) {
    Log::Warning("Emoji " + std::to_string(emojiId) + " is not in the emoji table");
    return;
  }
  // Counted before the picture is looked up, so an emoji that cannot be drawn still counts as
  // sent.
  ++sent[emojiId];
  const Emoji* emoji =
      EmojiCollector::Instance ? EmojiCollector::Instance->GetEmojiWithID(emojiId) : nullptr;
  SpriteAnimation* animation = _emojiAnimation.get();
  if (!emoji || !animation) return;

  GameObject& emojiObject = animation->gameObject();
  // Tweens from an earlier show must let go of the object before its pictures and scale are set
  // anew.
  Tweens::KillTweensOf(&emojiObject, true);
  std::vector<std::shared_ptr<Sprite>> pictures;
  for (const std::string& picture : emoji->sprites) pictures.push_back(PictureSprites::Of(picture));
  Image* image = emojiObject.GetComponent<Image>();
  // The flip-book never shows a lone picture itself; a one-picture emoji must still appear.
  if (image && !pictures.empty()) image->sprite = pictures.front();
  animation->Init(std::move(pictures), emoji->animationSpeed);
  const auto& keys = emoji->colorGradient.keys;
  if (image) image->color = keys.empty() ? Color::white() : keys.front().color;

  // The old loop has to stop even when the new emoji has no rainbow, or it would go on overwriting
  // the colour set just above.
  StopCoroutine(_rainbow);
  _rainbow =
      rainbow && image ? StartCoroutine(Rainbow(image, emoji->colorGradient)) : RoutineHandle{};

  // The earlier sequence goes before the bubble is shown, or its completion could hide the new
  // emoji too soon.
  emojiSequence.Kill();
  if (CanvasGroup* bubble = _emojiBubble.get()) bubble->alpha = 1;
  // A punch cut off midway may leave the object scaled, and the next one should start from the
  // normal size.
  emojiObject.transform.localScale = Vec3::one();
  // The punch lasts the inverse of the animation speed; a speed of zero or below has no usable
  // inverse and falls back to 1.
  const float punch = emoji->animationSpeed > 0 ? 1 / emoji->animationSpeed : 1;
  Ref<CanvasGroup> bubble = _emojiBubble;
  emojiSequence = Tweens::NewSequence(&gameObject());
  emojiSequence.Append(Tweens::PunchScale(&emojiObject, {0.8f, 0.8f, 0}, punch, 1, 1))
      .AppendInterval(1)
      .OnComplete([bubble] {
        if (CanvasGroup* b = bubble.get()) b->alpha = 0;
      });
}

// The pointer is borrowed from the record, so it should not be kept across a new Init.
User* Player::user() const { return _PlayerData ? _PlayerData->User.get() : nullptr; }

void Player::ShowGuessedIcon(bool shown) {
  if (GameObject* tick = _guessedIcon.get()) tick->SetActive(shown);
}

bool Player::emojiBubbleShown() const { return _emojiBubble && _emojiBubble->alpha > 0; }

bool Player::rainbowRunning() const {
  // The handle can outlive its routine, so the app is asked too; with no app the answer is no.
  return _rainbow && App::Current() && App::Get().routines().IsRunning(_rainbow);
}

// 0 -> 1 -> 0 over two seconds, for ever, until the next emoji show stops it.
Routine Player::Rainbow(Ref<Image> image, ColorGradient gradient) {
  float elapsed = 0;
  for (;;) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    // Folds the time into a triangle: 0.5 gives 0.5, and 1.5 gives 2 - 1.5 = 0.5 on the way back.
    const float phase = std::fmod(elapsed, 2.0f);
    if (Image* i = image.get()) i->color = gradient.Evaluate(phase <= 1 ? phase : 2 - phase);
  }
}

void Player::ShowFrame(int frameId) {
  Image* frame = _AvatarFrame.get();
  if (!frame) return;
  frame->gameObject().SetActive(true);
  if (GameObject* parent = frame->gameObject().parent()) {
    // The ring takes the place of the plain border drawn by the parent's image.
    if (Image* plain = parent->GetComponent<Image>()) plain->SetEnabled(false);
  }
  frame->color = Color::white();
  const FrameRing* ring =
      FrameCollector::Instance ? FrameCollector::Instance->GetFrameByID(frameId) : nullptr;
  // An unknown frame id clears the sprite, so a ring from an earlier profile does not stay.
  frame->sprite = ring ? PictureSprites::Ring(*ring) : nullptr;
}

void Player::SetDrawIcon(bool shown) {
  if (GameObject* pencil = _drawIcon.get()) pencil->SetActive(shown);
}
