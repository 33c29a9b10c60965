/*
 * Loads the avatars and names, then deals from shuffled copies of them. Awake fills the lists
 * before copying them, and both rotations advance through Next, each with its own pool and index.
 * Lookups by id or position read the catalogue and leave the rotations alone.
 */
#include "progression/skin_manager.h"

#include "match/ilist_extensions.h"
#include "platform/core/game_object.h"

template <class Pool>
typename Pool::value_type* SkinManager::Next(Pool& pool, int32_t& index) {
  if (pool.empty()) return nullptr;
  if (index < 0 || static_cast<size_t>(index) >= pool.size()) index = 0;
  const size_t current = static_cast<size_t>(index);
  ++index;
  // With three entries and index 2, the index wraps to 0, the pool is shuffled, and the entry now
  // at position 2 is returned. A later shuffle changes what that pointer shows, so callers copy
  // the value at once.
  if (static_cast<size_t>(index) >= pool.size()) {
    index = 0;
    IListExtensions::Shuffle(pool);
  }
  // From the pool as it now stands: the last draw of a pass comes from the fresh shuffle.
  return &pool[current];
}

const Skin* SkinManager::GetSkinByID(int id) const {
  for (const Skin& skin : _skins)
    if (skin._id == id) return &skin;
  return nullptr;
}

const Skin* SkinManager::GetRandomSkin(int idx) {
  if (idx == -1) {
    const Skin** next = Next(_randomSkins, _randomSkinIndex);
    return next ? *next : nullptr;
  }
  if (idx < 0 || static_cast<size_t>(idx) >= _skins.size()) return nullptr;
  return &_skins[static_cast<size_t>(idx)];
}

std::string SkinManager::GetName() {
  const std::string* next = Next(_randomNames, _randomNameIndex);
  return next ? *next : std::string();
}

void SkinManager::Awake() {
  if (instance && instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  instance = this;
  GameObject::DontDestroyOnLoad(&gameObject());
  if (!_skinsResource.empty()) _skins = CatalogueReader::LoadSkins(_skinsResource);
  if (!_namesResource.empty()) _names = CatalogueReader::LoadNames(_namesResource);

  _randomNames = _names;
  IListExtensions::Shuffle(_randomNames);
  _randomSkins.clear();
  // Pointers are taken only after the load, because replacing _skins would leave earlier ones
  // dangling.
  for (const Skin& skin : _skins) _randomSkins.push_back(&skin);
  IListExtensions::Shuffle(_randomSkins);
  _randomNameIndex = 0;
  _randomSkinIndex = 0;
}

void SkinManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}
