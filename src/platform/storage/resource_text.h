// ResourceText: a text resource as read from the data folder, or why it could not be read.
#pragma once

#include <string>
#include <utility>

struct ResourceText {
  std::string text;   // the file's contents, without a leading UTF-8 byte-order mark
  std::string path;   // the file read; empty when none was
  std::string error;  // names the resource, the paths tried and why; empty on success

  static ResourceText Failure(std::string why) {
    ResourceText r;
    r.error = std::move(why);
    return r;
  }
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};
