/*
 * Triggers celebrations by id on a hand-built Celebrator and reads back its list of live particle
 * effects, whose object names carry the id. Id -1 asks for a random pick, 0 gives five copies that
 * stay, another id with a record gives one effect that goes after about ten seconds, and an id
 * without a record gives none. Init fills the winner's texts and starts the celebration stored in
 * the user.
 */
#include "presentation/celebrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "match/user.h"
#include "platform/render/particle_system.h"
#include "presentation_fixture.h"
#include "services/set_text.h"

namespace {

class CelebratorTest : public PresentationFixture {
 protected:
  void SetUp() override {
    PresentationFixture::SetUp();
    GameObject& o = *GameObject::Create("Celebration");
    celebrator = &o.AddComponent<Celebrator>();
    GameObject& message = RectTransform::Create("Message", &o).gameObject();
    message.AddComponent<Text>().text = "Wins the game!";
    celebrator->_WinMessage = &message.AddComponent<SetText>();
    celebrator->_WinnerText = &Label(o, "Winner");
    celebrator->_Avatar = &Mark(o, "Avatar").AddComponent<Image>();
    celebrator->_Frame = &Mark(o, "Frame").AddComponent<Image>();
    // Ids equal list positions here, so cutting the list to one record leaves exactly id 0.
    for (int id : {0, 1, 2, 3}) {
      Celebration c;
      c._id = id;
      c._particleSystem =
          id == 0 ? ParticleSystem::Preset::Confetti : ParticleSystem::Preset::Stars;
      celebrator->_celebrations.push_back(c);
    }
  }

  // The celebration ids of the effects alive now, from their objects' names.
  std::vector<std::string> EffectNames() const {
    std::vector<std::string> names;
    for (ParticleSystem* p : celebrator->effects()) names.push_back(p->gameObject().name());
    return names;
  }

  Celebrator* celebrator = nullptr;
};

TEST_F(CelebratorTest, RandomCelebrationIsOneEffectButNeverTheFirst) {
  std::set<std::string> picked;
  // Sixty picks make it very unlikely that one of the three allowed ids never comes up in an even
  // draw.
  for (int i = 0; i < 60; ++i) {
    const size_t before = celebrator->effects().size();
    celebrator->TriggerCelebration(-1);
    // This has to stop the test on failure, since back() on an empty list is undefined.
    ASSERT_EQ(celebrator->effects().size(), before + 1);
    picked.insert(celebrator->effects().back()->gameObject().name());
  }
  EXPECT_EQ(picked, (std::set<std::string>{"Celebration 1", "Celebration 2", "Celebration 3"}));
  Run(12);
  EXPECT_EQ(celebrator->effects().size(), 60u) << "random ones are never removed";
}

TEST_F(CelebratorTest, FirstCelebrationIsFiveCopiesOnTheGridThatStay) {
  celebrator->TriggerCelebration(0);
  const std::vector<ParticleSystem*> effects = celebrator->effects();
  ASSERT_EQ(effects.size(), 5u);
  for (ParticleSystem* p : effects) {
    EXPECT_EQ(p->gameObject().name(), "Celebration 0");
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->space, ParticleSystem::Space::Canvas);
    // Celebration units: x a whole number from -3 to 2, y from 0 to 2.
    const Vec3 at = p->transform().localPosition;
    // Turns a canvas position back into grid units: an effect three units left of the origin gives
    // -3.
    const float x = (at.x - celebrator->_effectOrigin.x) / celebrator->_effectUnit;
    const float y = (at.y - celebrator->_effectOrigin.y) / celebrator->_effectUnit;
    EXPECT_FLOAT_EQ(x, std::round(x));
    EXPECT_FLOAT_EQ(y, std::round(y));
    EXPECT_GE(x, -3);
    EXPECT_LE(x, 2);
    EXPECT_GE(y, 0);
    EXPECT_LE(y, 2);
  }
  Run(12);
  EXPECT_EQ(celebrator->effects().size(), 5u);
}

TEST_F(CelebratorTest, OtherIdPlaysOnceAndGoesAfterTenSeconds) {
  celebrator->TriggerCelebration(2);
  EXPECT_EQ(EffectNames(), std::vector<std::string>{"Celebration 2"});
  // The two runs read the list at 9.9 s and 10.1 s, on either side of the ten-second removal.
  Run(9.9);
  EXPECT_EQ(celebrator->effects().size(), 1u);
  Run(0.2);
  EXPECT_TRUE(celebrator->effects().empty());
}

TEST_F(CelebratorTest, IdWithoutARecordShowsNothing) {
  celebrator->TriggerCelebration(9);
  EXPECT_TRUE(celebrator->effects().empty());
}

TEST_F(CelebratorTest, OnlyOneCelebrationStillCelebratesARandomPick) {
  celebrator->_celebrations.resize(1);
  celebrator->TriggerCelebration(-1);
  EXPECT_EQ(EffectNames(), std::vector<std::string>{"Celebration 0"});
  // An empty list offers nothing to pick, so the count stays at the one effect from the call
  // before. Clearing the records does not take away an effect that is already playing.
  celebrator->_celebrations.clear();
  celebrator->TriggerCelebration(-1);
  EXPECT_EQ(celebrator->effects().size(), 1u);
}

TEST_F(CelebratorTest, LocalWinnerGetsTheMessageOthersTheirName) {
  User winner;
  winner.name = "Ada";
  winner.celebration = 3;
  celebrator->Init(winner, false);
  EXPECT_EQ(celebrator->_WinnerText->text, "Ada");
  EXPECT_EQ(celebrator->_WinMessage->textCode, "");
  EXPECT_EQ(EffectNames(), std::vector<std::string>{"Celebration 3"});

  // The same celebrator is used again, so this call must also replace the name that the first one
  // wrote.
  celebrator->Init(winner, true);
  EXPECT_EQ(celebrator->_WinnerText->text, "");
  EXPECT_EQ(celebrator->_WinMessage->textCode, "phoneUserWinner");
}

TEST_F(CelebratorTest, EffectsOutliveTheCelebratorsObject) {
  celebrator->TriggerCelebration(0);
  // Effects that are still active after this cannot depend on the celebrator's object being
  // active.
  celebrator->gameObject().SetActive(false);
  Frame();
  for (ParticleSystem* p : celebrator->effects()) EXPECT_TRUE(p->isActiveAndEnabled());
  EXPECT_GT(celebrator->effects().front()->particleCount(), 0);
}

}  // namespace
