// CallbackList<Args...>: the listeners of a control (a button's onClick, a slider's
// onValueChanged). Unlike Event<>, listeners stay until removed, so a scene can wire a button in
// one line. Adding or removing listeners from inside a callback is safe: one added during Invoke is
// first called by the next Invoke; one removed during Invoke is not called again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  uint64_t AddListener(Callback fn) {
    _state->entries.push_back({++_state->nextId, std::move(fn), true});
    return _state->nextId;
  }
  void RemoveListener(uint64_t id) {
    for (auto& e : _state->entries)
      if (e.id == id) e.alive = false;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : _state->entries) e.alive = false;
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (const auto& e : _state->entries) n += e.alive ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    std::shared_ptr<State> keep = _state;  // a callback may destroy the control that owns the list
    ++keep->invoking;
    const size_t count = keep->entries.size();
    for (size_t i = 0; i < count; ++i) {
      if (!keep->entries[i].alive) continue;
      Callback fn = keep->entries[i].fn;
      fn(args...);
    }
    --keep->invoking;
    if (keep->invoking == 0) std::erase_if(keep->entries, [](const Entry& e) { return !e.alive; });
  }

 private:
  struct Entry {
    uint64_t id;
    Callback fn;
    bool alive;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    int invoking = 0;
  };
  void Compact() {
    if (_state->invoking == 0)
      std::erase_if(_state->entries, [](const Entry& e) { return !e.alive; });
  }
  std::shared_ptr<State> _state = std::make_shared<State>();
};
