// A match screen reduced to the words: an app on a fixed 1/60 s step, a memory preferences store,
// a seeded Random, a sound recorder, and a word manager with the game's own row and hint offer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/drawings_db.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/utf8.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "progression/coin_balance.h"
#include "services/audio_manager.h"
#include "words/word_manager.h"
#include "words/word_row_factory.h"
#include "words/word_token.h"

class WordsFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  App app;
  GameObject* root = nullptr;
  WordManager* words = nullptr;

  void SetUp() override {
    PlayerPrefs::UseMemory();
    Random::InitState(20240611);
    Log::ClearRecent();
    root = &GameObject::Create("Canvas")->AddComponent<Canvas>().gameObject();
    MakeAudio();
    if (Audio::nullBackend()) Audio::nullBackend()->ClearRecords();
  }

  // A word manager with the game's row of tokens and hint offer; the drawings database, when
  // `drawable` is given, holds those words.
  WordManager& MakeWords() {
    Construction construction;
    words = &GameObject::Create("Words", root)->AddComponent<WordManager>();
    BuildWordRow(root, *words);
    BuildHintOffer(root, *words);
    return *words;
  }

  // Loaded, and disabled so it never reads the game's drawings file.
  DrawingsDB& MakeDrawings(const std::vector<std::string>& drawable) {
    Construction construction;
    auto& db = GameObject::Create("Drawings")->AddComponent<DrawingsDB>();
    db.SetEnabled(false);
    DrawingsTable table;
    for (const std::string& w : drawable) table.Insert(w, {DrawData()});
    db.SetDrawings(std::move(table));
    db.DrawingsLoaded = true;
    return db;
  }

  void Frames(int n) { app.Run(n, kStep); }
  void Seconds(double s) { app.RunSeconds(s, kStep); }

  // Lays out `word` and waits until the row takes keys.
  void Lay(const std::string& word) {
    words->StartCoroutine(words->NewWord(word));
    Seconds(1.05);
    ASSERT_TRUE(words->canWrite()) << word;
  }
  void Type(std::u32string letters) {
    for (char32_t c : letters) words->SetLetter(c);
  }
  WordToken& Token(int i) { return *words->_wordTokens[static_cast<size_t>(i)].get(); }

  // What the row shows: the letter of each slot of the word, '_' for an open empty one.
  std::string Row() {
    std::string out;
    for (int i = 0; i < words->WordLength(); ++i) {
      const WordToken& t = Token(i);
      if (t.Solved())
        out += Utf8::Encode(t._realValue);
      else if (t.Guessed())
        out += Utf8::Encode(t._guessedValue);
      else
        out += '_';
    }
    return out;
  }

  // The effects played since the test began, by name, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    if (const NullAudioBackend* backend = Audio::nullBackend())
      for (const auto& r : backend->records())
        if (r.kind == NullAudioBackend::Record::Kind::Play) out.push_back(r.clip);
    return out;
  }
  int Count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : Sounds()) n += s == sound ? 1 : 0;
    return n;
  }
  int HapticPulses() const {
    const std::string& log = Log::Recent();
    int n = 0;
    for (size_t at = log.find("Haptics: light impact"); at != std::string::npos;
         at = log.find("Haptics: light impact", at + 1))
      ++n;
    return n;
  }

 private:
  void MakeAudio() {
    Construction construction;
    GameObject* go = GameObject::Create("Audio");
    auto& source = go->AddComponent<AudioSource>();
    auto& audio = go->AddComponent<AudioManager>();
    audio._sfxJuke = &source;
    for (int i = 0; i < kSoundCount; ++i) {
      const auto sound = static_cast<SoundEnum>(i);
      audio._soundClips.push_back(
          {1, AudioClip::FromSamples(SoundName(sound), 44100, 1, std::vector<int16_t>(441, 1000)),
           sound});
    }
  }
};
