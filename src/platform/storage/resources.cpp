/*
 * Turns a resource name into the text of a file under the data folder. Names pass Refusal first,
 * which rejects absolute ones and those with parent steps; Read then tries each extension in turn.
 * ReadFile tells a missing file, which lets the search go on, from other failures, which end it.
 * The direct and background loads share Read, the latter reporting its outcome through a
 * ResourceRequest.
 */
#include "platform/storage/resources.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/app_paths.h"

namespace fs = std::filesystem;

namespace {
// The name as it can be printed: a NUL would cut a log line short.
std::string Printable(std::string_view name) {
  std::string out;
  for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
  return out;
}

std::string Quoted(std::string_view name) { return "Resource \"" + Printable(name) + "\""; }

void DropByteOrderMark(std::string& text) {
  // Text shorter than three bytes simply compares unequal.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}
}  // namespace

std::optional<std::string> Resources::Refusal(std::string_view name) {
  if (name.empty()) return "an empty resource name";
  if (name.find('\0') != std::string_view::npos) return Quoted(name) + " contains a NUL character";
  if (name.find('\\') != std::string_view::npos) return Quoted(name) + " contains a backslash";
  if (fs::path(name).is_absolute()) return Quoted(name) + " is an absolute path";
  // Compares whole path parts: notes..old passes, while a/../b is refused even though it would end
  // inside the folder.
  for (const auto& part : fs::path(name))
    if (part == "..") return Quoted(name) + " would leave the data folder";
  return std::nullopt;
}

ResourceText Resources::LoadText(std::string_view name) {
  if (auto refusal = Refusal(name)) return ResourceText::Failure(*refusal);
  return Read(std::string(name), AppPaths::DataDir());
}

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(std::string_view name) {
  if (auto refusal = Refusal(name))
    return ResourceRequest::Known(Printable(name), ResourceText::Failure(*refusal));
  // The folder is looked up here, on the calling thread, because AppPaths is main thread only; the
  // job carries its own copies.
  return ResourceRequest::Start(std::string(name),
                                [n = std::string(name), dir = AppPaths::DataDir()] {
                                  return Read(n, dir);
                                });
}

fs::path Resources::Path(std::string_view relative) {
  if (auto refusal = Refusal(relative)) {
    Log::Error(*refusal);
    return {};
  }
  return AppPaths::DataDir() / relative;
}

ResourceText Resources::Read(const std::string& name, const fs::path& dataDir) {
  std::string tried;
  for (const char* ext : kTextExtensions) {
    const fs::path file = dataDir / (name + ext);
    ResourceText out;
    bool missing = false;
    if (auto error = ReadFile(file, out.text, missing)) {
      // A read that fails midway may leave part of the file in the string.
      out.text.clear();
      out.error = Quoted(name) + " cannot be read from " + file.string() + ": " + *error;
      return out;
    }
    if (missing) {
      tried += (tried.empty() ? "" : ", ") + file.string();
      continue;
    }
    DropByteOrderMark(out.text);
    out.path = file.string();
    return out;
  }
  return ResourceText::Failure(Quoted(name) + " not found; tried " + tried);
}

std::optional<std::string> Resources::ReadFile(const fs::path& file, std::string& out,
                                               bool& missing) {
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    // ENOTDIR means that a parent in the path is not a folder, so the resource cannot exist there
    // either.
    missing = errno == ENOENT || errno == ENOTDIR;
    if (missing) return std::nullopt;
    return std::error_code(errno, std::generic_category()).message();
  }
  // Straight into the string for the known size; then whatever the file grew by meanwhile.
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (!ec && size > 0) {
    out.resize(size);
    // Trims to what was really read: a file of 100 bytes cut to 60 since file_size leaves 60,
    // without 40 trailing zeros.
    out.resize(std::fread(out.data(), 1, size, f));
  }
  char buf[1 << 14];
  size_t n;
  while (!std::ferror(f) && (n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  // errno is saved before fclose, which may change it.
  const int readError = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (readError) return std::error_code(readError, std::generic_category()).message();
  return std::nullopt;
}
