// Log: levelled log lines to standard error and, once a folder is set, to drawguess.log there.
//
// It cannot flood: a line written again and again is written kRepeatsWritten times, then only at
// every doubling of its count (with the count); the file rotates to drawguess.log.1 at its limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  static void Write(LogLevel level, std::string_view msg);

  // Lines below `level` are not written to standard error (the file gets everything from Info).
  static void SetConsoleLevel(LogLevel level);
  // Opens (appends to) `folder`/drawguess.log; an empty folder closes the file.
  static void SetFolder(const std::string& folder);
  static constexpr size_t kDefaultFileLimit = 4 * 1024 * 1024;
  static void SetFileLimit(size_t bytes);
  static constexpr long kRepeatsWritten = 20;
  // Tests read what was logged; clearing also forgets how often each line was seen.
  static const std::string& Recent();
  static void ClearRecent();
};
