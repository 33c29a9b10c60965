/*
 * Hands a read job to a detached thread, or runs it on the spot, and lets the main thread poll for
 * the outcome. Request and thread meet in a Shared block: Read fills the result and then sets the
 * flag, and isDone opens the result only after both that flag and a frame change.
 */
#include "platform/storage/resource_request.h"

#include <new>
#include <system_error>
#include <thread>

#include "platform/core/time.h"

namespace {
const ResourceText& Pending() {
  static const ResourceText pending;
  return pending;
}
}  // namespace

ResourceRequest::ResourceRequest(std::string name)
    : _name(std::move(name)), _requestFrame(Time::frameCount()) {}

bool ResourceRequest::isDone() const {
  // A request made in frame 10 is done in frame 11 at the earliest; _done then latches.
  if (!_done) _done = Time::frameCount() > _requestFrame && readFinished();
  return _done;
}

const ResourceText& ResourceRequest::result() const {
  return isDone() ? _shared->result : Pending();
}

void ResourceRequest::Read(Shared& shared, const std::string& name,
                           const std::function<ResourceText()>& read) {
  // An exception leaving a thread's function would end the program, so running out of memory
  // becomes a failed result.
  try {
    shared.result = read();
  } catch (const std::bad_alloc&) {
    shared.result = {};
    shared.result.error = "Resource \"" + name + "\" is too large to read into memory";
  }
  // Release pairs with the acquire in readFinished, making the result visible once the flag reads
  // true.
  shared.finished.store(true, std::memory_order_release);
}

std::shared_ptr<ResourceRequest> ResourceRequest::Start(std::string name,
                                                        std::function<ResourceText()> read) {
  std::shared_ptr<ResourceRequest> request(new ResourceRequest(std::move(name)));
  // The thread shares the state and the job, so neither can die under it.
  auto job = std::make_shared<std::function<ResourceText()>>(std::move(read));
  if (readInline) {
    Read(*request->_shared, request->_name, *job);
    return request;
  }
  try {
    std::thread([shared = request->_shared, job, name = request->_name] {
      Read(*shared, name, *job);
    }).detach();
  } catch (const std::system_error&) {
    Read(*request->_shared, request->_name, *job);
  }
  return request;
}

std::shared_ptr<ResourceRequest> ResourceRequest::Known(std::string name, ResourceText result) {
  std::shared_ptr<ResourceRequest> request(new ResourceRequest(std::move(name)));
  request->_shared->result = std::move(result);
  request->_shared->finished.store(true, std::memory_order_release);
  return request;
}
