// drawguess-author: the authors' tool for the drawings file.
//
//   drawguess-author convert IN... -o OUT       raw drawings files (JSON array or .ndjson) to a
//                                               drawings file
//   drawguess-author sheet WORD|--all -o FILE.png [--in FILE] [--max N] [--cell PX]
//   drawguess-author stats FILE
#include <string>
#include <vector>

#include "command_line.h"
#include "convert_command.h"
#include "sheet_command.h"
#include "stats_command.h"

int main(int argc, char** argv) {
  if (argc < 2) return CommandLine::Complain("usage: drawguess-author convert|sheet|stats ...", 2);
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "convert") return ConvertCommand::Run(args);
  if (command == "sheet") return SheetCommand::Run(args);
  if (command == "stats") return StatsCommand::Run(args);
  return CommandLine::Complain("unknown command " + command + " (convert, sheet or stats)", 2);
}
