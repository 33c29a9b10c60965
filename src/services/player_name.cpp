/*
 * Leaves both the filtering and the cut at kLimit to Utf8::Printable.
 */
#include "services/player_name.h"

#include "platform/core/utf8.h"

std::string PlayerName::Clean(std::string_view name) { return Utf8::Printable(name, kLimit); }
