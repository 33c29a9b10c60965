/*
 * Checks an address, then either records it or hands it to the desktop's opener in a detached
 * process. Open is the way in: IsOpenable filters first, so recording keeps accepted addresses
 * only.
 */
#include "platform/sdk/address_opener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/log.h"

namespace {
bool gRecording = false;
std::vector<std::string> gRecorded;

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool AddressOpener::IsOpenable(std::string_view address) {
  const bool web = StartsWith(address, "https://") || StartsWith(address, "http://");
  if (!web || address.size() > 2048) return false;
  // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
  // unsigned, the second catches them.
  for (char c : address)
    if (c <= ' ' || c >= 0x7F) return false;  // blanks, control characters, non-ASCII
  return true;
}

bool AddressOpener::Open(std::string_view address) {
  if (!IsOpenable(address)) {
    Log::Warning("AddressOpener: refused to open \"" + std::string(address) + "\"");
    return false;
  }
  if (gRecording) {
    gRecorded.emplace_back(address);
    return true;
  }
  return Launch(std::string(address));
}

// Everything the child needs is prepared before fork: after it, only exec and _exit run.
bool AddressOpener::Launch(const std::string& address) {
  // execvp wants writable char pointers, hence a local copy of the constant.
  std::string opener = kOpener;
  char* argv[] = {opener.data(), const_cast<char*>(address.c_str()), nullptr};
  const pid_t middle = fork();
  if (middle < 0) {
    Log::Error("AddressOpener: could not start " + opener);
    return false;
  }
  if (middle == 0) {
    // The middle process exits at once, so the worker is adopted by the system and never becomes
    // this process's zombie.
    const pid_t worker = fork();
    if (worker == 0) {
      execvp(argv[0], argv);
      _exit(127);
    }
    // The exit code carries the result of the second fork back to the parent.
    _exit(worker < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait; without the retry the middle process would stay unreaped.
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!started) Log::Error("AddressOpener: could not start " + opener);
  return started;
}

void AddressOpener::SetRecording(bool recording) { gRecording = recording; }
const std::vector<std::string>& AddressOpener::Recorded() { return gRecorded; }
void AddressOpener::ClearRecorded() { gRecorded.clear(); }
