/*
 * Checks the debug overlay in two parts: the static helpers that format times and colours, which
 * need no App, and the overlay the manager builds when its debugger is enabled. The second part
 * registers a factory for the overlay, finds the result by name and reads the text of its label
 * after each step.
 */
#include "ads/ads_debugger.h"

#include "platform/storage/object_resources.h"
#include "platform/ui/text.h"
#include "ads_fixture.h"

namespace {
using Orvalis::AdLogContext;
using Orvalis::AdsDebugger;
using Orvalis::AdsManager;

TEST(AdsDebuggerText, TimeStampsAndColours) {
  // Fractions are dropped, so 3599.9 stays at 59:59; 90061 s is 25 h 1 min 1 s and shows as
  // 01:01:01.
  struct Case {
    float seconds;
    const char* text;
  } times[] = {{0, "00:00:00"}, {65, "00:01:05"}, {3599.9f, "00:59:59"}, {36000, "10:00:00"},
               {90061, "01:01:01"}};  // hours start again after 24
  for (const Case& c : times) EXPECT_EQ(AdsDebugger::GetTimeString(c.seconds), c.text);
  EXPECT_EQ(AdsDebugger::TimeInt2String(7), "07");
  EXPECT_EQ(AdsDebugger::TimeInt2String(42), "42");
  EXPECT_EQ(AdsDebugger::GetTextColorString(AdLogContext::BANNER), "<color=#00FFFF>");
  EXPECT_EQ(AdsDebugger::GetTextColorString(AdLogContext::REWARDED), "<color=yellow>");
  EXPECT_EQ(AdsDebugger::GetTextColorString(static_cast<AdLogContext>(99)), "<color=white>");
}

class AdsDebuggerTest : public AdsFixture {};

TEST_F(AdsDebuggerTest, TheManagerMakesItAndItShowsEveryLineColouredByContext) {
  // Registered before the manager is made, because the manager creates its overlay from this
  // resource.
  ObjectResources::Register(AdsManager::kDebuggerResource, [] {
    Construction scope;
    GameObject& root = *GameObject::Create(AdsManager::kDebuggerResource);
    auto& label = GameObject::Create("Log", &root)->AddComponent<Text>();
    root.AddComponent<AdsDebugger>().m_debugTexts = &label;
    return &root;
  });
  AdsManager& m = MakeManager([](AdsManager& a) { a.m_enableDebugger = true; });
  Run(1);
  GameObject* overlay = GameObject::Find(AdsManager::kDebuggerResource);
  ASSERT_NE(overlay, nullptr);
  Text* label = overlay->GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text.rfind("Draw & Guess ", 0), 0u) << "the header comes first";
  EXPECT_NE(label->text.find("<color=white>[00:00:00] </color><color=white>COUNTRY: DE"),
            std::string::npos);

  // With the second already run this makes 65 s, hence the stamp 00:01:05 on the next line logged.
  Run(64);
  m.Log("banner line", AdLogContext::BANNER, false);
  EXPECT_NE(label->text.find("<color=white>[00:01:05] </color><color=#00FFFF>banner line</color>\n"),
            std::string::npos);

  // More lines than the label keeps: the oldest go, while the header and the newest stay.
  for (int i = 0; i < 200; ++i) m.Log("line " + std::to_string(i), AdLogContext::GENERAL, false);
  int lines = 0;
  for (char ch : label->text) lines += ch == '\n';
  EXPECT_EQ(lines, AdsDebugger::kMaxLines);
  EXPECT_EQ(label->text.rfind("Draw & Guess ", 0), 0u) << "the header stays";
  EXPECT_NE(label->text.find("line 199"), std::string::npos);
  EXPECT_EQ(label->text.find("line 0</color>"), std::string::npos);
}
}  // namespace
