#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "AddressLimit.h"
#include "WorkerPool.h"

// Each worker has its malloc arena (a heap glibc reserves whole, 64 MB of
// address space) once the pool is made: what the process maps then is what
// a count of the memory left sees, and the workers' first allocations map
// nothing more. Sixteen workers: more than the arenas earlier threads of
// this process can have left free.
TEST(WorkerPool, WorkersHaveTheirArenasOnceThePoolIsMade) {
  if (testsupport::kUnderSanitizer) GTEST_SKIP() << "a sanitizer's allocator has no such arenas";
  constexpr uint64_t kArenaReserve = uint64_t(64) << 20;
  WorkerPool pool(16);
  const uint64_t mapped = testsupport::MappedBytes();
  // Every worker at once allocates, so none takes a task after another.
  std::atomic<unsigned> started{0};
  std::vector<std::future<void>> done;
  for (unsigned i = 0; i < pool.GetThreadCount(); ++i)
    done.push_back(pool.Submit([&started, &pool] {
      ++started;
      while (started < pool.GetThreadCount()) std::this_thread::yield();
      std::vector<char> scratch(1 << 10, 'x');
    }));
  for (std::future<void>& task : done) task.wait();
  EXPECT_LT(testsupport::MappedBytes(), mapped + kArenaReserve);
}
