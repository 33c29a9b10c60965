// GameProgram: one run of the game: sets up folders, log, store and scenes, then drives frames
// headless (fixed step), in a window (the display's clock), or for a screenshot.
#pragma once

#include <memory>
#include <vector>

#include "app/command_line.h"

class App;
class Renderer;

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
  std::unique_ptr<Renderer> OffscreenRenderer() const;  // 1080 x 1920, as --renderer asks
  static void PrintRenderStats(std::vector<double> ms);
  bool FramesLeft(long frame) const { return _cmd.frames < 0 || frame < _cmd.frames; }

  CommandLine _cmd;
};
