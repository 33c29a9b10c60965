/*
 * Fills a scrolling strip with a key for each unlocked emoji and opens and closes the panel around
 * it. Start clears the strip and launches Build, which waits until the strip is visible and then
 * adds one key per frame. Open notes the turn and the match state, and Update closes the panel
 * once they no longer hold.
 */
#include "presentation/emojis_keyboard.h"

#include <vector>

#include "match/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "presentation/emoji_button.h"
#include "progression/emoji_collector.h"
#include "progression/preference_keys.h"

void EmojisKeyboard::Start() {
  // Whatever was laid in the content beforehand is a placeholder.
  if (RectTransform* content = _SpawnArea.get()) {
    // Collected first, so the index loop does not depend on what Destroy does to the child list.
    std::vector<GameObject*> placeholders;
    for (size_t i = 0; i < content->gameObject().childCount(); ++i)
      placeholders.push_back(content->gameObject().child(i));
    for (GameObject* child : placeholders) GameObject::Destroy(child);
  }
  StartCoroutine(Build());
}

Routine EmojisKeyboard::Build() {
  auto shown = [this] {
    const RectTransform* content = _SpawnArea.get();
    return content && content->gameObject().activeInHierarchy();
  };
  // Nothing is built until the content is first visible, so a keyboard that is never opened makes
  // no keys.
  co_await WaitUntil(shown);
  // A copy, because the loop is suspended between keys and the collector or its list could change
  // meanwhile.
  std::vector<EmojiStore> catalogue;
  if (const EmojiCollector* emojis = EmojiCollector::Instance.get()) catalogue = emojis->_emojis;
  for (const EmojiStore& entry : catalogue) {
    const std::string key = PreferenceKeys::ItemKey(PreferenceKeys::_unlockedEmojiKey, entry._id);
    // Only a stored 1 counts as unlocked. Skipped entries do not raise _count, so they leave no
    // gap in the row.
    if (PlayerPrefs::GetInt(key) != 1 || !_EmojiButton) continue;
    // Looked up again for each key, since the content can be destroyed while the routine waits.
    // Leaving early keeps _built false.
    RectTransform* content = _SpawnArea.get();
    if (!content) co_return;
    EmojiButton& button = _EmojiButton(content->gameObject());
    // Side by side from the left edge, each key a slot of the content's height.
    if (RectTransform* place = button.GetComponent<RectTransform>()) {
      // The anchors span the left edge from bottom to top, so a height of 0 in sizeDelta means the
      // full height of the content. The third key starts at 2 * kKeyWidth.
      place->SetAnchors({0, 0}, {0, 1});
      place->pivot = {0, 0.5f};
      place->anchoredPosition = {_count * kKeyWidth, 0};
      place->sizeDelta = {kKeyWidth, 0};
    }
    ++_count;
    button.Init(entry._emoji, entry._id);
    co_await NextFrame();
  }
  co_await NextFrame();
  RectTransform* content = _SpawnArea.get();
  if (!content) co_return;
  Vec2 size = content->size();
  // Widened only when the keys need more than the screen width; a shorter row keeps the content's
  // present width.
  if (screenWidth < _count * kKeyWidth) size.x = _count * kKeyWidth;
  co_await NextFrame();
  if ((content = _SpawnArea.get())) content->SetSize(size);
  _built = true;
}

bool EmojisKeyboard::open() const {
  const GameObject* panel = _panel.get();
  return panel && panel->activeSelf();
}

void EmojisKeyboard::Open() {
  GameObject* panel = _panel.get();
  if (!panel) return;
  const GameManager* director = GameManager::instance;
  // Without a match the turn is -1, the same value Update uses, so the panel can stay open there.
  _openedTurn = director ? director->ActualTurn() : -1;
  _openedActive = director && director->GameActive();
  panel->SetActive(true);
}

void EmojisKeyboard::Close() {
  if (GameObject* panel = _panel.get()) panel->SetActive(false);
}

void EmojisKeyboard::Toggle() { open() ? Close() : Open(); }

void EmojisKeyboard::Update() {
  if (!open()) return;
  const GameManager* director = GameManager::instance;
  const int turn = director ? director->ActualTurn() : -1;
  const bool active = director && director->GameActive();
  // Closes on a change of turn, or when a match that was running at opening has stopped. Opened on
  // turn 4, it closes as soon as ActualTurn gives 5. If no match was active at opening, the start
  // of one does not close it by itself.
  if (turn != _openedTurn || (_openedActive && !active)) Close();
}
