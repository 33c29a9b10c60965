// The guessing row and the hint offer, for a phone held upright and for older players.
//
// The row: kTokenCount letter slots, 140 units tall, in a row 1040 wide centred in `parent`;
// WordRowFitter makes the slots of a short word wide (up to 120 units, letters up to 88) and those
// of the longest word still fit. It starts scaled to 0 (hidden until the first word).
// The hint offer: a button that shows the price and takes a hint letter, hidden until offered.
#pragma once

class CanvasGroup;
class GameObject;
class RectTransform;
class WordManager;

inline constexpr int kTokenCount = 16;
inline constexpr float kWordRowWidth = 1040;
inline constexpr float kWordRowHeight = 140;

// Sets the manager's `_wordTokens` and `_wordFrame`; returns the row for the scene to place.
RectTransform& BuildWordRow(GameObject* parent, WordManager& manager, int tokenCount = kTokenCount);
// Sets the manager's `_hints`; returns the offer's rectangle for the scene to place.
RectTransform& BuildHintOffer(GameObject* parent, WordManager& manager);
