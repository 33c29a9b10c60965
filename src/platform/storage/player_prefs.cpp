/*
 * Serves preference reads from a table in memory and queues each change for a later save. A setter
 * or deletion updates both the table and the pending set, so reads see it at once while the file
 * waits for Save, which clears the pending set only after the database accepts it. One State
 * object holds everything, so replacing it closes the database and forgets values and changes
 * together. With no database attached, Save just drops the pending set and succeeds.
 */
#include "platform/storage/player_prefs.h"

#include <memory>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/prefs_database.h"

namespace fs = std::filesystem;

namespace {
struct State {
  PrefTable values;     // what reads see: the file's contents plus the pending changes
  PrefChanges pending;  // since the last successful save
  std::unique_ptr<PrefsDatabase> db;
  bool saveFailing = false;
};

State& S() {
  static State state;
  return state;
}

const PrefValue* Find(std::string_view key) {
  auto it = S().values.find(key);
  return it == S().values.end() ? nullptr : &it->second;
}

void Put(std::string_view key, PrefValue value) {
  State& s = S();
  // Copies into the pending set first, since the next statement moves the value away. A repeated
  // key keeps its last value, so setting 1 and then 2 saves only 2.
  s.pending.keys.insert_or_assign(std::string(key), value);
  s.values.insert_or_assign(std::string(key), std::move(value));
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const PrefValue* v = Find(key);
  return v && v->type == PrefValue::Type::Int ? v->intValue : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PrefValue* v = Find(key);
  return v && v->type == PrefValue::Type::String ? v->stringValue : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, PrefValue::Int(value)); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Put(key, PrefValue::String(std::string(value)));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  State& s = S();
  if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
  // Even when unknown here: the file may hold a row under it that could not be read.
  s.pending.keys.insert_or_assign(std::string(key), std::nullopt);
}

void PlayerPrefs::DeleteAll() {
  State& s = S();
  s.values.clear();
  // Earlier key changes are moot once the wipe is pending. Keys set afterwards are written after
  // the wipe: SetInt("a", 1), DeleteAll, SetInt("b", 2) and Save leave only b in the file.
  s.pending.keys.clear();
  s.pending.clearAll = true;
}

bool PlayerPrefs::Save() {
  State& s = S();
  if (s.pending.empty()) return true;
  std::string error;
  if (s.db && !s.db->Write(s.pending, error)) {
    if (!s.saveFailing)
      Log::Error("Preferences not saved to " + s.db->path().string() + ": " + error +
                 " (kept in memory; every later save tries again)");
    s.saveFailing = true;
    return false;
  }
  // The flag is set only where a database exists, and replacing the State resets it, so there is a
  // database to ask for its path here.
  if (s.saveFailing) Log::Info("Preferences saved to " + s.db->path().string() + " again");
  s.saveFailing = false;
  s.pending = {};
  return true;
}

bool PlayerPrefs::hasUnsavedChanges() { return !S().pending.empty(); }

bool PlayerPrefs::Open(const fs::path& path) {
  // Dropping the old state first closes its connection and means that each failure return below
  // leaves an empty memory store.
  Close();
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  auto opened = PrefsDatabase::Open(path);
  if (!opened.db && opened.damaged) {
    std::string error;
    auto aside = PrefsDatabase::MoveAside(path, error);
    if (!aside) {
      Log::Error("Preferences store " + path.string() + " is damaged (" + opened.error +
                 ") and could not be moved aside (" + error +
                 "); the file is left as it is and this run uses defaults in memory");
      return false;
    }
    Log::Error("Preferences store " + path.string() + " could not be read (" + opened.error +
               "); moved it aside to " + aside->string() + " and started a fresh store");
    // One retry on the now vacant path; a second failure falls through to the memory store.
    opened = PrefsDatabase::Open(path);
  }
  if (!opened.db) {
    Log::Error("Preferences store " + path.string() + " cannot be used (" + opened.error +
               "); this run uses defaults in memory");
    return false;
  }
  State& s = S();
  s.values = std::move(opened.values);
  s.db = std::move(opened.db);
  Log::Info("Preferences store " + path.string() + " (" + std::to_string(s.values.size()) +
            " keys)");
  return true;
}

void PlayerPrefs::UseMemory() { S() = State{}; }

void PlayerPrefs::Close() { S() = State{}; }

bool PlayerPrefs::isFile() { return S().db != nullptr; }

fs::path PlayerPrefs::path() { return S().db ? S().db->path() : fs::path(); }
