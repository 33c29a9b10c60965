// NotificationType: what the sliding banner tells, which picks its colour.
#pragma once

#include <cstdint>

enum class NotificationType : int32_t {
  playerDraws = 0,
  playerHit = 1,
};
