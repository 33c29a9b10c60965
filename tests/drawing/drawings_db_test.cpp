/*
 * Covers how the drawings table is filled from assets or from a JSON file, converted from raw data
 * and saved. Db() makes a database with its source already set, and running frames moves the load
 * along until either DrawingsLoaded or loadFailed() turns true. Assets are taken in batches on the
 * frame itself, while the file is read on a background thread, so tests of the latter wait with
 * UntilSettled() instead of counting frames. Files live in a temporary directory that the data
 * path points to.
 */
#include "drawing/drawings_db.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "drawing/drawings_file.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class DrawingsDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppPaths::SetDataDir(dir / "data");
    // The recent log is emptied so that an error found there later was logged by this test.
    Log::ClearRecent();
  }
  void TearDown() override { AppPaths::Reset(); }

  DrawingsDB& Db(DrawingsSource source, std::vector<UserDraw> assets = {}) {
    Construction scope;  // the scene sets the values before the database wakes
    auto& db = GameObject::Create("Drawings")->AddComponent<DrawingsDB>();
    db._source = source;
    db._userDraws = std::move(assets);
    return db;
  }
  static std::vector<UserDraw> Assets(int n, const char* word = "cat") {
    std::vector<UserDraw> v;
    // Asset i has a single point with x = i and y = 1, in colour 0.
    for (int i = 0; i < n; ++i) v.push_back({std::to_string(i) + "|1@0", word, 1});
    return v;
  }
  static size_t Total(const DrawingsDB& db) {
    size_t n = 0;
    for (const auto& [word, list] : db.Drawings()) n += list.size();
    return n;
  }
  // Frames until the load is over either way. The file is read on a background thread, which
  // may take longer than many instant frames: yield to it between frames.
  void UntilSettled(const DrawingsDB& db) {
    // The frame limit turns a load that never settles into a failed check instead of a hang.
    // Callers still have to check which of the two outcomes ended the loop.
    for (int i = 0; i < 1000000 && !db.DrawingsLoaded && !db.loadFailed(); ++i) {
      app.Run(1);
      std::this_thread::yield();
    }
  }

  // Declared before the app and therefore destroyed after it, so the directory outlives the
  // objects that read from it.
  TempDir dir;
  App app;
};

TEST_F(DrawingsDBTest, AssetsLoadTenAFrame) {
  DrawingsDB& db = Db(DrawingsSource::users, Assets(25));
  // Running totals for 25 assets at ten a frame: two full batches and one of 5.
  const size_t expected[] = {10, 20, 25};
  for (size_t frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(db.DrawingsLoaded) << "before frame " << frame + 1;
    app.Run(1);
    EXPECT_EQ(Total(db), expected[frame]) << "after frame " << frame + 1;
  }
  EXPECT_TRUE(db.DrawingsLoaded) << "at the end of the third frame";
  EXPECT_FALSE(db.loadFailed());
  EXPECT_EQ(DrawingsDB::Instance, &db);
}

TEST_F(DrawingsDBTest, AssetWordsAreUpperCasedIntoOneKeyAndLookUpIsExact) {
  DrawingsDB& db =
      Db(DrawingsSource::users, {{"1|1@0", "Cat", 0}, {"2|2@3", "dog", 0}, {"3|3@0", "CAT", 0}});
  app.Run(1);
  ASSERT_TRUE(db.DrawingsLoaded);
  EXPECT_EQ(db.Drawings().Keys(), (std::vector<std::string>{"CAT", "DOG"}));
  // Cat and CAT share one upper-case key, and their drawings keep the order of the assets, x 1
  // before x 3.
  const std::vector<DrawData>& cats = *db.Drawings().Find("CAT");
  ASSERT_EQ(cats.size(), 2u);
  EXPECT_EQ(cats[0].drawing[0].x, std::vector<float>{1}) << "asset order";
  EXPECT_EQ(cats[1].drawing[0].x, std::vector<float>{3});
  EXPECT_EQ((*db.Drawings().Find("DOG"))[0].drawing[0].color, 3);
  for (const char* word : {"CAT", "DOG"}) EXPECT_TRUE(db.DrawingExists(word)) << word;
  // Only the stored words are put in upper case, not the word asked for, so callers have to pass
  // it in upper case themselves.
  for (const char* word : {"cat", "Cat", "CAT ", "", "COW"})
    EXPECT_FALSE(db.DrawingExists(word)) << word;
}

TEST_F(DrawingsDBTest, MalformedAssetFailsTheLoadAndSaysWhichOne) {
  std::vector<UserDraw> assets = Assets(12);
  // Index 11 falls in the second batch, so ten good drawings are already in when the load fails.
  // Its second stroke lacks a y value.
  assets[11] = {"1|1@0%2|@0", "house", 0};
  DrawingsDB& db = Db(DrawingsSource::users, assets);
  // Two frames reach the bad asset; the rest show that loading does not carry on to success
  // afterwards.
  app.Run(5);
  EXPECT_FALSE(db.DrawingsLoaded);
  ASSERT_TRUE(db.loadFailed());
  EXPECT_NE(db.loadError().find("drawing asset 11"), std::string::npos) << db.loadError();
  EXPECT_NE(db.loadError().find("house"), std::string::npos) << db.loadError();
  EXPECT_NE(Log::Recent().find(db.loadError()), std::string::npos) << "logged as an error";
}

TEST_F(DrawingsDBTest, DrawingsFileLoadsFromTheResource) {
  dir.Write(
      "data/Draws/Drawings.json",
      R"({"CAT":[{"word":"CAT","recognized":true,"drawing":[{"color":2,"x":[1,2],"y":[3,4]}]}],)"
      R"("SUN":[{"drawing":[]},{"drawing":[]}]})");
  DrawingsDB& db = Db(DrawingsSource::json);
  app.Run(1);
  EXPECT_FALSE(db.DrawingsLoaded) << "the file arrives on a later frame";
  UntilSettled(db);
  ASSERT_TRUE(db.DrawingsLoaded) << db.loadError();
  EXPECT_EQ(db.Drawings().Keys(), (std::vector<std::string>{"CAT", "SUN"}));
  EXPECT_EQ((*db.Drawings().Find("CAT"))[0].drawing[0].y, (std::vector<float>{3, 4}));
  EXPECT_EQ(db.Drawings().Find("SUN")->size(), 2u);
}

TEST_F(DrawingsDBTest, FailedDrawingsFileLoadsNameTheFileAndThePlace) {
  const struct {
    const char* content;  // nullptr: no file
    const char* mentions[2];
  } cases[] = {
      {nullptr, {"Draws/Drawings", ""}},
      {"{\"CAT\":[{\"drawing\":[{\"x\":[1,],\"y\":[2]}]}]}", {"Drawings.json", "line 1, column"}},
      {"[]", {"Drawings.json", ""}},
      {"{}", {"Drawings.json", "no words"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "(missing)");
    // Each case starts with an empty data directory, so a null content really means that there is
    // no file.
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    if (c.content) dir.Write("data/Draws/Drawings.json", c.content);
    DrawingsDB& db = Db(DrawingsSource::json);
    UntilSettled(db);
    EXPECT_FALSE(db.DrawingsLoaded);
    ASSERT_TRUE(db.loadFailed());
    for (const char* m : c.mentions)
      EXPECT_NE(db.loadError().find(m), std::string::npos) << db.loadError();
    // The database is destroyed and a frame run before the next case makes its own, so the cases
    // do not overlap.
    GameObject::Destroy(&db.gameObject());
    app.Run(1);
  }
}

TEST_F(DrawingsDBTest, RawConversionKeepsRecognisedShortWordsAndSaveWritesTheTable) {
  // Raw strokes are a list of x values followed by a list of y values. Of the three entries only
  // the first is kept: the second was not recognised, and the word of the third has 13 characters,
  // which is too long.
  dir.Write("data/Draws/Drawings.json",
            R"([{"key_id":"1","word":"Giraffe","countrycode":"US","recognized":true,)"
            R"("drawing":[[[10,20],[0,255]]]},)"
            R"({"key_id":"2","word":"Giraffe","recognized":false,"drawing":[[[1],[1]]]},)"
            R"({"key_id":"3","word":"thirteenchars","recognized":true,"drawing":[[[1],[1]]]}])");
  DrawingsDB& db = Db(DrawingsSource::users, Assets(1));  // loads the asset, then we convert
  app.Run(1);
  ASSERT_TRUE(db.DrawingsLoaded);
  db.ConvertRawDrawings();
  // DrawingsLoaded is already true from the asset, so UntilSettled() would return at once. The
  // asset's CAT serves as the marker instead: it disappears when the converted table replaces the
  // old one.
  for (int i = 0; i < 1000000 && db.Drawings().Contains("CAT") && !db.loadFailed(); ++i) {
    app.Run(1);
    std::this_thread::yield();
  }
  ASSERT_EQ(db.Drawings().Keys(), std::vector<std::string>{"GIRAFFE"}) << db.loadError();
  const std::vector<DrawData>& g = *db.Drawings().Find("GIRAFFE");
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].key_id, "1");
  // Conversion turns y upside down as 255 - y, so the raw 0 and 255 become 255 and 0.
  EXPECT_EQ(g[0].drawing[0].y, (std::vector<float>{255, 0}));
  EXPECT_TRUE(db.DrawingsLoaded) << "left as it was";

  const fs::path cwd = fs::current_path();
  // SaveJson() writes to a path relative to the working directory, which is therefore moved to the
  // temporary one. It has to stay there for the frame below too, and is put back before the
  // checks.
  fs::current_path(dir.path());
  db.SaveJson();
  app.Run(1);
  fs::current_path(cwd);
  ReadResult<DrawingsTable> saved = DrawingsFile::Load((dir / "Assets/drwaingJson.json").string());
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(*saved, db.Drawings());
}

TEST_F(DrawingsDBTest, SaveWaitsForTheLoad) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  DrawingsDB& db = Db(DrawingsSource::users, Assets(15));
  // Asked for before any frame has run, so the table is still empty and no file may appear yet.
  db.SaveJson();
  EXPECT_FALSE(fs::exists("Assets/drwaingJson.json"));
  // Two frames load the 15 assets as 10 and 5; the third leaves room for the write.
  app.Run(3);
  fs::current_path(cwd);
  ReadResult<DrawingsTable> saved = DrawingsFile::Load((dir / "Assets/drwaingJson.json").string());
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(saved->Find("CAT")->size(), 15u) << "written once all 15 were there";
}

}  // namespace
