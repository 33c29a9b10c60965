/*
 * Builds player profiles and converts them to and from JSON. FromJson starts from a default User
 * and hands each member of the object to ReadMember, which picks the reader for its type, so
 * members absent from the text keep their default values. A reader that fails returns false with
 * the error text filled in, and the first failure ends the whole read.
 */
#include "match/user.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/guid.h"
#include "progression/skin.h"
#include "progression/skin_manager.h"
#include "services/player_name.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr std::string_view kSource = "profile";

// Builds the common form of the error texts, for example: profile: "score": expected an integer.
std::string Place(std::string_view member, std::string_view what) {
  return std::string(kSource) + ": \"" + std::string(member) + "\": " + std::string(what);
}

// Accepts whole numbers in the int32_t range: 2147483647 passes, 2147483648 is out of range, and
// 1.0 or null is refused as not an integer. `out` is written only on success.
bool ReadInt(const json& value, std::string_view member, int32_t& out, std::string& error) {
  if (!value.is_number_integer()) {
    error = Place(member, "expected an integer");
    return false;
  }
  // Unsigned values above INT64_MAX are stored unsigned; both forms are range-checked here.
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                        : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) {
    error = Place(member, "integer out of range");
    return false;
  }
  out = static_cast<int32_t>(value.get<int64_t>());
  return true;
}

// null reads as empty text: a writer that leaves a name unset writes it that way.
bool ReadText(const json& value, std::string_view member, std::string& out, std::string& error) {
  if (value.is_null()) {
    out.clear();
    return true;
  }
  if (!value.is_string()) {
    error = Place(member, "expected text");
    return false;
  }
  out = value.get<std::string>();
  return true;
}

// null reads as an empty list, as a missing list does at construction.
bool ReadList(const json& value, std::string_view member, std::vector<int32_t>& out,
              std::string& error) {
  // Cleared before reading, so a stored list replaces what `out` held instead of adding to it.
  // After a bad element `out` keeps the ones read before it, which does no harm because FromJson
  // then drops the whole profile.
  out.clear();
  if (value.is_null()) return true;
  if (!value.is_array()) {
    error = Place(member, "expected a list of integers");
    return false;
  }
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    int32_t v = 0;
    // The index becomes part of the member's name, so a bad third skin is reported as
    // "availableSkins[2]".
    if (!ReadInt(value[i], std::string(member) + "[" + std::to_string(i) + "]", v, error)) {
      return false;
    }
    out.push_back(v);
  }
  return true;
}

// Returns false only when a known member has an unusable value, with `error` already set by the
// reader. A new stored member needs a line here and one in ToJson, or it is lost between runs.
bool ReadMember(User& user, const std::string& key, const json& value, std::string& error) {
  if (key == "ID") return ReadText(value, key, user.ID, error);
  if (key == "name") {
    if (!ReadText(value, key, user.name, error)) return false;
    user.name = PlayerName::Clean(user.name);  // the file may have been edited by hand
    return true;
  }
  if (key == "score") return ReadInt(value, key, user.score, error);
  if (key == "avatar") return ReadInt(value, key, user.avatar, error);
  if (key == "availableSkins") return ReadList(value, key, user.availableSkins, error);
  if (key == "frame") return ReadInt(value, key, user.frame, error);
  if (key == "celebration") return ReadInt(value, key, user.celebration, error);
  if (key == "availableFrames") return ReadList(value, key, user.availableFrames, error);
  if (key == "availableEmojis") return ReadList(value, key, user.availableEmojis, error);
  if (key == "availableCelebrations") {
    return ReadList(value, key, user.availableCelebrations, error);
  }
  return true;  // members of other names are ignored
}

}  // namespace

// Without a skin manager only the ID is set: the name stays empty and the avatar 0. The avatar
// also stays 0 when no skin comes back.
User::User() : ID(Guid::NewGuid()) {
  SkinManager* skins = SkinManager::instance.get();
  if (!skins) return;
  name = skins->GetName();
  if (const Skin* skin = skins->GetRandomSkin(-1)) avatar = skin->_id;
}

// The parameters share the members' names; inside the parentheses each name means the parameter,
// so the texts and lists are moved out of the arguments.
User::User(std::string id, std::string name, int32_t score, int32_t avatar,
           std::optional<std::vector<int32_t>> availableSkins, int32_t frame, int32_t celebration,
           std::vector<int32_t> availableFrames, std::vector<int32_t> availableEmojis,
           std::vector<int32_t> availableCelebrations)
    : ID(std::move(id)),
      name(std::move(name)),
      score(score),
      avatar(avatar),
      availableSkins(std::move(availableSkins).value_or(std::vector<int32_t>{})),
      frame(frame),
      celebration(celebration),
      availableFrames(std::move(availableFrames)),
      availableEmojis(std::move(availableEmojis)),
      availableCelebrations(std::move(availableCelebrations)) {}

std::string User::ToJson() const {
  // ordered_json keeps the order of insertion, where plain json would sort the members by name.
  ordered_json j;
  j["name"] = name;
  j["score"] = score;
  j["avatar"] = avatar;
  j["availableSkins"] = availableSkins;
  j["frame"] = frame;
  j["celebration"] = celebration;
  j["availableFrames"] = availableFrames;
  j["availableEmojis"] = availableEmojis;
  j["availableCelebrations"] = availableCelebrations;
  // A name that is not valid UTF-8 is written with replacement characters rather than throwing.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

ReadResult<User> User::FromJson(std::string_view text) {
  // parse_error derives from json::exception, so its handler has to stand first; otherwise the
  // byte position would never be reported.
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    return ReadResult<User>::Fail(std::string(kSource) + ": not valid JSON at byte " +
                                  std::to_string(e.byte));
  } catch (const json::exception&) {  // a number beyond any range, such as 1e999
    return ReadResult<User>::Fail(std::string(kSource) + ": a number out of range");
  }
  if (!doc.is_object()) {
    return ReadResult<User>::Fail(std::string(kSource) + ": expected a JSON object");
  }
  User user;
  std::string error;
  // json holds its members sorted by key, so with several bad members the first by name is
  // reported, "avatar" before "score", whatever their order in the text.
  for (const auto& [key, value] : doc.items()) {
    if (!ReadMember(user, key, value, error)) return ReadResult<User>::Fail(error);
  }
  return ReadResult<User>::Ok(std::move(user));
}
