/*
 * Follows a player's name from the keyboard to the store. SetUp builds an input field whose label
 * is also the pop-up's `_text`, so injected text travels from the event system to the selected
 * field, into that label, and from there to the preferences on Confirm. Storing needs a
 * MenuManager in the scene; without one Confirm just closes the pop-up.
 */
#include "progression/pop_up_name_input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "progression/menu_manager.h"
#include "progression/pop_up_fixture.h"
#include "progression/preference_keys.h"

namespace {

// Everything a label shows, piece by piece, as laid out.
std::string Shown(Text& label) {
  std::string out;
  for (const TextLine& line : label.layout().lines)
    for (const TextPiece& piece : line.pieces) out += piece.text;
  return out;
}

class PopUpNameInputTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    entry = MakePopUp<PopUpNameInput>(false, [this](BarePopUp<PopUpNameInput>& b) {
      RectTransform& box = RectTransform::Create("Field", &b.area->gameObject());
      box.sizeDelta = {900, 160};
      field = &box.gameObject().AddComponent<InputField>();
      RectTransform& labelRect = RectTransform::Create("Text", &box.gameObject());
      labelRect.Stretch();
      label = &labelRect.gameObject().AddComponent<Text>();
      field->textComponent = label;
      b.popUp->_text = label;
    });
  }
  // The frame after Show lets the field become the selected one, so that text injected next has a
  // receiver.
  void Open() {
    entry.object().SetActive(true);
    entry.popUp->Show();
    Frames(1);
  }

  BarePopUp<PopUpNameInput> entry;
  InputField* field = nullptr;
  Text* label = nullptr;
};

TEST_F(PopUpNameInputTest, ATypedNameWithTagsIsShownAndStoredExactlyAsTyped) {
  MenuManager& menu = GameObject::Create("Menu")->AddComponent<MenuManager>();
  Open();
  EXPECT_EQ(events.selected(), field) << "opens ready to type";
  // The literal is split because a hex escape takes in every hex digit after it, and the next
  // letter, "a", is one. The bytes C3 AD are a single letter in UTF-8, so these 17 bytes count as
  // 16 characters: 10 for the tagged "Ana", 1 space and 5 for the surname.
  const std::string typed =
      "<b>Ana</b> Mar\xC3\xAD"
      "a";  // the 16 characters a name may have
  events.InjectText(typed);
  Frames(1);
  EXPECT_EQ(label->text, typed);
  EXPECT_FALSE(label->richText);
  // Checking `text` alone would not be enough: with rich text on it would still hold the tags
  // while the layout dropped them.
  EXPECT_EQ(Shown(*label), typed) << "the tags are letters, not styles";

  entry.popUp->Confirm();
  EXPECT_EQ(PlayerPrefs::GetString(PreferenceKeys::_userName), typed);
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_FALSE(entry.object().activeSelf());
  EXPECT_EQ(MenuManager::instance.get(), &menu);
}

TEST_F(PopUpNameInputTest, WithoutAMenuConfirmOnlyCloses) {
  Open();
  events.InjectText("Luis");
  Frames(1);
  entry.popUp->Confirm();
  EXPECT_FALSE(entry.object().activeSelf());
  // HasKey tells "nothing stored" from "an empty name stored", which reading the string could not.
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::_userName));
}

}  // namespace
