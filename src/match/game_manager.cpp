/*
 * Directs a match from the waiting room to the ranking, as a chain of coroutines and tween
 * sequences that each start the next step. PrepMatch opens a turn with a word offer for the local
 * drawer or a notice for another one, and both lead to StartMatch. While _gameActive is set,
 * Update runs the clock and WinRound books finds; EndRound clears it, shows the result, resets the
 * table and returns to PrepMatch or moves on to EndMatch and SetResult. _actualTurn indexes the
 * seats and names the drawer, while _localPlayerTurn, fixed in PrepMatch, chooses which display
 * and clock the turn uses.
 */
#include "match/game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "ads/ads_central.h"
#include "drawing/drawings_db.h"
#include "drawing/whiteboard.h"
#include "match/bot_seat.h"
#include "match/celebration_view.h"
#include "match/end_round_view.h"
#include "match/ilist_extensions.h"
#include "match/phone_user.h"
#include "match/player.h"
#include "match/ranking_view.h"
#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/constants.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "progression/quest_manager.h"
#include "services/audio_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/haptics.h"
#include "services/localization_manager.h"
#include "services/pace.h"
#include "words/keyboard.h"
#include "words/word_manager.h"
#include "words/word_selector.h"

namespace {
constexpr float kMenuDelay = Constants::MENU_DELAY;
constexpr float kFlagDelay = 4;  // the flag slides in just after the waiting room's countdown

void PostQuest(QuestType type) {
  if (QuestManager* quests = QuestManager::instance) quests->PostProgress(type, 1);
}

// Quest notices and reward screens would cover the word offer, the word row and the keyboard
// while a clock runs: from the turn's preparation to its end they wait (booked all the same).
void HoldQuestNotices(bool hold) {
  QuestManager* quests = QuestManager::instance;
  if (!quests) return;
  if (hold) {
    quests->HoldNotices();
  } else {
    quests->ReleaseNotices();
  }
}

bool QuestNoticesPending() {
  const QuestManager* quests = QuestManager::instance;
  return quests && quests->NoticesPending();
}

Tween FadeWhiteCover(SpriteRenderer& cover, float alpha, float duration) {
  Ref<SpriteRenderer> ref(&cover);
  // Reads and writes the alpha through a Ref, so if the cover is destroyed during the fade the
  // getter yields 0 and the setter does nothing.
  return Tweens::To(
      &cover.gameObject(), [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (SpriteRenderer* c = ref.get()) c->color.a = a;
      },
      alpha, duration);
}
}  // namespace

// [SECTION] Seats

PhoneUser* GameManager::GetLocalPlayer() const {
  // The local seat is recognised by its type alone. The result is null when no seat is a
  // PhoneUser, and callers have to allow for that.
  for (Player* p : _actualPlayers)
    if (auto* local = dynamic_cast<PhoneUser*>(p)) return local;
  return nullptr;
}

Player* GameManager::GetPhoneUser() const { return GetLocalPlayer(); }

bool GameManager::PhoneUserDrawing() const { return IsLocal(Drawer()); }

Player* GameManager::Drawer() const {
  // Out of range gives null rather than a bad read, for instance while no seats are filled.
  // IsLocal accepts that null and answers false.
  if (_actualTurn < 0 || _actualTurn >= static_cast<int>(_actualPlayers.size())) return nullptr;
  return _actualPlayers[_actualTurn];
}

bool GameManager::IsLocal(const Player* p) { return dynamic_cast<const PhoneUser*>(p) != nullptr; }

// A cast across to an interface that Player itself need not know: it succeeds just for seats that
// also implement BotSeat.
bool GameManager::IsBot(Player* p) { return dynamic_cast<BotSeat*>(p) != nullptr; }

bool GameManager::Contains(const std::vector<Player*>& seats, const Player* p) const {
  return std::find(seats.begin(), seats.end(), p) != seats.end();
}

// [SECTION] Start and turn preparation

Routine GameManager::StartScene() {
  SetActive(_main.get(), false);
  SetActive(_gameOver.get(), false);
  SetActive(_wordSelectorGroup.get(), false);
  _state = MatchState::waiting;
  // Overwrites the member with its paced value, so this must run once per director; a second pass
  // would stretch the turn again.
  _limitTime = Paced(_limitTime);  // the hint offers and the red part are shares of it
  // The hook is optional. Without one the match starts at once.
  if (_waitingRoomReady) co_await WaitUntil([this] { return _waitingRoomReady(); });

  SetActive(_main.get(), true);
  if (AudioManager* audio = AudioManager::instance) audio->GameMusic();
  PlaySound(SoundEnum::empezar);
  _localPlayerTurn = IsLocal(Drawer());
  if (RectTransform* flag = _turnFlag.get()) {
    UiTweens::AnchorPosY(*flag, 0, kMenuDelay).SetDelay(Paced(kFlagDelay));
  }
  SetUpKeyboardByLanguage();
  PrepMatch();
  if (AdsCentral* ads = AdsCentral::instance.get()) ads->ShowBanner();
}

void GameManager::PrepMatch() {
  _state = MatchState::turnPreparation;
  // Fixed here for the whole turn. The displays, the clock and the result all read it, and the
  // reset after the turn still needs the old value, so it must not change earlier than this.
  _localPlayerTurn = IsLocal(Drawer());
  if (const Player* drawer = Drawer()) {
    Log::Info(Stamp() + "Round " + std::to_string(_actualRound + 1) + ", turn " +
              std::to_string(_actualTurn + 1) + ": " + drawer->_name + " draws");
  }
  // The last turn's points stay on the seats through the end screen and are wiped as the next turn
  // opens.
  for (Player* p : _actualPlayers) p->currentTurnPoints = 0;
  HoldQuestNotices(true);
  if (_localPlayerTurn) {
    ShowWordOptions();
  } else {
    StartCoroutine(OtherPlayerChoosingPanel());
  }
}

// [SECTION] Word offer and choosing notice

void GameManager::ShowWordOptions() {
  _state = MatchState::wordOffer;
  // Touches are cut before the fade begins, so nothing on the fading screen can be pressed while
  // the offer is on its way.
  SetTouchable(_main.get(), false);
  Sequence s = Tweens::NewSequence(&gameObject());
  if (CanvasGroup* main = _main.get()) s.Append(UiTweens::Fade(*main, 0, kMenuDelay));
  s.AppendInterval(kMenuDelay);
  // The words are drawn as the sequence starts, so the options are filled in before their group is
  // switched on.
  s.OnStart([this] { OfferWords(); });
  s.OnComplete([this] {
    SetActive(_main.get(), false);
    CanvasGroup* offer = _wordSelectorGroup.get();
    if (!offer) return;
    Ref<CanvasGroup> ref(offer);
    UiTweens::Fade(*offer, 1, kMenuDelay)
        .OnStart([ref] { SetActive(ref.get(), true); })
        .OnComplete([this, ref] {
          // Touchable first: the countdown waits until a tap could reach the offer.
          SetTouchable(ref.get(), true);
          if (WordSelector* selector = _wordSelector.get()) selector->StartTimer();
        });
  });
}

void GameManager::OfferWords() {
  _offeredWords.clear();
  if (DrawingsDB* db = DrawingsDB::Instance) _offeredWords = db->Drawings().Keys();
  IListExtensions::Shuffle(_offeredWords);
  // The min matters when there are fewer words than places: resize alone would pad the list with
  // empty strings, which would then be offered as words.
  _offeredWords.resize(std::min<size_t>(kOfferedWords, _offeredWords.size()));
  if (WordSelector* selector = _wordSelector.get()) selector->ShowOptions(_offeredWords);
}

void GameManager::SetWord(const std::string& word) {
  // Keeps the word as it was offered, since StartMatch passes it to the word manager; just the
  // label gets the displayed form.
  _wordset = word;
  if (Text* label = _wordToDrawText.get()) label->SetText(Localized(word));
  HideWordOptions();
}

void GameManager::HideWordOptions() {
  SetTouchable(_wordSelectorGroup.get(), false);
  // A strict order: the offer fades out, its timers are reset, the match fades in together with
  // the word to draw, touches come back, and then StartMatch runs. The turn's clock therefore
  // cannot start behind a hidden screen.
  Sequence s = Tweens::NewSequence(&gameObject());
  s.AppendInterval(kMenuDelay);
  if (CanvasGroup* offer = _wordSelectorGroup.get()) {
    Ref<CanvasGroup> ref(offer);
    s.Append(
        UiTweens::Fade(*offer, 0, kMenuDelay).OnComplete([ref] { SetActive(ref.get(), false); }));
  }
  s.AppendInterval(kMenuDelay);
  s.AppendCallback([this] {
    if (WordSelector* selector = _wordSelector.get()) selector->ResetTimers();
  });
  if (CanvasGroup* main = _main.get()) {
    Ref<CanvasGroup> ref(main);
    s.Append(UiTweens::Fade(*main, 1, kMenuDelay).OnStart([ref] { SetActive(ref.get(), true); }));
  }
  if (CanvasGroup* toDraw = _wordToDrawTextGroup.get()) {
    Ref<CanvasGroup> ref(toDraw);
    s.Join(UiTweens::Fade(*toDraw, 1, kMenuDelay).OnStart([ref] { SetActive(ref.get(), true); }));
  }
  s.AppendCallback([this] { SetTouchable(_main.get(), true); });
  s.OnComplete([this] { StartMatch(); });
}

Routine GameManager::OtherPlayerChoosingPanel() {
  _state = MatchState::choosingNotice;
  co_await NextFrame();
  Player* drawer = Drawer();
  if (CanvasGroup* main = _main.get()) {
    Ref<CanvasGroup> ref(main);
    UiTweens::Fade(*main, 1, kMenuDelay)
        .OnStart([ref] { SetActive(ref.get(), true); })
        .OnComplete([ref] { SetTouchable(ref.get(), true); });
  }
  if (WordManager* words = _wordManager.get()) {
    if (words->_wordFrame) Tweens::Scale(&words->_wordFrame->gameObject(), 0.0f, 0.5f);
  }
  if (Text* notice = _fakeSelectorAdvise.get()) {
    const std::string choosing =
        LocalizationManager::Instance
            ? LocalizationManager::Instance->GetLocalizedValue("isChoosing")
            : "is choosing a word";
    notice->SetText((drawer ? drawer->_name : std::string()) + " " + choosing);
  }
  CanvasGroup* fake = _fakeWordSelector.get();
  if (fake) {
    Ref<CanvasGroup> ref(fake);
    UiTweens::Fade(*fake, 1, kMenuDelay).OnStart([ref] { SetActive(ref.get(), true); });
  }
  // Just a bot drawer goes on from here, as the sequence below stands in for its choice. For any
  // other drawer the routine ends with the notice still up.
  if (!drawer || !IsBot(drawer)) co_return;
  Sequence s = Tweens::NewSequence(&gameObject());
  // The bot pretends to think for 3 to 5 paced seconds. Its word is fetched when the sequence
  // completes, right before the turn starts.
  s.AppendInterval(Paced(Random::Range(3.0f, 5.0f)));
  if (fake) s.Append(UiTweens::Fade(*fake, 0, kMenuDelay));
  Ref<CanvasGroup> ref(fake);
  s.OnComplete([this, ref] {
    SetActive(ref.get(), false);
    if (WordManager* words = _wordManager.get()) _wordset = words->GetValidWord();
    StartMatch();
  });
}

// [SECTION] Drawing phase

void GameManager::StartMatch() {
  _winners.clear();
  // The row is laid out in the current language, so the keyboard follows it turn by turn: a
  // language changed in the options reaches both at the next turn, and a turn keeps its own.
  SetUpKeyboardByLanguage();
  // Runs on the word manager's own component. It is started before the seats get their roles,
  // because a drawing bot looks up the current word there.
  if (WordManager* words = _wordManager.get()) words->StartCoroutine(words->NewWord(_wordset));
  CanvasGroup* hidden = _localPlayerTurn ? _guessDisplay.get() : _drawDisplay.get();
  CanvasGroup* shown = _localPlayerTurn ? _drawDisplay.get() : _guessDisplay.get();
  // The other role's display vanishes at once, without a fade, and stops taking touches.
  if (hidden) {
    hidden->alpha = 0;
    SetTouchable(hidden, false);
  }
  if (shown) {
    Ref<CanvasGroup> ref(shown);
    UiTweens::Fade(*shown, 1, kMenuDelay)
        .OnStart([ref] { SetActive(ref.get(), true); })
        .OnComplete([ref] { SetTouchable(ref.get(), true); });
  }
  // Must be set before the seats get their roles, because finds are refused while it is off.
  _gameActive = true;
  _state = MatchState::drawingPhase;
  Log::Info(Stamp() + "The word is " + _wordset);
  for (size_t i = 0; i < _actualPlayers.size(); ++i) {
    // Exactly one seat draws, the one at _actualTurn; the others guess.
    _actualPlayers[i]->SetPlayerInput(static_cast<int>(i) == _actualTurn ? PlayerInputState::draw
                                                                         : PlayerInputState::guess);
  }
}

void GameManager::Update() {
  if (!_gameActive) return;
  _actualTime += Time::deltaTime();
  _hintTime += Time::deltaTime();
  // Helps a guessing local player at regular intervals. The counter restarts after each offer, so
  // a share of a quarter on a 60 second clock would bring help about every 15 seconds.
  if (!_localPlayerTurn && _hintTime > kHintShare * _limitTime) {
    if (WordManager* words = _wordManager.get()) words->ShowHelp();
    _hintTime = 0;
  }
  // Runs from 1 down to 0: 45 s into a 60 s turn leaves 0.25. The max stops it going negative in
  // the last moments.
  const float fill = std::max((_limitTime - _actualTime) / _limitTime, 0.0f);
  for (const Ref<Image>& image : RoleClock())
    if (Image* i = image.get()) i->fillAmount = fill;
  // Entered once a turn, until TimerUp clears the flag. Each bot gains 5 to 14 points of skill, so
  // late finds become likelier.
  if (!_redTimer && _actualTime > kRedShare * _limitTime) {
    _redTimer = true;
    for (Player* p : _actualPlayers)
      if (auto* bot = dynamic_cast<BotSeat*>(p)) bot->IncreaseSkill(Random::Range(5, 15));
    TintClock(_warningFill);
  }
  const int whole = static_cast<int>(_actualTime);
  // The rest happens at most once per whole second. After a slow frame that goes from 12.9 to 14.1
  // the count jumps to 14 and ticks once.
  if (whole <= _lastTime) return;
  _lastTime = whole;
  if (_redTimer) PlaySound(SoundEnum::pocoTiempo);
  // Compares whole seconds, so a paced limit of 67.5 ends the turn at 68.
  if (_limitTime <= _lastTime) {
    StartCoroutine(EndRound(false));
  } else if (_redTimer) {
    Haptics::Play(HapticPreset::LightImpact);
  }
}

const std::vector<Ref<Image>>& GameManager::RoleClock() const {
  return _localPlayerTurn ? _timerFillDrawing : _timerFillGuessing;
}

void GameManager::TintClock(Color color) {
  for (const Ref<Image>& image : RoleClock())
    if (Image* i = image.get()) UiTweens::Color(*i, color, kMenuDelay);
}

// [SECTION] Finds and scoring

void GameManager::WinRound(Player* winner) {
  // A find after the turn has ended, or a seat's second find of the same turn, counts for nothing.
  if (!_gameActive || !winner || Contains(_winners, winner)) return;
  // The two lists run in parallel: place 0 is the first finder, place 1 the drawer, and later
  // finders follow from place 2. AddTurnPoints relies on this order.
  _winners.push_back(winner);
  // Points are the seconds left on a normal-pace clock, so a slower pace earns no more than another.
  const int secondsLeft = static_cast<int>(_limitTime) - _lastTime;
  // With 41 seconds left, a pace of 1.5 scores 27 (27.33 rounded), while a pace of 1 scores the
  // full 41.
  _winnerScores.push_back(_pace == 1 ? secondsLeft : static_cast<int>(std::lround(secondsLeft / _pace)));
  if (_winners.size() == 1) {
    Log::Info("Primer ganador: " + std::to_string(_winnerScores[0]));
    _winnerScores[0] += static_cast<int>(kFirstFinderBonus);
    Log::Info("Primer ganador mas 3 puntos: " + std::to_string(_winnerScores[0]));
    if (IsLocal(winner)) {
      if (WordManager* words = _wordManager.get()) words->HideHelp();
    }
    // Holds the drawer's place so that the lists stay level. The 0 is not paid out; AddTurnPoints
    // works out the drawer's points from the number of finders.
    _winnerScores.push_back(0);
    _winners.push_back(Drawer());
  } else {
    Log::Info("Segundo acertante: " + std::to_string(_winnerScores[2]));
  }
  Log::Info(Stamp() + winner->_name + " found it at " + std::to_string(_lastTime) + " s");
  // Has to follow the drawer's entry above, or a drawing bot would count as still guessing and be
  // made to find its own word.
  ForceRemainingBots();
  // The drawer is in the list too, so with four seats the turn ends at the third find.
  if (_winners.size() >= _actualPlayers.size()) StartCoroutine(EndRound(false));
}

// Once only bots are left to find the word, they all find it within a few seconds.
void GameManager::ForceRemainingBots() {
  std::vector<Player*> remaining;
  for (Player* p : _actualPlayers)
    if (!Contains(_winners, p)) remaining.push_back(p);
  // One person still guessing leaves the bots to their own tries. With nobody left the test passes
  // and the loop has nothing to do.
  if (!std::all_of(remaining.begin(), remaining.end(), IsBot)) return;
  for (Player* p : remaining) p->StartCoroutine(dynamic_cast<BotSeat*>(p)->ForceCorrectHit());
}

int GameManager::DrawerPoints() const {
  // The list holds the finders and the drawer, so one is taken off: three finders make a list of
  // four and earn three times the share, up to the cap.
  return std::min(kPointsPerFinder * (static_cast<int>(_winners.size()) - 1), kMaxDrawerPoints);
}

void GameManager::AddTurnPoints() {
  if (_winners.empty()) {
    // Nobody found the word: the drawer is still scored, with 0, and the other seats are left
    // alone.
    if (Player* drawer = Drawer()) drawer->AddScore(0, PlayerResult::none);
    return;
  }
  for (size_t i = 0; i < _winners.size(); ++i) {
    const int points = i == 1 ? DrawerPoints() : _winnerScores[i];
    _winners[i]->currentTurnPoints = points;
    _winners[i]->AddScore(points, PlayerResult::none);
  }
}

// [SECTION] End of a turn

Routine GameManager::EndRound(bool playerLeft) {
  // The clock and the last find can both ask for the end, and the second request stops here. A
  // player leaving gets through even when no drawing phase is running.
  if (!_gameActive && !playerLeft) co_return;
  // Cleared before the first wait, so the clock stops and later finds are refused while the end of
  // the turn plays out.
  _gameActive = false;
  _hintTime = 0;
  _state = MatchState::endOfTurn;
  Log::Info(Stamp() + "The turn ends");
  if (WordManager* words = _wordManager.get()) words->HideHelp();
  // Must come before ShowEndOfTurn, which empties the scores and may add a drawer who earned
  // nothing to the winners.
  AddTurnPoints();
  co_await WaitForSecondsRealtime(Paced(1));

  ShowEndOfTurn(playerLeft);
  co_await WaitForSecondsRealtime(Paced(EndRoundView::kShownTime));
  if (EndRoundView* screen = _EnRoundScreen.get(); screen && screen->HoldsTurn()) {
    // The wait also ends if the screen is destroyed, so the match cannot hang on a screen that has
    // gone.
    Ref<EndRoundView> held(screen);  // a player watching the turn again
    auto watched = [held] { return !held || !held->HoldsTurn(); };
    co_await WaitUntil(watched);
  }

  for (Player* p : _actualPlayers) p->SetPlayerInput(PlayerInputState::none);
  _winners.clear();
  co_await NextFrame();

  ResetSeatsForNextTurn();
  co_await WaitForSecondsRealtime(1);

  // Must run before PrepMatch changes _localPlayerTurn, so that the clock refilled is the one just
  // used.
  TimerUp();
  // With four seats the index goes 0, 1, 2, 3 and back to 0, where a new round begins. Each seat
  // thus draws once a round, and the match ends when the last round is complete.
  if (++_actualTurn >= static_cast<int>(_actualPlayers.size())) {
    ++_actualRound;
    _actualTurn = 0;
    if (_actualRound >= _rounds) {
      EndMatch();
      co_return;
    }
  }
  RectTransform* flag = _turnFlag.get();
  if (flag && _actualTurn < static_cast<int>(_turnFlagPositions.size())) {
    UiTweens::AnchorPosX(*flag, static_cast<float>(_turnFlagPositions[_actualTurn]), kMenuDelay);
  } else if (flag) {
    Log::Warning("GameManager: no turn flag position for seat " + std::to_string(_actualTurn));
  }
  co_await WaitForSecondsRealtime(0.5f);
  // The turn's quest notices and rewards are shown before the next turn's clock can start.
  if (QuestNoticesPending()) co_await WaitUntil([] { return !QuestNoticesPending(); });
  PrepMatch();
}

void GameManager::ShowEndOfTurn(bool playerLeft) {
  // The points are already on the seats. The next turn's first find expects to land in place 0, so
  // the list must be empty by then.
  _winnerScores.clear();
  if (SpriteRenderer* cover = _whiteFade.get()) {
    Ref<GameObject> object(&cover->gameObject());
    FadeWhiteCover(*cover, 1, kMenuDelay).OnStart([object] {
      if (GameObject* o = object.get()) o->SetActive(true);
    });
  }
  WordManager* words = _wordManager.get();
  const std::string currentWord = words ? words->CurrentWord() : _wordset;
  FirebaseEventsLauncher* events = FirebaseEventsLauncher::Instance.get();
  EndRoundType result;
  SoundEnum sound = SoundEnum::acertar;
  // The order of the tests decides the result: no finder at all comes first, whoever drew. After
  // that a local drawer has won, and a local guesser wins if listed among the finders.
  if (_winners.empty()) {
    _winners.push_back(Drawer());
    result = EndRoundType::failDraw;
    sound = SoundEnum::perderRonda;
  } else if (_localPlayerTurn) {
    PostQuest(QuestType::drawingsGuessed);
    result = EndRoundType::winDraw;
  } else if (Contains(_winners, GetLocalPlayer())) {
    if (events) events->InitialWordEvent(currentWord, true);
    result = EndRoundType::winGuess;
  } else {
    if (events) events->InitialWordEvent(currentWord, false);
    result = EndRoundType::failGuess;
  }
  _lastResult = result;
  // Released after the quest progress above is posted, so the turn's own notices can appear now.
  // EndRound waits for them before it prepares the next turn.
  HoldQuestNotices(false);
  if (EndRoundView* screen = _EnRoundScreen.get()) screen->Show(result, playerLeft);
  PlaySound(sound);

  if (Text* banner = _wordText.get()) banner->SetText(words ? words->LocalizedWord() : _wordset);
  if (CanvasGroup* banner = _word.get()) {
    Ref<CanvasGroup> ref(banner);
    UiTweens::Fade(*banner, 1, kMenuDelay).SetDelay(kMenuDelay).OnStart([ref] {
      SetActive(ref.get(), true);
    });
  }
  if (_localPlayerTurn) {
    if (CanvasGroup* toDraw = _wordToDrawTextGroup.get()) UiTweens::Fade(*toDraw, 0, kMenuDelay);
  }
}

void GameManager::ResetSeatsForNextTurn() {
  for (Player* p : _actualPlayers) {
    if (p->_PlayerData) {
      p->_PlayerData->DrawData = DrawData{};
      // Lets the seat find a word again: a bot refuses a find while this is set.
      p->_PlayerData->PlayerTurn.guessed = false;
    }
    p->ShowGuessedIcon(false);
  }
  if (EndRoundView* screen = _EnRoundScreen.get()) screen->Hide();
  if (CanvasGroup* banner = _word.get()) {
    Ref<CanvasGroup> ref(banner);
    UiTweens::Fade(*banner, 0, kMenuDelay).OnComplete([ref] { SetActive(ref.get(), false); });
  }
  if (Whiteboard* board = Whiteboard::Instance) board->ClearWhiteBoard(true);
  if (SpriteRenderer* cover = _whiteFade.get()) {
    Ref<GameObject> object(&cover->gameObject());
    FadeWhiteCover(*cover, 0, 0.1f).OnComplete([object] {
      if (GameObject* o = object.get()) o->SetActive(false);
    });
  }
  // Still the finished turn's role, so this hides the display that was in use.
  if (CanvasGroup* display = _localPlayerTurn ? _drawDisplay.get() : _guessDisplay.get()) {
    Ref<CanvasGroup> ref(display);
    UiTweens::Fade(*display, 0, kMenuDelay)
        .OnStart([ref] { SetTouchable(ref.get(), false); })
        .OnComplete([ref] { SetActive(ref.get(), false); });
  }
}

void GameManager::TimerUp() {
  // Without this reset, Update would end the next turn in its first frame.
  _actualTime = 0;
  _lastTime = 0;
  _redTimer = false;
  for (const Ref<Image>& image : RoleClock()) {
    Image* i = image.get();
    if (!i) continue;
    UiTweens::Color(*i, _okayFill, kMenuDelay);
    UiTweens::FillAmount(*i, 1, 0.5f).SetEase(Ease::Linear);
  }
}

void GameManager::IncreaseBotsSkill() {
  // Adds one or two points to each bot. The whiteboard reaches this through the hook set in Awake.
  for (Player* p : _actualPlayers)
    if (auto* bot = dynamic_cast<BotSeat*>(p)) bot->IncreaseSkill(Random::Range(1, 3));
}

// [SECTION] End of the match

void GameManager::EndMatch() {
  _state = MatchState::endOfMatch;
  SetTouchable(_main.get(), false);
  SetTouchable(_guessDisplay.get(), false);
  SetTouchable(_drawDisplay.get(), false);
  if (Whiteboard* board = Whiteboard::Instance) board->ClearWhiteBoard(false);
  PostQuest(QuestType::playGames);
  Sequence s = Tweens::NewSequence(&gameObject());
  // The first group present is appended and the others join it, so they fade together. A flag is
  // used rather than the position, because a missing group is skipped.
  bool first = true;
  for (CanvasGroup* group : {_main.get(), _drawDisplay.get(), _guessDisplay.get()}) {
    if (!group) continue;
    Ref<CanvasGroup> ref(group);
    Tween fade =
        UiTweens::Fade(*group, 0, kMenuDelay).OnComplete([ref] { SetActive(ref.get(), false); });
    if (first) {
      s.Append(fade);
    } else {
      s.Join(fade);
    }
    first = false;
  }
  s.AppendInterval(kMenuDelay);
  s.OnComplete([this] { StartCoroutine(SetResult()); });
  if (RectTransform* flag = _turnFlag.get()) UiTweens::AnchorPosY(*flag, kFlagHiddenY, kMenuDelay);
}

Routine GameManager::SetResult() {
  _state = MatchState::result;
  // Stable, so equal scores keep their seat order: 20, 31, 20 puts the 31 first and leaves the two
  // 20s as they were. From here on _actualTurn no longer points at the seat that drew.
  std::stable_sort(_actualPlayers.begin(), _actualPlayers.end(),
                   [](const Player* a, const Player* b) { return a->_score > b->_score; });
  PlaySound(SoundEnum::finalPartida);
  Player* winner = _actualPlayers.empty() ? nullptr : _actualPlayers.front();
  // The match is decided: its score and the local player's prize go into one flush.
  BankMatchScore();
  if (RankingView* ranking = _resultManager.get()) ranking->BookPrize(_actualPlayers);
  PlayerPrefs::Save();
  CelebrationView* celebration = _celebrator.get();
  if (celebration && winner && winner->user()) {
    celebration->gameObject().SetActive(true);
    celebration->Init(*winner->user(), IsLocal(winner));
  }
  co_await WaitForSeconds(5);

  // Fetched again, since the celebration may have gone during the wait.
  if (CelebrationView* c = _celebrator.get()) c->gameObject().SetActive(false);
  if (RankingView* ranking = _resultManager.get()) ranking->SetPositions(_actualPlayers);
  _state = MatchState::ranking;
  if (AdsCentral* ads = AdsCentral::instance.get()) ads->ShowInterstitial(false);
}

// Raised once per match, however the result routine is reached. Written, not flushed: the caller
// flushes it with the prize.
void GameManager::BankMatchScore() {
  if (_matchScoreBanked) return;
  // Set even when there is no local player, so a later call does nothing either way.
  _matchScoreBanked = true;
  const PhoneUser* local = GetLocalPlayer();
  if (!local) return;
  const auto key = PreferenceKeys::_scorePoints;
  // Adds to the stored total, taken as 0 when there is none yet: 120 stored and 35 scored gives
  // 155.
  PlayerPrefs::SetInt(key, SaturatingAdd(PlayerPrefs::GetInt(key, 0), static_cast<int>(local->_score)));
}

void GameManager::ContinueEndMatch() {
  if (RankingView* ranking = _resultManager.get()) ranking->HideEndScreen();
  SetTouchable(_main.get(), false);
  SetTouchable(_guessDisplay.get(), false);
  SetTouchable(_drawDisplay.get(), false);
  Sequence s = Tweens::NewSequence(&gameObject());
  bool first = true;
  for (CanvasGroup* group : {_main.get(), _guessDisplay.get(), _drawDisplay.get()}) {
    if (!group) continue;
    Ref<CanvasGroup> ref(group);
    Tween fade =
        UiTweens::Fade(*group, 0, kMenuDelay).OnComplete([ref] { SetActive(ref.get(), false); });
    if (first) {
      s.Append(fade);
    } else {
      s.Join(fade);
    }
    first = false;
  }
  s.AppendInterval(kMenuDelay);
  // The menu loads once the fades are over, so the match is out of sight before the scene changes.
  s.OnComplete([] { App::Get().scenes().LoadScene(kMenuScene); });
}

void GameManager::ContinueEndRanking() {
  CanvasGroup* ranking = _ranking.get();
  // With no ranking group there is nothing to fade, and the way back to the menu must still work.
  if (!ranking) {
    App::Get().scenes().LoadScene(kMenuScene);
    return;
  }
  SetTouchable(ranking, false);
  Ref<CanvasGroup> ref(ranking);
  UiTweens::Fade(*ranking, 0, kMenuDelay).OnComplete([ref] {
    SetActive(ref.get(), false);
    App::Get().scenes().LoadScene(kMenuScene);
  });
}

// [SECTION] Small services

void GameManager::SetUpKeyboardByLanguage() {
  const LanguageCode language = LocalizationManager::Instance
                                    ? LocalizationManager::Instance->GetActualLanguage()
                                    : LanguageCode::EN;
  auto show = [](const Ref<Keyboard>& keyboard, bool active) {
    if (Keyboard* k = keyboard.get()) k->gameObject().SetActive(active);
  };
  show(_ES_Keyboard, language == LanguageCode::ES);
  show(_FR_Keyboard, language == LanguageCode::FR);
  // English also serves each language without a keyboard of its own, so one of the three layouts
  // is chosen whatever the language.
  show(_EN_Keyboard, language != LanguageCode::ES && language != LanguageCode::FR);
}

void GameManager::ShowPopUpCoins() {
  if (PopUpsManager* popUps = PopUpsManager::Instance.get()) popUps->OpenPopUpCoinsForReward();
}

void GameManager::ButtonSound() { PlaySound(SoundEnum::button); }

void GameManager::SetTouchable(CanvasGroup* group, bool touchable) {
  if (!group) return;
  // Both flags change together: a group that is switched off neither reacts to touches nor stops
  // them from reaching what lies beneath.
  group->interactable = touchable;
  group->blocksRaycasts = touchable;
}

void GameManager::SetActive(CanvasGroup* group, bool active) {
  if (group) group->gameObject().SetActive(active);
}

void GameManager::PlaySound(SoundEnum sound) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySound(sound);
}

// The game clock, for the match report in the log.
std::string GameManager::Stamp() {
  char text[32];
  std::snprintf(text, sizeof text, "[%.1f s] ", Time::time());
  return text;
}

std::string GameManager::Localized(const std::string& word) {
  return WordManager::DisplayedForm(word);
}

// [SECTION] Lifecycle

void GameManager::Awake() {
  // A second director leaves before it touches the shared state, so the first keeps the instance
  // and the whiteboard hook.
  if (instance && instance != this) {
    Log::Warning("GameManager: a second director in the scene removes itself");
    GameObject::Destroy(this);
    return;
  }
  instance = this;
  // Read before Start, because StartScene already needs the pace to stretch the turn's limit.
  _pace = Pace::Scale();
  Whiteboard::onClearRaisesSkill = [this] { IncreaseBotsSkill(); };
}

void GameManager::Start() {
  // A duplicate that asked to be destroyed in Awake must not start a match of its own if Start
  // still reaches it.
  if (instance == this) StartCoroutine(StartScene());
}

void GameManager::OnDestroy() {
  // A duplicate being destroyed must not clear the first director's instance.
  if (instance != this) return;
  instance = nullptr;
  // The hook captures this director, so it has to go with it; a later call would otherwise use a
  // destroyed object.
  Whiteboard::onClearRaisesSkill = nullptr;
}
