/*
 * Guards the preference keys against clashes in the one store they share. A table gives each key
 * its expected length and says whether it is a prefix that item ids are appended to. One test
 * compares lengths and two literal keys, the other forms the item keys for ids 0 to 999 and
 * expects each resulting string to arise once. Keys absent from the table escape the clash test.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "progression/preference_keys.h"

namespace {

using K = PreferenceKeys;

struct KeyCase {
  std::string_view key;
  size_t length;  // 0: a plain key, written as it stands
  bool prefix;
};

// A new key needs a row here, with `prefix` set if ItemKey is used on it; otherwise its item keys
// are not formed and compared.
const std::vector<KeyCase> kKeys = {
    {K::_unlockedSkinKey, 14, true},
    {K::_selectedSkinKey, 15, false},
    {K::_unlockedFrameKey, 14, true},
    {K::_selectedFrameKey, 15, false},
    {K::_unlockedEmojiKey, 14, true},
    {K::_unlockedCelebrationKey, 13, true},
    {K::_selectedCelebrationKey, 14, false},
    {K::_coinsKey, 16, false},
    {K::_userName, 17, false},
    {K::_coinsMenuKey, 16, false},
    {K::_hintUses, 15, false},
    {K::_completedQuest, 16, true},
    {K::_progressQuest, 16, true},
    {K::_questStep, 15, true},
    {K::_scorePoints, 14, false},
    {K::_firstSplashKey, 16, false},
    {K::_secondSplashKey, 16, false},
    {K::kCurrentPlayer, 0, false},
    {K::kLanguage, 0, false},
    {K::kMusic, 0, false},
    {K::kSound, 0, false},
    {K::kHaptic, 0, false},
    {K::kGdprShown, 0, false},
    {K::kSession, 0, false},
    {K::kRated, 0, false},
    {K::kFirstCoins, 0, false},
    {K::kInitialWords, 0, false},
};

TEST(PreferenceKeysTest, ObscuredKeysHaveTheirLengths) {
  for (const KeyCase& k : kKeys) {
    if (k.length) {
      EXPECT_EQ(k.key.size(), k.length) << k.key;
    }
  }
  EXPECT_EQ(K::kCurrentPlayer, "CurrentPlayer");
  EXPECT_EQ(K::kGdprShown, "GDPR_SHOWN");
}

TEST(PreferenceKeysTest, ItemKeysNeverMeetAnotherKey) {
  std::map<std::string, std::string> owner;  // key -> what formed it
  // emplace leaves an existing entry alone, so on a clash `it->second` still names the first
  // source and the message shows both.
  auto add = [&](const std::string& key, const std::string& from) {
    auto [it, fresh] = owner.emplace(key, from);
    EXPECT_TRUE(fresh) << key << " is formed by both " << it->second << " and " << from;
  };
  // Whole keys go in first, so an item key equal to one of them is caught: prefix "ab" with id 12
  // would meet a plain key "ab12". Two prefixes can meet as well, since "ab1" with id 2 also gives
  // "ab12".
  for (const KeyCase& k : kKeys) add(std::string(k.key), std::string(k.key));
  for (const KeyCase& k : kKeys) {
    if (!k.prefix) continue;
    for (int id = 0; id < 1000; ++id) {
      add(PreferenceKeys::ItemKey(k.key, id), std::string(k.key) + " + " + std::to_string(id));
    }
  }
  EXPECT_EQ(PreferenceKeys::ItemKey(K::_unlockedEmojiKey, 21),
            std::string(K::_unlockedEmojiKey) + "21");
}

}  // namespace
