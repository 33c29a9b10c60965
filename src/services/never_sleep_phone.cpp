/*
 * Sets the sleep timeout once, on Start; nothing here restores it.
 */
#include "services/never_sleep_phone.h"

#include "platform/sdk/device_screen.h"

void NeverSleepPhone::Start() { DeviceScreen::SetSleepTimeout(DeviceScreen::kNeverSleep); }
