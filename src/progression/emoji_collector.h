// EmojiCollector: the emoji table, one per scene; each seat counts emojis by these ids. A second
// one removes its whole object.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "progression/catalogue_reader.h"
#include "progression/emoji_store.h"

class EmojiCollector : public Component {
 public:
  static inline Ref<EmojiCollector> Instance;

  // The full catalogue in display order; ids 0 to size - 1.
  std::vector<EmojiStore> _emojis;
  // The data file that fills _emojis when the table wakes; empty keeps the list as set.
  std::string _emojisResource = CatalogueReader::kEmojis;

  // The emoji of the first pack with that id, or nullptr: nothing to show.
  const Emoji* GetEmojiWithID(int id) const;

  void Awake() override;
  void OnDestroy() override;
};
