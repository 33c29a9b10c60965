/*
 * Drives the leave-match prompt through the back key and Leave in a small match scene. SetUp
 * registers a "Menu" scene that counts its loads, creates the director whose presence lets the key
 * open the prompt, and gives the prompt a cover. Leave fades that cover up, loads the menu behind
 * it and fades it down again. The canvas survives the load, so prompt and cover can still be read
 * once the menu has replaced the match.
 */
#include "progression/pop_up_leave_match.h"

#include <gtest/gtest.h>

#include "match/game_manager.h"
#include "platform/ui/canvas_group.h"
#include "progression/options_manager.h"
#include "progression/pop_up_fixture.h"

namespace {

// A match scene with a director, and the prompt with its cover on a root kept across loads.
class PopUpLeaveMatchTest : public PopUpFixture {
 protected:
  void SetUp() override {
    PopUpFixture::SetUp();
    app.scenes().Register("Menu", [this](Scene&) {
      ++menuLoads;
      GameObject::Create("Menu");
    });
    director = &GameObject::Create("Director")->AddComponent<GameManager>();
    // Built active so that it wakes by the end of the Frames(1) below; the first test then expects
    // it closed but already listening for the key.
    prompt = MakePopUp<PopUpLeaveMatch>(true, [this](BarePopUp<PopUpLeaveMatch>& b) {
      RectTransform& cover = RectTransform::Create("Cover", canvas);
      fade = &cover.gameObject().AddComponent<CanvasGroup>();
      fade->SetVisible(false);
      b.popUp->_fade = fade;
    });
    GameObject::DontDestroyOnLoad(canvas);
    Frames(1);
  }
  // Alpha can be compared with exactly 1 because showing sets the group outright, without a fade.
  bool Open() { return prompt.object().activeSelf() && prompt.group->alpha == 1; }

  GameManager* director = nullptr;
  BarePopUp<PopUpLeaveMatch> prompt;
  CanvasGroup* fade = nullptr;
  int menuLoads = 0;
};

TEST_F(PopUpLeaveMatchTest, TheBackKeyOpensAndClosesThePromptAgainAndAgain) {
  EXPECT_FALSE(Open());
  PressBack();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(prompt.popUp->shown());
  PressBack();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(prompt.object().activeSelf()) << "a closed prompt deactivates itself";
  PressBack();
  EXPECT_TRUE(Open()) << "and still hears the next press";
  prompt.popUp->Hide();  // the "keep playing" button
  PressBack();
  EXPECT_TRUE(Open()) << "closed by its button, opened by the key";
}

// One press acts on the topmost pop-up only, whichever of the two heard the key first.
TEST_F(PopUpLeaveMatchTest, ClosingTheOptionsWithTheBackKeyDoesNotOpenThePrompt) {
  for (const bool optionsFirst : {false, true}) {
    SCOPED_TRACE(optionsFirst ? "options listening before the prompt" : "prompt first");
    auto options = MakePopUp<OptionsManager>(
        true, [](BarePopUp<OptionsManager>& b) { b.popUp->_optionsScreen = b.group; });
    Frames(1);
    // In the first pass the prompt from SetUp is older than the options; rebuilding it reverses
    // the order in which the two listen. The old prompt needs a frame to go, or it would hear the
    // key as well. The new one has no cover, which is enough here since Leave is not called.
    if (optionsFirst) {  // a prompt built after the options
      GameObject::Destroy(&prompt.object());
      Frames(1);
      prompt = MakePopUp<PopUpLeaveMatch>(true);
      Frames(1);
    }
    options.popUp->Show();  // the gear button
    PressBack();
    EXPECT_FALSE(options.object().activeSelf()) << "the options close";
    EXPECT_FALSE(Open()) << "and the prompt stays closed";
    PressBack();
    EXPECT_TRUE(Open()) << "the next press opens it";
    PressBack();
    EXPECT_FALSE(Open());
    GameObject::Destroy(&options.object());
    Frames(1);
  }
}

TEST_F(PopUpLeaveMatchTest, WithoutAMatchDirectorTheBackKeyDoesNothing) {
  // The destruction needs the following frame to take effect, so the key is pressed only after it.
  GameObject::Destroy(&director->gameObject());
  Frames(1);
  PressBack();
  EXPECT_FALSE(Open());
}

TEST_F(PopUpLeaveMatchTest, LeavingRaisesTheCoverLoadsTheMenuOnceAndLowersTheCoverThere) {
  PressBack();
  prompt.popUp->Leave();
  // Comes before any frame has run, so the first call must already have marked the leave as under
  // way; menuLoads stays at 1 to the end.
  prompt.popUp->Leave();  // a double tap
  Frames(1);
  EXPECT_TRUE(fade->interactable && fade->blocksRaycasts) << "touchable as the fade starts";
  EXPECT_GT(fade->alpha, 0);
  EXPECT_LT(fade->alpha, 1);
  EXPECT_EQ(menuLoads, 0);
  // About 0.27 s after Leave the menu is in and the cover still more than half up; the 0.3 s
  // further down are enough to lower it completely.
  Seconds(0.25);
  EXPECT_EQ(menuLoads, 1);
  EXPECT_EQ(app.scenes().activeScene().name(), "Menu");
  EXPECT_FALSE(prompt.object().activeSelf()) << "hidden once the menu is in";
  EXPECT_GT(fade->alpha, 0.5f) << "the cover spans the load";

  Seconds(0.3);
  EXPECT_FLOAT_EQ(fade->alpha, 0);
  EXPECT_FALSE(fade->interactable || fade->blocksRaycasts);
  EXPECT_EQ(menuLoads, 1);
  // The director was not kept across loads as the canvas was, so it went with the match scene. The
  // prompt did survive and may still hear the key, but must stay closed.
  PressBack();
  EXPECT_FALSE(Open()) << "no director in the menu";
}

}  // namespace
