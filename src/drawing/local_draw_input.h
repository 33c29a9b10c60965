// LocalDrawInput: what the whiteboard asks of the local player's drag input on its own object.
//
// The local player's input component (written with the match) implements it beside Component, so
// the board finds it with GetComponent<LocalDrawInput>() and needs nothing from the match.
#pragma once

class LocalDrawInput {
 public:
  virtual ~LocalDrawInput() = default;
  // Whether the local player may draw now.
  virtual bool InputEnabled() const = 0;
};
