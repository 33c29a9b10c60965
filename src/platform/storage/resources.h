// Resources: the game's content files, read from the data folder by resource name.
//
// A text resource name maps to a file below the data folder by trying the extensions .csv, .json
// and .txt in that order: "Texts" is data/Texts.csv, "Draws/Drawings" data/Draws/Drawings.json.
// Names that would leave the data folder (absolute, "..", NUL, backslash) are refused. The loads
// log nothing: callers report errors with their own context.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/resource_request.h"
#include "platform/storage/resource_text.h"

class Resources {
 public:
  static constexpr const char* kTextExtensions[] = {".csv", ".json", ".txt"};

  static ResourceText LoadText(std::string_view name);
  // Reads on a background thread; poll isDone() once per frame.
  static std::shared_ptr<ResourceRequest> LoadTextAsync(std::string_view name);
  // Any other file below the data folder, by its relative path with extension (pictures,
  // sounds). Empty (and logged) when the path is refused.
  static std::filesystem::path Path(std::string_view relative);
  // Why `name` is refused, or nullopt when it stays inside the data folder.
  static std::optional<std::string> Refusal(std::string_view name);

 private:
  // Touches only the file system, so it can run on any thread.
  static ResourceText Read(const std::string& name, const std::filesystem::path& dataDir);
  static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& out,
                                             bool& missing);
};
