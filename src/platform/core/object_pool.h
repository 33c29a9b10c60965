// ObjectPool<T>: recycles objects instead of making and destroying them (the whiteboard's strokes).
//
// Get takes an idle object, or makes one when none is idle, then runs onGet. Release runs onRelease
// and keeps the object idle, or, once maxSize objects are idle, runs onDestroy and forgets it. With
// collectionCheck on, releasing an object that is already idle is refused with an error line and
// changes nothing. The pool holds plain pointers: whoever makes the objects owns them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/log.h"

template <class T>
class ObjectPool {
 public:
  using Make = std::function<T*()>;
  using Action = std::function<void(T*)>;

  ObjectPool(Make make, Action onGet, Action onRelease, Action onDestroy,
             bool collectionCheck = true, size_t defaultCapacity = 10, size_t maxSize = 10000)
      : _make(std::move(make)),
        _onGet(std::move(onGet)),
        _onRelease(std::move(onRelease)),
        _onDestroy(std::move(onDestroy)),
        _collectionCheck(collectionCheck),
        _maxSize(maxSize) {
    _idle.reserve(defaultCapacity);
  }

  T* Get() {
    T* item = nullptr;
    if (_idle.empty()) {
      item = _make();
      ++_countAll;
    } else {
      item = _idle.back();
      _idle.pop_back();
    }
    if (_onGet) _onGet(item);
    return item;
  }

  // False when refused (already idle).
  bool Release(T* item) {
    if (_collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
      Log::Error("ObjectPool: an object was returned to the pool twice; ignored");
      return false;
    }
    if (_onRelease) _onRelease(item);
    if (_idle.size() < _maxSize) {
      _idle.push_back(item);
    } else {
      --_countAll;
      if (_onDestroy) _onDestroy(item);
    }
    return true;
  }

  size_t CountAll() const { return _countAll; }  // made and not forgotten
  size_t CountActive() const { return _countAll - _idle.size(); }
  size_t CountInactive() const { return _idle.size(); }

 private:
  Make _make;
  Action _onGet, _onRelease, _onDestroy;
  bool _collectionCheck;
  size_t _maxSize;
  std::vector<T*> _idle;
  size_t _countAll = 0;
};
