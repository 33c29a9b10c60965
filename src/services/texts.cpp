/*
 * Turns a CSV resource into one code-to-text map per language and answers lookups from it. Build
 * takes the columns from the first row, has AddColumn check and fill each language, then lists the
 * codes in file order. The first fault ends the build, and the half-filled table is dropped.
 */
#include "services/texts.h"

#include <unordered_set>

#include "services/csv_reader.h"

namespace {

// LanguageColumn casts a position in this list to LanguageCode, so the order must follow the
// enum's values.
constexpr const char* kLanguageNames[kLanguageCount] = {"EN", "ES", "FR", "PT", "IT"};

std::optional<LanguageCode> LanguageColumn(std::string_view column) {
  for (int i = 0; i < kLanguageCount; ++i)
    if (column == kLanguageNames[i]) return static_cast<LanguageCode>(i);
  return std::nullopt;
}

// Always returns false, so AddColumn can report and leave in one statement. A null `error` just
// drops the message.
bool Fail(std::string* error, std::string_view table, const std::string& why) {
  if (error) *error = "text table \"" + std::string(table) + "\": " + why;
  return false;
}

}  // namespace

std::optional<Texts> Texts::Build(std::string_view name, std::string_view resource,
                                  std::string* error) {
  const std::vector<CSVRow> rows = CSVReader::Read(resource);
  if (rows.empty()) {
    Fail(error, name, "no data rows");
    return std::nullopt;
  }
  Texts table(name);
  const auto& columns = rows[0].entries();
  // Starts at 1 because entry 0 is taken to be the code column; its name is tested in AddColumn,
  // where a row without a "Code" cell fails.
  for (size_t c = 1; c < columns.size(); ++c) {
    const std::string& column = columns[c].first;
    const std::optional<LanguageCode> language = LanguageColumn(column);
    if (!language) {
      Fail(error, name, "column \"" + column + "\" is not a language (EN, ES, FR, PT or IT)");
      return std::nullopt;
    }
    if (!table.AddColumn(*language, column.c_str(), rows, error)) return std::nullopt;
  }
  std::unordered_set<std::string> seen;
  for (const CSVRow& row : rows) {
    const CSVValue* code = row.Find(kCodeColumn);
    if (code && seen.insert(code->text).second) table.keys_.push_back(code->text);
  }
  return table;
}

// Cells that read as numbers are taken as the text they were written as.
bool Texts::AddColumn(LanguageCode language, const char* column, const std::vector<CSVRow>& rows,
                      std::string* error) {
  auto& texts = texts_[language];
  // Local to one column, so a code may recur in each language but not within one. It keeps the
  // line of the first use for the message.
  std::unordered_map<std::string, int> lineOf;
  for (const CSVRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line);
    const CSVValue* code = row.Find(kCodeColumn);
    if (!code) return Fail(error, _name, where + " has no \"Code\" cell");
    const CSVValue* text = row.Find(column);
    if (!text)
      return Fail(error, _name, where + " (code \"" + code->text + "\") has no \"" + column +
                                    "\" cell");
    auto [at, added] = lineOf.emplace(code->text, row.line);
    if (!added)
      return Fail(error, _name, "code \"" + code->text + "\" appears twice (lines " +
                                    std::to_string(at->second) + " and " +
                                    std::to_string(row.line) + ")");
    texts.emplace(code->text, text->text);
  }
  return true;
}

std::optional<std::string> Texts::GetText(LanguageCode language, std::string_view textCode) const {
  const auto column = texts_.find(language);
  if (column == texts_.end()) return std::nullopt;
  const auto found = column->second.find(std::string(textCode));
  // A missing code "play" gives "play Key Not Found", while a code whose cell is blank leaves
  // `text` empty and gives "NoTextFound". Only a missing language gives nullopt, so callers can
  // tell that case apart.
  std::string text = found != column->second.end() ? found->second
                                                   : std::string(textCode) + kNotFoundSuffix;
  if (text.empty()) return std::string(kEmptyText);
  return text;
}
