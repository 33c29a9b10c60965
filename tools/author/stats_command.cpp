/*
 * Loads one drawings file, walks its table once to add up drawings, strokes and points, and prints
 * the totals with their means. A file that cannot be loaded returns 1 before any figures are
 * printed, and wrong usage returns 2.
 */
#include "stats_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "command_line.h"
#include "drawing/drawings_file.h"

namespace {

// A count of zero gives 0.0, so an empty table prints zeros instead of NaN.
double Mean(size_t total, size_t count) { return count == 0 ? 0.0 : double(total) / count; }

}  // namespace

int StatsCommand::Run(const std::vector<std::string>& args) {
  if (CommandLine::WantsHelp(args)) {
    return CommandLine::Help(
        "usage: drawguess-author stats FILE\n"
        "  Counts the words, drawings, strokes and points of the drawings file FILE.\n"
        "  --help    show this help and exit\n");
  }
  std::string error;
  auto line = CommandLine::Parse(args, {}, {}, error);
  if (!line) return CommandLine::Complain("stats: " + error, 2);
  if (line->Words().size() != 1) return CommandLine::Complain("stats: usage: stats FILE", 2);
  const std::string& path = line->Words()[0];

  auto table = DrawingsFile::Load(path);
  if (!table.ok()) return CommandLine::Complain(table.error(), 1);
  // With the error code, file_size does not throw; if it fails, the size prints as 0 and the other
  // figures still appear.
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(path, ec);

  size_t drawings = 0, strokes = 0, points = 0;
  // SIZE_MAX gives way to the first word's count, while an empty table starts at 0 so that the
  // maximum is never printed. Words with 3 and 7 drawings give min 3, mean 5.0 and max 7.
  size_t fewest = table->empty() ? 0 : SIZE_MAX, most = 0;
  for (const DrawingsTable::Entry& entry : *table) {
    const size_t n = entry.second.size();
    drawings += n;
    fewest = std::min(fewest, n);
    most = std::max(most, n);
    for (const DrawData& d : entry.second) {
      strokes += d.drawing.size();
      // Points are counted by their x values alone.
      for (const StrokeData& s : d.drawing) points += s.x.size();
    }
  }
  std::printf("file      %s, %llu bytes (%.1f MB)\n", path.c_str(),
              static_cast<unsigned long long>(ec ? 0 : bytes), (ec ? 0 : bytes) / 1e6);
  std::printf("words     %zu\n", table->size());
  std::printf("drawings  %zu; per word min %zu, mean %.1f, max %zu\n", drawings, fewest,
              Mean(drawings, table->size()), most);
  std::printf("strokes   %zu; per drawing mean %.1f\n", strokes, Mean(strokes, drawings));
  std::printf("points    %zu; per stroke mean %.1f\n", points, Mean(points, strokes));
  return 0;
}
