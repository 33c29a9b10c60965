/*
 * Checks which words the word manager hands to bots. A stored count in PlayerPrefs tracks the
 * starter words already given and outlives a match, while the list of unused words belongs to one
 * manager and starts full again with the next. GetValidWord draws on both, so the tests either
 * replace the manager or set the count to reach each stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "progression/preference_keys.h"
#include "words_fixture.h"

namespace {

const std::vector<std::string> kDrawable = {"HOUSE", "SUN",  "CAT",  "APPLE", "FISH",
                                            "TREE",  "BIRD", "STAR", "BOAT",  "KITE"};

class WordChoiceTest : public WordsFixture {
 protected:
  void SetUp() override {
    WordsFixture::SetUp();
    MakeDrawings(kDrawable);
  }

  // One match scene's word manager giving `turns` bot words; it goes with its scene.
  std::vector<std::string> Match(int turns) {
    MakeWords();
    Frames(2);  // the list loads once the database reports loaded
    EXPECT_EQ(words->words().size(), kDrawable.size());
    std::vector<std::string> given;
    for (int i = 0; i < turns; ++i) given.push_back(words->GetValidWord());
    GameObject::Destroy(&words->gameObject());
    Frames(1);
    return given;
  }
};

TEST_F(WordChoiceTest, StarterWordsComeOncePerInstallationAcrossMatches) {
  using Words = std::vector<std::string>;
  // The second manager resumes at the stored count: two given, so it starts with the third
  // starter, CAT, and ends at five.
  EXPECT_EQ(Match(2), (Words{"HOUSE", "SUN"}));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kInitialWords), 2);
  EXPECT_EQ(Match(3), (Words{"CAT", "APPLE", "FISH"}));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kInitialWords), 5);

  // After the last starter word every word is random, and a later match starts over from all.
  const Words third = Match(static_cast<int>(kDrawable.size()));
  EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::kInitialWords), 5);
  EXPECT_EQ(std::set<std::string>(third.begin(), third.end()).size(), kDrawable.size())
      << "a word came twice in one match";
  for (const std::string& w : third)
    EXPECT_NE(std::find(kDrawable.begin(), kDrawable.end(), w), kDrawable.end()) << w;
  // An even shuffle of ten words matches the table order once in 10! = 3,628,800 runs.
  EXPECT_NE(third, kDrawable) << "random words came in table order";
}

TEST_F(WordChoiceTest, StarterWordIsUpperCaseAndLeavesTheListForTheMatch) {
  MakeWords();
  // Replaced before the frames that load the list, and in lower case although the drawings use
  // "SUN".
  words->_initialWords = {"sun"};
  Frames(2);
  EXPECT_EQ(words->GetValidWord(), "SUN");
  const auto& left = words->words();
  EXPECT_EQ(std::count(left.begin(), left.end(), "SUN"), 0);
  // Starts at 1 because one of the ten words is gone; the nine draws use up the rest.
  for (size_t i = 1; i < kDrawable.size(); ++i) EXPECT_NE(words->GetValidWord(), "SUN");
}

TEST_F(WordChoiceTest, ExhaustedListRepeatsADrawableWordInsteadOfFailing) {
  // Marks all five starters as given, so the draws below come from the random list.
  PlayerPrefs::SetInt(PreferenceKeys::kInitialWords, 5);
  MakeWords();
  Frames(2);
  for (size_t i = 0; i < kDrawable.size(); ++i) words->GetValidWord();
  ASSERT_TRUE(words->words().empty());
  const std::string extra = words->GetValidWord();
  EXPECT_NE(std::find(kDrawable.begin(), kDrawable.end(), extra), kDrawable.end()) << extra;
  EXPECT_NE(Log::Recent().find("no unused word"), std::string::npos);
}

}  // namespace
