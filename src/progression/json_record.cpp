/*
 * Helpers that turn bad JSON into a Bad exception whose message starts with the place. Callers
 * grow the place string with At as they descend, so Fail can report it without any other context.
 */
#include "progression/json_record.h"

namespace json_record {

void Fail(const std::string& place, std::string_view what) {
  throw Bad{place + ": " + std::string(what)};
}

std::string At(const std::string& place, std::string_view key) {
  return place + "." + std::string(key);
}

std::string At(const std::string& place, size_t index) {
  return place + "[" + std::to_string(index) + "]";
}

json Parse(std::string_view text, std::string_view source) {
  try {
    return json::parse(text);
  } catch (const json::exception& e) {  // parse errors, and numbers beyond any range (1e999)
    std::string what = e.what();  // "[json.exception.parse_error.101] parse error at line 2, ..."
    // Searching back from the first space finds only the library's leading tag, so a "] " later in
    // the message is not cut.
    const size_t tag = what.rfind("] ", what.find(' '));
    throw Bad{std::string(source) + ": " +
              (tag == std::string::npos ? what : what.substr(tag + 2))};
  }
}

void CheckMembers(const json& record, const std::string& place,
                  std::initializer_list<std::string_view> known) {
  // Must come first: items() also walks arrays, by index, so an empty array would otherwise pass.
  if (!record.is_object()) Fail(place, "expected an object");
  for (const auto& [key, value] : record.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || key == k;
    if (!found) Fail(At(place, key), "unknown member");
  }
}

// The pointer refers into record and lasts no longer than it does. A member holding JSON null is
// found, so Required accepts it too.
const json* Find(const json& record, std::string_view key) {
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

const json& Required(const json& record, const std::string& place, std::string_view key) {
  const json* v = Find(record, key);
  if (!v) Fail(At(place, key), "missing");
  return *v;
}

}  // namespace json_record
