/*
 * Adds handlers to the shared list on construction, removes them on destruction.
 */
#include "platform/ui/world_pointer_handler.h"

#include <algorithm>

WorldPointerHandler::WorldPointerHandler() { _all.push_back(this); }

WorldPointerHandler::~WorldPointerHandler() { std::erase(_all, this); }
