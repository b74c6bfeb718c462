// A fixed set of worker threads for work that needs no window: the project
// archive compresses and decompresses its entries on them while the GUI
// thread writes and reads the project. Tasks start in the order they are
// submitted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  // At least two workers, and one per core when the machine has more. Each
  // has made its malloc arena (glibc reserves 64 MB of address space for a
  // thread's own heap at its first allocation) before the pool is made, so
  // what the process maps counts the arenas before the work counts its
  // memory (AvailableMemory).
  WorkerPool();
  explicit WorkerPool(unsigned threads);
  // Waits for the tasks already started; those still waiting are dropped.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned GetThreadCount() const { return static_cast<unsigned>(threads.size()); }
  static unsigned DefaultThreadCount();

  // The task's end, and anything it throws, come through the future.
  std::future<void> Submit(std::function<void()> task);

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  unsigned started = 0;
  std::deque<std::packaged_task<void()>> tasks;
  bool stopping = false;
  std::vector<std::thread> threads;
};
