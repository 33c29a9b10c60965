// RectMask: clips the drawing of its children to its own rectangle, and ignores touches outside
// it (the viewport of a scrolling list). The clip is the rectangle's canvas bounds, so it is exact
// for elements that are not rotated.
#pragma once

#include "platform/core/component.h"

class RectMask : public Component {};
