// Object: anything whose lifetime others may outlive (game objects, components).
// Ref<T>: a non-owning pointer that reads as null once its object is destroyed, so a singleton,
// a tween target or a stored reference never dangles.
#pragma once

#include <memory>

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<void> LifeToken() const { return _alive; }

 private:
  std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : _ptr(p) {  // NOLINT: implicit on purpose, like a raw pointer
    if (p) _token = p->LifeToken();
  }

  T* get() const { return _token.expired() ? nullptr : _ptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  void reset() { *this = Ref(); }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<void> _token;
};
