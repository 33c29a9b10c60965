// UiKey: the keys the interface reacts to (text editing, the back key, the debug-overlay key).
#pragma once

enum class UiKey { Enter, Backspace, Delete, Left, Right, Home, End, Back, DebugOverlay };
