// LanguageCode: the five languages of the game. The values are stored and compared as numbers;
// the options carousel shows them in another order (LocalizationManager::LanguageToInt).
#pragma once

enum class LanguageCode : int { EN = 0, ES = 1, FR = 2, PT = 3, IT = 4 };

inline constexpr int kLanguageCount = 5;
