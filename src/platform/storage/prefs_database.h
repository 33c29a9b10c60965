// PrefsDatabase: the preferences store's SQLite file.
//
// One table `prefs (key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT, type INTEGER NOT NULL)
// WITHOUT ROWID`, journal_mode=WAL (kept in the file) and synchronous=NORMAL (set on every
// connection): a committed write survives the process being killed right after the commit, and a
// write that was not committed leaves no trace. Every statement is prepared once, with bound
// parameters. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

// What one save writes: an optional wipe first, then each key set (value) or deleted (nullopt).
struct PrefChanges {
  bool clearAll = false;
  std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

  bool empty() const { return !clearAll && keys.empty(); }
};

class PrefsDatabase {
 public:
  struct Opened {
    std::unique_ptr<PrefsDatabase> db;  // null when the file could not be used
    PrefTable values;                   // everything the file holds
    // The file exists but is not a readable store (not a database, corrupt, another schema):
    // it can be moved aside. A file that is merely busy or not permitted is never damaged.
    bool damaged = false;
    std::string error;
  };

  // Opens or creates the store at `path` (its folder must exist) and reads all of it.
  static Opened Open(const std::filesystem::path& path);
  // Renames `path` and its -wal/-shm files to `path`.damaged-YYYYmmdd-HHMMSS[-n]; returns the new
  // name of the main file, or nullopt with `error` set.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                        std::string& error);

  // SQLite's full integrity check of the file at `path` (it changes nothing; a journal left by a
  // killed process is taken in, as the next start would): "ok", or what it found.
  static std::string IntegrityCheck(const std::filesystem::path& path);

  // Writes `changes` in one transaction: all of them or, on failure, none (`error` says why).
  bool Write(const PrefChanges& changes, std::string& error);
  const std::filesystem::path& path() const { return _path; }

  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

 private:
  explicit PrefsDatabase(std::filesystem::path path) : _path(std::move(path)) {}
  bool Connect(int flags, Opened& out);
  bool CheckSchema(Opened& out);
  bool CheckIntegrity(Opened& out);
  bool Configure(Opened& out);
  bool ReadAll(Opened& out);
  bool Prepare(Opened& out);
  bool Fail(Opened& out, int code, const std::string& what);
  bool Step(sqlite3_stmt* stmt, std::string& error);
  bool WriteKey(const std::string& key, const std::optional<PrefValue>& value,
                std::string& error);

  std::filesystem::path _path;
  bool _fresh = false;  // no tables yet
  sqlite3* _db = nullptr;
  sqlite3_stmt* _begin = nullptr;
  sqlite3_stmt* _commit = nullptr;
  sqlite3_stmt* _rollback = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  sqlite3_stmt* _clear = nullptr;
};
