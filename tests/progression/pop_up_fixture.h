// Helpers for the pop-up tests: a fresh App with an EventSystem (the back key) and a memory store,
// bare pop-ups with the three parts every pop-up has, and an audio service on the null backend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "progression/pop_up_abstract.h"
#include "progression/pop_up_ads.h"
#include "services/audio_manager.h"

// Plain pointers into one built pop-up, so that a test can read alpha and scale directly. It owns
// nothing: once the pop-up is destroyed and a frame has run, neither the pointers nor object() may
// be used.
template <class T>
struct BarePopUp {
  T* popUp = nullptr;
  CanvasGroup* group = nullptr;
  CanvasGroup* background = nullptr;
  RectTransform* area = nullptr;
  GameObject& object() const { return popUp->gameObject(); }
};

class PopUpFixture : public ::testing::Test {
 protected:
  // One frame at 60 per second. Frames and Seconds both advance by this step, so Seconds(0.25) is
  // about 15 frames.
  static constexpr double kStep = 1.0 / 60;

  // Preferences, log and audio are static and would carry over from one test to the next, so they
  // are reset here. Derived fixtures call this first, because their own pop-ups are built under
  // `canvas`.
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
    Audio::Init(true);
    canvas = &GameObject::Create("Canvas")->AddComponent<Canvas>().gameObject();
  }
  // The ad hooks are static too: a lambda set by a derived fixture captures its `this` and would
  // dangle after the test.
  void TearDown() override {
    PopUpAds::showRewarded = nullptr;
    PopUpAds::pauseInternally = nullptr;
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }

  // A pop-up as a scene builds it: hidden, with its fields set by `setUp` before it wakes.
  template <class T, class SetUp>
  BarePopUp<T> MakePopUp(bool active, SetUp setUp) {
    BarePopUp<T> b;
    // Holds back waking until the function returns, so the fields assigned after AddComponent are
    // in place when T wakes.
    Construction build;
    RectTransform& root = RectTransform::Create("Pop-up", canvas);
    root.Stretch();
    b.group = &root.gameObject().AddComponent<CanvasGroup>();
    b.group->SetVisible(false);
    RectTransform& dim = RectTransform::Create("Background", &root.gameObject());
    b.background = &dim.gameObject().AddComponent<CanvasGroup>();
    b.background->alpha = 0;
    b.area = &RectTransform::Create("Safe area", &root.gameObject());
    b.popUp = &root.gameObject().AddComponent<T>();
    b.popUp->canvasGroup = b.group;
    b.popUp->_Background = b.background;
    b.popUp->_SafeArea = b.area;
    setUp(b);
    // Done while `build` is still alive, so a pop-up made with `active` false is already inactive
    // when the build ends.
    if (!active) root.gameObject().SetActive(false);
    return b;
  }
  template <class T>
  BarePopUp<T> MakePopUp(bool active = false) {
    return MakePopUp<T>(active, [](BarePopUp<T>&) {});
  }

  // An audio service whose music source plays at the menu volume, with clips for `sounds`.
  AudioManager& MakeAudio(std::vector<SoundEnum> sounds = {}) {
    Construction build;
    GameObject* root = GameObject::Create("Audio");
    AudioManager& audio = root->AddComponent<AudioManager>();
    audio._musicJuke = &GameObject::Create("Music", root)->AddComponent<AudioSource>();
    audio._sfxJuke = &GameObject::Create("Effects", root)->AddComponent<AudioSource>();
    audio._musicJuke->SetVolume(0.8f);
    audio._sfxJuke->SetVolume(1);
    audio._menuMusic = {0.8f, Clip("menu")};
    // The clip gets the name that SoundName gives, which is also what a test passes to Played.
    for (SoundEnum s : sounds) audio._soundClips.push_back({1, Clip(SoundName(s)), s});
    return audio;
  }
  static std::shared_ptr<AudioClip> Clip(std::string name) {
    // 800 samples at 8000 per second on one channel make a clip of 0.1 s.
    return AudioClip::FromSamples(std::move(name), 8000, 1, std::vector<int16_t>(800, 1000));
  }
  static std::string SoundName(SoundEnum s) {
    return "sound " + std::to_string(static_cast<int>(s));
  }
  // Looks through all records since the last ClearRecords, so a test that checks several cases has
  // to clear them in between.
  static bool Played(std::string_view clip) {
    for (const auto& r : Audio::nullBackend()->records())
      if (r.clip == clip) return true;
    return false;
  }
  static bool Logged(std::string_view what) {
    return Log::Recent().find(what) != std::string::npos;
  }

  void Frames(int n) { app.Run(n, kStep); }
  void Seconds(double s) { app.RunSeconds(s, kStep); }
  // The injected key is handled in the frame that follows, so one call is one complete press.
  void PressBack() {
    events.InjectKey(UiKey::Back);
    Frames(1);
  }

  // Must stay declared before `events`, which takes its address: members are destroyed in reverse
  // order, so the event system goes before the app.
  App app;
  EventSystem events{&app};
  GameObject* canvas = nullptr;
};
