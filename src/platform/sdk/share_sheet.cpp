/*
 * Stands in for sharing by writing the picture as a PNG into a pictures folder and reporting
 * through the callback. Share() asks Folder() for the place, then tries names from DatedName()
 * with WriteNew() until one is free. A folder given to SetFolder() comes first, then the user's
 * XDG pictures folder, then one of the app's own. Settings, the open count and the last saved path
 * live in one process-wide state.
 */
#include "platform/sdk/share_sheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/storage/app_paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxAttempts = 1000;

struct State {
  bool cancel = false;
  std::optional<fs::path> folder;
  int opened = 0;
  fs::path lastSaved;
};
State& S() {
  static State s;
  return s;
}

// An unset and an empty variable count the same. The value is copied at once, since later
// environment changes may invalidate getenv's pointer.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

// Compares the text only, without following links; trailing slashes are dropped, so /home/me/ and
// /home/me are equal.
bool Same(const fs::path& a, const fs::path& b) {
  auto plain = [](const fs::path& p) {
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  return plain(a) == plain(b);
}

// A value of the user-dirs file: "$HOME/Pictures" or "/abs/path", in double quotes.
std::optional<fs::path> UserDirsValue(const fs::path& file, std::string_view key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The character after the key must be '=', so a longer key that starts the same does not
    // match.
    if (line.rfind(key, 0) != 0 || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string value = line.substr(key.size() + 1);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      const auto home = Env("HOME");
      if (!home) return std::nullopt;
      // Drops the five characters of $HOME: with HOME=/home/me, "$HOME/Pictures" becomes
      // /home/me/Pictures.
      value = *home + value.substr(5);
    }
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    // The folder set to the home folder itself means "none" in the user-dirs rules.
    if (const auto home = Env("HOME"); home && Same(p, *home)) return std::nullopt;
    return p;
  }
  return std::nullopt;
}

fs::path Usable(const std::optional<fs::path>& wanted) {
  if (wanted) {
    std::error_code ec;
    fs::create_directories(*wanted, ec);
    if (!ec && fs::is_directory(*wanted, ec)) return *wanted;
    Log::Warning("Share sheet: cannot use the pictures folder " + wanted->string() + ": " +
                 ec.message());
  }
  // This folder is returned even if it cannot be made; the write then fails and is reported.
  const fs::path own = AppPaths::UserDir() / "Pictures";
  std::error_code ec;
  fs::create_directories(own, ec);
  return own;
}

// Writes the PNG into a file that did not exist before; false (with `error`) when it could not.
bool WriteNew(const fs::path& path, SDL_Surface* surface, bool& taken, std::string& error) {
  taken = false;
  // "x": the open fails when the file exists, so a name is never reused between the check and
  // the write.
  SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wbx");
  if (!out) {
    std::error_code ec;
    // Tells the caller whether another name may help or the failure has some other cause.
    taken = fs::exists(path, ec);
    error = SDL_GetError();
    return false;
  }
  // The 1 makes SDL_image close the file on success and failure alike, so a half-written picture
  // can be removed below without closing it first.
  if (IMG_SavePNG_RW(surface, out, 1) != 0) {
    error = IMG_GetError();
    std::error_code ec;
    fs::remove(path, ec);
    return false;
  }
  return true;
}

}  // namespace

const char* ShareSheet::Name(Result result) {
  switch (result) {
    case Result::shared:
      return "shared";
    case Result::notShared:
      return "not shared";
    default:
      return "undetermined";
  }
}

std::optional<fs::path> ShareSheet::XdgPictures() {
  if (auto env = Env("XDG_PICTURES_DIR"); env && fs::path(*env).is_absolute())
    return fs::path(*env);
  fs::path config;
  if (auto xdg = Env("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute())
    config = *xdg;
  else if (auto home = Env("HOME"))
    config = fs::path(*home) / ".config";
  else
    return std::nullopt;
  return UserDirsValue(config / "user-dirs.dirs", "XDG_PICTURES_DIR");
}

fs::path ShareSheet::Folder() {
  // A folder set explicitly gets no fallback: if it is unusable, Share() reports notShared instead
  // of saving elsewhere.
  if (!S().folder) return Usable(XdgPictures());
  std::error_code ec;
  fs::create_directories(*S().folder, ec);  // a failure shows when the picture is written
  return *S().folder;
}

// The stamp goes only to the minute, so a second picture in that minute needs a number: attempt 3
// of "score.png" ends in "-3.png". The first attempt has none.
std::string ShareSheet::DatedName(std::string_view fileName, int attempt) {
  const fs::path name(fileName);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "-%Y-%m-%d-%H%M", &local);
  std::string out = name.stem().string() + stamp;
  if (attempt > 1) out += "-" + std::to_string(attempt);
  return out + name.extension().string();
}

// `done`, when given, runs once on every path, before this returns. A cancelled share still counts
// as opened.
void ShareSheet::Share(const Texture& image, const Request& request, const Done& done) {
  ++S().opened;
  Log::Info("Share sheet: \"" + request.title + "\", \"" + request.subject + "\", \"" +
            request.text + "\"");
  auto answer = [&](Result r, const std::string& app) {
    if (done) done(r, app);
  };
  if (S().cancel) {
    Log::Info("Share sheet: cancelled");
    answer(Result::notShared, "");
    return;
  }
  // The texture's bytes are RGBA rows; the surface only borrows them.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                         image.height(), 32, image.width() * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // A surface can exist without pixel data behind it, so both are tested before saving.
  if (!surface || image.pixels().empty()) {
    Log::Error("Share sheet: no picture to save");
    answer(Result::notShared, "");
    return;
  }
  const fs::path folder = Folder();
  std::string error;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const fs::path path = folder / DatedName(request.fileName, attempt);
    bool taken = false;
    if (WriteNew(path, surface.get(), taken, error)) {
      S().lastSaved = path;
      Log::Info("Share sheet: saved " + path.string());
      answer(Result::shared, kTarget);
      return;
    }
    // A failure other than a taken name, such as a folder without write access, would likely
    // repeat for each number, so the search stops.
    if (!taken) break;
  }
  Log::Error("Share sheet: cannot save the picture in " + folder.string() + ": " + error);
  answer(Result::notShared, "");
}

void ShareSheet::SetCancel(bool cancel) { S().cancel = cancel; }
void ShareSheet::SetFolder(std::optional<fs::path> folder) { S().folder = std::move(folder); }
int ShareSheet::timesOpened() { return S().opened; }
const fs::path& ShareSheet::lastSaved() { return S().lastSaved; }
// Leaves the cancel and folder settings as they are.
void ShareSheet::ResetCounters() {
  S().opened = 0;
  S().lastSaved.clear();
}
