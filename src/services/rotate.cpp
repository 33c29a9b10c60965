/*
 * Start overwrites _speed with _initialSpeed, so an earlier value is lost.
 */
#include "services/rotate.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

void Rotate::Start() { _speed = _initialSpeed; }

// At 50 degrees a second, a frame of 0.02 seconds adds 1 degree.
void Rotate::Update() { gameObject().transform.localRotation += _speed * Time::deltaTime(); }
