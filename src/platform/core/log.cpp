#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {
std::mutex gMutex;
LogLevel gConsole = LogLevel::Info;
FILE* gFile = nullptr;
std::filesystem::path gFilePath;
size_t gFileBytes = 0;
size_t gFileLimit = Log::kDefaultFileLimit;
std::string gRecent;
constexpr size_t kRecentMax = 64 * 1024;

// How often each distinct line was written. Bounded: when full it starts again, which at worst lets
// a flooding line through kRepeatsWritten more times.
std::unordered_map<std::string, long> gRepeats;
constexpr size_t kRepeatsTracked = 4096;

const char* Name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

bool PowerOfTwo(long n) { return n > 0 && (n & (n - 1)) == 0; }

// The first kRepeatsWritten copies of a line are written; after that only the 2^k-th copy, with
// its count, so a line raised every frame costs a few lines an hour instead of megabytes a minute.
bool PassRepeatGuard(std::string_view msg, std::string& suffix) {
  if (gRepeats.size() >= kRepeatsTracked) gRepeats.clear();
  const long n = ++gRepeats[std::string(msg)];
  if (n <= Log::kRepeatsWritten) return true;
  if (!PowerOfTwo(n)) return false;
  suffix = " (repeated " + std::to_string(n) + " times; further copies are written at every doubling)";
  return true;
}

void OpenFile() {
  gFile = std::fopen(gFilePath.c_str(), "a");
  gFileBytes = 0;
  if (gFile) {
    std::fseek(gFile, 0, SEEK_END);
    gFileBytes = static_cast<size_t>(std::max(0L, std::ftell(gFile)));
  }
}

// At its size limit the file becomes drawguess.log.1 (replacing an older one) and a new one starts.
void RotateIfFull() {
  if (!gFile || gFileBytes < gFileLimit) return;
  std::fclose(gFile);
  std::error_code ec;
  std::filesystem::path old = gFilePath;
  old += ".1";
  std::filesystem::rename(gFilePath, old, ec);
  OpenFile();
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
  std::lock_guard lock(gMutex);  // the analytics start-up thread may log too
  std::string suffix;
  if (!PassRepeatGuard(msg, suffix)) return;
  const int length = static_cast<int>(msg.size());
  if (level >= gConsole) std::fprintf(stderr, "[%s] %.*s%s\n", Name(level), length, msg.data(), suffix.c_str());
  if (gFile && level >= LogLevel::Info) {
    const int written = std::fprintf(gFile, "[%s] %.*s%s\n", Name(level), length, msg.data(), suffix.c_str());
    std::fflush(gFile);
    if (written > 0) gFileBytes += static_cast<size_t>(written);
    RotateIfFull();
  }
  if (gRecent.size() > kRecentMax) gRecent.erase(0, gRecent.size() / 2);
  gRecent.append(msg).append(suffix).push_back('\n');
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(gMutex);
  gConsole = level;
}

void Log::SetFolder(const std::string& folder) {
  std::lock_guard lock(gMutex);
  if (gFile) std::fclose(gFile);
  gFile = nullptr;
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  gFilePath = std::filesystem::path(folder) / "drawguess.log";
  OpenFile();
  RotateIfFull();
}

void Log::SetFileLimit(size_t bytes) {
  std::lock_guard lock(gMutex);
  gFileLimit = bytes;
}

const std::string& Log::Recent() { return gRecent; }

void Log::ClearRecent() {
  std::lock_guard lock(gMutex);
  gRecent.clear();
  gRepeats.clear();
}
