/*
 * Opens the store page first, then quits if an App exists.
 */
#include "progression/pop_up_update.h"

#include "platform/core/app.h"
#include "services/address_guard.h"

void PopUpUpdate::UpdateApp() {
  AddressGuard::Open(AddressGuard::StorePage());
  if (App* app = App::Current()) app->Quit();
}
