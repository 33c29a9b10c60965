// PlayerPrefs: the preferences store, typed integer and string values under keys.
//
// Reads and writes work on an in-memory table. Save() writes every change since the last save
// (deletions too) to the file in one transaction, so a crash at any moment leaves the file as it
// was after the last successful Save(), never half written. Until Open() the store lives only in
// memory, which is what tests use. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.db";  // in the player's folder

  // A key holding the other type reads as the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // The flush. false when the file refused the write: the changes stay pending and the next
  // Save() tries them again (the first failure of a run is logged).
  static bool Save();
  static bool hasUnsavedChanges();

  // Switches to the store file at `path`, creating its folder and the file as needed; the
  // previous store's unsaved changes are dropped. A file that is not a readable store is renamed
  // to `path`.damaged-YYYYmmdd-HHMMSS (with its -wal/-shm), logged, and a fresh store starts in
  // its place. false when no file can be used: the store then lives in memory, with defaults.
  static bool Open(const std::filesystem::path& path);
  // A fresh, empty store in memory.
  static void UseMemory();
  // Closes without saving: unsaved changes are lost, as in a crash. A fresh memory store follows.
  static void Close();
  static bool isFile();                   // a file backs the store
  static std::filesystem::path path();    // that file; empty in memory
};
