/*
 * Turns the arguments into a layout, a drawings file and a list of words, and hands them to
 * ContactSheet::Write for the painting. Words come from the table's own keys or are checked
 * against them first, because Write dereferences its lookups directly. Usage errors return 2
 * before any drawings are loaded; failures to load, find or write return 1.
 */
#include "sheet_command.h"

#include <cstdio>
#include <filesystem>

#include "command_line.h"
#include "contact_sheet.h"
#include "drawing/drawings_file.h"
#include "platform/core/utf8.h"

namespace {
constexpr const char* kUsage =
    "usage: drawguess-author sheet WORD|--all -o FILE.png [--in FILE] [--max N] [--cell PX]\n"
    "  Draws a contact sheet of the drawings of WORD (or of every word, --all) as a PNG.\n"
    "  -o FILE.png  the picture to write\n"
    "  --in FILE    the drawings file (default: the game's data/Draws/Drawings.json)\n"
    "  --max N      drawings per row, 1 to 1000\n"
    "  --cell PX    the side of one drawing in pixels, 32 to 1024\n"
    "  --help       show this help and exit\n";
}  // namespace

int SheetCommand::Run(const std::vector<std::string>& args) {
  if (CommandLine::WantsHelp(args)) return CommandLine::Help(kUsage);
  std::string error;
  auto line = CommandLine::Parse(args, {"-o", "--in", "--max", "--cell"}, {"--all"}, error);
  if (!line) return CommandLine::Complain("sheet: " + error, 2);
  const bool all = line->Has("--all");
  // --all stands in place of the word, so both "sheet cat --all" and "sheet" with no word are
  // refused.
  if (line->Value("-o").empty() || line->Words().size() != (all ? 0u : 1u)) {
    return CommandLine::Complain(
        "sheet: usage: sheet WORD|--all -o FILE.png [--in FILE] "
        "[--max N] [--cell PX]",
        2);
  }
  ContactSheet::Layout layout;
  // The layout's own defaults serve as fallbacks: without the flags, perRow stays 12 and cell
  // stays 160. An empty result therefore means a value that is malformed or out of range.
  const auto perRow = line->Number("--max", layout.perRow, 1, 1000);
  const auto cell = line->Number("--cell", layout.cell, 32, 1024);
  if (!perRow) return CommandLine::Complain("sheet: --max needs a number from 1 to 1000", 2);
  if (!cell) return CommandLine::Complain("sheet: --cell needs a number from 32 to 1024", 2);
  layout.perRow = *perRow;
  layout.cell = *cell;

  std::string in = line->Value("--in");
  // An empty --in value is treated like an absent one.
  if (in.empty()) {
    // Run from anywhere: the source tree's data when there is none below the working folder.
    in = "data/Draws/Drawings.json";
    if (!std::filesystem::exists(in)) in = std::string(DG_SOURCE_DATA_DIR) + "/Draws/Drawings.json";
  }
  auto table = DrawingsFile::Load(in);
  if (!table.ok()) return CommandLine::Complain(table.error(), 1);

  std::vector<std::string> words;
  if (all) {
    words = table->Keys();
  } else {
    // Keys are upper case; "cat" finds CAT when there is no key "cat".
    std::string word = line->Words()[0];
    if (!table->Contains(word)) word = Utf8::Upper(word);
    if (!table->Contains(word)) {
      // The message quotes the word as it was typed, not its upper-case form.
      return CommandLine::Complain(in + " has no drawings for " + line->Words()[0], 1);
    }
    words.push_back(word);
  }
  // Only --all can get here with an empty list, when the table has no keys.
  if (words.empty()) return CommandLine::Complain(in + " holds no words", 1);

  const std::string out = line->Value("-o");
  // An empty string means success; any other text is the reason to print.
  const std::string failure = ContactSheet::Write(*table, words, layout, out);
  if (!failure.empty()) return CommandLine::Complain(failure, 1);
  std::printf("wrote %s: %zu words\n", out.c_str(), words.size());
  return 0;
}
