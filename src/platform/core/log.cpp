#include "platform/core/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace {
std::mutex gMutex;
LogLevel gConsole = LogLevel::Info;
FILE* gFile = nullptr;
std::string gRecent;
constexpr size_t kRecentMax = 64 * 1024;

const char* Name(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
  std::lock_guard lock(gMutex);  // the analytics start-up thread may log too
  if (level >= gConsole) std::fprintf(stderr, "[%s] %.*s\n", Name(level), static_cast<int>(msg.size()), msg.data());
  if (gFile && level >= LogLevel::Info) {
    std::fprintf(gFile, "[%s] %.*s\n", Name(level), static_cast<int>(msg.size()), msg.data());
    std::fflush(gFile);
  }
  if (gRecent.size() > kRecentMax) gRecent.erase(0, gRecent.size() / 2);
  gRecent.append(msg).push_back('\n');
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
  gFile = std::fopen((std::filesystem::path(folder) / "drawguess.log").c_str(), "a");
}

const std::string& Log::Recent() { return gRecent; }

void Log::ClearRecent() {
  std::lock_guard lock(gMutex);
  gRecent.clear();
}
