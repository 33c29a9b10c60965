/*
 * Plays the pop-up that celebrates a newly unlocked avatar and compares it with a fixed timeline.
 * The manager opens it for a store button, whose avatar id selects the picture; the covered circle
 * shrinks and shakes, and at the climax the cover vanishes, the sparkles start and the button is
 * told to clear its icon. The pop-up later closes itself and puts its parts back for the next
 * opening. Further tests disturb the run: the button disappears, a second opening interrupts the
 * first, or the id is not in the list.
 */
#include "progression/pop_up_avatar_unlock.h"

#include <gtest/gtest.h>

#include "match/picture_sprites.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "progression/pop_up_avatar_button.h"
#include "progression/pop_up_fixture.h"
#include "progression/pop_ups_manager.h"
#include "progression/skin_manager.h"
#include "services/rotate.h"

namespace {

// Counts the calls to ClearSkinIcon and keeps the time of the latest one; clearedAt stays at -1
// until the first call.
class FakeStoreButton : public Component, public PopUpAvatarButton {
 public:
  int id = 1;
  int cleared = 0;
  float clearedAt = -1;
  int AvatarId() const override { return id; }
  void ClearSkinIcon() override {
    ++cleared;
    clearedAt = Time::time();
  }
};

// Has no behaviour, because the tests only look at whether its object is active.
class Sparkles : public Component {};

class PopUpAvatarUnlockTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    audio = &MakeAudio({SoundEnum::personajeDesbloqueado});
    {
      // The inner block ends the life of build only after the avatar list has been filled.
      Construction build;
      skins = &GameObject::Create("Skins")->AddComponent<SkinManager>();
      skins->_skinsResource.clear();
      skins->_namesResource.clear();
      // Ids equal positions here, so the button's default id 1 selects the second picture.
      skins->_skins = {{-1, 0, "\xF0\x9F\x90\xB1", "", false},
                       {40, 1, "\xF0\x9F\x90\xB6", "", false}};
    }
    manager = &GameObject::Create("Manager")->AddComponent<PopUpsManager>();
    unlock = MakePopUp<PopUpAvatarUnlock>(false, [this](BarePopUp<PopUpAvatarUnlock>& b) {
      PopUpAvatarUnlock& p = *b.popUp;
      GameObject& area = b.area->gameObject();
      RectTransform& rays = RectTransform::Create("Rays", &area);
      rays.localScale() = {0, 0, 0};
      spin = &rays.gameObject().AddComponent<Rotate>();
      spin->SetEnabled(false);
      p._BackgroundRotate = spin;
      p._CircleParent = &RectTransform::Create("Circle parent", &area);
      // Away from the origin, so that a shake which ended at zero instead of at its starting place
      // would be noticed.
      p._CircleParent->anchoredPosition = {0, 100};
      p._Circle = &RectTransform::Create("Circle", &p._CircleParent->gameObject());
      p._SkinImage = &RectTransform::Create("Avatar", &p._Circle->gameObject())
                          .gameObject()
                          .AddComponent<Image>();
      p._Hidden = &RectTransform::Create("Cover", &p._Circle->gameObject())
                       .gameObject()
                       .AddComponent<Image>();
      GameObject* effect = GameObject::Create("Sparkles", &b.object());
      p._ParticleSpawner = &effect->AddComponent<Sparkles>();
      effect->SetActive(false);
    });
    manager->_PopUpAvatarUnlock = unlock.popUp;
    button = &GameObject::Create("Store button")->AddComponent<FakeStoreButton>();
    Frames(1);
    // Forgets the sounds of the setup, so Played() can only find those of the pop-up.
    Audio::nullBackend()->ClearRecords();
  }

  PopUpAvatarUnlock& P() { return *unlock.popUp; }
  float CircleScale() { return P()._Circle->localScale().x; }
  float RaysScale() { return spin->gameObject().transform.localScale.x; }
  bool SparklesOn() { return P()._ParticleSpawner->gameObject().activeSelf(); }
  float Since(float t0) { return Time::time() - t0; }
  // Steps frame by frame until the pop-up has closed; the time it took from t0.
  float RunUntilClosed(float t0) {
    // The limit of 1000 frames, nearly 17 s, makes a pop-up that never closes fail the test
    // instead of hanging it.
    for (int i = 0; i < 1000 && unlock.object().activeSelf(); ++i) Frames(1);
    return Since(t0);
  }

  AudioManager* audio = nullptr;
  SkinManager* skins = nullptr;
  PopUpsManager* manager = nullptr;
  BarePopUp<PopUpAvatarUnlock> unlock;
  Rotate* spin = nullptr;
  FakeStoreButton* button = nullptr;
};

constexpr float kFrame = 1.0f / 60;
constexpr float kClimaxAt = 2.15f, kCloseAt = 5.65f;  // seconds after opening

TEST_F(PopUpAvatarUnlockTest, TheCelebrationRunsOnItsTimelineAndClosesAt5_65Seconds) {
  // Times are measured from just before the opening; the waits below add up to 5.55 s, which
  // leaves the last 0.1 s to RunUntilClosed().
  const float t0 = Time::time();
  manager->OpenPopUpAvatarUnlock(*button);
  EXPECT_EQ(PopUpAvatarUnlock::instance, &P());
  EXPECT_EQ(P()._SkinImage->sprite, PictureSprites::Of("\xF0\x9F\x90\xB6")) << "avatar at id 1";
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 1);

  Seconds(1.4);  // shrinking, the parent shaking, the music going down
  EXPECT_LT(CircleScale(), 0.5f);
  // The circle is still on its way down to a quarter of its size, which it reaches before the
  // pause.
  EXPECT_GT(CircleScale(), 0.25f);
  EXPECT_NE(P()._CircleParent->anchoredPosition, (Vec2{0, 100}));
  EXPECT_FALSE(spin->enabled());
  EXPECT_NEAR(audio->_musicJuke->volume(), 0.08f, 1e-4f) << "a tenth of the menu volume";

  Seconds(0.2);  // 1.6: the pause before the pop
  EXPECT_TRUE(spin->enabled());
  EXPECT_FLOAT_EQ(CircleScale(), 0.25f);
  EXPECT_EQ(button->cleared, 0);
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 1);
  EXPECT_FLOAT_EQ(RaysScale(), 0);

  Seconds(0.6);  // 2.2: just past the climax
  EXPECT_EQ(button->cleared, 1);
  // One and a half frames, 0.025 s, allow for events that can only happen on whole frames.
  EXPECT_NEAR(button->clearedAt - t0, kClimaxAt, 1.5f * kFrame);
  EXPECT_FLOAT_EQ(CircleScale(), 1.1f);
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 0);
  EXPECT_TRUE(SparklesOn());
  EXPECT_TRUE(Played(SoundName(SoundEnum::personajeDesbloqueado)));
  EXPECT_GT(RaysScale(), 0);
  EXPECT_LT(RaysScale(), 0.5f);

  Seconds(0.5);  // 2.7
  EXPECT_FLOAT_EQ(RaysScale(), 1);
  EXPECT_EQ(P()._CircleParent->anchoredPosition, (Vec2{0, 100})) << "the shake ends where it began";

  Seconds(2.85);  // 5.55
  EXPECT_TRUE(unlock.object().activeSelf());
  EXPECT_NEAR(RunUntilClosed(t0), kCloseAt, 1.5f * kFrame);
  EXPECT_FLOAT_EQ(CircleScale(), 1);
  EXPECT_FLOAT_EQ(RaysScale(), 0);
  EXPECT_FALSE(spin->enabled());
  EXPECT_FALSE(SparklesOn()) << "hiding stops the particles";
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 0) << "the cover comes back 0.1 s later";
  Seconds(0.12);
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 1);
  EXPECT_EQ(button->cleared, 1);
}

TEST_F(PopUpAvatarUnlockTest, AButtonGoneBeforeTheClimaxIsNotCalled) {
  const float t0 = Time::time();
  manager->OpenPopUpAvatarUnlock(*button);
  Seconds(1);
  // Goes at 1 s, well before the climax at 2.15 s, so the pop-up must notice that its button no
  // longer exists before calling it.
  GameObject::Destroy(&button->gameObject());  // the store rebuilt its grid
  Seconds(1.5);
  // At 2.5 s the lifted cover proves that the climax was reached without the button.
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 0) << "the celebration goes on";
  EXPECT_NEAR(RunUntilClosed(t0), kCloseAt, 1.5f * kFrame);
}

TEST_F(PopUpAvatarUnlockTest, OpeningAgainWhileItRunsStartsOverForTheNewButton) {
  manager->OpenPopUpAvatarUnlock(*button);
  // The first run is past its climax, so its button has been cleared once and must not be cleared
  // again. Its own close would fall about 3.15 s into the second run, far ahead of the 5.65 s that
  // run needs.
  Seconds(2.5);
  FakeStoreButton& other = GameObject::Create("Other")->AddComponent<FakeStoreButton>();
  other.id = 0;
  const float t1 = Time::time();
  manager->OpenPopUpAvatarUnlock(other);
  EXPECT_EQ(P()._SkinImage->sprite, PictureSprites::Of("\xF0\x9F\x90\xB1"));
  EXPECT_FLOAT_EQ(P()._Hidden->fillAmount, 1) << "covered again";
  EXPECT_EQ(P()._CircleParent->anchoredPosition, (Vec2{0, 100}));
  EXPECT_NEAR(RunUntilClosed(t1), kCloseAt, 1.5f * kFrame)
      << "the first run's close does not cut the second short";
  EXPECT_EQ(button->cleared, 1);
  EXPECT_EQ(other.cleared, 1);
  EXPECT_NEAR(other.clearedAt - t1, kClimaxAt, 1.5f * kFrame);
}

TEST_F(PopUpAvatarUnlockTest, AnIdOutsideTheListKeepsThePictureAndIsLogged) {
  manager->OpenPopUpAvatarUnlock(*button);
  const auto shown = P()._SkinImage->sprite;
  button->id = 7;
  // The list holds two avatars, so position 7 does not exist. Init is called directly, and the
  // picture from the first opening must remain.
  P().Init(*button);
  EXPECT_EQ(P()._SkinImage->sprite, shown);
  EXPECT_TRUE(Logged("no avatar at position 7"));
}

}  // namespace
