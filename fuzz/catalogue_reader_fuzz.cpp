// Fuzzes the cosmetic catalogue readers and the quest reader: the first byte picks the reader, the
// rest is the file. A reader either gives records or an error that names the place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progression/catalogue_reader.h"
#include "progression/quest_catalogue.h"

namespace {
template <class Result>
void Check(const Result& result) {
  if (!result && result.error().empty()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 64 * 1024) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0: Check(CatalogueReader::ReadSkins(text, "avatars.json")); break;
    case 1: Check(CatalogueReader::ReadFrames(text, "frames.json")); break;
    case 2: Check(CatalogueReader::ReadEmojis(text, "emojis.json")); break;
    case 3: Check(CatalogueReader::ReadCelebrations(text, "celebrations.json")); break;
    case 4: Check(CatalogueReader::ReadNames(text, "names.json")); break;
    default: Check(QuestCatalogue::Read(text, "quests.json")); break;
  }
  return 0;
}
