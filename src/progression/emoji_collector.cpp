/*
 * Looks up emojis by scanning the packs in order, in a list loaded on waking; the pointer returned
 * points into _emojis, so refilling that list invalidates it.
 */
#include "progression/emoji_collector.h"

#include "platform/core/game_object.h"

const Emoji* EmojiCollector::GetEmojiWithID(int id) const {
  for (const EmojiStore& pack : _emojis)
    if (pack._id == id) return &pack._emoji;
  return nullptr;
}

void EmojiCollector::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
  if (!_emojisResource.empty()) _emojis = CatalogueReader::LoadEmojis(_emojisResource);
}

void EmojiCollector::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live table.
  if (Instance.get() == this) Instance.reset();
}
