// DrawingChallenge: one bonus drawing challenge, two title lines and the picture to draw on, and
// the catalogue of them in data/challenges/challenges.json:
//
//   {"challenges": [{"upper": "snowmanUpper", "lower": "snowmanLower",
//                    "picture": "challenges/snowman.png"}, ...]}
//
// The titles are text codes of the "DrawingChalenges" table; the picture is a .png below data/.
// A file that cannot be read or breaks a rule gives an error naming the file and the place, and
// no challenges at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/read_result.h"

struct DrawingChallenge {
  std::string UpperTittle;  // text code of the upper title line
  std::string LowerTittle;  // text code of the lower title line
  std::string BaseDrawing;  // the picture shown under the drawing, a path below data/

  static constexpr const char* kCatalogue = "challenges/challenges";

  static ReadResult<std::vector<DrawingChallenge>> ReadCatalogue(std::string_view text,
                                                                 std::string_view source);
  // From the data folder; an error is logged and gives an empty list.
  static std::vector<DrawingChallenge> LoadCatalogue(std::string_view resource = kCatalogue);
};
