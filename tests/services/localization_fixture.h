// Helpers for the localization tests: the language environment, a data folder of our own, and a
// fresh App with a fresh preferences store.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/player_prefs.h"
#include "services/localization_manager.h"

// Sets the four variables the system language is read from, and puts them back afterwards.
class ScopedLanguageEnv {
 public:
  static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

  explicit ScopedLanguageEnv(std::array<const char*, 4> values) {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (const char* old = getenv(kNames[i])) _saved[i] = old;
      if (values[i]) {
        setenv(kNames[i], values[i], 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  ~ScopedLanguageEnv() {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (_saved[i]) {
        setenv(kNames[i], _saved[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }

 private:
  std::array<std::optional<std::string>, 4> _saved;
};

// A data folder made for one test (or the game's own), used by Resources until the end.
class ScopedDataDir {
 public:
  ScopedDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dg-loc-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
    AppPaths::SetDataDir(_path);
  }
  explicit ScopedDataDir(const std::filesystem::path& existing) { AppPaths::SetDataDir(existing); }
  ~ScopedDataDir() {
    AppPaths::Reset();
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;

  void Write(std::string_view name, std::string_view content) const {
    std::ofstream(_path / name, std::ios::binary) << content;
  }

 private:
  std::filesystem::path _path;
};

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Log::ClearRecent();
  }
  void TearDown() override { PlayerPrefs::UseMemory(); }

  LocalizationManager& Service() {
    return GameObject::Create("Localization")->AddComponent<LocalizationManager>();
  }
  static bool Logged(std::string_view what) {
    return Log::Recent().find(what) != std::string::npos;
  }
  void Frames(int n) { app.Run(n, 1.0 / 60.0); }

  ScopedLanguageEnv env{{nullptr, nullptr, nullptr, "en_GB.UTF-8"}};
  App app;
};
