/*
 * Sets the target frame rate once, when the component wakes.
 */
#include "services/target_framerate.h"

#include "platform/core/app.h"
#include "platform/sdk/device_screen.h"

void TargetFramerate::Awake() { App::Get().targetFrameRate = DeviceScreen::RefreshRate(); }
