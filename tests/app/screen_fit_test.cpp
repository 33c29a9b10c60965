// Every screen and pop-up in every language: each label inside its box and at or above its floor,
// main text at 7:1 on what is behind it, everything tappable a full target; and every word of the
// word list through every label that shows a word.
//
// Screens that start hidden (pop-ups, overlays, the match's end screens) are all switched on, so
// each is laid out as it would be when shown.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/kit/label_style.h"
#include "app/kit/theme.h"
#include "app/scenes/scenes.h"
#include "match/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/localization_manager.h"
#include "words/keyboard_button.h"
#include "words/word_option.h"
#include "words/word_selector.h"

namespace {

using scenes::Role;
using scenes::Theme;

const char* const kLanguages[] = {"EN", "ES", "FR", "PT", "IT"};
constexpr float kCaptionFloor = 36;  // nothing a player reads is smaller

// The plain opaque fill a label is drawn on: its nearest such ancestor, else the screen's paper.
Color Behind(const Text& t) {
  if (const auto* tag = t.GetComponent<scenes::LabelStyle>())
    return Theme::Default().colour(tag->background);
  for (const GameObject* o = t.gameObject().parent(); o; o = o->parent())
    if (const Image* i = o->GetComponent<Image>(); i && !i->sprite && i->color.a == 1)
      return i->color;
  return Theme::Default().colour(Role::paper);
}

float CanvasScale(const RectTransform& rt) {
  const float w = rt.rect().w;
  return w > 0 ? rt.canvasRect().w / w : 1;
}

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Init(true);
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    scenes::RegisterAll(app.scenes());
  }
  void TearDown() override {
    app.scenes().UnloadAll();
    Audio::Shutdown();
    PlayerPrefs::UseMemory();
  }

  // Opens `scene` in `language`, lets it settle, then switches every hidden part on.
  void Open(const char* scene, const char* language, double seconds) {
    PlayerPrefs::SetString(LocalizationManager::kLanguageKey, language);
    if (auto* texts = LocalizationManager::Instance)
      texts->SetLanguage(LocalizationManager::LanguageToInt(
          LocalizationManager::StringToLanguage(language)));
    app.scenes().LoadScene(scene);
    app.RunSeconds(seconds, 1.0 / 60);
    for (Scene* s : {&app.scenes().activeScene(), &app.scenes().persistentScene()})
      for (size_t i = 0; i < s->rootCount(); ++i)
        s->root(i)->ForEachInTree([](GameObject& o) { o.SetActive(true); });
    app.Run(3, 1.0 / 60);
    where = std::string(scene) + " " + language;
  }

  std::vector<Text*> Labels() {
    std::vector<Text*> out;
    Scene& s = app.scenes().activeScene();
    for (size_t i = 0; i < s.rootCount(); ++i) s.root(i)->GetComponentsInChildren(out);
    return out;
  }

  void Problem(const GameObject& o, const std::string& what) {
    std::string path = o.name();
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    problems.push_back(where + ": " + path + ": " + what);
  }

  // Inside its box, not cut, at or above its floor, and (when it is seen) at 7:1.
  void CheckLabel(Text& t, float floor = 0) {
    if (t.text.empty() || !t.fitToBox) return;
    const TextFit& fit = t.fit();
    const std::string quoted = " \"" + t.text + "\"";
    if (!fit.inside) Problem(t.gameObject(), "outside its box" + quoted);
    if (fit.ellipsised) Problem(t.gameObject(), "cut with an ellipsis" + quoted);
    if (const auto* tag = t.GetComponent<scenes::LabelStyle>()) floor = std::max(floor, tag->floor());
    floor = std::max(floor, kCaptionFloor);
    const float size = fit.size * CanvasScale(t.rectTransform());
    if (size + 0.01f < floor)
      Problem(t.gameObject(), "size " + std::to_string(size) + " under " + std::to_string(floor) +
                                  quoted);
    if (t.color.a < 1) return;  // a letter waiting to fade in
    const float ratio = Theme::Contrast(t.color.WithAlpha(1), Behind(t));
    if (ratio < 7) Problem(t.gameObject(), "contrast " + std::to_string(ratio) + quoted);
  }

  void CheckScreen() {
    for (Text* t : Labels()) CheckLabel(*t);
    std::vector<Button*> buttons;
    Scene& s = app.scenes().activeScene();
    for (size_t i = 0; i < s.rootCount(); ++i) s.root(i)->GetComponentsInChildren(buttons);
    for (Button* b : buttons) {
      // Ten keys across the canvas cannot each be a full target wide; they are a full one tall.
      if (b->GetComponent<KeyboardButton>()) continue;
      Rect r = b->rectTransform().canvasRect();
      if (GameObject* touch = b->gameObject().FindChild("Touch area")) {
        const Rect t = RectTransform::Of(touch)->canvasRect();
        if (t.w * t.h > r.w * r.h) r = t;
      }
      if (r.w + 0.5f < 130 || r.h + 0.5f < 130)
        Problem(b->gameObject(), "target " + std::to_string(static_cast<int>(r.w)) + " x " +
                                     std::to_string(static_cast<int>(r.h)));
    }
  }

  std::string Report() const {
    std::ostringstream out;
    out << problems.size() << " problems\n";
    for (size_t i = 0; i < problems.size() && i < 80; ++i) out << problems[i] << "\n";
    return out.str();
  }

  App app;
  EventSystem events{&app};
  std::string where;
  std::vector<std::string> problems;
};

TEST_F(ScreenFitTest, EveryScreenFitsInEveryLanguage) {
  struct Screen {
    const char* scene;
    double seconds;
  };
  const Screen screens[] = {{scenes::kSplash, 0.1},       {scenes::kLoading, 0.1},
                            {scenes::kMenu, 1},            {scenes::kGame, 1},
                            {scenes::kDrawPlayback, 1},    {scenes::kGallery, 1}};
  for (const char* language : kLanguages)
    for (const Screen& s : screens) {
      Open(s.scene, language, s.seconds);
      CheckScreen();
    }
  EXPECT_TRUE(problems.empty()) << Report();
}

// The word to draw, the offer's cards and the revealed word hold the longest word of every
// language whole, at a size a player reads.
TEST_F(ScreenFitTest, EveryWordFitsEveryLabelThatShowsAWord) {
  for (const char* language : kLanguages) {
    Open(scenes::kGame, language, 1);
    GameManager* director = GameManager::instance;
    ASSERT_NE(director, nullptr);
    std::vector<Text*> labels = {director->_wordToDrawText.get(), director->_wordText.get()};
    for (const auto& option : director->_wordSelector->_options) labels.push_back(option->_word.get());
    const LocalizationManager* texts = LocalizationManager::Instance;
    ASSERT_NE(texts, nullptr);
    ASSERT_GE(texts->words_.keys().size(), 100u);
    for (const std::string& code : texts->words_.keys()) {
      const std::string word = texts->GetLocalizedWord(code);
      for (Text* label : labels) {
        ASSERT_NE(label, nullptr);
        label->SetText(word);
        CheckLabel(*label, 48);
        if (label->fit().lines > 1 && word.find(' ') == std::string::npos)
          Problem(label->gameObject(), "a single word on two lines \"" + word + "\"");
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << Report();
}

}  // namespace
