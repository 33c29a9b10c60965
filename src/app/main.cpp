// drawguess: the game. See --help.
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game_program.h"

int main(int argc, char** argv) {
  CommandLine cmd;
  // A parse error ends the run with code 2 before cmd is read.
  if (auto error = CommandLine::Parse(argc, argv, cmd)) {
    std::fprintf(stderr, "drawguess: %s\n", error->c_str());
    return 2;
  }
  // Tested before version, so with both set only the usage is printed.
  if (cmd.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (cmd.version) {
    std::printf("drawguess %s\n", DG_VERSION);
    return 0;
  }
  return GameProgram(cmd).Run();
}
