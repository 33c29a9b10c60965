// PopUpUpdate: tells the player a new version is out. Nothing in the game opens it yet.
#pragma once

#include "progression/pop_up_abstract.h"

class PopUpUpdate : public PopUpAbstract {
 public:
  // Opens the app's page in the store and quits, so the store can update it.
  void UpdateApp();
  // "Later": the prompt goes away.
  void Close() { Hide(); }
};
