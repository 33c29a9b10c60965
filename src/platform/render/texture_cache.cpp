/*
 * Keeps a recency list that owns the entries and a map of iterators into it; the two change
 * together.
 */
#include "platform/render/texture_cache.h"

#include <utility>

#include "platform/core/time.h"
#include "platform/render/texture.h"

std::shared_ptr<Texture> TextureCache::Find(const std::string& key) {
  auto it = _map.find(key);
  if (it == _map.end()) return nullptr;
  // splice moves the node without invalidating the iterator held in the map.
  _order.splice(_order.begin(), _order, it->second);
  it->second->frame = Time::frameCount();
  return it->second->texture;
}

void TextureCache::Put(const std::string& key, std::shared_ptr<Texture> texture) {
  if (auto it = _map.find(key); it != _map.end()) {
    _order.erase(it->second);
    _map.erase(it);
  }
  _order.push_front({key, std::move(texture), Time::frameCount()});
  _map[key] = _order.begin();
  Evict();
}

void TextureCache::Clear() {
  _order.clear();
  _map.clear();
}

// Oldest first, stopping at entries of the current frame (a DrawList may still point to them).
void TextureCache::Evict() {
  const long now = Time::frameCount();
  // The entry Put has just added carries this frame's number, so the loop stops there at the
  // latest.
  while (_map.size() > _capacity && _order.back().frame != now) {
    // The key lives in the list node, so the map entry goes first.
    _map.erase(_order.back().key);
    _order.pop_back();
  }
}
