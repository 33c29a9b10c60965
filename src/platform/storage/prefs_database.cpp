/*
 * Loads the preferences table from SQLite and writes batches of changes back in transactions. Open
 * checks an existing file through a read-only probe, then makes a second connection that repeats
 * the schema check, sets the journal mode, creates the table if needed, reads the rows and
 * prepares the statements, in that order. A step that fails records its reason in the Opened
 * result, whose damaged flag tells the caller whether MoveAside and another Open make sense. Write
 * then reuses the prepared statements for each save.
 */
#include "platform/storage/prefs_database.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kColumns[] = {"key", "int_value", "str_value", "type"};
constexpr const char* kCreate =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, int_value INTEGER, str_value TEXT, "
    "type INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, int_value, str_value, type) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
    "str_value = excluded.str_value, type = excluded.type";

bool IsDamage(int code) {
  // Extended codes carry the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT. Busy and permission errors don't count as damage.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
  // The byte count is asked for after the text, so it describes the UTF-8 form, and a NUL inside
  // doesn't cut the string short. SQL NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : "";
}

// Runs a statement without parameters, collecting the first column of each row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK)
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
      if (rows) rows->push_back(ColumnText(stmt, 0));
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The value of a row of `SELECT key, int_value, str_value, type`, if it is one this game writes.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt) {
  const int type = sqlite3_column_int(stmt, 3);
  if (type == static_cast<int>(PrefValue::Type::Int)) {
    // Read as 64 bits so that the range check comes before narrowing: 2147483648 is refused
    // instead of wrapping to a negative int.
    const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || v < INT_MIN || v > INT_MAX) return {};
    return PrefValue::Int(static_cast<int>(v));
  }
  if (type == static_cast<int>(PrefValue::Type::String) &&
      sqlite3_column_type(stmt, 2) == SQLITE_TEXT)
    return PrefValue::String(ColumnText(stmt, 2));
  return {};
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path p = path;
  p += suffix;
  return p;
}

// Side files count as well, so that a rename doesn't replace a -wal or -shm kept from an earlier
// move.
bool AnyExists(const fs::path& base) {
  std::error_code ec;
  return fs::exists(base, ec) || fs::exists(WithSuffix(base, "-wal"), ec) ||
         fs::exists(WithSuffix(base, "-shm"), ec);
}
}  // namespace

PrefsDatabase::Opened PrefsDatabase::Open(const fs::path& path) {
  Opened out;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    // A read-only look first: closing a writable connection may checkpoint or delete the side
    // files, and a damaged store is to be kept exactly as it was found.
    PrefsDatabase probe(path);
    if (!probe.Connect(SQLITE_OPEN_READONLY, out) || !probe.CheckSchema(out)) return out;
    if (!probe._fresh && !probe.CheckIntegrity(out)) return out;
  }
  // A missing file starts here. The schema is checked again because _fresh belongs to each
  // connection object and Configure needs it. The && chain stops at the first failure; db then
  // stays null in the result and the unfinished connection is closed on return.
  std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(path));
  if (db->Connect(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, out) && db->CheckSchema(out) &&
      db->Configure(out) && db->ReadAll(out) && db->Prepare(out))
    out.db = std::move(db);
  return out;
}

bool PrefsDatabase::Connect(int flags, Opened& out) {
  const int rc = sqlite3_open_v2(_path.c_str(), &_db, flags, nullptr);
  if (rc != SQLITE_OK) return Fail(out, rc, "cannot open");
  sqlite3_extended_result_codes(_db, 1);
  // Another copy of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(_db, 1000);
  return true;
}

// Checks that find damage without an SQLite error code set the flag themselves instead of calling
// this.
bool PrefsDatabase::Fail(Opened& out, int code, const std::string& what) {
  out.error = what + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
  out.damaged = IsDamage(code);
  return false;
}

// Only reads, so a file that turns out not to be ours is left exactly as it was.
bool PrefsDatabase::CheckSchema(Opened& out) {
  sqlite3_stmt* info = nullptr;
  int rc = sqlite3_prepare_v2(_db, "PRAGMA table_info(prefs)", -1, &info, nullptr);
  std::vector<std::string> names;
  bool keyIsPrimary = false;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(info)) != SQLITE_ROW) break;
    names.push_back(ColumnText(info, 1));
    // Column 5 of table_info is the position within the primary key, counted from 1, and 0 for a
    // column outside it.
    if (names.back() == "key") keyIsPrimary = sqlite3_column_int(info, 5) == 1;
  }
  sqlite3_finalize(info);
  if (rc != SQLITE_DONE) return Fail(out, rc, "cannot read the schema");

  // table_info gives no rows for a missing table. An empty database may then be used as a new
  // store, while one with other objects is marked damaged, so that it gets moved aside and not
  // written to.
  if (names.empty()) {
    std::vector<std::string> objects;
    if ((rc = Query(_db, "SELECT name FROM sqlite_schema", &objects)) != SQLITE_OK)
      return Fail(out, rc, "cannot read the schema");
    if (!objects.empty()) {
      out.error = "a database without a prefs table (first object: " + objects[0] + ")";
      out.damaged = true;
      return false;
    }
    _fresh = true;  // Configure creates the table
    return true;
  }
  if (names != std::vector<std::string>(std::begin(kColumns), std::end(kColumns)) ||
      !keyIsPrimary) {
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    out.error = "the prefs table has other columns (" + list + ")";
    out.damaged = true;
    return false;
  }
  return true;
}

bool PrefsDatabase::CheckIntegrity(Opened& out) {
  std::vector<std::string> check;
  int rc;
  if ((rc = Query(_db, "PRAGMA quick_check", &check)) != SQLITE_OK)
    return Fail(out, rc, "integrity check failed");
  if (check.empty() || check[0] != "ok") {
    std::string first = check.empty() ? std::string("no answer") : check[0];
    for (char& c : first)
      if (c == '\n') c = ' ';
    out.error = "integrity check failed: " + first.substr(0, 200);
    out.damaged = true;
    return false;
  }
  return true;
}

bool PrefsDatabase::Configure(Opened& out) {
  // SQLite can fall back to a read-only connection although read-write was asked for. This is
  // caught before the first write, and damaged stays false, so the file is not moved aside.
  if (sqlite3_db_readonly(_db, "main") == 1) {
    out.error = "the file is read-only";
    return false;
  }
  std::vector<std::string> mode;
  int rc = Query(_db, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return Fail(out, rc, "cannot switch to WAL");
  if (mode.empty() || mode[0] != "wal")
    Log::Warning("Preferences store " + _path.string() + " runs without WAL (journal mode " +
                 (mode.empty() ? std::string("unknown") : mode[0]) + ")");
  if ((rc = Query(_db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK)
    return Fail(out, rc, "cannot set synchronous");
  if (_fresh && (rc = Query(_db, kCreate)) != SQLITE_OK)
    return Fail(out, rc, "cannot create the prefs table");
  return true;
}

bool PrefsDatabase::ReadAll(Opened& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(_db, "SELECT key, int_value, str_value, type FROM prefs", -1,
                              &stmt, nullptr);
  int skipped = 0;
  std::string firstSkipped;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    if ((rc = sqlite3_step(stmt)) != SQLITE_ROW) break;
    std::string key = ColumnText(stmt, 0);
    if (auto value = RowValue(stmt))
      out.values[std::move(key)] = std::move(*value);
    else if (skipped++ == 0)
      firstSkipped = std::move(key);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Fail(out, rc, "cannot read the values");
  // Rows written by something else are left in the file; a later write of the key replaces them.
  if (skipped > 0)
    Log::Warning("Preferences store " + _path.string() + ": ignored " + std::to_string(skipped) +
                 " row(s) with an unknown type or value, the first under key \"" + firstSkipped +
                 "\"");
  return true;
}

bool PrefsDatabase::Prepare(Opened& out) {
  // Runs after Configure because the upsert and the deletes compile only if prefs exists. BEGIN
  // IMMEDIATE takes the write lock at once, so a database locked by another writer fails there,
  // before a change is made.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&_begin, "BEGIN IMMEDIATE"},
      {&_commit, "COMMIT"},
      {&_rollback, "ROLLBACK"},
      {&_upsert, kUpsert},
      {&_delete, "DELETE FROM prefs WHERE key = ?1"},
      {&_clear, "DELETE FROM prefs"},
  };
  for (auto [stmt, sql] : statements) {
    const int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return Fail(out, rc, "cannot prepare statements");
  }
  return true;
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt, std::string& error) {
  const int rc = sqlite3_step(stmt);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  // The message is taken before the reset, as later calls on the connection may replace it.
  // Resetting readies the statement for its next use, and clearing drops the pointers WriteKey
  // bound.
  if (!ok) error = sqlite3_errmsg(_db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool PrefsDatabase::WriteKey(const std::string& key, const std::optional<PrefValue>& value,
                             std::string& error) {
  sqlite3_stmt* stmt = value ? _upsert : _delete;
  // Parameter 1 is the key in both statements. SQLITE_STATIC makes no copy, which holds because
  // key and value outlive the Step below.
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) {
    if (value->type == PrefValue::Type::Int) {
      sqlite3_bind_int(stmt, 2, value->intValue);
      sqlite3_bind_null(stmt, 3);
    } else {
      sqlite3_bind_null(stmt, 2);
      sqlite3_bind_text(stmt, 3, value->stringValue.data(),
                        static_cast<int>(value->stringValue.size()), SQLITE_STATIC);
    }
    sqlite3_bind_int(stmt, 4, static_cast<int>(value->type));
  }
  return Step(stmt, error);
}

bool PrefsDatabase::Write(const PrefChanges& changes, std::string& error) {
  if (changes.empty()) return true;
  if (!Step(_begin, error)) return false;
  // The wipe precedes the keys, otherwise it would delete what was just written.
  bool ok = !changes.clearAll || Step(_clear, error);
  for (auto it = changes.keys.begin(); ok && it != changes.keys.end(); ++it)
    ok = WriteKey(it->first, it->second, error);
  if (ok && Step(_commit, error)) return true;
  std::string ignored;
  // Some errors end the transaction by themselves; autocommit is off only while one is still open.
  // The rollback's own message is discarded so that `error` keeps the first cause.
  if (!sqlite3_get_autocommit(_db)) Step(_rollback, ignored);
  return false;
}

std::optional<fs::path> PrefsDatabase::MoveAside(const fs::path& path, std::string& error) {
  const fs::path base = WithSuffix(WithSuffix(path, ".damaged-"), Timestamp());
  fs::path target = base;
  // Two moves within one second share a timestamp; the second gets -1, the next -2.
  for (int n = 1; AnyExists(target); ++n)
    target = WithSuffix(WithSuffix(base, "-"), std::to_string(n));
  // The side files go first: a fresh store must never start beside the old write-ahead log,
  // which SQLite would replay into it.
  std::error_code ec;
  for (const char* side : {"-wal", "-shm"}) {
    const fs::path from = WithSuffix(path, side);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, WithSuffix(target, side), ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  // The main file moves last, so a side file that cannot be renamed leaves it in place under its
  // own name.
  fs::rename(path, target, ec);
  if (ec) {
    error = "cannot rename " + path.string() + ": " + ec.message();
    return std::nullopt;
  }
  return target;
}

PrefsDatabase::~PrefsDatabase() {
  // Finalizing or closing null does nothing, so a connection that failed partway is cleaned up the
  // same way. Statements go before the connection they belong to.
  for (sqlite3_stmt* stmt : {_begin, _commit, _rollback, _upsert, _delete, _clear})
    sqlite3_finalize(stmt);
  sqlite3_close_v2(_db);
}

std::string PrefsDatabase::IntegrityCheck(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing file is an error and isn't created.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    const std::string error = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return error;
  }
  std::vector<std::string> check;
  const int rc = Query(db, "PRAGMA integrity_check", &check);
  std::string result = rc != SQLITE_OK ? sqlite3_errmsg(db) : check.empty() ? "no answer" : check[0];
  sqlite3_close(db);
  return result;
}
