// GameProgram: one run of the game: sets up folders, log, store and scenes, then drives frames
// headless (fixed step), in a window, or for a screenshot.
#pragma once

#include "app/command_line.h"

class App;

class GameProgram {
 public:
  explicit GameProgram(const CommandLine& cmd) : _cmd(cmd) {}
  int Run();  // the process exit code

 private:
  int RunHeadless(App& app);
  const char* FirstScene() const;

  CommandLine _cmd;
};
