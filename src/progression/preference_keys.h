// PreferenceKeys: every key the game keeps in the preferences store.
//
// The obscured keys are opaque strings of letters only, so an item or quest key (a prefix with a
// decimal id appended) can never equal another key: no key of the game ends in a digit. The ads
// library keeps keys of its own.
#pragma once

#include <string>
#include <string_view>

class PreferenceKeys {
 public:
  // Prefixes of item keys: the item key holds 1 when the item is owned.
  static constexpr std::string_view _unlockedSkinKey = "MXvqZjxTWxvboS";
  static constexpr std::string_view _unlockedFrameKey = "muapttAznDNRUQ";
  static constexpr std::string_view _unlockedEmojiKey = "BRdQybvSHzxgQA";
  static constexpr std::string_view _unlockedCelebrationKey = "TCvYdhKMlRdZQ";
  // Chosen items. The avatar and frame read as 0 by default; the store reads them with -1.
  static constexpr std::string_view _selectedSkinKey = "RtMhdAwVtRMflhb";
  static constexpr std::string_view _selectedFrameKey = "xApTdVKqxryonIj";
  static constexpr std::string_view _selectedCelebrationKey = "QsTXUuSnHavIbp";  // default -1
  static constexpr std::string_view _coinsKey = "pxxXHUBScJXjeVqX";
  static constexpr std::string_view _userName = "YqaNUDqNNifpuwCDy";
  // The balance when the last match was started from the menu; written, never decided on.
  static constexpr std::string_view _coinsMenuKey = "desokFNSAllsNdVJ";
  static constexpr std::string_view _hintUses = "dTCZWZYvRSZeyxA";
  // Prefixes of quest keys.
  static constexpr std::string_view _completedQuest = "gSsaxTmknujAXVMe";
  static constexpr std::string_view _progressQuest = "wMuBYrfNcAKEIOUt";
  static constexpr std::string_view _questStep = "tYpATIkfttGolUB";
  static constexpr std::string_view _scorePoints = "yxRmXBYQDVbpag";

  // Read by the splash screen only; nothing in the game writes them.
  static constexpr std::string_view _firstSplashKey = "xYKiuMwTpHDBHbNd";
  static constexpr std::string_view _secondSplashKey = "ZUNYJgClNbcHrdAP";

  // Plain keys, written as they stand.
  static constexpr std::string_view kCurrentPlayer = "CurrentPlayer";
  static constexpr std::string_view kLanguage = "Language";
  static constexpr std::string_view kMusic = "Music";
  static constexpr std::string_view kSound = "Sound";
  static constexpr std::string_view kHaptic = "Haptic";
  // Comfort settings. Steady hand: 1 on (the default), -1 off. Safe colours: 1 on, else off.
  // Guide seen: 1 once the first-match guide has been shown or skipped.
  static constexpr std::string_view kSteadyHand = "SteadyHand";
  static constexpr std::string_view kSafeColours = "SafeColours";
  static constexpr std::string_view kGuideSeen = "GuideSeen";
  static constexpr std::string_view kGdprShown = "GDPR_SHOWN";
  static constexpr std::string_view kSession = "Session";
  static constexpr std::string_view kRated = "Rated";
  static constexpr std::string_view kFirstCoins = "FirstCoins";
  static constexpr std::string_view kInitialWords = "InitialWords";

  // The per-item or per-quest key: `prefix` followed by `id` in decimal ("...0", "...21").
  static std::string ItemKey(std::string_view prefix, int id);
};
