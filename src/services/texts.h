// Texts: one text table (interface texts, words or challenge titles): code -> text per language.
//
// Built from a table resource whose first column is "Code" and whose other columns are named
// after languages ("EN", "ES", "FR", "PT", "IT", any order). A table that cannot be built says why;
// an empty Texts (the default) has no language, so every lookup in it fails.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/language_code.h"

class CSVRow;

class Texts {
 public:
  static constexpr const char* kCodeColumn = "Code";
  static constexpr const char* kNotFoundSuffix = " Key Not Found";
  static constexpr const char* kEmptyText = "NoTextFound";

  // An empty table of that name.
  explicit Texts(std::string_view name = {}) : _name(name) {}

  // nullopt, with `error` naming the table and the fault, when the resource is not a valid table:
  // no data rows, a column that is not a language, a row without a cell the first row has, or a
  // code given twice.
  static std::optional<Texts> Build(std::string_view name, std::string_view resource,
                                    std::string* error = nullptr);

  // The text; the code followed by " Key Not Found" when the table lacks the code; "NoTextFound"
  // for an empty cell. nullopt when the table has no column for `language` at all.
  std::optional<std::string> GetText(LanguageCode language, std::string_view textCode) const;
  bool HasLanguage(LanguageCode language) const { return texts_.count(language) != 0; }
  bool empty() const { return texts_.empty(); }
  const std::string& name() const { return _name; }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  bool AddColumn(LanguageCode language, const char* column, const std::vector<CSVRow>& rows,
                 std::string* error);

  std::string _name;
  std::map<LanguageCode, std::unordered_map<std::string, std::string>> texts_;
  std::vector<std::string> keys_;  // distinct codes, in the order first met
};
