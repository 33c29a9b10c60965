/*
 * Drives the on-screen keyboard through its own buttons and reads the outcome from the word row.
 * BuildKeyboard supplies the real layout for most tests, while one assembles a bare Keyboard by
 * hand to control its characters and key count. A press travels from the Button to the key, then
 * to the word manager and the row's tokens, and comes back as the key's active flag, sounds and
 * haptic pulses. Tests that type create the word manager first, then the keyboard, then lay a
 * word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "words/keyboard.h"
#include "words/keyboard_button.h"
#include "words/keyboard_factory.h"
#include "words_fixture.h"

namespace {

class KeyboardTest : public WordsFixture {
 protected:
  Keyboard& Build(LanguageCode language) {
    Keyboard& keyboard = BuildKeyboard(root, language);
    Frames(1);  // the rows lay their keys out
    return keyboard;
  }
  // Null when the layout has no such letter. Press dereferences the result, so ask only for
  // letters of the language that was built, such as Ñ on the Spanish keyboard but not on the
  // French one.
  KeyboardButton* Key(Keyboard& keyboard, char32_t letter) {
    for (const Ref<KeyboardButton>& key : keyboard._keyboardButtons)
      if (key && key->_letter == letter) return key.get();
    return nullptr;
  }
  void Press(KeyboardButton* key) { key->GetComponent<Button>()->Press(); }
  Button* DeleteKey(Keyboard& keyboard) {
    GameObject* found = nullptr;
    // The delete key is not in _keyboardButtons, so it is found by object name; renaming that
    // object makes this return null.
    keyboard.gameObject().ForEachInTree([&found](GameObject& o) {
      if (o.name() == "Delete") found = &o;
    });
    return found ? found->GetComponent<Button>() : nullptr;
  }
};

TEST_F(KeyboardTest, EachLanguageHasItsLettersOnBigKeysThatFitTheScreen) {
  struct Case {
    LanguageCode language;
    std::u32string letters;
  };
  const Case cases[] = {
      {LanguageCode::EN, U"QWERTYUIOPASDFGHJKLZXCVBNM"},
      {LanguageCode::ES, U"QWERTYUIOPASDFGHJKLÑZXCVBNM"},
      {LanguageCode::FR, U"AZERTYUIOPQSDFGHJKLMWXCVBN"},
      {LanguageCode::PT, U"QWERTYUIOPASDFGHJKLZXCVBNM"},
  };
  for (const Case& c : cases) {
    Keyboard& keyboard = Build(c.language);
    ASSERT_EQ(keyboard._keyboardButtons.size(), c.letters.size());
    for (size_t i = 0; i < c.letters.size(); ++i) {
      const KeyboardButton& key = *keyboard._keyboardButtons[i].get();
      EXPECT_EQ(key._letter, c.letters[i]);
      EXPECT_EQ(key._letterText->text, Utf8::Encode(c.letters[i]));
    }
    std::vector<GameObject*> keys;
    for (const auto& key : keyboard._keyboardButtons) keys.push_back(&key->gameObject());
    // Added by hand so that the delete key meets the same size and screen limits as the letters.
    keys.push_back(&DeleteKey(keyboard)->gameObject());
    for (GameObject* key : keys) {
      const Rect r = RectTransform::Of(key)->canvasRect();
      EXPECT_GE(r.h, 130) << key->name();
      EXPECT_GE(r.w, 90) << key->name();
      EXPECT_GE(r.x, 0) << key->name();
      EXPECT_LE(r.x + r.w, 1080.5f) << key->name();
      EXPECT_GE(r.y, 0) << key->name();
    }
    GameObject::Destroy(&keyboard.gameObject());
    Frames(1);
  }
}

TEST_F(KeyboardTest, KeysBeyondTheLettersAreHidden) {
  Keyboard* keyboard = nullptr;
  std::vector<KeyboardButton*> keys;
  {
    Construction construction;
    keyboard = &GameObject::Create("Keyboard", root)->AddComponent<Keyboard>();
    // Two letters but three UTF-8 bytes: counting bytes would give the third key something to
    // show.
    keyboard->_languageChars = {"AÑ"};
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("Key", &keyboard->gameObject());
      keys.push_back(&o->AddComponent<KeyboardButton>());
      keyboard->_keyboardButtons.push_back(keys.back());
    }
  }
  EXPECT_EQ(keys[0]->_letter, U'A');
  EXPECT_EQ(keys[1]->_letter, U'Ñ');
  EXPECT_TRUE(keys[1]->gameObject().activeSelf());
  EXPECT_FALSE(keys[2]->gameObject().activeSelf());
}

TEST_F(KeyboardTest, PlacedLetterGivesAPulseAndATickTheRowCheckDoesNot) {
  MakeWords();
  Keyboard& keyboard = Build(LanguageCode::ES);
  Lay("ÑU");
  // The Spanish layout also has an Ñ key; the plain N is pressed to show that the token takes the
  // word's own letter.
  Press(Key(keyboard, U'N'));
  EXPECT_TRUE(Key(keyboard, U'N')->_active);
  EXPECT_EQ(Token(0)._guessedValue, U'Ñ');
  EXPECT_EQ(HapticPulses(), 1);
  EXPECT_EQ(Count("points"), 1);

  Press(Key(keyboard, U'U'));  // completes the row: the check answers
  EXPECT_TRUE(words->correct());
  EXPECT_FALSE(Key(keyboard, U'U')->_active);
  EXPECT_EQ(Count("points"), 1);
  EXPECT_EQ(Count("acertar"), 1);

  Press(Key(keyboard, U'A'));  // typing is locked after a right row
  EXPECT_FALSE(Key(keyboard, U'A')->_active);
  // Still the one pulse from N: neither the completing U nor the locked A added another.
  EXPECT_EQ(HapticPulses(), 1);
  EXPECT_EQ(Count("points"), 1);
}

TEST_F(KeyboardTest, DeleteKeyEmptiesTheLastTypedToken) {
  MakeWords();
  Keyboard& keyboard = Build(LanguageCode::FR);
  Lay("ÉTÉ");
  Press(Key(keyboard, U'E'));
  Press(Key(keyboard, U'T'));
  EXPECT_EQ(Row(), "ÉT_");
  DeleteKey(keyboard)->Press();
  EXPECT_EQ(Row(), "É__");
  // The cursor was on token 2 and steps back to the slot it emptied.
  EXPECT_EQ(words->actualToken(), 1);
}

}  // namespace
