// TextureCache: textures under string keys, least recently used first out.
//
// Entries used in the current frame (Time::frameCount) are never evicted, so a texture a DrawList
// of this frame points to stays alive until the frame has been drawn; the cache may then hold more
// than its capacity until the next frame.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

class Texture;

class TextureCache {
 public:
  explicit TextureCache(size_t capacity) : _capacity(capacity) {}

  // The cached texture (marked as just used), or nullptr.
  std::shared_ptr<Texture> Find(const std::string& key);
  void Put(const std::string& key, std::shared_ptr<Texture> texture);
  void Clear();

  size_t size() const { return _map.size(); }
  size_t capacity() const { return _capacity; }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Texture> texture;
    long frame = 0;
  };
  void Evict();

  size_t _capacity;
  std::list<Entry> _order;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> _map;
};
