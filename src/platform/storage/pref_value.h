// PrefValue: one typed value of the preferences store, and the table of them by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

struct PrefValue {
  // Stored as the `type` column; the numbers are part of the file format.
  enum class Type : int { Int = 1, String = 2 };

  Type type = Type::Int;
  int intValue = 0;
  std::string stringValue;

  static PrefValue Int(int v) { return {Type::Int, v, {}}; }
  static PrefValue String(std::string v) { return {Type::String, 0, std::move(v)}; }
  bool operator==(const PrefValue&) const = default;
};

// Ordered so that saves and dumps are deterministic; std::less<> lets string_view keys look up.
using PrefTable = std::map<std::string, PrefValue, std::less<>>;
