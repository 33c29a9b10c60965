#include "platform/core/app.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

App::App() {
  _current = this;
  Time::Reset();
}

App::~App() {
  _scenes.UnloadAll();
  _routines.Clear();
  _current = nullptr;
}

void App::SetStage(Stage stage, std::function<void()> fn) {
  switch (stage) {
    case Stage::Input: _input = std::move(fn); break;
    case Stage::Tweens: _tweens = std::move(fn); break;
    case Stage::Render: _render = std::move(fn); break;
  }
}

bool App::paused() const { return Time::paused(); }

void App::Step(double realDelta) {
  Time::BeginFrame(realDelta);
  if (_input) _input();
  if (!Time::paused()) {
    const size_t n = _components.size();  // components added during the frame start next frame
    for (size_t i = 0; i < n; ++i) {
      Component* c = _components[i];
      if (c && c->_enableCalled && !c->_started) {
        c->_started = true;
        c->Start();
      }
    }
    for (size_t i = 0; i < n; ++i)
      if (Component* c = _components[i]; c && c->_enableCalled && c->_started) c->Update();
    _routines.Step(RoutineScheduler::Phase::Update);
    if (_tweens) _tweens();
    for (size_t i = 0; i < n; ++i)
      if (Component* c = _components[i]; c && c->_enableCalled && c->_started) c->LateUpdate();
    _routines.Step(RoutineScheduler::Phase::EndOfFrame);
  } else if (_tweens) {
    _tweens();  // real-time tweens keep moving while paused; game-time ones stand still
  }
  DestroyPending();
  _scenes.PerformPendingLoad();
  if (_render) _render();
}

void App::Run(int frames, double step) {
  for (int i = 0; i < frames && !_quit; ++i) Step(step);
}

void App::RunSeconds(double seconds, double step) {
  Run(static_cast<int>(seconds / step + 0.5), step);
}

void App::SetPaused(bool paused) {
  if (Time::paused() == paused) return;
  Time::SetPaused(paused);
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void App::SetFocus(bool focused) {
  ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void App::ForEachLive(const std::function<void(Component&)>& fn) {
  const size_t n = _components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = _components[i]; c && c->_enableCalled) fn(*c);
}

void App::Register(Component* c) {
  c->_registryIndex = _components.size();
  _components.push_back(c);
  ++_liveComponents;
}

void App::Unregister(Component* c) {
  if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c) {
    _components[c->_registryIndex] = nullptr;
    --_liveComponents;
  }
}

void App::FlushConstruction() {
  std::vector<Component*> built;
  built.swap(_constructing);
  for (Component* c : built) {
    if (c->_destroyed) continue;
    c->_pending = false;
    c->RefreshActivation();
  }
}

void App::DestroyPending() {
  // A destroy hook may destroy more; keep going until nothing is due.
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(_destroyComponents);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      c->DestroyNow();
      auto& list = c->_gameObject->_components;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(_destroyObjects);
    for (auto& ref : objects) {
      GameObject* o = ref.get();
      if (!o) continue;
      o->DestroyTree();
      std::unique_ptr<GameObject> owned = o->Detach();
      owned.reset();
    }
  }
  // Compact the registry once it is mostly holes; indices are rewritten.
  if (_components.size() > 64 && _liveComponents < _components.size() / 2) {
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = i;
  }
}
