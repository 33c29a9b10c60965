// Event<Args...>: a typed multicast notification.
//
// Subscribe() returns a Subscription; the listener stays registered while the Subscription lives (or
// until Unsubscribe()). Subscribing or unsubscribing from inside a listener is safe: a listener added
// during Raise() is first called by the next Raise(); one removed during Raise() is not called again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> state, void (*unsubscribe)(void*, uint64_t), uint64_t id)
      : _state(std::move(state)), _unsubscribe(unsubscribe), _id(id) {}
  Subscription(Subscription&& o) noexcept { *this = std::move(o); }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Unsubscribe();
      _state = std::move(o._state);
      _unsubscribe = o._unsubscribe;
      _id = o._id;
      o._state.reset();
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Unsubscribe(); }

  void Unsubscribe() {
    if (auto s = _state.lock()) _unsubscribe(s.get(), _id);
    _state.reset();
  }
  bool active() const { return !_state.expired(); }

 private:
  std::weak_ptr<void> _state;
  void (*_unsubscribe)(void*, uint64_t) = nullptr;
  uint64_t _id = 0;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Listener fn) {
    uint64_t id = ++_state->nextId;
    _state->entries.push_back({id, std::move(fn), true});
    return Subscription(_state, &State::Remove, id);
  }

  bool HasListeners() const {
    for (const auto& e : _state->entries)
      if (e.alive) return true;
    return false;
  }

  void Raise(Args... args) {
    std::shared_ptr<State> keep = _state;  // a listener may destroy the event's owner
    State& s = *keep;
    ++s.raising;
    const size_t count = s.entries.size();  // listeners added now wait for the next raise
    for (size_t i = 0; i < count; ++i) {
      if (!s.entries[i].alive) continue;
      Listener fn = s.entries[i].fn;  // the entry may move if the vector grows
      fn(args...);
    }
    if (--s.raising == 0) s.Compact();
  }

  void Clear() {
    for (auto& e : _state->entries) e.alive = false;
    if (_state->raising == 0) _state->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    Listener fn;
    bool alive;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    int raising = 0;

    static void Remove(void* self, uint64_t id) {
      auto* s = static_cast<State*>(self);
      for (auto& e : s->entries)
        if (e.id == id) e.alive = false;
      if (s->raising == 0) s->Compact();
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.alive; });
    }
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};
