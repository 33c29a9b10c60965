// AddressGuard: the game opens only its own addresses (app_addresses.h and the app's store page).
//
// A link in a text, or a value set on a scene object, that names any other address is refused
// and logged, so a text can never send the player somewhere we did not choose.
#pragma once

#include <string>
#include <string_view>

class AddressGuard {
 public:
  static bool IsOwn(std::string_view address);
  // Opens an own address through the platform; false (logged) for any other.
  static bool Open(std::string_view address);
  static std::string StorePage();
};
