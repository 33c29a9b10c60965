/*
 * Checks how a resource name turns into a file and its text, at once through LoadText and Path and
 * over frames through LoadTextAsync. The base fixture points AppPaths at the data folder inside a
 * fresh TempDir, so Put makes files a name may reach, while files written straight through root
 * lie outside it. The derived fixture adds an App and moves reads to their own thread, because a
 * request reports its result only once a later App::Step has run.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/storage/app_paths.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is made even if a test puts nothing in it, so a missing resource is tested
    // against a data folder that exists.
    fs::create_directories(data());
    AppPaths::SetDataDir(data());
  }
  void TearDown() override { AppPaths::Reset(); }
  fs::path data() const { return root / "data"; }
  void Put(const std::string& rel, const std::string& text) const {
    root.Write("data/" + rel, text);
  }
  TempDir root;
};

TEST_F(ResourcesTest, NameMapsToTheFirstExtensionThatExists) {
  Put("Texts.csv", "Code,EN\nPLAY,Play\n");
  Put("Draws/Drawings.json", "{}");
  Put("Notes.txt", "note");
  Put("Both.csv", "csv");
  Put("Both.json", "json");
  // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
  // and the C of Code is one.
  Put("Marked.csv", "\xEF\xBB\xBF" "Code,EN");
  struct Case {
    const char* name;
    const char* file;
    const char* text;
  } cases[] = {
      {"Texts", "Texts.csv", "Code,EN\nPLAY,Play\n"},
      {"Draws/Drawings", "Draws/Drawings.json", "{}"},
      {"Notes", "Notes.txt", "note"},
      {"Both", "Both.csv", "csv"},
      {"Marked", "Marked.csv", "Code,EN"},  // byte-order mark dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ResourceText r = Resources::LoadText(c.name);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text, c.text);
    // Both sides are compared as paths, so the check does not hang on how r.path spells its
    // separators.
    EXPECT_EQ(fs::path(r.path), data() / c.file);
  }
}

TEST_F(ResourcesTest, MissingResourceNamesItselfAndEveryPathTried) {
  const ResourceText r = Resources::LoadText("Words");
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.text.empty());
  EXPECT_NE(r.error.find("\"Words\""), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("not found"), std::string::npos) << r.error;
  for (const char* ext : {".csv", ".json", ".txt"})
    EXPECT_NE(r.error.find((data() / (std::string("Words") + ext)).string()), std::string::npos)
        << r.error;
}

TEST_F(ResourcesTest, UnreadableFileIsAnErrorNotAFallThrough) {
  // A folder bearing the name of the first candidate counts as found, so the lookup must stop
  // there with an error and not go on to the readable Texts.json.
  fs::create_directories(data() / "Texts.csv");  // there, but cannot be read as a file
  Put("Texts.json", "{}");
  const ResourceText r = Resources::LoadText("Texts");
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("\"Texts\""), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("cannot be read from " + (data() / "Texts.csv").string()),
            std::string::npos)
      << r.error;
}

TEST_F(ResourcesTest, NamesThatLeaveTheDataFolderAreRefused) {
  // Secret.csv does exist one level above the data folder, so a name that got out would load
  // "outside" instead of merely failing to find a file.
  root.Write("Secret.csv", "outside");
  Put("sub/x.csv", "inside");
  // The second name goes down one folder and up two, which ends at root/Secret. The count 15 is 5
  // for Texts, 1 for the NUL and 9 for ../Secret; without it the string would stop at Texts.
  const std::string names[] = {"../Secret", "sub/../../Secret", (root / "Secret").string(),
                               std::string("Texts\0../Secret", 15), "", "..\\Secret", ".."};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ResourceText r = Resources::LoadText(name);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.text.empty());
    EXPECT_EQ(r.error.find('\0'), std::string::npos);
    EXPECT_TRUE(Resources::Path(name).empty());
  }
  EXPECT_EQ(Resources::LoadText("sub/./x").text, "inside");  // staying inside is fine
  EXPECT_EQ(Resources::Path("Sprites/pen.png"), data() / "Sprites" / "pen.png");
}

class ResourceRequestTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    // readInline is static and outlives the fixture, so TearDown has to set it back to true for
    // tests that run later in the process.
    ResourceRequest::readInline = false;  // the reads on their own thread
  }
  void TearDown() override {
    ResourceRequest::readInline = true;
    ResourcesTest::TearDown();
  }
  // Steps frames until the request is done; a bounded number of frames, no sleeping.
  long StepUntilDone(ResourceRequest& r) {
    // The bound turns a request that never finishes into a failed assertion in the caller instead
    // of a hang, and the yield lets the reading thread run.
    for (int i = 0; i < 100000 && !r.isDone(); ++i) {
      app.Step(1.0 / 60.0);
      std::this_thread::yield();
    }
    return Time::frameCount();
  }
  App app;
};

TEST_F(ResourceRequestTest, NotDoneInTheFrameOfTheRequestEvenWhenTheReadIsOver) {
  Put("Texts.csv", "Code,EN\n");
  app.Step(1.0 / 60.0);
  auto r = Resources::LoadTextAsync("Texts");
  // Waits for the thread without stepping the app, so the frame stays that of the request and the
  // checks below see a finished read that is not yet published.
  for (int i = 0; i < 10000000 && !r->readFinished(); ++i) std::this_thread::yield();
  ASSERT_TRUE(r->readFinished());
  EXPECT_FALSE(r->isDone());
  EXPECT_FALSE(r->ok());
  EXPECT_TRUE(r->text().empty());

  app.Step(1.0 / 60.0);
  EXPECT_TRUE(r->isDone());
  EXPECT_TRUE(r->ok()) << r->error();
  EXPECT_EQ(r->text(), "Code,EN\n");
}

TEST_F(ResourceRequestTest, LargeReadCompletesOnALaterFrame) {
  // 8 << 20 is 8,388,608 bytes.
  const std::string big(8 << 20, 'd');
  Put("Draws/Drawings.json", big);
  auto r = Resources::LoadTextAsync("Draws/Drawings");
  const long requested = Time::frameCount();
  const long doneAt = StepUntilDone(*r);
  ASSERT_TRUE(r->isDone());
  EXPECT_GT(doneAt, requested);
  EXPECT_EQ(r->text().size(), big.size());
  EXPECT_EQ(r->text(), big);
}

TEST_F(ResourceRequestTest, FailuresArriveLikeResultsOnALaterFrame) {
  for (const char* name : {"Missing", "../Secret"}) {
    SCOPED_TRACE(name);
    auto r = Resources::LoadTextAsync(name);
    EXPECT_FALSE(r->isDone());
    EXPECT_GT(StepUntilDone(*r), r->requestFrame());
    ASSERT_TRUE(r->isDone());
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error().find(name), std::string::npos) << r->error();
  }
}

}  // namespace
