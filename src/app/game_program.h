// GameProgram: one run of the game: sets up folders, log, store and scenes, then drives frames
// headless (fixed step), in a window (the display's clock), or for a screenshot.
#pragma once

#include "app/command_line.h"

class App;

class GameProgram {
 public:
  explicit GameProgram(const CommandLine& cmd) : _cmd(cmd) {}
  int Run();  // the process exit code

 private:
  bool SetUp(App& app);
  int RunHeadless(App& app);
  int RunWindow(App& app);
  int RunScreenshot(App& app);
  const char* FirstScene() const;
  bool FramesLeft(long frame) const { return _cmd.frames < 0 || frame < _cmd.frames; }

  CommandLine _cmd;
};
