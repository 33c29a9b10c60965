/*
 * Asks at Start that scene loads leave this object alive.
 */
#include "services/ddol.h"

#include "platform/core/game_object.h"

void DDOL::Start() { GameObject::DontDestroyOnLoad(&gameObject()); }
