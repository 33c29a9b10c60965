// Every screen and pop-up in every language: each label inside its box and at or above its floor,
// main text at 7:1 on what is behind it, everything tappable a full target; and every word of the
// word list through every label that shows a word.
//
// Screens that start hidden (pop-ups, overlays, the match's end screens) are all switched on, so
// each is laid out as it would be when shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "offscreen_shot.h"
#include "app/kit/label_style.h"
#include "app/kit/theme.h"
#include "app/scenes/board_assembly.h"
#include "app/scenes/scenes.h"
#include "drawing/color_button.h"
#include "match/game_manager.h"
#include "match/phone_user.h"
#include "platform/audio/audio.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_pipeline.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/sdk/simulated_ad_network.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/celebrator.h"
#include "progression/bonus_manager.h"
#include "progression/drawing_challenge.h"
#include "progression/first_match_guide.h"
#include "progression/preference_keys.h"
#include "presentation/emoji_button.h"
#include "presentation/emojis_keyboard.h"
#include "presentation/end_round_player.h"
#include "presentation/end_round_screen.h"
#include "presentation/result_manager.h"
#include "presentation/result_position.h"
#include "services/localization_manager.h"
#include "words/keyboard_button.h"
#include "words/word_manager.h"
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
      texts->SetLanguage(
          LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(language)));
    app.scenes().LoadScene(scene);
    app.RunSeconds(seconds, 1.0 / 60);
    // The ad network's strip and overlay are not the game's screens: switched on, the banner
    // would make the screens give it room.
    for (Scene* s : {&app.scenes().activeScene(), &app.scenes().persistentScene()})
      for (size_t i = 0; i < s->rootCount(); ++i)
        if (!s->root(i)->GetComponent<SimulatedAdNetwork>())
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
    if (const auto* tag = t.GetComponent<scenes::LabelStyle>())
      floor = std::max(floor, tag->floor());
    floor = std::max(floor, kCaptionFloor);
    const float size = fit.size * CanvasScale(t.rectTransform());
    if (size + 0.01f < floor)
      Problem(t.gameObject(),
              "size " + std::to_string(size) + " under " + std::to_string(floor) + quoted);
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
      // Emoji keys stand edge to edge in slots of 125; they are a full target tall.
      if (b->GetComponent<EmojiButton>()) {
        if (r.w + 0.5f < EmojisKeyboard::kKeyWidth || r.h + 0.5f < 130)
          Problem(b->gameObject(), "emoji key " + std::to_string(static_cast<int>(r.w)) + " x " +
                                       std::to_string(static_cast<int>(r.h)));
        continue;
      }
      if (GameObject* touch = b->gameObject().FindChild("Touch area")) {
        const Rect t = RectTransform::Of(touch)->canvasRect();
        if (t.w * t.h > r.w * r.h) r = t;
      }
      if (r.w + 0.5f < 130 || r.h + 0.5f < 130)
        Problem(b->gameObject(), "target " + std::to_string(static_cast<int>(r.w)) + " x " +
                                     std::to_string(static_cast<int>(r.h)));
    }
  }

  // Renders the frame to `name` in DG_SCREENSHOT_DIR (or the temporary folder) and reads it back.
  std::shared_ptr<Texture> Shot(const std::string& name) {
    return OffscreenShot(name, [&] { app.Run(1, 1.0 / 60); });
  }

  // Pixels of (about) `ink` in the canvas band `band` but outside `box`: letters that ran over.
  static int InkOutside(const Texture& picture, Rect band, Rect box, Color ink) {
    int count = 0;
    for (int y = static_cast<int>(band.y); y < static_cast<int>(band.y + band.h); ++y)
      for (int x = static_cast<int>(band.x); x < static_cast<int>(band.x + band.w); ++x) {
        if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) continue;
        const uint8_t* p = &picture.pixels()[(static_cast<size_t>(1919 - y) * 1080 + x) * 4];
        const int d =
            std::abs(p[0] - ink.R8()) + std::abs(p[1] - ink.G8()) + std::abs(p[2] - ink.B8());
        if (d < 60) ++count;
      }
    return count;
  }

  // One group of the match over the others, the waiting room gone.
  void ShowOnly(GameObject& object) {
    if (GameObject* room = GameObject::Find("Waiting room")) room->SetActive(false);
    object.SetActive(true);
    if (auto* g = object.GetComponent<CanvasGroup>()) g->alpha = 1;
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
  const Screen screens[] = {{scenes::kSplash, 0.1},     {scenes::kLoading, 0.1},
                            {scenes::kMenu, 1},         {scenes::kGame, 1},
                            {scenes::kDrawPlayback, 1}, {scenes::kGallery, 1},
                            {scenes::kBonus, 1}};
  for (const char* language : kLanguages)
    for (const Screen& s : screens) {
      Open(s.scene, language, s.seconds);
      CheckScreen();
    }
  EXPECT_TRUE(problems.empty()) << Report();
}

// Each card of the first-match guide as it opens from the menu, its word in letter slots (the
// comfort settings are walked with the menu).
TEST_F(ScreenFitTest, EveryCardOfTheGuideFitsInEveryLanguage) {
  for (const char* language : kLanguages) {
    Open(scenes::kMenu, language, 1);
    FirstMatchGuide* guide = FirstMatchGuide::instance.get();
    ASSERT_NE(guide, nullptr);
    guide->Begin();
    app.RunSeconds(0.5, 1.0 / 60);  // grown to its full size
    for (int card = 0; card < FirstMatchGuide::kCardCount; ++card) {
      app.Run(2, 1.0 / 60);
      where = std::string("guide card ") + std::to_string(card + 1) + " " + language;
      CheckScreen();
      guide->Next();
    }
  }
  EXPECT_TRUE(problems.empty()) << Report();
}

// Every challenge's two title lines, in every language, on one line each at a size a player
// reads; the bonus scene's three panels are all laid out by the screen test above.
TEST_F(ScreenFitTest, EveryBonusChallengeTitleFits) {
  const std::vector<DrawingChallenge> challenges = DrawingChallenge::LoadCatalogue();
  ASSERT_FALSE(challenges.empty());
  for (const char* language : kLanguages) {
    Open(scenes::kBonus, language, 0.5);
    BonusManager* bonus =
        GameObject::Find("Bonus")->FindChild("Bonus services")->GetComponent<BonusManager>();
    ASSERT_TRUE(bonus && bonus->_upperTittle && bonus->_lowerTittle);
    for (const DrawingChallenge& c : challenges) {
      bonus->_upperTittle->text = LocalizationManager::Instance->GetLocalizedChallenge(c.UpperTittle);
      bonus->_lowerTittle->text = LocalizationManager::Instance->GetLocalizedChallenge(c.LowerTittle);
      app.Run(1, 1.0 / 60);
      CheckLabel(*bonus->_upperTittle);
      CheckLabel(*bonus->_lowerTittle);
    }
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
    for (const auto& option : director->_wordSelector->_options)
      labels.push_back(option->_word.get());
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

namespace {

// The match screens in English and in the language where each is longest, with the longest words:
// the letters stay in their boxes on the rendered picture, and the pictures are there to look at.
TEST_F(ScreenFitTest, TheLongestWordsDrawInsideTheirBoxes) {
  struct Case {
    const char* language;
    std::vector<std::string> words;  // the longest first
  };
  const Case cases[] = {
      {"EN", {"WATERMELON", "LIGHTHOUSE", "MUSHROOM", "TELEPHONE"}},
      {"ES", {"SNOWMAN", "CARROT", "TELEVISION", "HAT"}},  // the longest words of all
  };
  const Color accent = Theme::Default().colour(Role::accent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PlayerPrefs::SetString(LocalizationManager::kLanguageKey, c.language);
    if (auto* texts = LocalizationManager::Instance)
      texts->SetLanguage(
          LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(c.language)));
    app.scenes().LoadScene(scenes::kGame);
    app.RunSeconds(1, 1.0 / 60);
    GameManager* director = GameManager::instance;
    ASSERT_NE(director, nullptr);
    const std::string longest = LocalizationManager::Instance->GetLocalizedWord(c.words[0]);
    const std::string tag = std::string("_") + c.language + ".png";

    // The word to draw, on its own line under the clock row.
    ShowOnly(director->_main->gameObject());
    ShowOnly(director->_drawDisplay->gameObject());
    ShowOnly(director->_wordToDrawTextGroup->gameObject());
    Text& toDraw = *director->_wordToDrawText;
    toDraw.SetText(longest);
    auto picture = Shot("match_draw" + tag);
    if (!picture) GTEST_SKIP() << "no offscreen renderer";
    const Rect box = toDraw.rectTransform().canvasRect();
    EXPECT_FALSE(toDraw.fit().ellipsised) << longest;
    EXPECT_EQ(InkOutside(*picture, {0, box.y, 1080, box.h}, box, accent), 0) << longest;

    // The guessing controls with the hint offered: the hint sits between the clock and the
    // options button, a full target.
    director->_drawDisplay->gameObject().SetActive(false);
    ShowOnly(director->_guessDisplay->gameObject());
    ShowOnly(director->_wordManager->_hints->gameObject());
    picture = Shot("match_guess" + tag);
    ASSERT_NE(picture, nullptr);
    const Rect hint =
        RectTransform::Of(&director->_wordManager->_hints->gameObject())->canvasRect();
    EXPECT_GE(std::min(hint.w, hint.h), 130);
    std::vector<Text*> hintLabels;
    director->_wordManager->_hints->gameObject().GetComponentsInChildren(hintLabels);
    for (Text* t : hintLabels) EXPECT_TRUE(t->fit().inside && !t->fit().ellipsised) << t->text;
    director->_guessDisplay->gameObject().SetActive(false);
    ShowOnly(director->_drawDisplay->gameObject());

    // The revealed word on the banner, over the end-of-turn screen with long names.
    ShowOnly(director->_word->gameObject());
    director->_wordText->SetText(longest);
    auto* endRound = dynamic_cast<EndRoundScreen*>(director->_EnRoundScreen.get());
    ASSERT_NE(endRound, nullptr);
    ShowOnly(*endRound->gameObject().parent());
    ShowOnly(endRound->gameObject());
    endRound->_winGuess->SetActive(true);
    endRound->Background->color = endRound->winColor;
    for (const auto& row : endRound->_endRoundPlayers) {
      row->_name->SetText("GuestPlayer#26ba");
      row->_score->SetText("188");
      row->_pointsText->SetText("+47");
      row->right->SetActive(true);
    }
    picture = Shot("match_end_of_turn" + tag);
    ASSERT_NE(picture, nullptr);
    const Rect word = director->_wordText->rectTransform().canvasRect();
    EXPECT_FALSE(director->_wordText->fit().ellipsised) << longest;
    // Inside the banner's border, which has the same colour.
    EXPECT_EQ(InkOutside(*picture, {word.x - 24, word.y, word.w + 48, word.h}, word, accent), 0)
        << longest;
    director->_word->gameObject().SetActive(false);
    endRound->gameObject().parent()->SetActive(false);

    // The offer with the four longest words.
    ShowOnly(director->_wordSelectorGroup->gameObject());
    director->_wordSelector->ShowOptions(c.words);
    picture = Shot("match_offer" + tag);
    ASSERT_NE(picture, nullptr);
    for (const auto& option : director->_wordSelector->_options) {
      EXPECT_TRUE(option->_word->fit().inside) << option->_word->text;
      EXPECT_FALSE(option->_word->fit().ellipsised) << option->_word->text;
    }
    director->_wordSelectorGroup->gameObject().SetActive(false);

    // The celebration with a quest notice in view, then the ranking: the options button is under
    // both.
    auto* celebrator = dynamic_cast<Celebrator*>(director->_celebrator.get());
    ASSERT_NE(celebrator, nullptr);
    ShowOnly(celebrator->gameObject());
    celebrator->_WinnerText->SetText("GuestPlayer#26ba");
    GameObject* notice = GameObject::Find("Notice");
    ASSERT_NE(notice, nullptr);
    RectTransform::Of(notice)->anchoredPosition = {0, -500};
    picture = Shot("match_celebration" + tag);
    ASSERT_NE(picture, nullptr);
    const Rect winner = celebrator->_WinnerText->rectTransform().canvasRect();
    const Rect shown = RectTransform::Of(notice)->canvasRect();
    EXPECT_TRUE(winner.y + winner.h <= shown.y || winner.y >= shown.y + shown.h)
        << "the quest notice lies over the winner's name";
    celebrator->gameObject().SetActive(false);
    notice->SetActive(false);

    ShowOnly(director->_ranking->gameObject());
    auto* ranking = dynamic_cast<ResultManager*>(director->_resultManager.get());
    ASSERT_NE(ranking, nullptr);
    int score = 211;
    for (const auto& place : ranking->_resultPositions) {
      place->_name->SetText("GuestPlayer#26ba");
      place->_score->SetText(std::to_string(score -= 40));
    }
    picture = Shot("match_ranking" + tag);
    ASSERT_NE(picture, nullptr);
    for (const auto& place : ranking->_resultPositions)
      EXPECT_FALSE(place->_name->fit().ellipsised) << place->_name->text;
    app.scenes().UnloadAll();
  }
}

}  // namespace

namespace {

float Top(const Rect& r) { return r.y + r.h; }  // y upward

// The emoji strip opens with the emojis a new player owns, over the line above the board: never
// over the guessing row or the letter keys. A key sends its emoji to the local seat's bubble.
TEST_F(ScreenFitTest, TheEmojiKeyboardLeavesTheLetterKeysFree) {
  for (const char* language : {"EN", "PT"}) {
    SCOPED_TRACE(language);
    Open(scenes::kMenu, language, 1);  // the menu books the emojis owned from the start
    app.scenes().LoadScene(scenes::kGame);
    GameManager* director = nullptr;
    for (int i = 0; i < 40; ++i) {
      app.RunSeconds(0.5, 1.0 / 60);
      director = GameManager::instance;
      PhoneUser* local = director ? director->GetLocalPlayer() : nullptr;
      if (local && local->_PlayerData) break;
    }
    ASSERT_NE(director, nullptr);
    PhoneUser* local = director->GetLocalPlayer();
    ASSERT_TRUE(local && local->_PlayerData);
    const std::string tag = std::string("_") + language + ".png";

    director->_drawDisplay->gameObject().SetActive(false);
    ShowOnly(director->_main->gameObject());
    ShowOnly(director->_guessDisplay->gameObject());
    auto* keyboard = director->_guessDisplay->gameObject().GetComponentInChildren<EmojisKeyboard>();
    ASSERT_NE(keyboard, nullptr);
    GameObject* opener = director->_guessDisplay->gameObject().FindChild("Emojis/Emoji button");
    ASSERT_NE(opener, nullptr);
    // Touchable, as in a guessing turn.
    director->_guessDisplay->interactable = director->_guessDisplay->blocksRaycasts = true;
    opener->GetComponent<Button>()->Press();
    app.Run(12, 1.0 / 60);
    ASSERT_TRUE(keyboard->open());
    ASSERT_TRUE(keyboard->built());
    EXPECT_EQ(keyboard->keyCount(), 6);  // 0 to 4 and 21

    std::vector<KeyboardButton*> letters;
    director->_guessDisplay->gameObject().GetComponentsInChildren(letters);
    ASSERT_FALSE(letters.empty());
    const Rect strip = RectTransform::Of(keyboard->_panel.get())->canvasRect();
    float lettersTop = 0;
    for (KeyboardButton* k : letters)
      lettersTop = std::max(lettersTop, Top(k->GetComponent<RectTransform>()->canvasRect()));
    const Rect row = RectTransform::Of(director->_guessDisplay->gameObject().FindChild("Row"))
                         ->canvasRect();
    EXPECT_GT(strip.y, Top(row)) << "above the guessing row";
    EXPECT_GT(strip.y, lettersTop) << "above the letter keys";
    where = std::string("emoji keyboard ") + language;
    CheckScreen();
    EXPECT_TRUE(problems.empty()) << Report();
    auto picture = Shot("match_emojis" + tag);
    if (!picture) GTEST_SKIP() << "no offscreen renderer";

    std::vector<EmojiButton*> keys;
    keyboard->_SpawnArea->gameObject().GetComponentsInChildren(keys);
    ASSERT_EQ(keys.size(), 6u);
    keys[1]->GetComponent<Button>()->Press();
    keys[1]->GetComponent<Button>()->Press();
    app.Run(20, 1.0 / 60);
    EXPECT_EQ(local->_PlayerData->PlayerTurn.emojiSent[keys[1]->_emoji], 2);
    EXPECT_TRUE(local->emojiBubbleShown());
    Shot("match_emoji_bubble" + tag);
  }
}

}  // namespace

namespace {

// Each swatch of both palettes, chosen in turn, names its colour right under itself in every
// language: one name at a time, whole, inside the palette's width and clear of the tools under it.
// Pictures of the longest names in English and French (the longest language here) to look at.
TEST_F(ScreenFitTest, TheChosenColourIsNamedUnderItsSwatch) {
  struct Palette {
    const char* name;
    bool safe;
    const std::array<Color, 8>* colours;
    const std::array<const char*, 8>* names;
  };
  const Palette palettes[] = {
      {"usual", false, &scenes::kBoardPalette, &scenes::kBoardPaletteNames},
      {"safe", true, &scenes::kSafeBoardPalette, &scenes::kSafeBoardPaletteNames}};
  for (const Palette& palette : palettes)
    for (const char* language : kLanguages) {
      SCOPED_TRACE(std::string(palette.name) + " " + language);
      PlayerPrefs::SetInt(PreferenceKeys::kSafeColours, palette.safe ? 1 : 0);
      PlayerPrefs::SetString(LocalizationManager::kLanguageKey, language);
      if (auto* texts = LocalizationManager::Instance)
        texts->SetLanguage(
            LocalizationManager::LanguageToInt(LocalizationManager::StringToLanguage(language)));
      app.scenes().LoadScene(scenes::kGame);
      app.RunSeconds(1, 1.0 / 60);
      where = std::string("palette ") + palette.name + " " + language;
      GameManager* director = GameManager::instance;
      ASSERT_NE(director, nullptr);
      ShowOnly(director->_main->gameObject());
      director->_guessDisplay->gameObject().SetActive(false);
      ShowOnly(director->_drawDisplay->gameObject());
      // Touchable, as in a drawing turn.
      director->_drawDisplay->interactable = director->_drawDisplay->blocksRaycasts = true;
      std::vector<ColorButton*> swatches;
      director->_drawDisplay->gameObject().GetComponentsInChildren(swatches);
      ASSERT_EQ(swatches.size(), 8u);
      const Rect row =
          RectTransform::Of(swatches[0]->gameObject().parent()->parent())->canvasRect();
      float toolsTop = 0;  // the undo and clear buttons under the palette
      std::vector<Button*> buttons;
      director->_drawDisplay->gameObject().GetComponentsInChildren(buttons);
      for (Button* b : buttons)
        if (const Rect r = b->rectTransform().canvasRect(); Top(r) < row.y)
          toolsTop = std::max(toolsTop, Top(r));
      ASSERT_GT(toolsTop, 0);
      ColorButton* longest = swatches[0];
      for (size_t i = 0; i < swatches.size(); ++i) {
        ColorButton& swatch = *swatches[i];
        EXPECT_EQ(swatch._color, (*palette.colours)[i]) << i;
        swatch.SetColor();
        app.Run(2, 1.0 / 60);
        ASSERT_NE(swatch._nameLabel.get(), nullptr);
        Text& label = *swatch._nameLabel;
        const std::string name =
            LocalizationManager::Instance->GetLocalizedValue((*palette.names)[i]);
        EXPECT_NE(label.text.find(name), std::string::npos) << label.text << " / " << name;
        EXPECT_TRUE(label.gameObject().activeInHierarchy());
        for (ColorButton* other : swatches) {
          if (other != &swatch) {
            EXPECT_FALSE(other->_nameLabel->gameObject().activeInHierarchy());
          }
        }
        CheckLabel(label);
        // Where the letters are: the box's start, middle or end, as it is aligned.
        const Rect box = label.rectTransform().canvasRect();
        const float width = label.preferredWidth() * label.fit().size / label.fontSize;
        const float left = label.alignment == Text::Align::Left    ? box.x
                           : label.alignment == Text::Align::Right ? box.x + box.w - width
                                                                   : box.center().x - width / 2;
        EXPECT_GE(left, row.x - 0.5f) << label.text;
        EXPECT_LE(left + width, row.x + row.w + 0.5f) << label.text;
        const Rect ring = RectTransform::Of(&swatch.gameObject())->canvasRect();
        EXPECT_TRUE(left <= ring.x + ring.w && left + width >= ring.x)
            << "under its swatch: " << label.text;
        EXPECT_LE(Top(box), row.y + 0.5f) << "under the row";
        EXPECT_GE(box.y, toolsTop - 0.5f) << "over the tools";
        if (label.preferredWidth() > longest->_nameLabel->preferredWidth()) longest = &swatch;
      }
      if (std::string(language) == "EN" || std::string(language) == "FR") {
        longest->SetColor();
        app.Run(2, 1.0 / 60);
        Shot(std::string("palette_") + palette.name + "_" + language + ".png");
      }
    }
  PlayerPrefs::DeleteKey(PreferenceKeys::kSafeColours);
  EXPECT_TRUE(problems.empty()) << Report();
}

}  // namespace
