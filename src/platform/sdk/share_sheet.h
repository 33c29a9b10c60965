// ShareSheet: our stand-in for the phone's native share sheet, for one picture with a title, a
// subject and a message.
//
// A desktop has no sheet to offer apps, so "sharing" keeps the picture where the player will find
// it: a PNG in the pictures folder ($XDG_PICTURES_DIR, else XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), or the "Pictures" folder in the
// player's folder when none is set (or it cannot be made). The file takes the sheet's file name
// with the date and time added, and -2, -3 ... when that is taken, so nothing is ever
// overwritten: Mapleview.png becomes Mapleview-2026-12-26-0412.png. The result (shared, or not
// shared when the file could not be written or the player cancelled) comes back through the
// callback before Share returns, with the "app" chosen; the saved path is logged.
// Depends on SDL_image (IMG_SavePNG_RW). Main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Texture;

class ShareSheet {
 public:
  enum class Result { undetermined, shared, notShared };
  static const char* Name(Result result);  // "undetermined", "shared", "not shared"
  static constexpr const char* kTarget = "Pictures folder";

  struct Request {
    std::string fileName;  // with its extension, ".png"
    std::string title, subject, text;
  };
  using Done = std::function<void(Result result, const std::string& selectedApp)>;

  // Opens the sheet for `image`; `done` runs whatever the result.
  static void Share(const Texture& image, const Request& request, const Done& done);

  // What the player does in the sheet: share (the default) or back out of it (tests).
  static void SetCancel(bool cancel);
  // The folder to save into, in place of the pictures folder (tests); nullopt: the usual choice.
  static void SetFolder(std::optional<std::filesystem::path> folder);
  static std::filesystem::path Folder();

  static int timesOpened();
  static const std::filesystem::path& lastSaved();  // empty until a picture has been saved
  static void ResetCounters();

  // The XDG pictures folder from the environment and the user-dirs file, or nullopt.
  static std::optional<std::filesystem::path> XdgPictures();
  // `stem`-YYYY-MM-DD-HHMM`ext`, with -2, -3 ... for the n-th try.
  static std::string DatedName(std::string_view fileName, int attempt);
};
