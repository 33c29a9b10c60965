// UiKey: the keys the interface reacts to (text editing and the back key).
#pragma once

enum class UiKey { Enter, Backspace, Delete, Left, Right, Home, End, Back };
