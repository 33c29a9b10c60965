// The match's emoji reactions: a button beside the clock that opens a strip of emoji keys.
#pragma once

class EmojisKeyboard;
class GameObject;

namespace scenes {

// Builds the button and the strip (closed) under `ui`, a 1080 x 1920 interface.
EmojisKeyboard& BuildEmojisKeyboard(GameObject& ui);

}  // namespace scenes
