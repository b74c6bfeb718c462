// Room for columns of millions of samples, and the memory there is for them.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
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

// The memory the machine can still give this program, in bytes: what the
// system reports available, within the process's address-space limit.
uint64_t AvailableMemory();

// Reserves room for count values, in huge pages where it is large.
template <typename T>
void ReserveLarge(std::vector<T>& values, size_t count) {
  values.reserve(count);
  AdviseHugePages(values.data(), values.capacity() * sizeof(T));
}
