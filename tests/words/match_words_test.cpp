// The words pieces with the real match director and seats: the offer reaches the director, the
// bots' words come from the word manager, and the local seat hears about right and wrong rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/scripted_seat.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/preference_keys.h"
#include "services/localization_manager.h"
#include "words/keyboard.h"
#include "words/keyboard_button.h"
#include "words/keyboard_factory.h"
#include "words/word_option.h"
#include "words/word_selector.h"
#include "words/word_selector_factory.h"
#include "words_fixture.h"

namespace {

class MatchWordsTest : public WordsFixture {
 protected:
  GameManager* director = nullptr;
  PhoneUser* you = nullptr;
  WordSelector* selector = nullptr;

  // A tap on the key of `letter`: what a player's finger does.
  static void Press(Keyboard& keyboard, char32_t letter) {
    for (const Ref<KeyboardButton>& key : keyboard._keyboardButtons)
      if (key->_letter == letter) key->GetComponent<Button>()->Press();
  }

  // Seat 0 is the local player; `firstDrawer` 1 lets the bot draw first.
  void StartMatch(int firstDrawer, float limit,
                  const std::vector<std::string>& drawable = {"HOUSE", "SUN", "CAT", "APPLE",
                                                              "FISH", "TREE"}) {
    MakeDrawings(drawable);
    MakeWords();
    Construction construction;
    selector = &BuildWordSelector(root);
    auto& offer = selector->gameObject().AddComponent<CanvasGroup>();
    you = &GameObject::Create("You", root)->AddComponent<PhoneUser>();
    auto& bot = GameObject::Create("Bot", root)->AddComponent<ScriptedSeat>();
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    director->_wordManager = words;
    director->_wordSelector = selector;
    director->_wordSelectorGroup = &offer;
    director->_actualPlayers = {you, &bot};
    director->_limitTime = limit;
    director->ActualTurn(firstDrawer);
  }
};

TEST_F(MatchWordsTest, ChosenWordGoesToTheDirectorTheDrawingAndTheRow) {
  StartMatch(0, 60);
  Seconds(1);
  ASSERT_EQ(director->state(), GameManager::MatchState::wordOffer);
  const std::vector<std::string> offered = director->offeredWords();
  ASSERT_EQ(offered.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(selector->_options[i]->_wordValue, offered[i]);

  selector->_options[2]->GetComponent<Button>()->Press();  // paid: no coins, nothing happens
  Frames(1);
  EXPECT_TRUE(director->_wordset.empty());
  selector->_options[0]->GetComponent<Button>()->Press();
  EXPECT_EQ(you->_PlayerData->DrawData.word, offered[0]);
  EXPECT_TRUE(director->_wordset.empty()) << "the director hears of it one frame later";
  Frames(1);
  EXPECT_EQ(director->_wordset, offered[0]);
  Seconds(1.5);
  EXPECT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  EXPECT_EQ(words->CurrentWord(), offered[0]);
}

TEST_F(MatchWordsTest, LocalGuessesCountWrongRowsAndTheFind) {
  StartMatch(1, 60);
  Seconds(6.5);  // the bot takes 3 to 5 s to choose, then the row appears
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  EXPECT_EQ(words->CurrentWord(), "HOUSE") << "the first starter word";
  ASSERT_TRUE(words->canWrite());

  Type(U"HOUSX");
  EXPECT_EQ(you->_PlayerData->PlayerTurn.wrong, 1);
  Seconds(0.3);
  Type(U"HOUSE");
  ASSERT_FALSE(director->_winners.empty());
  EXPECT_EQ(director->_winners.front(), you);
  EXPECT_TRUE(you->_PlayerData->PlayerTurn.guessed);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Token(i).Solved()) << i;
}

// From the end of the drawing phase a key counts for nothing and makes no sound, through the keys
// themselves: the row would take keys again for about a second.
TEST_F(MatchWordsTest, KeysAfterTheTurnHasEndedCountAndSoundNothing) {
  StartMatch(1, 5);
  Keyboard& keys = BuildKeyboard(root, LanguageCode::EN);
  Seconds(6.5);
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  Seconds(5);  // the clock runs out; the end-of-turn screen shows the word
  ASSERT_FALSE(director->GameActive());
  ASSERT_EQ(words->CurrentWord(), "HOUSE");
  const int ticks = Count("points"), wins = Count("acertar"), misses = Count("fallar");
  const int pulses = HapticPulses();
  for (char32_t letter : std::u32string(U"HOUSE")) Press(keys, letter);
  Press(keys, U'H');
  words->DeleteLetter();
  Frames(2);
  EXPECT_FALSE(you->_PlayerData->PlayerTurn.guessed);
  EXPECT_EQ(Row(), "_____");
  EXPECT_EQ(Count("points"), ticks);
  EXPECT_EQ(Count("acertar"), wins);
  EXPECT_EQ(Count("fallar"), misses);
  EXPECT_EQ(HapticPulses(), pulses);
}

// The first offer opens under the waiting room; its countdown waits until a tap can reach it.
TEST_F(MatchWordsTest, OfferCountdownStartsOnlyOnceNothingCoversTheOffer) {
  EventSystem events(&app);
  StartMatch(0, 60);
  auto& cover = GameObject::Create("Cover")->AddComponent<Canvas>();
  cover.SetSortingOrder(50);
  RectTransform& backdrop = RectTransform::Create("Backdrop", &cover.gameObject());
  backdrop.Stretch();
  backdrop.gameObject().AddComponent<Image>();
  Seconds(4);
  ASSERT_EQ(director->state(), GameManager::MatchState::wordOffer);
  EXPECT_FALSE(selector->countingDown());
  EXPECT_FLOAT_EQ(selector->_timerImage[0]->fillAmount, 1);
  cover.gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(selector->countingDown());
  Seconds(selector->_selectionTime - 0.1);
  EXPECT_TRUE(director->_wordset.empty()) << "the player has the whole time";
  Seconds(0.2);
  EXPECT_EQ(director->_wordset, director->offeredWords()[0]);
}

// A language chosen in the options mid-turn reaches the keyboard and the row together at the next
// turn; the turn under way keeps both.
TEST_F(MatchWordsTest, KeyboardAndRowFollowTheLanguageFromTheNextTurn) {
  auto& texts = GameObject::Create("Texts")->AddComponent<LocalizationManager>();
  StartMatch(1, 8);
  Keyboard* keyboards[] = {&BuildKeyboard(root, LanguageCode::EN),
                           &BuildKeyboard(root, LanguageCode::ES),
                           &BuildKeyboard(root, LanguageCode::FR)};
  director->_EN_Keyboard = keyboards[0];
  director->_ES_Keyboard = keyboards[1];
  director->_FR_Keyboard = keyboards[2];
  auto active = [&] {
    std::string out;
    for (Keyboard* k : keyboards) out += k->gameObject().activeSelf() ? "1" : "0";
    return out;
  };
  Seconds(6.5);
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  EXPECT_EQ(active(), "100");
  EXPECT_EQ(Row().size(), 5u);
  texts.SetLanguage(1);  // Spanish
  Seconds(2);
  EXPECT_EQ(active(), "100") << "the turn keeps its keyboard";
  EXPECT_EQ(words->LocalizedWord(), "HOUSE");
  Seconds(30);  // the end of the turn, then the local player's offer picks by itself
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  EXPECT_EQ(active(), "010");
  EXPECT_EQ(words->LocalizedWord(), texts.GetLocalizedWord(words->CurrentWord()));
  EXPECT_NE(words->LocalizedWord(), words->CurrentWord()) << "a Spanish word, not the key";
}

// A drawings file with fewer words than the offer has options, and words without a row in the
// word table.
TEST_F(MatchWordsTest, SmallDrawingsFileOffersOnlyItsWordsUnderTheirOwnNames) {
  GameObject::Create("Texts")->AddComponent<LocalizationManager>().SetLanguage(1);  // Spanish
  StartMatch(0, 60, {"ZORBLAT", "CAT"});
  CoinBalance::Set(20);
  Seconds(1);
  ASSERT_EQ(director->state(), GameManager::MatchState::wordOffer);
  ASSERT_EQ(director->offeredWords().size(), 2u);
  for (size_t i = 0; i < 4; ++i) {
    WordOption& option = *selector->_options[i].get();
    EXPECT_EQ(option.gameObject().activeSelf(), i < 2) << i;
    if (i < 2) {
      EXPECT_EQ(option._wordValue, director->offeredWords()[i]);
      EXPECT_EQ(option._word->text, option._wordValue == "CAT" ? "GATO" : "ZORBLAT")
          << "no row for ZORBLAT: the file's own word";
    }
  }
  selector->_options[3]->PressOption();  // not shown: nothing to buy
  Frames(2);
  EXPECT_EQ(CoinBalance::Get(), 20);
  EXPECT_TRUE(director->_wordset.empty());
}

// Starter words the loaded drawings lack are passed over: the bot draws a word it has drawings of.
TEST_F(MatchWordsTest, MissingStarterWordsFallBackToWordsWithDrawings) {
  StartMatch(1, 60, {"SUN", "TREE", "BOAT"});  // starters HOUSE, SUN, CAT, APPLE, FISH
  Seconds(6.5);
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  EXPECT_EQ(words->CurrentWord(), "SUN") << "HOUSE has no drawings here";
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kInitialWords, 0), 2);
  for (int turn = 0; turn < 3; ++turn)
    EXPECT_TRUE(DrawingsDB::Instance->DrawingExists(words->GetValidWord())) << turn;
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kInitialWords, 0), 2) << "none left to give";
}

}  // namespace
