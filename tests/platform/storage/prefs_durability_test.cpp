// The store against crashes and damaged files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Counts through its own connection, apart from PlayerPrefs. Any step that fails leaves -1, which
// cannot be mistaken for an empty table; finalize and close accept the null pointers left by an
// early failure.
int RowCount(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  int count = -1;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    count = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

// Creates the file if it is missing, or runs the SQL on the database already there. A failed
// ASSERT leaves only this helper, not the test that called it.
void MakeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.db.damaged-")) out.push_back(e.path());
  // Directory order is unspecified. After sorting, a moved store comes before its own log, whose
  // name is the same with "-wal" added, so the first entry is the store.
  std::sort(out.begin(), out.end());
  return out;
}

class PrefsDurabilityTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::UseMemory(); }  // no open connection crosses a fork
  void TearDown() override { PlayerPrefs::Close(); }
  fs::path StorePath() const { return dir / PlayerPrefs::kFileName; }
  TempDir dir;
};

TEST_F(PrefsDurabilityTest, KilledProcessLeavesExactlyWhatWasSaved) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must leave through a signal or _exit: returning would run the rest of the tests a
  // second time and delete the temporary folder the parent still needs. The exit codes tell which
  // step failed.
  if (child == 0) {
    if (!PlayerPrefs::Open(StorePath())) _exit(10);
    PlayerPrefs::SetInt("coins", 50);
    PlayerPrefs::SetString("CurrentPlayer", "{\"name\":\"Ana\"}");
    PlayerPrefs::SetInt("GDPR_SHOWN", 1);
    if (!PlayerPrefs::Save()) _exit(11);
    // None of these three changes is saved, so the parent must see coins at 50, no Session and
    // GDPR_SHOWN still there.
    PlayerPrefs::SetInt("coins", 9999);
    PlayerPrefs::SetInt("Session", 3);
    PlayerPrefs::DeleteKey("GDPR_SHOWN");
    // SIGKILL cannot be caught, so no destructor, Close or exit handler gets to tidy up the store.
    raise(SIGKILL);
    _exit(12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 50);
  EXPECT_EQ(PlayerPrefs::GetString("CurrentPlayer"), "{\"name\":\"Ana\"}");
  EXPECT_EQ(PlayerPrefs::GetInt("GDPR_SHOWN"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("Session"));
  PlayerPrefs::Close();
  // Counts the rows in the file itself: the three saved keys and nothing else.
  EXPECT_EQ(RowCount(StorePath()), 3);
}

// The child saves batches in which every key holds the batch number, telling the parent just
// before each save; the parent kills it as soon as it hears, so the kill lands at an arbitrary
// point, often inside a save.
TEST_F(PrefsDurabilityTest, KillDuringASaveNeverLeavesHalfABatch) {
  constexpr int kKeys = 40;
  constexpr int kKillAt = 25;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    if (!PlayerPrefs::Open(StorePath())) _exit(10);
    // With 40 such strings a batch carries more than 120000 bytes, which gives the kill a wide
    // target.
    const std::string filler(3000, 'f');  // several pages a save
    for (int batch = 1;; ++batch) {
      for (int k = 0; k < kKeys; ++k) {
        PlayerPrefs::SetInt("k" + std::to_string(k), batch);
        PlayerPrefs::SetString("s" + std::to_string(k), std::to_string(batch) + filler);
      }
      // Sent before the save, so the parent can strike while it runs. A write this small goes
      // through a pipe whole, so the parent does not read half a number.
      if (write(fds[1], &batch, sizeof batch) != sizeof batch) _exit(12);
      if (!PlayerPrefs::Save()) _exit(11);
    }
  }
  // With this end open in the parent too, read would wait forever if the child died early; now it
  // returns 0 and the loop ends.
  close(fds[1]);
  int saving = 0;
  while (saving < kKillAt && read(fds[0], &saving, sizeof saving) == sizeof saving) {
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  // Checked only after the child has been killed and waited for, so a failure here leaves no
  // process behind.
  ASSERT_EQ(saving, kKillAt);

  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  const int batch = PlayerPrefs::GetInt("k0");
  // Hearing 25 means that the save of batch 24 had returned, so 24 is the least the store may
  // hold.
  EXPECT_GE(batch, kKillAt - 1);  // the child may have run ahead before the kill arrived
  for (int k = 0; k < kKeys; ++k) {
    EXPECT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k)), batch) << k;
    const std::string s = PlayerPrefs::GetString("s" + std::to_string(k));
    // The f after the number ends it: without it, batch 2 would also match a string from batch 25.
    EXPECT_TRUE(s.starts_with(std::to_string(batch) + "f")) << k << ": " << s.substr(0, 8);
  }
}

// One way to spoil a store: make writes the file at the given path before PlayerPrefs opens it. A
// plain function pointer is enough because the lambdas capture nothing.
struct DamageCase {
  const char* label;
  void (*make)(const fs::path& store);
};

const DamageCase kDamageCases[] = {
    {"garbage bytes",
     [](const fs::path& f) {
       std::ofstream(f, std::ios::binary) << std::string(8192, '\x5a') << "coins=50";
     }},
    {"a few bytes of text", [](const fs::path& f) { std::ofstream(f) << "hello"; }},
    {"garbage with a log beside it",
     [](const fs::path& f) {
       // SQLite looks for its write-ahead log under the store's name plus "-wal", so this stale
       // one has to move away with the store.
       std::ofstream(f, std::ios::binary) << std::string(4096, '\x01');
       std::ofstream(fs::path(f.string() + "-wal"), std::ios::binary) << "old log";
     }},
    {"another program's database",
     [](const fs::path& f) {
       // A sound SQLite file, so being readable is not enough: without the expected table it
       // counts as damaged.
       MakeDatabase(f, "CREATE TABLE scores (name TEXT, points INTEGER);"
                       "INSERT INTO scores VALUES ('Ana', 3)");
     }},
    {"a prefs table of another shape",
     [](const fs::path& f) {
       // Holds a coins row of 50, yet the test expects the default: data in another layout is not
       // taken over.
       MakeDatabase(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value BLOB);"
                       "INSERT INTO prefs VALUES ('coins', 50)");
     }},
    {"a store cut short",
     [](const fs::path& f) {
       // The layout is the right one, and 2000 rows spread it over many pages, so the cut loses
       // content while the header at the start stays intact.
       MakeDatabase(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, int_value INTEGER, "
                       "str_value TEXT, type INTEGER NOT NULL) WITHOUT ROWID;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, i, NULL, 1 FROM n");
       fs::resize_file(f, fs::file_size(f) / 2);
     }},
    {"a store with a scribbled page",
     [](const fs::path& f) {
       MakeDatabase(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, int_value INTEGER, "
                       "str_value TEXT, type INTEGER NOT NULL) WITHOUT ROWID;"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, i, NULL, 1 FROM n");
       // Opening for both reading and writing keeps the rest of the file. With 4096 byte pages,
       // offset 3 * 4096 + 8 = 12296 lies just inside the fourth page, so the header page is
       // untouched and the damage shows only when the rows are read.
       std::fstream(f, std::ios::binary | std::ios::in | std::ios::out).seekp(3 * 4096 + 8)
           << std::string(512, '\xee');
     }},
};

TEST_F(PrefsDurabilityTest, DamagedStoreIsMovedAsideAndAFreshOneWorks) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.label);
    TempDir caseDir;
    const fs::path store = caseDir / PlayerPrefs::kFileName;
    c.make(store);
    // Taken before Open, which replaces the file at this path.
    const std::string original = ReadAll(store);
    const bool hadLog = fs::exists(store.string() + "-wal");  // moves along with the store
    Log::ClearRecent();

    ASSERT_TRUE(PlayerPrefs::Open(store));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    const auto aside = DamagedCopies(caseDir.path());
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadAll(aside[0]), original);  // kept byte for byte
    if (hadLog) {
      EXPECT_EQ(ReadAll(aside[0].string() + "-wal"), "old log");
    }
    EXPECT_NE(Log::Recent().find(store.string()), std::string::npos);
    EXPECT_NE(Log::Recent().find(aside[0].string()), std::string::npos);

    PlayerPrefs::SetInt("coins", 25);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A second Open of the now healthy store must read the saved value and move nothing aside; the
    // count stays the same, including a log that was moved earlier.
    ASSERT_TRUE(PlayerPrefs::Open(store));
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 25);
    EXPECT_EQ(DamagedCopies(caseDir.path()).size(), aside.size());  // a good store stays put
    // Lets go of the file before caseDir is destroyed at the end of the round.
    PlayerPrefs::Close();
  }
}

TEST_F(PrefsDurabilityTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    // Overwrites the fresh store left by the previous round. The number makes the two contents
    // differ, so the last check would notice if one copy had replaced the other.
    std::ofstream(StorePath(), std::ios::binary) << "junk " << i << std::string(600, 'j');
    ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
    PlayerPrefs::Close();
  }
  const auto aside = DamagedCopies(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(ReadAll(aside[0]), ReadAll(aside[1]));
}

TEST_F(PrefsDurabilityTest, EmptyFileAndUnknownRowsAreNoDamage) {
  std::ofstream(StorePath()).close();  // zero bytes: what a crash right at creation leaves
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  PlayerPrefs::SetInt("coins", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Closed so that the next Open has to read the rows added from outside.
  PlayerPrefs::Close();

  // Type 7 is neither int nor string, and 99999999999 is beyond the int limit of 2147483647. Both
  // rows are skipped and counted in the log, while coins is still read.
  MakeDatabase(StorePath(), "INSERT INTO prefs VALUES ('odd', 1, NULL, 7);"
                            "INSERT INTO prefs VALUES ('huge', 99999999999, NULL, 1)");
  Log::ClearRecent();
  ASSERT_TRUE(PlayerPrefs::Open(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
  EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
  EXPECT_NE(Log::Recent().find("ignored 2 row(s)"), std::string::npos) << Log::Recent();
  EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST_F(PrefsDurabilityTest, StoreThatCannotBeOpenedIsLeftAloneAndTheRunUsesMemory) {
  fs::create_directories(StorePath());  // a folder where the file should be
  Log::ClearRecent();
  // False reports that the file is not in use, but the store itself stays usable in memory, where
  // Save succeeds without writing a file.
  EXPECT_FALSE(PlayerPrefs::Open(StorePath()));
  EXPECT_FALSE(PlayerPrefs::isFile());
  EXPECT_TRUE(fs::is_directory(StorePath()));
  EXPECT_TRUE(DamagedCopies(dir.path()).empty());
  EXPECT_NE(Log::Recent().find(StorePath().string()), std::string::npos);
  PlayerPrefs::SetInt("coins", 5);  // still a working store, for this run
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

}  // namespace
