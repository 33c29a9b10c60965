// ReadResult: what a reader of outside text hands back, a value or a message fit to show.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

template <typename T>
class ReadResult {
 public:
  static ReadResult Ok(T value) {
    ReadResult r;
    r._value.emplace(std::move(value));
    return r;
  }
  // `message` names the source and the place, e.g. "Drawings.json: line 3, column 9: ...".
  static ReadResult Fail(std::string message) {
    ReadResult r;
    r._error = std::move(message);
    return r;
  }

  bool ok() const { return _value.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return _error; }

  // Only when ok().
  T& value() {
    assert(ok());
    return *_value;
  }
  const T& value() const {
    assert(ok());
    return *_value;
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }

 private:
  ReadResult() = default;

  std::optional<T> _value;
  std::string _error;
};
