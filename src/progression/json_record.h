// Reading the authors' JSON data files with messages that name the file and the place, such as
// "quests.json.quests[2].steps[0].target: expected 1 or more". Shared by the catalogue readers.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace json_record {

using nlohmann::json;

// Thrown and caught inside a reader only, to keep its field readers short.
struct Bad {
  std::string message;
};

[[noreturn]] void Fail(const std::string& place, std::string_view what);
std::string At(const std::string& place, std::string_view key);
std::string At(const std::string& place, size_t index);
json Parse(std::string_view text, std::string_view source);
// Members a record may carry; anything else is most likely a misspelt name.
void CheckMembers(const json& record, const std::string& place,
                  std::initializer_list<std::string_view> known);
const json* Find(const json& record, std::string_view key);
const json& Required(const json& record, const std::string& place, std::string_view key);

}  // namespace json_record
