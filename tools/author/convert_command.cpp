/*
 * Feeds every input through one RawConversion, so records and drop counts add up across files,
 * then saves the resulting table once. An input that fails is reported and the loop goes on, so a
 * single run names all the failing files, but the failure still prevents the save. Bad usage
 * returns 2, a failed run 1 and success 0. Problems go to standard error and the summary to
 * standard output.
 */
#include "convert_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "command_line.h"
#include "drawing/drawings_file.h"
#include "drawing/raw_conversion.h"

namespace {

// A dataset file with a broken export can have thousands of bad lines; the first few tell.
constexpr size_t kShownSkips = 20;

bool ReadWhole(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  // An empty file yields empty text and counts as read: inserting no characters sets the fail bit
  // of s, and only f is tested.
  out = std::move(s).str();
  return !f.bad();
}

void ReportSkips(const std::vector<std::string>& skipped) {
  // The limit applies to each input file separately; 25 skips print 20 lines and then "... and 5
  // more skipped".
  for (size_t i = 0; i < skipped.size() && i < kShownSkips; ++i) {
    std::fprintf(stderr, "drawguess-author: skipped %s\n", skipped[i].c_str());
  }
  if (skipped.size() > kShownSkips) {
    std::fprintf(stderr, "drawguess-author: ... and %zu more skipped\n",
                 skipped.size() - kShownSkips);
  }
}

// The dataset's full-resolution files are not in the 0..255 square of its simplified ones; the
// game would draw them off the board.
size_t OutsideTheSquare(const DrawingsTable& table) {
  size_t count = 0;
  for (const DrawingsTable::Entry& entry : table) {
    for (const DrawData& d : entry.second) {
      // A drawing counts once however many of its points stray. The flag ends the current point
      // loop and keeps those of later strokes from starting.
      bool outside = false;
      for (const StrokeData& s : d.drawing) {
        for (size_t i = 0; i < s.x.size() && !outside; ++i) {
          outside = s.x[i] < 0 || s.x[i] > 255 || s.y[i] < 0 || s.y[i] > 255;
        }
      }
      count += outside ? 1 : 0;
    }
  }
  return count;
}

constexpr const char* kUsage =
    "usage: drawguess-author convert IN... -o OUT\n"
    "  Reads raw drawings files (a JSON array of records, or the dataset's one-record-a-line\n"
    "  .ndjson) and writes one drawings file OUT, words and drawings in input order.\n"
    "  Kept: recognised records whose word has at most 12 characters and that have a stroke.\n"
    "  Nothing is written when an input cannot be read or no record is kept.\n"
    "  -o OUT    the drawings file to write (replaced as a whole)\n"
    "  --help    show this help and exit\n";

}  // namespace

int ConvertCommand::Run(const std::vector<std::string>& args) {
  if (CommandLine::WantsHelp(args)) return CommandLine::Help(kUsage);
  std::string error;
  auto line = CommandLine::Parse(args, {"-o"}, {}, error);
  if (!line) return CommandLine::Complain("convert: " + error, 2);
  // Value gives an empty string both for a missing -o and for an empty one, so one test covers the
  // two.
  if (line->Words().empty() || line->Value("-o").empty()) {
    return CommandLine::Complain("convert: usage: convert IN... -o OUT", 2);
  }

  RawConversion conversion;
  size_t unreadable = 0;
  bool inputFailed = false;
  for (const std::string& path : line->Words()) {
    std::string text;
    if (!ReadWhole(path, text)) {
      CommandLine::Complain(path + ": cannot be read", 1);
      inputFailed = true;
      continue;
    }
    auto report = conversion.AddText(text, path);
    if (!report.ok()) {
      CommandLine::Complain(report.error(), 1);
      inputFailed = true;
      continue;
    }
    ReportSkips(report->skipped);
    // Adds the full number of skips, including those beyond the lines shown.
    unreadable += report->skipped.size();
  }
  const size_t dropped =
      conversion.tooLong() + conversion.notRecognized() + conversion.noStrokes() + unreadable;
  // Printed before the checks below, so the counts appear even when nothing gets written.
  std::printf(
      "kept %zu records in %zu words; dropped %zu (%zu with words over %zu characters, "
      "%zu not recognised, %zu without strokes, %zu unreadable)\n",
      conversion.kept(), conversion.table().size(), dropped, conversion.tooLong(),
      RawConversion::kMaxWordLength, conversion.notRecognized(), conversion.noStrokes(),
      unreadable);
  if (inputFailed) return CommandLine::Complain("nothing written: an input could not be read", 1);
  if (conversion.kept() == 0) return CommandLine::Complain("nothing written: no record kept", 1);

  // Only a warning: the file is still saved and the command still returns 0.
  if (const size_t outside = OutsideTheSquare(conversion.table())) {
    std::fprintf(stderr,
                 "drawguess-author: warning: %zu drawings have points outside 0..255; "
                 "use the dataset's simplified files\n",
                 outside);
  }
  const std::string out = line->Value("-o");
  // The first touch of OUT comes after all the checks, so each earlier return leaves an existing
  // file as it was.
  auto saved = DrawingsFile::Save(conversion.table(), out);
  if (!saved.ok()) return CommandLine::Complain(saved.error(), 1);
  std::printf("wrote %s\n", out.c_str());
  return 0;
}
