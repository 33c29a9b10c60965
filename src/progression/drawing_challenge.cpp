/*
 * Reads the drawing challenges from JSON into a list, all or nothing. LoadCatalogue fetches the
 * text and passes it to ReadCatalogue, where any broken rule is thrown as Bad and returned as an
 * error; loading logs that error and gives an empty list.
 */
#include "progression/drawing_challenge.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "progression/json_record.h"

using namespace json_record;

namespace {

std::string Code(const json& record, const std::string& place, std::string_view key) {
  const json& v = Required(record, place, key);
  // The type is tested first, because get would throw the library's own exception, not Bad, on a
  // value that is not text.
  if (!v.is_string() || v.get<std::string>().empty()) Fail(At(place, key), "expected a text code");
  return v.get<std::string>();
}

std::string Picture(const json& record, const std::string& place) {
  const json& v = Required(record, place, "picture");
  // A value that is not text becomes an empty string, which the length test below refuses, so both
  // cases share one message. Emojis are not accepted here.
  const std::string p = v.is_string() ? v.get<std::string>() : std::string();
  if (p.size() <= 4 || p.substr(p.size() - 4) != ".png" || Resources::Refusal(p))
    Fail(At(place, "picture"), "expected a .png path in data/");
  return p;
}

}  // namespace

ReadResult<std::vector<DrawingChallenge>> DrawingChallenge::ReadCatalogue(std::string_view text,
                                                                          std::string_view source) {
  using Result = ReadResult<std::vector<DrawingChallenge>>;
  try {
    const json doc = Parse(text, source);
    const std::string top(source);
    if (!doc.is_object()) Fail(top, "expected an object with a list \"challenges\"");
    CheckMembers(doc, top, {"challenges"});
    const json& list = Required(doc, top, "challenges");
    const std::string place = At(top, "challenges");
    // An empty list is an error here, so a successful read has at least one challenge.
    if (!list.is_array() || list.empty()) Fail(place, "expected a list of one challenge or more");
    std::vector<DrawingChallenge> out;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = At(place, i);
      if (!list[i].is_object()) Fail(at, "expected a challenge");
      CheckMembers(list[i], at, {"upper", "lower", "picture"});
      // Braced initialisers are evaluated left to right, so upper is checked before lower, and the
      // picture last.
      out.push_back({Code(list[i], at, "upper"), Code(list[i], at, "lower"), Picture(list[i], at)});
    }
    return Result::Ok(std::move(out));
  } catch (const Bad& bad) {
    return Result::Fail(bad.message);
  }
}

std::vector<DrawingChallenge> DrawingChallenge::LoadCatalogue(std::string_view resource) {
  const ResourceText file = Resources::LoadText(resource);
  if (!file) {
    Log::Error("Challenges not loaded: " + file.error);
    return {};
  }
  auto read = ReadCatalogue(file.text, file.path);
  if (!read) {
    Log::Error("Challenges not loaded: " + read.error());
    return {};
  }
  // Moves the list out of the local result instead of copying it.
  return std::move(read.value());
}
