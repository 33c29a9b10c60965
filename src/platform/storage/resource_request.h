// ResourceRequest: a text resource read on a background thread, polled once per frame.
//
// isDone() turns true only on a frame later than the one the request was made in, and only once
// the read has finished; from then on it stays true and the result may be read. Main thread only,
// apart from the read itself. Dropping an unfinished request is safe and does not wait: the
// reading thread finishes on its own and its result is thrown away.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/resource_text.h"

class ResourceRequest {
 public:
  bool isDone() const;
  // Valid once isDone(); until then empty and not ok.
  const ResourceText& result() const;
  bool ok() const { return isDone() && result().ok(); }
  const std::string& text() const { return result().text; }
  const std::string& error() const { return result().error; }
  const std::string& name() const { return _name; }
  long requestFrame() const { return _requestFrame; }
  // The background read has finished, whatever the frame (tests and tools).
  bool readFinished() const { return _shared->finished.load(std::memory_order_acquire); }

  // Runs `read` on a new thread (in place if no thread can be started).
  // Headless runs read on the caller's thread (still done on a later frame), so a seeded run does
  // not depend on how fast a background thread happens to be.
  static inline bool readInline = false;

  static std::shared_ptr<ResourceRequest> Start(std::string name,
                                                std::function<ResourceText()> read);
  // A request whose result is already known (a refused name): still done only on a later frame.
  static std::shared_ptr<ResourceRequest> Known(std::string name, ResourceText result);

 private:
  // Written by the reading thread until `finished` is set, read by the main thread after.
  struct Shared {
    ResourceText result;
    std::atomic<bool> finished{false};
  };

  explicit ResourceRequest(std::string name);
  static void Read(Shared& shared, const std::string& name,
                   const std::function<ResourceText()>& read);

  std::string _name;
  long _requestFrame;
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  mutable bool _done = false;
};
