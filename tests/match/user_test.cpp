/*
 * Pins how a User is written to JSON and read back, and how a default one is filled in. The plain
 * tests build a profile from ten values or from text and compare the JSON, the fields or the error
 * message. The fixture tests add an App and a SkinManager with known names and skins, because the
 * default constructor and FromJson both draw a name and an avatar from its two rotations. The
 * identifier is not part of the written text, so reading gives a new one unless the text holds its
 * own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/user.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "progression/skin_manager.h"

namespace {

// The four numbers differ from one another and so do the four lists, so two members swapped in
// writing or reading would show in a comparison.
User Sample() {
  return User("id-1", "Ann", 7, 3, std::vector<int32_t>{0, 3}, 2, 1, {0, 2}, {0, 1, 21}, {0, 1});
}

// Accepts 36 characters grouped 8-4-4-4-12, with lowercase hex digits only; an uppercase digit
// fails.
bool IsGuidText(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = s[i];
    // One comparison rejects both a missing hyphen at a group border and a stray one inside a
    // group.
    if (hyphen != (c == '-')) return false;
    if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(UserTest, StoredFormKeepsMemberOrderAndLeavesOutTheId) {
  EXPECT_EQ(Sample().ToJson(),
            R"({"name":"Ann","score":7,"avatar":3,"availableSkins":[0,3],"frame":2,)"
            R"("celebration":1,"availableFrames":[0,2],"availableEmojis":[0,1,21],)"
            R"("availableCelebrations":[0,1]})");
}

TEST(UserTest, RoundTripKeepsEverythingButTheIdentifier) {
  const User original = Sample();
  ReadResult<User> read = User::FromJson(original.ToJson());
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(IsGuidText(read->ID)) << read->ID;
  User expected = original;
  // With the fresh identifier copied over, the whole-object comparison covers the other members at
  // once.
  expected.ID = read->ID;
  EXPECT_EQ(*read, expected);
}

TEST(UserTest, StoredIdentifierIsKeptWhenPresent) {
  // ToJson writes no member called "hat"; such an extra must be passed over and not fail the read.
  ReadResult<User> read = User::FromJson(R"({"ID":"kept","name":"Bo","hat":[1,2]})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->ID, "kept");
  EXPECT_EQ(read->name, "Bo");
}

TEST(UserTest, AStoredNameIsCleanedAndCutToTheNameLimit) {
  ReadResult<User> read = User::FromJson(
      R"({"name":"Ann\u0007\u001b[31m\u202eBo\nCy and a very long tail"})");
  ASSERT_TRUE(read) << read.error();
  // The bell, escape, U+202E and newline characters are dropped before the cut, while the visible
  // "[31m" stays. The first 16 characters that remain end in the space after "and".
  EXPECT_EQ(read->name, "Ann[31mBoCy and ");
  const std::string huge(1 << 20, 'x');  // a 1 MB name costs nothing once read
  read = User::FromJson(R"({"name":")" + huge + R"("})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->name, std::string(16, 'x'));
}

TEST(UserTest, AllTenValuesWithoutSkinListGiveAnEmptyList) {
  User u("x", "Cy", 1, 2, std::nullopt, 0, 0, {4}, {5}, {6});
  EXPECT_TRUE(u.availableSkins.empty());
  // The missing skin list must not shift the lists after it: 4 still lands in the frames.
  EXPECT_EQ(u.availableFrames, std::vector<int32_t>{4});
}

TEST(UserTest, NullListsReadAsEmpty) {
  // A null member counts as absent, not as the type error that {} or 5 gives in the next test, and
  // the members after it are still read.
  ReadResult<User> read = User::FromJson(R"({"availableSkins":null,"name":null,"score":4})");
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->availableSkins.empty());
  EXPECT_EQ(read->name, "");
  EXPECT_EQ(read->score, 4);
}

TEST(UserTest, UnreadableTextNamesWhatIsWrong) {
  // The integer cases lie outside int32: -2147483649 is one below the minimum and 3000000000 is
  // above the maximum of 2147483647. An error inside a list names the index too, as in
  // availableEmojis[1].
  const struct {
    const char* text;
    const char* mentions;
  } cases[] = {
      {"", "not valid JSON"},
      {R"({"name":"Ann")", "not valid JSON"},
      {"[]", "expected a JSON object"},
      {"null", "expected a JSON object"},
      {R"({"score":"7"})", "\"score\": expected an integer"},
      {R"({"score":1.5})", "\"score\": expected an integer"},
      {R"({"avatar":3000000000})", "\"avatar\": integer out of range"},
      {R"({"frame":-2147483649})", "\"frame\": integer out of range"},
      {R"({"availableEmojis":[0,"1"]})", "\"availableEmojis[1]\": expected an integer"},
      {R"({"availableFrames":{}})", "\"availableFrames\": expected a list"},
      {R"({"name":5})", "\"name\": expected text"},
      {R"({"score":-21474e1824})", "a number out of range"},
  };
  for (const auto& c : cases) {
    ReadResult<User> read = User::FromJson(c.text);
    ASSERT_FALSE(read) << c.text;
    EXPECT_NE(read.error().find(c.mentions), std::string::npos) << c.text << " -> " << read.error();
  }
}

class UserWithSkinManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the SkinManager exists, so anything random in its setup repeats from run to
    // run.
    Random::InitState(11);
    // While this guard lives the new component does not wake, which leaves time to replace its
    // lists. The rotations that the tests read are ready once SetUp returns.
    Construction building;
    _skins = &GameObject::Create("skins")->AddComponent<SkinManager>();
    _skins->_skinsResource.clear();
    _skins->_namesResource.clear();
    _skins->_names = {"Margaret", "Carmen", "Jacques", "Giuseppe"};
    for (int i = 0; i < 5; ++i) _skins->_skins.push_back(Skin{-1, i, "🐱", "", false});
  }
  App _app;
  SkinManager* _skins = nullptr;
};

TEST_F(UserWithSkinManagerTest, DefaultProfileTakesTheNextNameAndAvatar) {
  // Read before the User is built, since building one moves both rotations on.
  const std::string name = _skins->_randomNames[0];
  const int avatar = _skins->_randomSkins[0]->_id;
  User u;
  EXPECT_EQ(u.name, name);
  EXPECT_EQ(u.avatar, avatar);
  EXPECT_EQ(u.score, 0);
  EXPECT_TRUE(u.availableEmojis.empty());
  EXPECT_TRUE(IsGuidText(u.ID));
  EXPECT_EQ(_skins->_randomNameIndex, 1);
  EXPECT_EQ(_skins->_randomSkinIndex, 1);
}

TEST_F(UserWithSkinManagerTest, ReadingAdvancesBothRotationsAndFillsAbsentMembers) {
  const std::string name = _skins->_randomNames[0];
  ReadResult<User> read = User::FromJson(R"({"score":9})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, name) << "an absent name keeps the default profile's";
  // One read takes exactly one name and one avatar, so both indexes stand at 1 and not at 2.
  EXPECT_EQ(_skins->_randomNameIndex, 1);
  EXPECT_EQ(_skins->_randomSkinIndex, 1);
}

// Without a SkinManager there is nothing to draw from, and the constructor falls back to fixed
// values.
TEST(UserWithoutSkinManagerTest, DefaultProfileHasNoNameAndAvatarZero) {
  App app;
  User u;
  EXPECT_EQ(u.name, "");
  EXPECT_EQ(u.avatar, 0);
}

}  // namespace
