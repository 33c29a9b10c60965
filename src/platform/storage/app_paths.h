// AppPaths: where the game's content and the player's own files live.
//
// Data folder: --data-dir, else $DRAWGUESS_DATA_DIR, else ./data when it holds Texts.csv or Draws/,
// else the source tree's data folder. Player's folder: --user-dir, else $XDG_DATA_HOME/drawguess,
// else $HOME/.local/share/drawguess (the share sheet picks the pictures folder itself). Relative
// XDG values are ignored, as the XDG rules ask. Each folder is chosen once, on first use, and made
// absolute; the player's folder is created then. Main thread
// only: a background reader is handed the folder it needs.
#pragma once

#include <filesystem>

class AppPaths {
 public:
  // From the command line; an empty path means not given. Takes effect on the next getter call.
  static void SetDataDir(const std::filesystem::path& dir);
  static void SetUserDir(const std::filesystem::path& dir);

  static std::filesystem::path DataDir();
  static std::filesystem::path UserDir();      // created on demand

  // Forgets what was set and chosen, so the environment is read again (tests).
  static void Reset();

 private:
  static std::filesystem::path ChooseDataDir();
  static std::filesystem::path ChooseUserDir();
  static std::filesystem::path Home();
  static std::filesystem::path Created(std::filesystem::path dir, const char* what);
};
