/*
 * Turns the quest JSON into Quest values, or into a single message that names the faulty place.
 * Load fetches the resource text and hands it to Read, which parses it and walks from the document
 * to its quests to their steps; each level passes its place string down, so a message can point at
 * the exact member. The helpers report a bad value through Fail, which leaves the whole walk by an
 * exception. Read catches it, so a caller gets the complete list or none of it.
 */
#include "progression/quest_catalogue.h"

#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "progression/json_record.h"

#include "platform/core/log.h"
#include "platform/storage/resources.h"

using nlohmann::json;
using namespace json_record;

namespace {


// Searched both ways: TypeOf goes from name to type, TypeName from type to name. A new enumerator
// needs a row here, and its name in TypeOf's error message, which is written out by hand.
constexpr std::pair<QuestType, const char*> kTypes[] = {
    {QuestType::useHints, "useHints"},
    {QuestType::wordsGuessed, "wordsGuessed"},
    {QuestType::drawingsGuessed, "drawingsGuessed"},
    {QuestType::playGames, "playGames"},
    {QuestType::rankingPosition, "rankingPosition"},
    {QuestType::buyWords, "buyWords"},
    {QuestType::winGames, "winGames"}};



// An integer of at least `min`; `fallback` when the member is absent (required without one).
int Int(const json& record, const std::string& place, std::string_view key, int min,
        const int* fallback = nullptr) {
  const json* v = Find(record, key);
  // The fallback comes back as it stands, without the check against `min`.
  if (!v && fallback) return *fallback;
  if (!v) Fail(At(place, key), "missing");
  const std::string here = At(place, key);
  // A number written as 3.0 is parsed as a float and is refused too.
  if (!v->is_number_integer()) Fail(here, "expected a whole number");
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // The parser keeps non-negative integers as unsigned, so the value may not even fit int64_t.
  // Comparing it as uint64_t first stops a huge number from wrapping to a negative one and being
  // reported as too small; 3000000000 ends here as out of range.
  const bool tooBig = v->is_number_unsigned() ? v->get<uint64_t>() > static_cast<uint64_t>(kMax)
                                              : v->get<int64_t>() > kMax;
  if (tooBig) Fail(here, "number out of range");
  // Catches negative numbers of any size, since the callers pass 0 or 1 as `min`; with the upper
  // check above, the cast to int below cannot lose anything.
  if (v->get<int64_t>() < min) Fail(here, "expected " + std::to_string(min) + " or more");
  return static_cast<int>(v->get<int64_t>());
}

std::string Text(const json& record, const std::string& place, std::string_view key) {
  const json& v = Required(record, place, key);
  // An empty string is refused like a wrong type. TypeOf reads through here as well, so "type": ""
  // gives this message and not the one for an unknown type.
  if (!v.is_string() || v.get<std::string>().empty()) Fail(At(place, key), "expected a text code");
  return v.get<std::string>();
}

QuestType TypeOf(const json& record, const std::string& place) {
  const std::string name = Text(record, place, "type");
  // The match is exact, upper and lower case included.
  for (const auto& [type, typeName] : kTypes)
    if (name == typeName) return type;
  Fail(At(place, "type"), "unknown type \"" + name +
                              "\" (useHints, wordsGuessed, drawingsGuessed, playGames, "
                              "rankingPosition, buyWords, winGames)");
}

QuestReward RewardTypeOf(const json& record, const std::string& place) {
  const json* v = Find(record, "rewardType");
  if (!v) return QuestReward::coins;
  // Comparing the JSON value itself needs no type check first: a number or null equals neither
  // string and falls through to the error.
  if (*v == "coins") return QuestReward::coins;
  if (*v == "character") return QuestReward::character;
  Fail(At(place, "rewardType"), "expected \"coins\" or \"character\"");
}

QuestStep StepOf(const json& r, const std::string& place) {
  CheckMembers(r, place, {"target", "rewardCoins", "rewardCharacter", "rewardType"});
  static constexpr int kZero = 0;
  QuestStep s;
  s._target = Int(r, place, "target", 1);
  s._rewardCoins = Int(r, place, "rewardCoins", 0, &kZero);
  s._rewardType = RewardTypeOf(r, place);
  const bool character = s._rewardType == QuestReward::character;
  // Without a fallback the member is required, so a character step must name its avatar; a coins
  // step may leave it out and gets 0.
  s._rewardCharacter = Int(r, place, "rewardCharacter", 0, character ? nullptr : &kZero);
  return s;
}

Quest QuestOf(const json& r, const std::string& place) {
  CheckMembers(r, place, {"id", "descriptionId", "type", "steps"});
  Quest q;
  q._id = Int(r, place, "id", 0);
  q._descriptionId = Text(r, place, "descriptionId");
  q._type = TypeOf(r, place);
  const json& steps = Required(r, place, "steps");
  const std::string stepsPlace = At(place, "steps");
  if (!steps.is_array() || steps.empty()) Fail(stepsPlace, "expected a list of at least one step");
  for (size_t i = 0; i < steps.size(); ++i) q._steps.push_back(StepOf(steps[i], At(stepsPlace, i)));
  return q;
}

std::vector<Quest> QuestsOf(const json& doc, std::string_view source) {
  const std::string file(source);
  if (!doc.is_object()) Fail(file, "expected a JSON object");
  CheckMembers(doc, file, {"about", "quests"});
  const json& list = Required(doc, file, "quests");
  const std::string place = At(file, "quests");
  if (!list.is_array()) Fail(place, "expected a list");
  std::vector<Quest> quests;
  std::set<int> ids;
  for (size_t i = 0; i < list.size(); ++i) {
    quests.push_back(QuestOf(list[i], At(place, i)));
    // insert reports false when the id is already in the set, so the error points at the later
    // holder: ids 0, 1, 0 fail at quests[2].id.
    if (!ids.insert(quests.back()._id).second) Fail(At(At(place, i), "id"), "id used twice");
  }
  return quests;
}

}  // namespace

ReadResult<std::vector<Quest>> QuestCatalogue::Read(std::string_view text,
                                                    std::string_view source) {
  try {
    // A check added to the walk has to report through Fail, since Bad is the one exception turned
    // into an error result here.
    return ReadResult<std::vector<Quest>>::Ok(QuestsOf(Parse(text, source), source));
  } catch (const Bad& bad) {
    return ReadResult<std::vector<Quest>>::Fail(bad.message);
  }
}

std::vector<Quest> QuestCatalogue::Load(std::string_view resource) {
  const ResourceText file = Resources::LoadText(resource);
  // A resource that cannot be read and a text that breaks a rule both end as a logged error and an
  // empty list, which the caller cannot tell from a file with no quests.
  if (!file) {
    Log::Error("Quests not loaded: " + file.error);
    return {};
  }
  // The path, not the resource name, goes in as the source, so messages name the file.
  ReadResult<std::vector<Quest>> result = Read(file.text, file.path);
  if (!result) {
    Log::Error("Quests not loaded: " + result.error());
    return {};
  }
  return std::move(result.value());
}

const char* QuestCatalogue::TypeName(QuestType type) {
  for (const auto& [t, name] : kTypes)
    if (t == type) return name;
  return nullptr;
}
