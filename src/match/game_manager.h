// GameManager: the match director. Runs one match from the moment the table is ready until the
// player leaves: rounds of turns (every seat draws once a round, seat 0 the local player first),
// the word offer or the choosing notice, the clock with its hint offers and red part, the scoring,
// the end of each turn, and the end of the match with the ranking.
//
// Flow (state() tells where it is):
//   waiting -> turnPreparation -> wordOffer | choosingNotice -> drawingPhase -> endOfTurn
//     -> turnPreparation ... -> endOfMatch -> result -> ranking
// The clock runs only in the drawing phase (_gameActive). Several things may ask to end a turn
// (the clock, the last finder); the first sets _gameActive false before it waits, so every later
// request stops at its first step, and a late find or forced find counts for nothing.
// Scene links are optional: a missing one skips its step, so the director runs a match with only
// seats, a word manager and a board.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "match/end_round_type.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class CanvasGroup;
class CelebrationView;
class EndRoundView;
class Image;
class Keyboard;
class PhoneUser;
class Player;
class RankingView;
class RectTransform;
class SpriteRenderer;
class Text;
class WordManager;
class WordSelector;
enum class SoundEnum : int;

class GameManager : public Component {
 public:
  enum class MatchState {
    waiting,
    turnPreparation,
    wordOffer,
    choosingNotice,
    drawingPhase,
    endOfTurn,
    endOfMatch,
    result,
    ranking,
  };

  static constexpr const char* kMenuScene = "Menu";
  static constexpr float kFirstFinderBonus = 3;
  static constexpr int kPointsPerFinder = 5;
  static constexpr int kMaxDrawerPoints = 50;
  static constexpr float kHintShare = 0.4f;  // a hint offer every 0.4 of the limit
  static constexpr float kRedShare = 0.65f;  // the clock turns red past this share
  static constexpr int kOfferedWords = 4;
  static constexpr float kFlagHiddenY = 500;

  static inline GameManager* instance = nullptr;

  int32_t _rounds = 3;
  int32_t _actualRound = 0;
  int32_t _actualTurn = 0;
  int32_t _playersAmount = 3;  // carried; the seats are _actualPlayers
  bool _localPlayerTurn = false;
  std::vector<int32_t> _turnFlagPositions{-208, 0, 208};
  std::vector<Player*> _actualPlayers;  // seat order; the seats live as long as the scene
  float _actualTime = 0;
  float _hintTime = 0;
  int32_t _lastTime = 0;
  float _limitTime = 10;
  bool _redTimer = false;
  bool _gameActive = false;
  std::string _wordset;
  std::vector<Player*> _winners;
  std::vector<int32_t> _winnerScores;
  // This match's pace (Pace::Scale), read once as the scene wakes: a change in the options
  // reaches the next match. It stretches every wait a player races against.
  float _pace = 1;

  // Scene links.
  Ref<WordManager> _wordManager;
  Ref<RankingView> _resultManager;
  Ref<CelebrationView> _celebrator;
  Ref<RectTransform> _turnFlag;
  std::vector<Ref<Image>> _timerFillDrawing;
  std::vector<Ref<Image>> _timerFillGuessing;
  Color _warningFill{0.85f, 0.18f, 0.15f, 1};
  Color _okayFill{0.20f, 0.60f, 0.35f, 1};
  Ref<SpriteRenderer> _whiteFade;
  Ref<CanvasGroup> _main;
  Ref<CanvasGroup> _guessDisplay;
  Ref<CanvasGroup> _drawDisplay;
  Ref<CanvasGroup> _gameOver;
  Ref<CanvasGroup> _ranking;
  Ref<CanvasGroup> _wordSelectorGroup;
  Ref<CanvasGroup> _fakeWordSelector;
  Ref<WordSelector> _wordSelector;
  Ref<Keyboard> _EN_Keyboard;
  Ref<Keyboard> _ES_Keyboard;
  Ref<Keyboard> _FR_Keyboard;
  Ref<Text> _fakeSelectorAdvise;
  Ref<EndRoundView> _EnRoundScreen;
  Ref<CanvasGroup> _word;
  Ref<Text> _wordText;
  Ref<Text> _wordToDrawText;
  Ref<CanvasGroup> _wordToDrawTextGroup;
  // The waiting room's Ready flag; the match begins once it reads true. Empty: no waiting room,
  // the seats are already in _actualPlayers.
  std::function<bool()> _waitingRoomReady;

  bool GameActive() const { return _gameActive; }
  void GameActive(bool v) { _gameActive = v; }
  bool LocalPlayerTurn() const { return _localPlayerTurn; }
  void LocalPlayerTurn(bool v) { _localPlayerTurn = v; }
  int ActualTurn() const { return _actualTurn; }
  void ActualTurn(int v) { _actualTurn = v; }
  int PlayersAmount() const { return _playersAmount; }
  void PlayersAmount(int v) { _playersAmount = v; }

  PhoneUser* GetLocalPlayer() const;
  Player* GetPhoneUser() const;
  bool PhoneUserDrawing() const;

  void PrepMatch();
  void ShowWordOptions();
  void HideWordOptions();
  void SetWord(const std::string& word);
  Routine OtherPlayerChoosingPanel();
  void StartMatch();
  void WinRound(Player* winner);
  Routine EndRound(bool playerLeft);
  void TimerUp();
  void IncreaseBotsSkill();
  void EndMatch();
  Routine SetResult();
  void ContinueEndMatch();
  void ContinueEndRanking();
  void SetUpKeyboardByLanguage();
  void ShowPopUpCoins();
  void ButtonSound();

  // `seconds` at this match's pace (at Normal exactly `seconds`).
  float Paced(float seconds) const { return seconds * _pace; }
  // The same at the running match's pace; `seconds` as they are without a match.
  static float AtMatchPace(float seconds) { return instance ? instance->Paced(seconds) : seconds; }

  MatchState state() const { return _state; }
  // The words of the last offer, as given to the word selector.
  const std::vector<std::string>& offeredWords() const { return _offeredWords; }
  // What the end-of-turn screen was last shown.
  EndRoundType lastResult() const { return _lastResult; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine StartScene();
  void OfferWords();
  void AddTurnPoints();
  int DrawerPoints() const;
  void ForceRemainingBots();
  void ShowEndOfTurn(bool playerLeft);
  void ResetSeatsForNextTurn();
  void BankMatchScore();
  void TintClock(Color color);
  const std::vector<Ref<Image>>& RoleClock() const;
  Player* Drawer() const;
  bool Contains(const std::vector<Player*>& seats, const Player* p) const;
  static bool IsLocal(const Player* p);
  static bool IsBot(Player* p);
  static void SetTouchable(CanvasGroup* group, bool touchable);
  static void SetActive(CanvasGroup* group, bool active);
  static void PlaySound(SoundEnum sound);
  static std::string Localized(const std::string& word);
  static std::string Stamp();

  MatchState _state = MatchState::waiting;
  std::vector<std::string> _offeredWords;
  EndRoundType _lastResult = EndRoundType::failDraw;
  bool _matchScoreBanked = false;
};
