// A scene with a whiteboard (8-colour palette, stroke template, pen sound on a loop) and an audio
// manager whose two erase sounds are recorded by the null audio backend. Fixed 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/stroke.h"
#include "drawing/whiteboard.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/line_renderer.h"
#include "services/audio_manager.h"

class BoardFixture : public ::testing::Test {
 protected:
  // 44100 samples of the constant value 1000 at 44100 Hz in one channel: exactly one second of
  // sound.
  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 44100, 1, std::vector<int16_t>(44100, 1000));
  }

  // Audio has to be running before the sources are made, and the null backend is fetched here so
  // that Plays() can read its records.
  void SetUp() override {
    Audio::Init(true);
    sounds = Audio::nullBackend();
    ASSERT_NE(sounds, nullptr);
    BuildAudioManager();
    BuildBoard();
  }
  void TearDown() override {
    // The callback is static and would outlive this fixture, so it is cleared to keep one test's
    // handler out of the next.
    Whiteboard::onClearRaisesSkill = nullptr;
    Audio::Shutdown();
  }

  void BuildAudioManager() {
    GameObject* o = GameObject::Create("Audio");
    auto& sfx = o->AddComponent<AudioSource>();
    auto& audio = o->AddComponent<AudioManager>();
    audio._sfxJuke = &sfx;
    audio._soundClips = {{1, Clip("borrarTrazo"), SoundEnum::borrarTrazo},
                         {1, Clip("borrarDibujo"), SoundEnum::borrarDibujo}};
  }

  void BuildBoard() {
    GameObject* model = GameObject::Create("Stroke");
    auto& line = model->AddComponent<LineRenderer>();
    line.width = 4;
    model->AddComponent<Stroke>();
    // The model only serves as the template for strokes, so it is inactive and does not count as
    // something drawn.
    model->SetActive(false);

    GameObject* o = GameObject::Create("Whiteboard");
    pen = &o->AddComponent<AudioSource>();
    pen->SetClip(Clip("pen"));
    pen->SetLoop(true);
    pen->SetVolume(0);
    board = &o->AddComponent<Whiteboard>();
    board->_Stroke = model->GetComponent<Stroke>();
    board->_AudioSource = pen;
    board->_strokeColors = palette;
  }

  void Frames(int n) { app.Run(n, 1.0 / 60.0); }
  // Runs one frame more than the warm-up constant, so the last warm-up step is over before a test
  // draws.
  void WarmUp() { Frames(Whiteboard::kWarmupStrokes + 1); }

  // A stroke as a bot draws it.
  Stroke& Draw(std::vector<Vec3> points) {
    // The order matters: points go to the stroke opened by NewStroke(), and FinishStroke() closes
    // it. The finished stroke is still the current one, which is why it can be returned.
    board->StartStroke();
    board->NewStroke();
    for (Vec3 p : points) board->NewPoint(p);
    board->FinishStroke();
    return *board->currentStroke();
  }
  void DrawStrokes(int n) {
    // Stroke i is a vertical line at x = i from y 10 to y 20, so DrawStrokes(3) leaves lines at x
    // 0, 1 and 2.
    for (int i = 0; i < n; ++i) Draw({{float(i), 10}, {float(i), 20}});
  }

  // Counts starts of the named clip since SetUp(); other kinds of record are passed over.
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& r : sounds->records())
      if (r.kind == NullAudioBackend::Record::Kind::Play && r.clip == clip) ++n;
    return n;
  }

  App app;
  NullAudioBackend* sounds = nullptr;
  // Every entry differs and repeats its own index as a digit, so index 3 is 0x333333 and a wrong
  // pick is easy to recognise.
  const std::vector<Color> palette = {
      Color::Hex(0x000000), Color::Hex(0x111111), Color::Hex(0x222222), Color::Hex(0x333333),
      Color::Hex(0x444444), Color::Hex(0x555555), Color::Hex(0x666666), Color::Hex(0x777777)};
  Whiteboard* board = nullptr;
  AudioSource* pen = nullptr;
};
