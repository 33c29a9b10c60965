/*
 * The words and their drawings live in a vector that keeps the order, while a hash map takes each
 * word to its position there. Appending and inserting extend both together, and clearing empties
 * both.
 */
#include "drawing/drawings_table.h"

const std::vector<DrawData>* DrawingsTable::Find(std::string_view word) const {
  auto it = _index.find(word);
  return it == _index.end() ? nullptr : &_entries[it->second].second;
}

std::vector<DrawData>* DrawingsTable::Find(std::string_view word) {
  auto it = _index.find(word);
  return it == _index.end() ? nullptr : &_entries[it->second].second;
}

void DrawingsTable::Append(const std::string& word, DrawData drawing) {
  // The size before growth is the new word's position, so the entry must follow at once.
  // Positions, unlike pointers, survive the vector's reallocation.
  auto [it, added] = _index.try_emplace(word, _entries.size());
  if (added) _entries.emplace_back(word, std::vector<DrawData>{});
  _entries[it->second].second.push_back(std::move(drawing));
}

bool DrawingsTable::Insert(std::string word, std::vector<DrawData> drawings) {
  // The index copies the word, leaving it intact to be moved into the entry.
  auto [it, added] = _index.try_emplace(word, _entries.size());
  if (!added) return false;
  _entries.emplace_back(std::move(word), std::move(drawings));
  return true;
}

std::vector<std::string> DrawingsTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_entries.size());
  for (const Entry& e : _entries) keys.push_back(e.first);
  return keys;
}

void DrawingsTable::clear() {
  _entries.clear();
  _index.clear();
}
