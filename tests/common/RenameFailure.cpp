#include "RenameFailure.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace {

std::string failingEnd;
bool failing = false;
int refused = 0;

bool EndsWith(const char* path, const std::string& end) {
  const size_t length = std::strlen(path);
  return length >= end.size() && end.compare(0, end.size(), path + length - end.size()) == 0;
}

}  // namespace

// Linked into a test executable only with the class above, it stands before
// the C library's rename for the whole process.
extern "C" int rename(const char* from, const char* to) {
  if (failing && to && EndsWith(to, failingEnd)) {
    failing = false;
    ++refused;
    errno = EIO;
    return -1;
  }
  using Rename = int (*)(const char*, const char*);
  static const Rename system = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  return system(from, to);
}

namespace testsupport {

RenameFailure::RenameFailure(std::string targetEnd) {
  failingEnd = std::move(targetEnd);
  failing = true;
  refused = 0;
}

RenameFailure::~RenameFailure() { failing = false; }

int RenameFailure::Refused() const { return refused; }

}  // namespace testsupport
