/*
 * Drives a component's hooks from a few flags. Enabling and activation changes both end in
 * RefreshActivation, which compares the wanted state with the hooks already called and makes up
 * the difference; DestroyNow ends the cycle. _awoken and _enableCalled change before their hook
 * runs, so a nested refresh from inside a hook does not call it twice.
 */
#include "platform/core/component.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

Component::~Component() {
  // DestroyNow has already unregistered a destroyed component, and there may be no App left to
  // ask.
  if (!_destroyed && App::Current()) App::Get().Unregister(this);
}

Transform& Component::transform() const { return _gameObject->transform; }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshActivation();
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyed && _gameObject->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (_destroyed || !_gameObject->activeInHierarchy()) {
    Log::Warning("StartCoroutine refused: '" + name() + "' is inactive");
    return {};
  }
  return App::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle) App::Get().routines().Stop(handle);
}

void Component::StopAllCoroutines() { App::Get().routines().StopAll(this); }

void Component::RefreshActivation() {
  if (_destroyed || _pending) return;
  bool active = _gameObject->activeInHierarchy();
  if (active && !_awoken) {
    _awoken = true;
    Awake();
    if (_destroyed) return;
    // Awake may deactivate its own object, so the state is read again; otherwise OnEnable would
    // run on an inactive one.
    active = _gameObject->activeInHierarchy();
  }
  const bool want = active && _enabled;
  if (want && !_enableCalled) {
    SetEnableCalled(true);
    OnEnable();
  } else if (!want && _enableCalled) {
    SetEnableCalled(false);
    OnDisable();
  }
  if (!active) StopAllCoroutines();
}

void Component::SetEnableCalled(bool called) {
  _enableCalled = called;
  if (App* app = App::Current()) app->SetEnableFlag(this, called);
}

void Component::DestroyNow() {
  if (_destroyed) return;
  if (_enableCalled) {
    SetEnableCalled(false);
    OnDisable();
  }
  if (_awoken) OnDestroy();
  _destroyed = true;
  // Comes after _destroyed is set: remembered lookups may point here, and a new lookup skips the
  // component by that flag.
  _gameObject->ComponentsChanged();
  if (App::Current()) {
    // After the hooks, so routines started in OnDisable or OnDestroy stop too.
    App::Get().routines().StopAll(this);
    App::Get().Unregister(this);
  }
}
