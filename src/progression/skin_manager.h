// SkinManager: the avatar catalogue and the two rotations that give opponents avatars and names.
//
// A rotation hands out the entries of a shuffled copy in turn and reshuffles as it hands out the
// last one, which then comes from the fresh shuffle: of n entries, the first n - 1 draws of a pass
// never repeat, the n-th may repeat any of them. One per run: the first becomes `instance` and
// survives scene loads; a later one removes its object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/catalogue_reader.h"
#include "progression/skin.h"

class SkinManager : public Component {
 public:
  static inline Ref<SkinManager> instance;

  // In store order; each avatar's id equals its position. Fixed once the manager has woken:
  // _randomSkins points into it.
  std::vector<Skin> _skins;
  std::vector<const Skin*> _randomSkins;
  int32_t _randomSkinIndex = 0;
  std::vector<std::string> _names;
  std::vector<std::string> _randomNames;
  int32_t _randomNameIndex = 0;
  // Data files that fill _skins and _names when the manager wakes; empty keeps the lists as set.
  std::string _skinsResource = CatalogueReader::kAvatars;
  std::string _namesResource = CatalogueReader::kNames;

  // The first avatar with that id, or nullptr.
  const Skin* GetSkinByID(int id) const;
  // -1: the next avatar of the rotation; otherwise the avatar at position idx of _skins (nullptr
  // past the end), leaving the rotation as it is.
  const Skin* GetRandomSkin(int idx);
  // The next name of the rotation; empty when there are no names.
  std::string GetName();
  const std::vector<Skin>& Skins() const { return _skins; }

  void Awake() override;
  void OnDestroy() override;

 private:
  // The rotation's entry at the current index, advancing it; nullptr for an empty pool.
  template <class Pool>
  static typename Pool::value_type* Next(Pool& pool, int32_t& index);
};
