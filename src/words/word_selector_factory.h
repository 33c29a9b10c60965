// The word offer to the local drawer, for a phone held upright and for older players: a title,
// four big option cards one under the other (a word in large letters and a "free" or price badge),
// the coin balance, and two round countdown clocks. It fills `parent`.
#pragma once

class GameObject;
class WordSelector;

inline constexpr int kWordOptionCount = 4;
inline constexpr float kWordOptionHeight = 200;

WordSelector& BuildWordSelector(GameObject* parent);
