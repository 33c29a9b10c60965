/*
 * Drives the frame from two parallel arrays: a component's pointer and its flag byte share one
 * index, and each phase picks components by masking the bytes. Registering appends to both arrays,
 * and unregistering leaves a null hole, so indices stay valid while a phase runs. DestroyPending
 * closes the holes after the phases, where Step also carries out the queued destroys and then the
 * scene load, before rendering.
 */
#include "platform/core/app.h"

#include <algorithm>
#include <cstring>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

App::App() {
  _current = this;
  Time::Reset();
}

App::~App() {
  // The current pointer is cleared last, so code that runs during the unload can still use
  // App::Get().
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

void App::Step(double realDelta) {
  Time::BeginFrame(realDelta);
  _inInput = true;
  if (_input) _input();
  _inInput = false;
  if (!Time::paused()) {
    const size_t n = _components.size();  // components added during the frame start next frame
    // For example, flags 5 (update, enabled) masked with 12 give 4, so Start runs; the byte
    // becomes 13 and passes the update mask below in the same frame.
    ForEachFlagged(n, kEnabledFlag | kStartedFlag, kEnabledFlag, [this](size_t i) {
      // Set through the index before the call, because Start may add components and so move _flags
      // in memory.
      _flags[i] |= kStartedFlag;
      _components[i]->Start();
    });
    constexpr uint8_t kUpdating = kEnabledFlag | kStartedFlag | kUpdateFlag;
    ForEachFlagged(n, kUpdating, kUpdating, [this](size_t i) { _components[i]->Update(); });
    _routines.Step(RoutineScheduler::Phase::Update);
    if (_tweens) _tweens();
    constexpr uint8_t kLateUpdating = kEnabledFlag | kStartedFlag | kLateUpdateFlag;
    ForEachFlagged(n, kLateUpdating, kLateUpdating, [this](size_t i) { _components[i]->LateUpdate(); });
    _routines.Step(RoutineScheduler::Phase::EndOfFrame);
  } else {
    StepWhilePaused();
  }
  DestroyPending();
  _scenes.PerformPendingLoad();
  if (_render) _render();
}

// Only what runs while paused takes part; the tween step itself picks the tweens that move.
void App::StepWhilePaused() {
  const size_t n = _components.size();
  auto runs = [this](size_t i) { return _components[i]->gameObject().RunsWhilePaused(); };
  ForEachFlagged(n, kEnabledFlag | kStartedFlag, kEnabledFlag, [&](size_t i) {
    // A component passed over here keeps its started flag clear, so its Start comes once the world
    // runs again.
    if (!runs(i)) return;
    _flags[i] |= kStartedFlag;
    _components[i]->Start();
  });
  constexpr uint8_t kUpdating = kEnabledFlag | kStartedFlag | kUpdateFlag;
  ForEachFlagged(n, kUpdating, kUpdating, [&](size_t i) {
    if (runs(i)) _components[i]->Update();
  });
  _routines.Step(RoutineScheduler::Phase::Update, RoutineScheduler::Only::runningWhilePaused);
  if (_tweens) _tweens();
  constexpr uint8_t kLateUpdating = kEnabledFlag | kStartedFlag | kLateUpdateFlag;
  ForEachFlagged(n, kLateUpdating, kLateUpdating, [&](size_t i) {
    if (runs(i)) _components[i]->LateUpdate();
  });
  _routines.Step(RoutineScheduler::Phase::EndOfFrame, RoutineScheduler::Only::runningWhilePaused);
}

// Few components of the many registered take part in a phase (a match has about 2,600, of which
// 25 update): eight flags are tested at once, and only a group holding a match is looked at one by
// one. The flags are read afresh after each call, which may enable, disable or add components.
template <class F>
void App::ForEachFlagged(size_t n, uint8_t mask, uint8_t want, F&& fn) {
  // Multiplying by kOnes copies a byte into all eight bytes of the word; the flags are small
  // enough that nothing carries over.
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, _flags.data() + i, 8);
    const uint64_t misses = (w & (mask * kOnes)) ^ (want * kOnes);  // a zero byte: a match
    // Subtracting 1 from a zero byte sets its high bit, and ~misses removes bytes that had it
    // already. A borrow can also mark a byte next to a real match, so a hit only means that the
    // group is worth testing one by one, while zero proves it holds none.
    if (((misses - kOnes) & ~misses & kHighs) == 0) continue;
    for (size_t j = i; j < i + 8; ++j)
      if ((_flags[j] & mask) == want) fn(j);
  }
  for (; i < n; ++i)
    if ((_flags[i] & mask) == want) fn(i);
}

void App::Run(int frames, double step) {
  // A quit asked for during a frame lets that frame finish and prevents the next.
  for (int i = 0; i < frames && !_quit; ++i) Step(step);
}

void App::RunSeconds(double seconds, double step) {
  // Rounds to the nearest frame, since a quotient just under 60 would otherwise be cut to 59.
  Run(static_cast<int>(seconds / step + 0.5), step);
}

void App::SetPaused(bool paused) {
  if (_appPaused == paused) return;
  _appPaused = paused;
  Time::SetPaused(paused);
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void App::Hold(bool held) {
  _holdWanted = held;
  Time::SetHeld(held);
  // During input Step has not yet tested Time::paused(), so the hold can still take in this frame.
  if (held && _inInput && !Time::held()) Time::HoldWholeFrame();
}

void App::SetFocus(bool focused) {
  ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void App::ForEachLive(const std::function<void(Component&)>& fn) {
  // The count is fixed first, so components that a hook adds are not called; slots are read
  // afresh, so one unregistered meanwhile is skipped.
  const size_t n = _components.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = _components[i]; c && c->_enableCalled) fn(*c);
}

void App::Register(Component* c, uint8_t hooks) {
  // Register copies the hook bits straight into the flags, so both enums must give them the same
  // values.
  static_assert(+kUpdateFlag == +Component::kUpdateHook && +kLateUpdateFlag == +Component::kLateUpdateHook);
  c->_registryIndex = _components.size();
  _components.push_back(c);
  _flags.push_back(hooks & (kUpdateFlag | kLateUpdateFlag));
  ++_liveComponents;
}

void App::Unregister(Component* c) {
  // Comparing the slot with c makes a second call do nothing, so the live count drops once per
  // component.
  if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c) {
    _components[c->_registryIndex] = nullptr;
    _flags[c->_registryIndex] = 0;
    --_liveComponents;
  }
}

void App::SetEnableFlag(Component* c, bool enableCalled) {
  if (c->_registryIndex >= _components.size() || _components[c->_registryIndex] != c) return;
  uint8_t& f = _flags[c->_registryIndex];
  // The started flag is left alone, so switching a component off and on doesn't start it again.
  f = enableCalled ? f | kEnabledFlag : f & ~kEnabledFlag;
}

void App::FlushConstruction() {
  std::vector<Component*> built;
  // Swapped out first, so components queued while these activate go into the emptied list and
  // can't invalidate the loop.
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
    // Taken out as a batch, so a hook can queue more during the loop; the outer while picks those
    // up.
    components.swap(_destroyComponents);
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      c->DestroyNow();
      // Read before the erase, after which c must not be touched.
      GameObject* owner = c->_gameObject;
      std::erase_if(owner->_components, [c](const auto& p) { return p.get() == c; });
      owner->ComponentsChanged();  // c is gone now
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
    size_t kept = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
      if (!_components[i]) continue;
      _components[kept] = _components[i];
      _flags[kept] = _flags[i];
      _components[kept]->_registryIndex = kept;
      ++kept;
    }
    _components.resize(kept);
    _flags.resize(kept);
  }
}
