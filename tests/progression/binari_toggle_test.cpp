/*
 * Checks a two-state settings switch by moving its slider and reading back the stored preference,
 * the on and off pictures and, for music and sound, the volume of an audio source. The fixture
 * builds a row, lets time run until the switch listens, then changes the slider. The slider and
 * picture pointers belong to the row built last, so presses and picture checks refer to that one
 * even when an earlier switch still exists.
 */
#include "progression/binari_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "progression/pop_up_fixture.h"

namespace {

class BinariToggleTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    // Made before a switch is built, because a stored off reaches the audio sources while the
    // switch is being created.
    audio = &MakeAudio();
    Frames(1);
  }
  // A switch as the options build it: the slider at 1 (on), the on picture showing.
  BinariToggle& Make(const std::string& property) {
    // Held open across the wiring below: the switch reads its preference by `_propertyName`, which
    // is set only after AddComponent, yet its state is settled when Make returns.
    Construction build;
    GameObject* row = GameObject::Create(property);
    slider = &GameObject::Create("Slider", row)->AddComponent<Slider>();
    slider->wholeNumbers = true;
    slider->SetValueWithoutNotify(1);
    on = &GameObject::Create("On", row)->AddComponent<Image>();
    off = &GameObject::Create("Off", row)->AddComponent<Image>();
    off->gameObject().SetActive(false);
    BinariToggle& t = row->AddComponent<BinariToggle>();
    t._propertyName = property;
    t._slider = slider;
    t._imgOn = on;
    t._imgOff = off;
    return t;
  }
  // A press on the switch, once it listens.
  void Press(float value) {
    // The extra 0.02 s puts the change past the delay instead of on its edge.
    Seconds(BinariToggle::kListenDelay + 0.02);
    slider->SetValue(value);
  }
  bool ShowsOn() { return on->gameObject().activeSelf() && !off->gameObject().activeSelf(); }
  bool ShowsOff() { return !on->gameObject().activeSelf() && off->gameObject().activeSelf(); }

  AudioManager* audio = nullptr;
  Slider* slider = nullptr;
  Image* on = nullptr;
  Image* off = nullptr;
};

TEST_F(BinariToggleTest, AHapticSwitchNeverWrittenStartsOnAndWritesOnlyWhenPressed) {
  BinariToggle& t = Make("Haptic");
  Seconds(1);
  EXPECT_TRUE(t._state);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_TRUE(ShowsOn());
  EXPECT_FALSE(PlayerPrefs::HasKey("Haptic"));

  slider->SetValue(0);
  EXPECT_EQ(PlayerPrefs::GetInt("Haptic"), -1);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_TRUE(Logged("Haptic -1"));
  EXPECT_TRUE(ShowsOff());
  slider->SetValue(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Haptic"), 1);
  EXPECT_TRUE(ShowsOn());
}

// The audio service takes -1 for "switch on": a stored "off" is applied when the switch is made,
// a stored "on" is left alone (the volumes stay as the scene set them).
TEST_F(BinariToggleTest, AStoredOffIsAppliedAtCreationAndAnOnIsNot) {
  const struct {
    const char* property;
    int stored;
    bool on;
    float volume;  // of the property's source afterwards; -1: no source
  } cases[] = {
      {"Music", -1, false, 0},   {"Sound", -1, false, 0},
      {"Haptic", -1, false, -1}, {"Music", 1, true, 0.3f},
      {"Sound", 1, true, 0.6f},  {"Music", 0, false, 0},  // only 1 reads as on
  };
  for (const auto& c : cases) {
    const std::string property = c.property;
    SCOPED_TRACE(property + " " + std::to_string(c.stored));
    // An empty store and fresh volumes for each case, so an on that touches nothing still reads
    // 0.3 or 0.6, and an off reads 0.
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt(property, c.stored);
    audio->_musicJuke->SetVolume(0.3f);
    audio->_sfxJuke->SetVolume(0.6f);
    BinariToggle& t = Make(property);
    EXPECT_EQ(t._state, c.on);
    EXPECT_FLOAT_EQ(slider->value(), c.on ? 1 : 0);
    EXPECT_TRUE(c.on ? ShowsOn() : ShowsOff());
    if (c.volume >= 0) {
      AudioSource& source = property == "Sound" ? *audio->_sfxJuke : *audio->_musicJuke;
      EXPECT_FLOAT_EQ(source.volume(), c.volume);
    }
    // The stored 0 of the last case reads as off and comes back rewritten as -1.
    EXPECT_EQ(PlayerPrefs::GetInt(property), c.on ? c.stored : -1) << "off is stored as -1";
    GameObject::Destroy(&t.gameObject());
    Frames(1);
  }
}

TEST_F(BinariToggleTest, PressingSwitchesTheAudioOnAndOff) {
  PlayerPrefs::SetInt("Music", -1);
  Make("Music");
  EXPECT_FLOAT_EQ(audio->_musicJuke->volume(), 0);
  Press(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
  EXPECT_FLOAT_EQ(audio->_musicJuke->volume(), 0.8f) << "straight to the menu track's volume";
  EXPECT_TRUE(ShowsOn());

  // From here `slider` is the Sound row's; with nothing stored it starts at 1, so pressing 0 is a
  // real change.
  Make("Sound");
  Press(0);
  EXPECT_EQ(PlayerPrefs::GetInt("Sound"), -1);
  EXPECT_FLOAT_EQ(audio->_sfxJuke->volume(), 0);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
}

TEST_F(BinariToggleTest, SliderChangesInTheFirstMomentAreNotPresses) {
  BinariToggle& t = Make("Haptic");
  Frames(1);
  slider->SetValue(0);  // before the switch listens
  EXPECT_TRUE(t._state);
  EXPECT_FALSE(PlayerPrefs::HasKey("Haptic"));
  Seconds(0.1);
  // Back to 1 first, so that the 0 after it is a change the switch hears.
  slider->SetValue(1);
  slider->SetValue(0);
  EXPECT_FALSE(t._state);
  EXPECT_EQ(PlayerPrefs::GetInt("Haptic"), -1);
}

}  // namespace
