// Room for columns of millions of samples, and the memory there is for them.
#pragma once

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A column written from start to end once costs the kernel one fault per
// 4 KiB page it touches; asked for huge pages, one per 2 MiB. Only whole
// huge pages inside the room are asked for, and a refusal changes nothing.
inline void AdviseHugePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
  const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

// The memory the machine can still give this program, in bytes: the least
// of what the system reports available, what the memory limits of the
// process's control groups leave it (a container's), and the address space
// its limit (RLIMIT_AS) leaves beside what the process maps already.
uint64_t AvailableMemory();
// The same from the kernel's files below procRoot ("/proc": meminfo,
// self/cgroup, self/status) and the groups mounted at cgroupRoot, under
// the address limit given (UINT64_MAX: none).
uint64_t AvailableMemoryFrom(const std::string& procRoot, const std::string& cgroupRoot,
                             uint64_t addressLimit);

// Whether the address limit leaves the process room for bytes more now,
// beside some for the allocator's own keeping; true without a limit. A
// grant under the limit asks it besides its count: what a count cannot see
// is mapped too (a heap a thread's malloc arena reserves whole, the room a
// column moved out of, kept by the allocator as a hole in its heap).
bool AddressSpaceHasRoomFor(uint64_t bytes);

// What readers, on one thread or several, may take together: a grant of
// more is refused past the limit, or where the address limit leaves no room
// for it now (AddressSpaceHasRoomFor). Bytes handed back are taken again.
class MemoryBudget {
 public:
  explicit MemoryBudget(uint64_t limit = 0) : limit(limit) {}
  // Before any grant: the limit, or what AvailableMemory() counts when 0.
  void SetLimit(uint64_t bytes) { limit = bytes ? bytes : AvailableMemory(); }
  uint64_t Limit() const { return limit; }
  // Takes bytes, or hands -bytes back; false, taking nothing, when more is
  // refused. The shape of LasLog::MemoryGrant.
  bool Grant(int64_t bytes);
  // Takes bytes already counted against the limit, whatever the address
  // space says.
  void Hold(uint64_t bytes) { taken += bytes; }

 private:
  uint64_t limit;
  std::atomic<uint64_t> taken{0};
};

// The parts of it, each read from the texts the kernel gives, so that a
// test can give its own.
// MemAvailable of the text of /proc/meminfo, in bytes; 0 when it has none.
uint64_t MemInfoAvailable(const std::string& memInfo);
// The least that a memory limit leaves the process, over its control group
// and every group above it: the limit less the group's use. selfCgroup is
// the text of /proc/self/cgroup, root the folder the groups are mounted at
// ("/sys/fs/cgroup"): cgroup v2 ("0::<path>") reads memory.max and
// memory.current below root, v1 ("<n>:memory:<path>") memory.limit_in_bytes
// and memory.usage_in_bytes below root/memory. UINT64_MAX when no group
// limits memory.
uint64_t CgroupMemoryLeft(const std::string& selfCgroup, const std::string& root);
// The address space left under addressLimit (UINT64_MAX: none) beside the
// VmSize of the text of /proc/self/status; UINT64_MAX without a limit.
uint64_t AddressSpaceLeft(const std::string& selfStatus, uint64_t addressLimit);

// Reserves room for count values, in huge pages where it is large.
template <typename T>
void ReserveLarge(std::vector<T>& values, size_t count) {
  values.reserve(count);
  AdviseHugePages(values.data(), values.capacity() * sizeof(T));
}
