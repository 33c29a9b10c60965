// PopUpRate: asks the player for a rating. Once the player has rated, or asked not to be asked
// again ("Rated" = 1), Show leaves it invisible, though the manager has activated its object.
// Its rate buttons belong to the review flow; Close only hides it.
#pragma once

#include "progression/pop_up_abstract.h"

class PopUpRate : public PopUpAbstract {
 public:
  void Show() override;
  void Close() { Hide(); }
};
