// The words pieces with the real match director and seats: the offer reaches the director, the
// bots' words come from the word manager, and the local seat hears about right and wrong rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/game_manager.h"
#include "match/phone_user.h"
#include "match/scripted_seat.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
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

  // Seat 0 is the local player; `firstDrawer` 1 lets the bot draw first.
  void StartMatch(int firstDrawer, float limit) {
    MakeDrawings({"HOUSE", "SUN", "CAT", "APPLE", "FISH", "TREE"});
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

TEST_F(MatchWordsTest, TypingTheWordAfterTheTurnHasEndedIsNoFind) {
  StartMatch(1, 5);
  Seconds(6.5);
  ASSERT_EQ(director->state(), GameManager::MatchState::drawingPhase);
  Seconds(5);  // the clock runs out; the end-of-turn screen shows the word
  ASSERT_FALSE(director->GameActive());
  Type(U"HOUSE");
  EXPECT_FALSE(you->_PlayerData->PlayerTurn.guessed);
  EXPECT_FALSE(Token(0).Solved());
}

}  // namespace
