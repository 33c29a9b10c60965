/*
 * Writes through Log into a fresh temporary folder and reads the files back, to check how often a
 * repeated line is written and how large the file grows before it becomes drawguess.log.1. The
 * settings of Log are static and outlive a test, so the fixture puts them back.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Counts matches that do not overlap, since the search goes on behind each match. what must not be
// empty, or the position would never advance.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "dg-log-XXXXXX").string();
    // mkdtemp replaces the X's in place, so folder can be taken from pattern only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Log::SetConsoleLevel(LogLevel::Error);
    Log::ClearRecent();
  }
  void TearDown() override {
    Log::SetFolder("");
    Log::SetFileLimit(Log::kDefaultFileLimit);
    Log::SetConsoleLevel(LogLevel::Info);
    // With an error_code a failed delete does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path folder;
};

TEST_F(LogTest, ALineRepeatedEveryFrameIsWrittenAFewTimesWithItsCount) {
  Log::SetFolder(folder.string());
  for (int i = 0; i < 10000; ++i) {
    Log::Warning("the same warning");
    if (i % 1000 == 0) Log::Info("line " + std::to_string(i));  // distinct lines all pass
  }
  const std::string file = Read("drawguess.log");
  // 20 copies, then the 32nd, 64th, ... 8192nd: 9 more.
  EXPECT_EQ(Count(file, "the same warning"), 20u + 9u);
  // 8192 is the last power of two within the 10000 repeats.
  EXPECT_EQ(Count(file, "(repeated 8192 times"), 1u);
  EXPECT_EQ(Count(file, "] line "), 10u);
  EXPECT_EQ(Count(Log::Recent(), "the same warning"), 29u);
}

TEST_F(LogTest, TheFileRotatesAtItsLimit) {
  Log::SetFileLimit(4096);
  Log::SetFolder(folder.string());
  for (int i = 0; i < 1000; ++i) Log::Info("numbered line " + std::to_string(i));
  const auto current = std::filesystem::file_size(folder / "drawguess.log");
  const auto previous = std::filesystem::file_size(folder / "drawguess.log.1");
  EXPECT_LT(current, 4096u);
  EXPECT_GE(previous, 4096u);
  // The line that crosses the limit still goes to the old file, which therefore ends a little past
  // 4096 bytes.
  EXPECT_LT(previous, 4096u + 64);
  EXPECT_NE(Read("drawguess.log").find("numbered line 999"), std::string::npos);
  EXPECT_EQ(Read("drawguess.log.1").find("numbered line 0\n"), std::string::npos) << "older lines go";

  // A file already over its limit when the game starts is rotated at once.
  Log::SetFolder("");
  Log::SetFileLimit(16);
  Log::SetFolder(folder.string());
  EXPECT_LT(std::filesystem::file_size(folder / "drawguess.log"), 16u);
}

}  // namespace
