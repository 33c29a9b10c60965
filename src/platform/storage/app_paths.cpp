/*
 * Settles the content folder and the player's folder. Each is chosen on first request by order of
 * precedence and kept in one static State, so later changes to the environment or working folder
 * have no effect. Setting a folder drops its kept choice.
 */
#include "platform/storage/app_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "drawguess";

struct State {
  fs::path dataArg, userArg;
  std::optional<fs::path> data, user;
};

State& S() {
  static State state;
  return state;
}

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// A relative value counts as unset, so XDG_DATA_HOME=data falls through to .local/share.
std::optional<fs::path> AbsoluteEnv(const char* name) {
  auto v = Env(name);
  if (!v || !fs::path(*v).is_absolute()) return std::nullopt;
  return fs::path(*v);
}

fs::path Absolute(const fs::path& p) {
  // If the lookup fails the path stays relative; otherwise "data/../x" in /tmp becomes "/tmp/x".
  std::error_code ec;
  fs::path abs = fs::absolute(p, ec);
  return (ec ? p : abs).lexically_normal();
}

bool HoldsContent(const fs::path& dir) {
  // With an error code a missing entry is simply false and nothing is thrown.
  std::error_code ec;
  return fs::is_regular_file(dir / "Texts.csv", ec) || fs::is_directory(dir / "Draws", ec);
}
}  // namespace

void AppPaths::SetDataDir(const fs::path& dir) {
  S().dataArg = dir;
  S().data.reset();
}

void AppPaths::SetUserDir(const fs::path& dir) {
  S().userArg = dir;
  S().user.reset();
}

fs::path AppPaths::DataDir() {
  if (!S().data) S().data = ChooseDataDir();
  return *S().data;
}

fs::path AppPaths::UserDir() {
  if (!S().user) S().user = Created(ChooseUserDir(), "player's folder");
  return *S().user;
}

void AppPaths::Reset() { S() = State{}; }

fs::path AppPaths::ChooseDataDir() {
  fs::path dir;
  const char* from = nullptr;
  // A folder named by argument or environment wins even if it does not exist, with a warning; only
  // the working folder must hold content to be chosen.
  if (!S().dataArg.empty()) {
    dir = S().dataArg, from = "--data-dir";
  } else if (auto env = Env("DRAWGUESS_DATA_DIR")) {
    dir = *env, from = "DRAWGUESS_DATA_DIR";
  } else if (HoldsContent("data")) {
    dir = "data", from = "the working folder";
  } else {
    dir = DG_SOURCE_DATA_DIR, from = "the source tree";
  }
  dir = Absolute(dir);
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    Log::Warning("Data folder " + dir.string() + " (from " + from + ") does not exist");
  else
    Log::Info("Data folder " + dir.string() + " (from " + from + ")");
  return dir;
}

fs::path AppPaths::ChooseUserDir() {
  if (!S().userArg.empty()) return Absolute(S().userArg);
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return Absolute(*xdg / kAppFolder);
  return Absolute(Home() / ".local" / "share" / kAppFolder);
}

fs::path AppPaths::Home() {
  if (auto home = AbsoluteEnv("HOME")) return *home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  Log::Warning("No home folder known; the player's files go below the working folder");
  std::error_code ec;
  return fs::current_path(ec) / ".drawguess-home";
}

fs::path AppPaths::Created(fs::path dir, const char* what) {
  // An existing folder is no error. After a failure the path is returned and kept all the same, so
  // creation is not tried again until SetUserDir or Reset.
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) Log::Error("Cannot create the " + std::string(what) + " " + dir.string() + ": " +
                     ec.message());
  return dir;
}
