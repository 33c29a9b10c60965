// CatalogueReader: the cosmetic catalogues from their data files under data/catalogues/.
//
// Each file is a JSON object with one list, e.g. {"avatars": [{"id": 0, "price": -1, ...}]}.
// A file that cannot be read or breaks a rule gives an error naming the file and the place
// ("catalogues/frames.json: frames[3].width: expected a number") and no records at all: a half
// catalogue would hand out ids that do not match positions.
//
// Rules beyond the field types: pictures are one emoji or a .png path inside data/; avatar ids
// equal their positions; frame and emoji-pack ids are 0..n-1, each once (in any order); celebration
// ids are distinct and not negative; every emoji pack has at least one picture and a positive
// animation speed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/read_result.h"
#include "progression/celebration.h"
#include "progression/emoji_store.h"
#include "progression/frame.h"
#include "progression/skin.h"

class CatalogueReader {
 public:
  static constexpr const char* kAvatars = "catalogues/avatars";
  static constexpr const char* kFrames = "catalogues/frames";
  static constexpr const char* kEmojis = "catalogues/emojis";
  static constexpr const char* kCelebrations = "catalogues/celebrations";
  static constexpr const char* kNames = "catalogues/names";

  // `source` names the text in error messages.
  static ReadResult<std::vector<Skin>> ReadSkins(std::string_view text, std::string_view source);
  static ReadResult<std::vector<Frame>> ReadFrames(std::string_view text, std::string_view source);
  static ReadResult<std::vector<EmojiStore>> ReadEmojis(std::string_view text,
                                                        std::string_view source);
  static ReadResult<std::vector<Celebration>> ReadCelebrations(std::string_view text,
                                                               std::string_view source);
  static ReadResult<std::vector<std::string>> ReadNames(std::string_view text,
                                                        std::string_view source);

  // From the data folder by resource name; an error is logged and gives an empty list.
  static std::vector<Skin> LoadSkins(std::string_view resource = kAvatars);
  static std::vector<Frame> LoadFrames(std::string_view resource = kFrames);
  static std::vector<EmojiStore> LoadEmojis(std::string_view resource = kEmojis);
  static std::vector<Celebration> LoadCelebrations(std::string_view resource = kCelebrations);
  static std::vector<std::string> LoadNames(std::string_view resource = kNames);

  // One emoji cluster, or a path ending in .png that stays inside the data folder.
  static bool IsPicture(std::string_view picture);
};
