/*
 * Turns table text into rows of typed cells. Read cuts the text into lines and each line into
 * fields, both as views into the caller's text, then ReadValue cleans a field and tries ReadInt
 * before ReadFloat. Column names and cell texts are copied into the rows, so the result does not
 * depend on the input staying alive.
 */
#include "services/csv_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

std::vector<CSVRow> CSVReader::Read(std::string_view text) {
  std::vector<CSVRow> rows;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < 2) return rows;
  const std::vector<std::string_view> header = SplitFields(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> values = SplitFields(lines[i]);
    // SplitFields returns at least one field, so a blank line, such as the one after a final line
    // break, is caught by the second test.
    if (values.empty() || values[0].empty()) continue;
    CSVRow row;
    row.line = static_cast<int>(i) + 1;
    for (size_t j = 0; j < header.size() && j < values.size(); ++j)
      row.Set(header[j], ReadValue(values[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // Two different break characters in a row are one break, two equal ones are two: "a\n\nb"
    // gives a, an empty line and b.
    const bool pair = i + 1 < text.size() && text[i + 1] != c &&
                      (text[i + 1] == '\r' || text[i + 1] == '\n');
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  // Starts as the count of all quotes and falls as they are passed. In a,"b,c",d the three commas
  // see 2, 1 and 0 quotes ahead, so the middle one does not cut.
  size_t quotesAfter = 0;
  for (char c : line) quotesAfter += c == '"';
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

CSVValue CSVReader::ReadValue(std::string_view field) {
  while (!field.empty() && field.front() == '"') field.remove_prefix(1);
  while (!field.empty() && field.back() == '"') field.remove_suffix(1);
  CSVValue v;
  v.text.reserve(field.size());
  for (char c : field)
    if (c != '\\') v.text.push_back(c);
  // Check kind before using the numbers: "3.5" fails here yet leaves 3 in intValue before it is
  // read as a float.
  if (ReadInt(v.text, v.intValue)) {
    v.kind = CSVValue::Kind::Int;
  } else if (ReadFloat(v.text, v.floatValue)) {
    v.kind = CSVValue::Kind::Float;
  }
  return v;
}

bool CSVReader::ReadInt(std::string_view s, int& out) {
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    // from_chars takes a minus itself, so without this test "+-5" would read as -5.
    if (s.empty() || s.front() == '-') return false;
  }
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Plain decimal forms only: [sign] digits [. digits] [e [sign] digits], at least one digit
// before the exponent. No "inf", "nan", hexadecimal or surrounding blanks.
bool CSVReader::ReadFloat(std::string_view s, float& out) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t numberStart = i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != s.size()) return false;
  const char* begin = s.data() + (s[0] == '+' ? numberStart : 0);  // from_chars takes no '+'
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  // "1e99" has a valid form but overflows a float, so it stays text.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}
