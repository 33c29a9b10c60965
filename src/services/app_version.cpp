/*
 * Writes the version into the label once at start, and does nothing when no label is set or found.
 */
#include "services/app_version.h"

#include "platform/core/game_object.h"
#include "platform/sdk/app_identity.h"
#include "platform/ui/text.h"

void AppVersion::Start() {
  if (!_version) _version = GetComponent<Text>();
  if (_version) _version->SetText(AppIdentity::kVersion);
}
