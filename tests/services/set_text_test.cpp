/*
 * Runs a label against a real localization service and small CSV tables, and checks the text it
 * shows frame by frame. The tables are written to a scoped data directory first, then the service
 * and the label are made, in either order, and each frame lets the label pick up the current
 * language. The tests also cover link tokens, upper case, missing columns and fitting a parent to
 * the label's height.
 */
#include "services/set_text.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/app_addresses.h"
#include "services/localization_fixture.h"

namespace {

// Language numbers do not follow the column order: 2 is PT and 3 is FR, although FR stands before
// PT here. The links row repeats the privacy token to show that each occurrence is replaced.
constexpr const char* kTable =
    "Code,EN,ES,FR,PT,IT\n"
    "hello,Hello,Hola,Bonjour,Olá,Ciao\n"
    "links,<link='privacy'>A</link> <link='terms'>B</link> <link='privacy'>C</link>,x,x,x,x\n";

class SetTextTest : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    // The tables have to exist before a test calls Service(), which is when they are needed.
    data.Write("Texts.csv", kTable);
    data.Write("Words.csv", "Code,EN,ES,FR,PT,IT\ncat,cat,gato,chat,gato,gatto\n");
    data.Write("DrawingChalenges.csv", "Code,EN,ES,FR,PT,IT\nsunUpper,a,b,c,d,e\n");
  }
  SetText& Label(const char* code, GameObject* parent = nullptr) {
    RectTransform& rect = RectTransform::Create(std::string("Label ") + code, parent);
    // The member points at the newest label's text, so a test making a second label must keep its
    // own pointer to the first.
    text = &rect.gameObject().AddComponent<Text>();
    text->text = "as authored";
    SetText& label = rect.gameObject().AddComponent<SetText>();
    label.textCode = code;
    return label;
  }

  ScopedDataDir data;
  Text* text = nullptr;
};

TEST_F(SetTextTest, ShowsTheCodeAndFollowsLanguageChanges) {
  LocalizationManager& service = Service();
  SetText& label = Label("hello");
  Frames(1);
  EXPECT_EQ(text->text, "Hello");
  service.SetLanguage(1);
  Frames(1);
  EXPECT_EQ(text->text, "Hola") << "the next frame picks the new language up";
  EXPECT_EQ(label.GetRawText(), "Hola");
  label.toUpperCase = true;
  service.SetLanguage(2);
  Frames(1);
  // Upper-casing has to handle the accented letter too, which is more than one byte in UTF-8.
  EXPECT_EQ(text->text, "OLÁ");
}

TEST_F(SetTextTest, AnEmptyCodeShowsMissingUntilTheLanguageIsNotEnglish) {
  LocalizationManager& service = Service();
  Label("");
  Frames(2);
  EXPECT_EQ(text->text, "Missing");
  service.SetLanguage(3);
  Frames(1);
  // This is the table's not-found form, the code followed by " Key Not Found"; the code is empty,
  // so the text begins with a space.
  EXPECT_EQ(text->text, " Key Not Found");
}

TEST_F(SetTextTest, ALabelMadeBeforeTheServiceFillsItselfInLater) {
  Label("hello");
  Frames(2);
  EXPECT_EQ(text->text, "") << "applied empty at start, nothing to look up yet";
  Service();
  Frames(1);
  EXPECT_EQ(text->text, "Hello");
}

TEST_F(SetTextTest, LinkTokensBecomeTheQuotedPageAddresses) {
  Service();
  SetText& label = Label("links");
  Frames(1);
  const std::string privacy = std::string("<link=\"") + AppAddresses::kPrivacy + "\">";
  const std::string terms = std::string("<link=\"") + AppAddresses::kTerms + "\">";
  EXPECT_EQ(text->text, privacy + "A</link> " + terms + "B</link> " + privacy + "C</link>");
  // The quotes appear only in the expanded addresses, so finding none proves that GetRawText()
  // returns the text before expansion.
  EXPECT_EQ(label.GetRawText().find('"'), std::string::npos) << "the raw text keeps the tokens";
  // The input holds the written-out characters backslash, r, backslash, n, as a CSV cell would;
  // each such group becomes one real line feed.
  EXPECT_EQ(SetText::Expand("one\\r\\ntwo\\r\\n"), "one\ntwo\n");
}

TEST_F(SetTextTest, SetIdAppliesAtOnce) {
  Service();
  SetText& label = Label("");
  Frames(1);
  label.SetId("hello");
  // No frame runs between SetId() and this check, so the text must change within the call itself.
  EXPECT_EQ(text->text, "Hello");
}

// A table without the current language: a label that never showed a text tries every frame but
// logs once (a missing text must not flood the log); one that already showed a text keeps it. Each
// language that is missing is reported once.
TEST_F(SetTextTest, AMissingLanguageColumnIsLoggedAndLeavesTheLabel) {
  data.Write("Texts.csv", "Code,EN\nhello,Hello\n");
  // The stored language is set before the service is made, so it starts in FR, a column this table
  // lacks.
  PlayerPrefs::SetString("Language", "FR");
  LocalizationManager& service = Service();
  Label("hello");
  Text* never = text;
  Frames(3);
  EXPECT_EQ(never->text, "");
  const auto count = [] {
    size_t n = 0;
    // Stepping one character past each match keeps the same entry from being found again.
    for (size_t at = 0; (at = Log::Recent().find("has no column for", at)) != std::string::npos; ++at)
      ++n;
    return n;
  };
  EXPECT_EQ(count(), 1u) << "once, though asked every frame";

  service.SetLanguage(0);
  Frames(1);
  EXPECT_EQ(never->text, "Hello");
  // Clearing the log makes the next count cover only what the change to IT adds.
  Log::ClearRecent();
  service.SetLanguage(4);  // IT, missing too
  Frames(3);
  EXPECT_EQ(never->text, "Hello");
  EXPECT_EQ(count(), 1u);
  Log::ClearRecent();
  service.SetLanguage(3);  // FR again: already reported
  Frames(3);
  EXPECT_EQ(count(), 0u);
}

TEST_F(SetTextTest, AutoSizeFitterGivesTheParentTheLabelsHeight) {
  Service();
  RectTransform& parent = RectTransform::Create("Panel");
  // Only the height of 10 may change; the width of 600 is checked at the end to show that the
  // fitter leaves it alone.
  parent.SetSize({600, 10});
  SetText& label = Label("hello", &parent.gameObject());
  label.autoSizeFitter = true;
  text->autoHeight = true;
  RectTransform::Of(&text->gameObject())->SetSize({600, 10});
  Frames(2);
  const float height = RectTransform::Of(&text->gameObject())->size().y;
  EXPECT_GT(height, 10.f);
  EXPECT_FLOAT_EQ(parent.size().y, height);
  EXPECT_FLOAT_EQ(parent.size().x, 600.f);
}

}  // namespace
