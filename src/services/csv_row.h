// CSVRow: one data line of a table, column name -> value, in the order the columns were first met.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/csv_value.h"

class CSVRow {
 public:
  int line = 0;  // 1-based line of the file, for messages

  // A later column of the same name overwrites the earlier one in its place.
  void Set(std::string_view column, CSVValue value);
  const CSVValue* Find(std::string_view column) const;
  const std::vector<std::pair<std::string, CSVValue>>& entries() const { return _entries; }
  size_t size() const { return _entries.size(); }

 private:
  std::vector<std::pair<std::string, CSVValue>> _entries;
};
