// User: the profile of a player. The local player's profile is stored as JSON under
// "CurrentPlayer"; bots get fresh default profiles for each match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/read_result.h"

class User {
 public:
  // Set at construction; nothing in the game reads it, and the stored form leaves it out.
  std::string ID;
  std::string name;
  // Lifetime points of the local player; bots keep 0.
  int32_t score = 0;
  int32_t avatar = 0;
  std::vector<int32_t> availableSkins;
  int32_t frame = 0;
  int32_t celebration = 0;
  std::vector<int32_t> availableFrames;
  std::vector<int32_t> availableEmojis;
  std::vector<int32_t> availableCelebrations;

  // The default profile: a fresh identifier and, when the skin manager exists, the next name and
  // avatar of its rotations (so each one made advances both rotations by a step).
  User();
  // Every value given; a missing skin list becomes an empty one.
  User(std::string id, std::string name, int32_t score, int32_t avatar,
       std::optional<std::vector<int32_t>> availableSkins, int32_t frame, int32_t celebration,
       std::vector<int32_t> availableFrames, std::vector<int32_t> availableEmojis,
       std::vector<int32_t> availableCelebrations);

  // The stored form: one compact JSON object, members in declaration order, without the ID.
  std::string ToJson() const;
  // A default profile (see User()) overridden by every member present in `text`; "ID" sets the
  // identifier and unknown members are ignored. Fails, naming the member, when `text` is not a
  // JSON object or a member has the wrong type; no profile is built then.
  static ReadResult<User> FromJson(std::string_view text);

  bool operator==(const User&) const = default;
};
