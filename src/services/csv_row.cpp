/*
 * Stores a row's cells in a list searched linearly.
 */
#include "services/csv_row.h"

void CSVRow::Set(std::string_view column, CSVValue value) {
  for (auto& [name, v] : _entries) {
    if (name == column) {
      v = std::move(value);
      return;
    }
  }
  _entries.emplace_back(std::string(column), std::move(value));
}

// A later Set that adds a column can invalidate the returned pointer.
const CSVValue* CSVRow::Find(std::string_view column) const {
  for (const auto& [name, v] : _entries)
    if (name == column) return &v;
  return nullptr;
}
