/*
 * Deactivates the whole object on Start, not just this component.
 */
#include "services/ios_conditional.h"

#include "platform/core/game_object.h"

void IOSConditional::Start() { gameObject().SetActive(false); }
