/*
 * Checks a typed key-value store that works in memory until Save writes its changes to an SQLite
 * file. Tests that need the file call Open on a path in a temporary folder, and reopen it to see
 * what really reached the disk, because reads before that may be answered from memory. PlayerPrefs
 * is static and shared by the whole process, so the fixture switches it to an empty memory store
 * before each test and closes it afterwards.
 */
#include "platform/storage/player_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <string>

#include "platform/core/log.h"
#include "temp_dir.h"

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemory(); }
  void TearDown() override { PlayerPrefs::Close(); }
  // The user folder does not exist yet, so Open has to create it.
  std::filesystem::path StorePath() const { return dir / "user" / PlayerPrefs::kFileName; }
  TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesAreTypedAndMissingOnesReadAsDefaults) {
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "");
  EXPECT_EQ(PlayerPrefs::GetString("name", "guest"), "guest");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

  PlayerPrefs::SetInt("coins", 50);
  PlayerPrefs::SetString("name", "Ana");
  PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 50);
  // A read of the wrong type gives the caller's default; the value is neither converted nor lost,
  // as the later reads show.
  EXPECT_EQ(PlayerPrefs::GetString("coins", "d"), "d");  // an int read as string
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
  EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);  // a string read as int
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");

  PlayerPrefs::SetString("coins", "many");  // a write may change the type
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");

  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 3), 3);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  EXPECT_FALSE(PlayerPrefs::HasKey("empty"));
}

TEST_F(PlayerPrefsTest, ReopenedStoreKeepsSavedValuesAndLosesUnsavedOnes) {
  const std::string json = R"({"name":"Zoé \"Z\"","ids":[0,1,2]})";
  // The length is given because building from the literal alone would stop at the zero byte and
  // keep only "a".
  const std::string withNul("a\0b", 3);
  const std::string big(1 << 20, 'x');
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  PlayerPrefs::SetInt("min", INT_MIN);
  PlayerPrefs::SetInt("max", INT_MAX);
  PlayerPrefs::SetString("CurrentPlayer", json);
  PlayerPrefs::SetString("nul", withNul);
  PlayerPrefs::SetString("big", big);
  PlayerPrefs::SetInt("doomed", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());

  PlayerPrefs::SetInt("max", 5);         // changed, not saved
  PlayerPrefs::SetInt("unsaved", 1);     // new, not saved
  PlayerPrefs::DeleteKey("CurrentPlayer");  // deleted, not saved
  // Closing does not save: the three changes above are dropped, so max reads INT_MAX again and
  // CurrentPlayer is back.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("min"));  // a closed store is an empty one

  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentPlayer"), json);
  EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
  EXPECT_EQ(PlayerPrefs::GetString("big"), big);
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

  // Deletions are saved too; a wipe followed by writes keeps only the writes.
  PlayerPrefs::DeleteKey("doomed");
  PlayerPrefs::DeleteAll();
  // Written after the wipe but in the same save, so the order of the two has to survive: the new
  // key stays while the saved ones go.
  PlayerPrefs::SetInt("after", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_FALSE(PlayerPrefs::HasKey("doomed"));
  EXPECT_FALSE(PlayerPrefs::HasKey("min"));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

TEST_F(PlayerPrefsTest, FileIsAWalStoreWithTheOneTable) {
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  PlayerPrefs::SetInt("Music", -1);
  PlayerPrefs::SetString("Language", "FR");
  ASSERT_TRUE(PlayerPrefs::Save());

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
  // Runs a query and joins the first column of its rows, each followed by a semicolon. An SQL
  // error gives an empty string, which then fails the comparison.
  auto text = [&](const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW)
        out += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) + std::string(";");
    }
    sqlite3_finalize(stmt);
    return out;
  };
  // WAL mode is recorded in the database file, so this separate connection sees it too.
  EXPECT_EQ(text("PRAGMA journal_mode"), "wal;");
  // A single name is enough because a WITHOUT ROWID table is stored by its primary key; an
  // ordinary table with a text key would list an automatic index as well.
  EXPECT_EQ(text("SELECT name FROM sqlite_schema"), "prefs;");
  EXPECT_NE(text("SELECT sql FROM sqlite_schema").find("WITHOUT ROWID"), std::string::npos);
  // Type 1 marks an int and type 2 a string, and coalesce takes whichever value column is not
  // null. Rows come in key order, hence Language before Music.
  EXPECT_EQ(text("SELECT key || '=' || coalesce(int_value, str_value) || ':' || type FROM prefs"),
            "Language=FR:2;Music=-1:1;");
  sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, RefusedSaveKeepsChangesAndALaterSaveWritesThem) {
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  PlayerPrefs::SetInt("coins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());

  // Another connection holding the write lock makes the save fail after the busy timeout.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without waiting for a first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Empties the log so that the path found below must come from the refused save.
  Log::ClearRecent();
  PlayerPrefs::SetInt("coins", 40);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges());
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
  EXPECT_NE(Log::Recent().find(StorePath().string()), std::string::npos);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(PlayerPrefs::Save());
  // Reopened so that 40 is read from the file and not from the values still held in memory.
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
}

}  // namespace
