/*
 * Joins a prefix and a decimal id into one key.
 */
#include "progression/preference_keys.h"

std::string PreferenceKeys::ItemKey(std::string_view prefix, int id) {
  std::string key(prefix);
  key += std::to_string(id);
  return key;
}
