// DrawingsTable: the drawings grouped by word, in the order the words were first added.
// Look-up by word is exact (case-sensitive, no trimming) and constant time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/draw_data.h"

class DrawingsTable {
 public:
  using Entry = std::pair<std::string, std::vector<DrawData>>;

  bool Contains(std::string_view word) const { return Find(word) != nullptr; }
  // nullptr when the word has no entry.
  const std::vector<DrawData>* Find(std::string_view word) const;
  std::vector<DrawData>* Find(std::string_view word);

  // Appends to the word's list; a new word starts its list at the end of the order.
  void Append(const std::string& word, DrawData drawing);
  // Adds a new word with its list. False, leaving the table as it was, when the word is there.
  bool Insert(std::string word, std::vector<DrawData> drawings);

  // The words in table order.
  std::vector<std::string> Keys() const;
  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear();

  bool operator==(const DrawingsTable& other) const { return _entries == other._entries; }

 private:
  struct WordHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t, WordHash, std::equal_to<>> _index;
};
