// Player: one seat of a match, the local player (PhoneUser) or a bot. Shows avatar, frame, name and
// score, a pencil while it draws, a tick once it has found the word, and emojis in a bubble.
//
// The match director drives every seat through the virtual operations below, in this slot order:
// Init, InitTurn, DrawMode, GuessMode, NoneMode, AddScore, WordCorrect, WordWrong.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "match/player_data.h"
#include "match/player_input_state.h"
#include "match/player_result.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"
#include "progression/color_gradient.h"
#include "progression/skin.h"

class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class SpriteAnimation;
class Text;
class User;

class Player : public Component {
 public:
  // Made new by Init; none before, so a seat that was never set up shows no emojis.
  std::unique_ptr<PlayerData> _PlayerData;
  std::string PlayerID;  // carried
  Skin _skin;
  Ref<Image> _skinIcon;
  Ref<GameObject> _drawIcon;     // the pencil
  Ref<GameObject> _guessedIcon;  // the tick
  Ref<CanvasGroup> _emojiBubble;
  Ref<SpriteAnimation> _emojiAnimation;  // its object carries the emoji image
  RoutineHandle _rainbow;
  Ref<Text> _scoreText;
  Ref<Text> _nameText;
  std::string _name;
  Ref<Image> _AvatarFrame;
  Ref<Image> _scoreFrame;        // its colour tells the role of the last points
  Ref<CanvasGroup> _scoreGroup;  // carried
  Ref<Text> _addPointsTexts;     // carried
  Color _guesser{0.18f, 0.55f, 0.34f, 1};
  Color _drawer{0.20f, 0.40f, 0.75f, 1};
  Color _none{0.35f, 0.35f, 0.38f, 1};
  int32_t _score = 0;
  int32_t _iconShownPos = -125;
  int32_t currentTurnPoints = 0;  // set by the director when a turn ends
  PlayerInputState _state = PlayerInputState::none;
  int32_t _heartBeatRatio = 5;  // not read
  Sequence emojiSequence;

  // Slot order: the director and the seats' own kinds depend on it.
  virtual void Init(std::shared_ptr<User> user, bool withFrame);
  virtual void InitTurn();
  virtual void DrawMode();
  virtual void GuessMode();
  virtual void NoneMode() {}
  virtual void AddScore(int points, PlayerResult result);
  virtual void WordCorrect();
  virtual void WordWrong() {}

  int Score() const { return _score; }
  std::shared_ptr<Sprite> GetSkinIcon() const;
  const std::string& GetName() const { return _name; }
  void SetSkin(const Skin& skin, std::string name);
  void SetPlayerInput(PlayerInputState state);
  void ShowEmoji(int emoji, bool rainbow);

  // For the director and the rows: the profile, or nullptr before Init.
  User* user() const;
  void ShowGuessedIcon(bool shown);
  bool emojiBubbleShown() const;
  bool rainbowRunning() const;

 private:
  static Routine Rainbow(Ref<Image> image, ColorGradient gradient);
  void ShowFrame(int frameId);
  void SetDrawIcon(bool shown);
};
