/*
 * Checks which folder AppPaths picks for game data and for player files when a command-line
 * argument, environment variables and default places compete. The choice depends on process-wide
 * state: the environment, the working folder and what AppPaths itself remembers. The fixture
 * therefore clears all three before a test and restores them after it, and each table row calls
 * Reset before setting up its own sources.
 */
#include "platform/storage/app_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>

#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kVars[] = {"DRAWGUESS_DATA_DIR", "XDG_DATA_HOME", "XDG_PICTURES_DIR",
                                 "HOME"};

// Restores the environment and the working folder the test changed.
class AppPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only variables that are set get an entry, so TearDown leaves the others unset instead of
    // turning them into empty strings. The values are copied before unsetenv runs, as the pointers
    // from getenv may not outlive it.
    for (const char* v : kVars)
      if (const char* s = getenv(v)) _saved[v] = s;
    for (const char* v : kVars) unsetenv(v);
    _cwd = fs::current_path();
    // Relative folders such as ./data now resolve inside the temporary folder and not in the
    // folder the tests were started from.
    fs::current_path(root.path());
    AppPaths::Reset();
  }
  void TearDown() override {
    // Comes first so that the process has left the temporary folder by the time root is destroyed.
    fs::current_path(_cwd);
    for (const char* v : kVars) unsetenv(v);
    for (const auto& [k, v] : _saved) setenv(k.c_str(), v.c_str(), 1);
    AppPaths::Reset();
  }
  TempDir root;

 private:
  std::map<std::string, std::string> _saved;
  fs::path _cwd;
};

TEST_F(AppPathsTest, DataFolderPrecedence) {
  struct Case {
    const char* label;
    const char* arg;         // --data-dir
    const char* env;         // DRAWGUESS_DATA_DIR
    const char* localFile;   // created below ./data
    std::string expected;    // relative to the test folder, or absolute
  } cases[] = {
      {"argument first", "from-arg", "/from/env", "Texts.csv", "from-arg"},
      {"then the environment", "", "/from/env", "Texts.csv", "/from/env"},
      {"empty environment ignored", "", "", "Texts.csv", "data"},
      {"./data holding Texts.csv", nullptr, nullptr, "Texts.csv", "data"},
      {"./data holding Draws/", nullptr, nullptr, "Draws/Drawings.json", "data"},
      {"./data without content", nullptr, nullptr, "Other.csv", DG_SOURCE_DATA_DIR},
      {"no ./data", nullptr, nullptr, nullptr, DG_SOURCE_DATA_DIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Removes what the previous case wrote, or its ./data would win in the cases that expect the
    // fallback.
    fs::remove_all(root / "data");
    if (c.localFile) root.Write(std::string("data/") + c.localFile, "x");
    AppPaths::Reset();
    // The two cases with an empty string do call SetDataDir, and show that an empty argument
    // counts as none.
    if (c.arg) AppPaths::SetDataDir(c.arg);
    if (c.env) setenv("DRAWGUESS_DATA_DIR", c.env, 1);
    else unsetenv("DRAWGUESS_DATA_DIR");
    const fs::path expected = fs::path(c.expected).is_absolute()
                                  ? fs::path(c.expected).lexically_normal()
                                  : root / c.expected;
    EXPECT_EQ(AppPaths::DataDir(), expected);
    EXPECT_TRUE(AppPaths::DataDir().is_absolute());
  }
}

TEST_F(AppPathsTest, PlayerFolderPrecedenceAndCreation) {
  // Set for every case, so the first two also show that HOME loses to the other sources.
  setenv("HOME", (root / "home").c_str(), 1);
  struct Case {
    const char* label;
    const char* arg;                 // --user-dir
    std::optional<std::string> xdg;  // XDG_DATA_HOME
    fs::path expected;
  } cases[] = {
      {"argument first", "mine", "/xdg", root / "mine"},
      {"then XDG_DATA_HOME", nullptr, (root / "xdg").string(), root / "xdg" / "drawguess"},
      {"relative XDG_DATA_HOME ignored", nullptr, "xdg",
       root / "home" / ".local" / "share" / "drawguess"},
      {"then HOME", nullptr, std::nullopt, root / "home" / ".local" / "share" / "drawguess"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AppPaths::Reset();
    if (c.arg) AppPaths::SetUserDir(c.arg);
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(AppPaths::UserDir(), c.expected);
    // Asking for the player folder also creates it with its missing parents, since nothing here
    // makes them beforehand.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

}  // namespace
