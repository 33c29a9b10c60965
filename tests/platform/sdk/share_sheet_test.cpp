// The share sheet's stand-in: a new PNG for every share, never over another file, and the
// pictures folder read from the environment and the user-dirs file.
#include "platform/sdk/share_sheet.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace fs = std::filesystem;

namespace {

// Gives each process its own folder by process id, so test runs side by side do not touch each
// other's files. The folder override is static state of ShareSheet, which is why TearDown takes it
// back.
class ShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("dg-share-" + std::to_string(::getpid()));
    // Only removed, not created: Share has to make the missing folder itself.
    fs::remove_all(folder);
    ShareSheet::SetFolder(folder);
    ShareSheet::ResetCounters();
  }
  void TearDown() override {
    ShareSheet::SetFolder(std::nullopt);
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(ShareSheetTest, EachShareIsANewReadablePngAndNothingIsOverwritten) {
  std::vector<uint8_t> px(4 * 3 * 4, 0);
  px[0] = 200, px[3] = 255;  // one red pixel in the top left corner
  Texture image(4, 3, px);
  std::vector<fs::path> saved;
  for (int i = 0; i < 3; ++i) {
    // Starts at a value neither test expects, so a callback that never runs fails the check. The
    // results are read right after Share, so the callback must have run by the time it returns.
    ShareSheet::Result got = ShareSheet::Result::undetermined;
    std::string app;
    ShareSheet::Share(image, {"Mapleview.png", "t", "s", "x"},
                      [&](ShareSheet::Result r, const std::string& a) { got = r, app = a; });
    EXPECT_EQ(got, ShareSheet::Result::shared);
    EXPECT_EQ(app, ShareSheet::kTarget);
    saved.push_back(ShareSheet::lastSaved());
  }
  EXPECT_EQ(std::set<fs::path>(saved.begin(), saved.end()).size(), 3u);
  const std::string first = saved[0].filename().string();
  EXPECT_EQ(first.rfind("Mapleview-", 0), 0u) << first;
  EXPECT_EQ(saved[0].extension(), ".png");
  // Within one minute the stamp is the same: the others take -2 and -3.
  if (saved[2].filename().string().find(first.substr(0, first.size() - 4)) == 0) {
    // Checked only when the third name begins with the first one's stem (its name less the 4
    // characters of .png). If the minute turns between the shares, the stamps differ and this is
    // skipped.
    EXPECT_EQ(saved[1].stem().string(), saved[0].stem().string() + "-2");
    EXPECT_EQ(saved[2].stem().string(), saved[0].stem().string() + "-3");
  }
  auto back = Texture::LoadPNG(saved[0].string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 4);
  EXPECT_EQ(back->height(), 3);
  EXPECT_EQ(back->pixels()[0], 200);
  EXPECT_EQ(back->pixels()[4], 0);
}

TEST_F(ShareSheetTest, AFolderThatCannotBeWrittenReportsNotShared) {
  fs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the file exists before Share
  // tries the path.
  std::ofstream(folder / "file") << "x";
  ShareSheet::SetFolder(folder / "file");  // a file, not a folder
  Texture image(1, 1, {0, 0, 0, 255});
  ShareSheet::Result got = ShareSheet::Result::undetermined;
  ShareSheet::Share(image, {"Mapleview.png", "", "", ""},
                    [&](ShareSheet::Result r, const std::string&) { got = r; });
  EXPECT_EQ(got, ShareSheet::Result::notShared);
  EXPECT_TRUE(ShareSheet::lastSaved().empty());
}

TEST_F(ShareSheetTest, ThePicturesFolderComesFromTheEnvironmentOrTheUserDirsFile) {
  struct Case {
    const char* env;   // XDG_PICTURES_DIR, or nullptr
    const char* line;  // the user-dirs file's line, or nullptr
    std::string want;  // empty: none
  };
  const std::string home = (folder / "home").string();
  const Case cases[] = {
      {"/env/pics", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/env/pics"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", home + "/Bilder"},
      {nullptr, "XDG_PICTURES_DIR=\"/abs/Photos\"", "/abs/Photos"},
      {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"", ""},  // set to the home folder: none
      {nullptr, "XDG_PICTURES_DIR=\"relative\"", ""},
      {nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"", ""},
      {nullptr, nullptr, ""},
  };
  // Values are copied into strings because the setenv calls below may invalidate what getenv
  // returned; the pointers are afterwards only tested for null.
  const char* savedHome = std::getenv("HOME");
  const std::string oldHome = savedHome ? savedHome : "";
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string oldConfig = savedConfig ? savedConfig : "";
  const char* savedPictures = std::getenv("XDG_PICTURES_DIR");
  const std::string oldPictures = savedPictures ? savedPictures : "";
  setenv("HOME", home.c_str(), 1);
  // With this unset, the lookup falls back to .config under HOME, where the cases write their
  // file.
  unsetenv("XDG_CONFIG_HOME");
  for (const Case& c : cases) {
    // Starts each case empty, so the file of the one before cannot answer for a case that has
    // none.
    fs::remove_all(home);
    fs::create_directories(fs::path(home) / ".config");
    if (c.line)
      std::ofstream(fs::path(home) / ".config" / "user-dirs.dirs") << "# x\n" << c.line << "\n";
    if (c.env)
      setenv("XDG_PICTURES_DIR", c.env, 1);
    else
      unsetenv("XDG_PICTURES_DIR");
    const auto got = ShareSheet::XdgPictures();
    // No folder compares as an empty string. EXPECT rather than ASSERT lets a failing case go on
    // to the lines that restore the environment.
    EXPECT_EQ(got ? got->string() : "", c.want) << (c.line ? c.line : "no file");
  }
  setenv("HOME", oldHome.c_str(), 1);
  // Already unset above, so only a value that existed needs putting back.
  if (savedConfig) setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
  if (savedPictures)
    setenv("XDG_PICTURES_DIR", oldPictures.c_str(), 1);
  else
    unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
