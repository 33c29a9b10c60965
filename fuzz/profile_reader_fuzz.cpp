// Stored profiles from any bytes: reading never crashes, a failure always says why, and whatever
// reads writes back to text that reads as the same profile (the identifier aside, as it is not
// stored).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "match/user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadResult<User> user = User::FromJson(text);
  if (!user.ok()) {
    if (user.error().empty()) std::abort();
    return 0;
  }
  ReadResult<User> again = User::FromJson(user->ToJson());
  if (!again.ok()) std::abort();
  again->ID = user->ID;
  if (*again != *user) std::abort();
  return 0;
}
