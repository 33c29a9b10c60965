/*
 * Writes one log line at Start and touches nothing else.
 */
#include "services/asset_renamer.h"

#include "platform/core/log.h"

void AssetRenamer::Start() { Log::Info("Finished"); }
