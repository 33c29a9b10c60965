// drawguess-author: the authors' tool for the drawings file.
//
//   drawguess-author convert IN... -o OUT       raw drawings files (JSON array or .ndjson) to a
//                                               drawings file
//   drawguess-author sheet WORD|--all -o FILE.png [--in FILE] [--max N] [--cell PX]
//   drawguess-author stats FILE
//   drawguess-author picture FILE -o DIR [--size PX]
#include <string>
#include <vector>

#include "command_line.h"
#include "convert_command.h"
#include "picture_command.h"
#include "sheet_command.h"
#include "stats_command.h"

namespace {
constexpr const char* kUsage =
    "usage: drawguess-author COMMAND [options]\n"
    "  convert IN... -o OUT      raw drawings files (a JSON array of records, or the dataset's\n"
    "                            .ndjson) into one drawings file\n"
    "  sheet WORD|--all -o FILE.png [--in FILE] [--max N] [--cell PX]\n"
    "                            a contact sheet of a word's drawings, or of every word\n"
    "  stats FILE                words, drawings, strokes and points of a drawings file\n"
    "  picture FILE -o DIR [--size PX]\n"
    "                            each word's first drawing as DIR/<word>.png, ink on clear\n"
    "  --help                    show this help and exit\n"
    "  COMMAND --help            the command's own help\n";
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    return CommandLine::Complain("usage: drawguess-author convert|sheet|stats|picture ... (see --help)", 2);
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") return CommandLine::Help(kUsage);
  if (command == "convert") return ConvertCommand::Run(args);
  if (command == "sheet") return SheetCommand::Run(args);
  if (command == "stats") return StatsCommand::Run(args);
  if (command == "picture") return PictureCommand::Run(args);
  return CommandLine::Complain(
      "unknown command " + command + " (convert, sheet, stats or picture; see --help)", 2);
}
