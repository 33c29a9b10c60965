// PictureCommand: `picture FILE -o DIR [--size PX]`. The first drawing of every word of a drawings
// file as a picture of its own, DIR/<word in lower case>.png: dark ink on a clear ground, the
// strokes as thick as the board draws them, so the game can lay the picture under a drawing.
#pragma once

#include <string>
#include <vector>

class PictureCommand {
 public:
  static int Run(const std::vector<std::string>& args);
};
