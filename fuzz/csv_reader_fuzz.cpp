// Fuzzes the table reader and the text table built on it. Besides not crashing, the hand-written
// line and field cutting must agree with the two regular expressions the format is defined by
// (checked on short inputs only, where std::regex is quick and does not recurse deeply).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "services/csv_reader.h"
#include "services/texts.h"

namespace {

constexpr size_t kRegexLimit = 96;

std::vector<std::string> RegexSplit(const std::string& s, const std::regex& re) {
  std::vector<std::string> out;
  size_t last = 0;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back(s.substr(last, static_cast<size_t>(it->position()) - last));
    last = static_cast<size_t>(it->position() + it->length());
  }
  out.push_back(s.substr(last));
  return out;
}

void Agree(const std::vector<std::string_view>& pieces, const std::vector<std::string>& expected) {
  if (pieces.size() != expected.size()) std::abort();
  for (size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i] != expected[i]) std::abort();
}

void CheckCutting(std::string_view text) {
  static const std::regex lineRe(R"re(\r\n|\n\r|\n|\r)re");
  static const std::regex fieldRe(R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re");
  const std::vector<std::string_view> lines = CSVReader::SplitLines(text);
  if (text.size() > kRegexLimit) return;  // std::regex is the slow half of this target
  Agree(lines, RegexSplit(std::string(text), lineRe));
  for (std::string_view line : lines) Agree(CSVReader::SplitFields(line), RegexSplit(std::string(line), fieldRe));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16 * 1024) return 0;  // larger tables cut the same way, only slower
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckCutting(text);
  for (const CSVRow& row : CSVReader::Read(text))
    for (const auto& [column, value] : row.entries())
      if (value.text.find('\\') != std::string::npos) std::abort();
  std::string error;
  const std::optional<Texts> table = Texts::Build("Fuzz", text, &error);
  if (!table && error.empty()) std::abort();
  if (table) {
    for (const std::string& code : table->keys())
      for (int l = 0; l < kLanguageCount; ++l)
        if (auto t = table->GetText(static_cast<LanguageCode>(l), code); t && t->empty())
          std::abort();
  }
  return 0;
}
