// RedDot: marks a red-dot object (an item the player can now afford), so the store's badge can
// count the ones that are showing.
#pragma once

#include "platform/core/component.h"

class RedDot : public Component {};
