#include "LargeMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace {

constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

// A small file of the kernel's whole; empty when it cannot be read.
std::string ReadKernelFile(const std::string& path) {
  std::string text;
  if (FILE* file = std::fopen(path.c_str(), "r")) {
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    std::fclose(file);
  }
  return text;
}

// The whole number that text holds, blanks and a line end around it allowed;
// false for anything else ("max", an empty or missing file).
bool ReadWholeNumber(const std::string& text, uint64_t& value) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return false;
  const size_t last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const std::from_chars_result result = std::from_chars(begin, end, value);
  return result.ec == std::errc() && result.ptr == end;
}

// The kilobytes a "<field> <n> kB" line of text gives, in bytes; false when no
// line begins with field.
bool ReadKilobytesField(const std::string& text, const char* field, uint64_t& bytes) {
  const std::string key = std::string(field) + ":";
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, key.size(), key) == 0) {
      const char* p = text.data() + start + key.size();
      const char* stop = text.data() + end;
      while (p < stop && (*p == ' ' || *p == '\t')) ++p;
      uint64_t kilobytes = 0;
      if (std::from_chars(p, stop, kilobytes).ec != std::errc()) return false;
      bytes = kilobytes << 10;
      return true;
    }
    start = end + 1;
  }
  return false;
}

// The least that limitFile less useFile leaves, in the group at folder and
// every group above it up to top: a group limits memory where its limit file
// holds a number, and counts no use where its use file holds none.
uint64_t LeftBelowLimits(std::string folder, const std::string& top, const char* limitFile,
                         const char* useFile) {
  uint64_t left = kNoLimit;
  for (;;) {
    uint64_t limit = 0;
    if (ReadWholeNumber(ReadKernelFile(folder + "/" + limitFile), limit)) {
      uint64_t use = 0;
      if (!ReadWholeNumber(ReadKernelFile(folder + "/" + useFile), use)) use = 0;
      left = std::min(left, limit > use ? limit - use : 0);
    }
    if (folder.size() <= top.size()) break;
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos || slash < top.size()) {
      folder = top;
      continue;
    }
    folder.erase(slash);
  }
  return left;
}

// Whether the comma-separated list names the controller.
bool NamesController(const std::string& list, const std::string& controller) {
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, controller) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

uint64_t MemInfoAvailable(const std::string& memInfo) {
  uint64_t bytes = 0;
  return ReadKilobytesField(memInfo, "MemAvailable", bytes) ? bytes : 0;
}

uint64_t CgroupMemoryLeft(const std::string& selfCgroup, const std::string& root) {
  uint64_t left = kNoLimit;
  // Lines of "<hierarchy>:<controllers>:<path>"; the path may hold ":".
  for (size_t start = 0; start < selfCgroup.size();) {
    size_t end = selfCgroup.find('\n', start);
    if (end == std::string::npos) end = selfCgroup.size();
    const std::string line = selfCgroup.substr(start, end - start);
    start = end + 1;
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string hierarchy = line.substr(0, first);
    const std::string controllers = line.substr(first + 1, second - first - 1);
    std::string path = line.substr(second + 1);
    while (!path.empty() && path.back() == '/') path.pop_back();
    if (!path.empty() && path.front() != '/') path.insert(0, "/");
    if (hierarchy == "0" && controllers.empty()) {
      // Inside a container's own namespace the path is "/" and its group is
      // root itself.
      left = std::min(left, LeftBelowLimits(root + path, root, "memory.max", "memory.current"));
    } else if (NamesController(controllers, "memory")) {
      const std::string top = root + "/" + controllers;
      left = std::min(
          left, LeftBelowLimits(top + path, top, "memory.limit_in_bytes", "memory.usage_in_bytes"));
    }
  }
  return left;
}

uint64_t AddressSpaceLeft(const std::string& selfStatus, uint64_t addressLimit) {
  if (addressLimit == kNoLimit) return kNoLimit;
  uint64_t mapped = 0;
  if (!ReadKilobytesField(selfStatus, "VmSize", mapped)) mapped = 0;
  return addressLimit > mapped ? addressLimit - mapped : 0;
}

uint64_t AvailableMemoryFrom(const std::string& procRoot, const std::string& cgroupRoot,
                             uint64_t addressLimit) {
  uint64_t available = MemInfoAvailable(ReadKernelFile(procRoot + "/meminfo"));
  if (available == 0) {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
      available = static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
  }
  available =
      std::min(available, CgroupMemoryLeft(ReadKernelFile(procRoot + "/self/cgroup"), cgroupRoot));
  return std::min(available,
                  AddressSpaceLeft(ReadKernelFile(procRoot + "/self/status"), addressLimit));
}

namespace {

uint64_t AddressLimit() {
  struct rlimit limit;
  return ::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
             ? static_cast<uint64_t>(limit.rlim_cur)
             : kNoLimit;
}

}  // namespace

uint64_t AvailableMemory() {
  return AvailableMemoryFrom("/proc", "/sys/fs/cgroup", AddressLimit());
}

bool AddressSpaceHasRoomFor(uint64_t bytes) {
  const uint64_t limit = AddressLimit();
  if (limit == kNoLimit) return true;
  // A block asked for may take a little more of the address space than its
  // size: the allocator's rounding and the heap it extends.
  constexpr uint64_t kAllocatorRoom = uint64_t(4) << 20;
  const uint64_t left = AddressSpaceLeft(ReadKernelFile("/proc/self/status"), limit);
  return left > kAllocatorRoom && bytes <= left - kAllocatorRoom;
}

bool MemoryBudget::Grant(int64_t bytes) {
  if (bytes <= 0) {
    const uint64_t back = static_cast<uint64_t>(-bytes);
    uint64_t now = taken.load();
    while (!taken.compare_exchange_weak(now, now - std::min(now, back))) {
    }
    return true;
  }
  const uint64_t asked = static_cast<uint64_t>(bytes);
  if (taken.fetch_add(asked) + asked <= limit && AddressSpaceHasRoomFor(asked)) return true;
  taken -= asked;
  return false;
}
