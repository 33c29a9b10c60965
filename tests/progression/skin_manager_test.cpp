/*
 * Checks the catalogues of names, avatars, frames and emojis: random draws, lookup by id, and the
 * rule that the first component made stays the instance while a later one loses its object. Each
 * test has its own App, seeds Random where draws matter, and fills the lists by hand. Names and
 * avatars share one drawing rule: a shuffled list is walked in order and reshuffled on reaching
 * its last place, so the last draw of a pass already comes from the new order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "progression/emoji_collector.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"

namespace {

// The resource names are emptied so that the lists given here are the ones in use. The
// Construction scope ends only on return, after both lists are filled, and the caller gets a
// manager whose shuffled lists are ready. Avatar ids start at 0 and equal the position in _skins.
SkinManager& MakeSkinManager(std::vector<std::string> names, int avatars) {
  Construction building;
  auto& m = GameObject::Create("skins")->AddComponent<SkinManager>();
  m._skinsResource.clear();
  m._namesResource.clear();
  m._names = std::move(names);
  for (int i = 0; i < avatars; ++i) m._skins.push_back(Skin{-1, i, "🐱", "", false});
  return m;
}

TEST(SkinManagerTest, ThirdNameOfThreeComesFromAFreshShuffle) {
  int repeats = 0;
  for (uint64_t seed = 0; seed < 60; ++seed) {
    App app;
    Random::InitState(seed);
    SkinManager& m = MakeSkinManager({"Margaret", "Carmen", "Jacques"}, 0);
    // A copy, since the third GetName reshuffles _randomNames. If this pass is A, B, C and the
    // reshuffle gives C, A, B, the third draw is place 2 of the new order: B again.
    const std::vector<std::string> firstPass = m._randomNames;
    const std::string a = m.GetName();
    const std::string b = m.GetName();
    EXPECT_EQ(a, firstPass[0]);
    EXPECT_EQ(b, firstPass[1]);
    EXPECT_NE(a, b) << "no repeat within a pass";
    const std::string c = m.GetName();
    EXPECT_EQ(m._randomNameIndex, 0);
    EXPECT_EQ(c, m._randomNames[2]) << "from the pool as reshuffled";
    repeats += (c == a || c == b);
  }
  EXPECT_GT(repeats, 0) << "the third draw can repeat one of the first two";
}

TEST(SkinManagerTest, AvatarByPositionLeavesTheRotationAlone) {
  App app;
  Random::InitState(4);
  SkinManager& m = MakeSkinManager({"Rosa"}, 5);
  // Noted before any draw. A position inside the catalogue picks that avatar, -1 takes the next of
  // the rotation, and 5 (one past the end) or -2 gives null.
  const Skin* expectedNext = m._randomSkins[0];
  const Skin* third = m.GetRandomSkin(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third, &m.Skins()[2]);
  EXPECT_EQ(m._randomSkinIndex, 0);
  EXPECT_EQ(m.GetRandomSkin(-1), expectedNext);
  EXPECT_EQ(m.GetRandomSkin(5), nullptr);
  EXPECT_EQ(m.GetRandomSkin(-2), nullptr);
  EXPECT_EQ(m.GetSkinByID(4), &m.Skins()[4]);
  EXPECT_EQ(m.GetSkinByID(9), nullptr);
}

TEST(SkinManagerTest, AvatarRotationRepeatsNothingBeforeItsReshuffle) {
  App app;
  Random::InitState(8);
  SkinManager& m = MakeSkinManager({}, 4);
  for (int pass = 0; pass < 20; ++pass) {
    std::set<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(m.GetRandomSkin(-1)->_id);
    EXPECT_EQ(drawn.size(), 3u);
    // Leaving this draw out would put the reshuffling draw inside a later group of three, where a
    // repeat is possible.
    m.GetRandomSkin(-1);  // the fourth comes from the fresh shuffle
  }
  EXPECT_EQ(m.GetName(), "") << "no names: empty text";
}

TEST(SkinManagerTest, FirstIsTheInstanceAndASecondRemovesItsObject) {
  App app;
  SkinManager& first = MakeSkinManager({"Rosa"}, 1);
  GameObject* secondObject = GameObject::Create("second");
  {
    Construction building;
    auto& second = secondObject->AddComponent<SkinManager>();
    second._skinsResource.clear();
    second._namesResource.clear();
  }
  EXPECT_EQ(SkinManager::instance.get(), &first);
  // A Ref turns false once its object is destroyed, which the raw pointer could not show; the step
  // lets the removal happen.
  Ref<GameObject> second = secondObject;
  app.Step(1.0 / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(SkinManager::instance.get(), &first);
}

TEST(FrameCollectorTest, RandomFrameIdCoversTheRangeOnly) {
  App app;
  Random::InitState(6);
  FrameCollector* frames;
  {
    Construction building;
    frames = &GameObject::Create("frames")->AddComponent<FrameCollector>();
    frames->_framesResource.clear();
    for (int i = 0; i < 4; ++i) frames->_Frames.push_back(Frame{-1, i, FrameRing{}});
  }
  std::set<int> seen;
  // With four ids, 200 draws make a missed one very unlikely, and the fixed seed repeats the same
  // draws in each run.
  for (int i = 0; i < 200; ++i) {
    const int id = frames->GetRandomFrameID();
    ASSERT_GE(id, 0);
    ASSERT_LE(id, 3);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(frames->GetFrameByID(3), &frames->_Frames[3]._frame);
  EXPECT_EQ(frames->GetFrameByID(4), nullptr);
}

TEST(EmojiCollectorTest, LooksUpByIdAndASecondRemovesItsObject) {
  App app;
  EmojiCollector* first;
  {
    Construction building;
    first = &GameObject::Create("emojis")->AddComponent<EmojiCollector>();
    first->_emojisResource.clear();
    // The ids are stored out of order, 1 before 0, so a lookup by position would fail: id 0 must
    // find the second entry, the one with colorSwitch set.
    first->_emojis.push_back(EmojiStore{-1, 1, Emoji{0.5f, {"👍"}, false, {}, 1}});
    first->_emojis.push_back(EmojiStore{-1, 0, Emoji{1, {"🤍"}, true, {}, 1}});
  }
  ASSERT_NE(first->GetEmojiWithID(0), nullptr);
  EXPECT_TRUE(first->GetEmojiWithID(0)->colorSwitch);
  EXPECT_EQ(first->GetEmojiWithID(2), nullptr);

  Ref<GameObject> second = GameObject::Create("again");
  second->AddComponent<EmojiCollector>();
  app.Step(1.0 / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(EmojiCollector::Instance.get(), first);
}

}  // namespace
