/*
 * A fixed pool of worker threads pulls packaged tasks from one queue guarded by the mutex. The
 * constructor starts the workers and waits until each has made its first allocation and counted
 * itself in `started`. `Submit` queues a task and wakes one worker. Workers take tasks from the
 * front, so tasks start in submission order, and run them outside the lock. The destructor sets
 * `stopping` and clears the queue, so the futures of dropped tasks end with `std::future_error`
 * (broken promise).
 */
#include "WorkerPool.h"

#include <algorithm>
#include <cstdlib>

unsigned WorkerPool::DefaultThreadCount() {
  // `hardware_concurrency` may return 0 when unknown; the max turns 0 or 1 into 2, and 8 stays 8.
  return std::max(2u, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool() : WorkerPool(DefaultThreadCount()) {}

WorkerPool::WorkerPool(unsigned count) {
  threads.reserve(std::max(1u, count));
  // A count of 0 still makes one worker. The vector is reserved first so it does not reallocate
  // while the workers already run.
  for (unsigned i = 0; i < std::max(1u, count); ++i) threads.emplace_back([this] { Work(); });
  std::unique_lock<std::mutex> lock(mutex);
  // The loop is done, so `threads.size()` is final here. The same condition variable carries
  // start-ups and tasks, which is why each worker notifies all once counted.
  wake.wait(lock, [this] { return started == threads.size(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
    tasks.clear();
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
}

std::future<void> WorkerPool::Submit(std::function<void()> task) {
  std::packaged_task<void()> packaged(std::move(task));
  std::future<void> done = packaged.get_future();
  {
    std::lock_guard<std::mutex> lock(mutex);
    tasks.push_back(std::move(packaged));
  }
  wake.notify_one();
  return done;
}

void WorkerPool::Work() {
  {
    // The first allocation gives the thread its arena (or a share of one
    // where the address space has no room for another).
    void* volatile first = std::malloc(64);
    std::free(first);
    std::lock_guard<std::mutex> lock(mutex);
    ++started;
  }
  wake.notify_all();
  for (;;) {
    std::packaged_task<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex);
      wake.wait(lock, [this] { return stopping || !tasks.empty(); });
      // `stopping` is checked first, so a worker leaves even while tasks are queued.
      if (stopping) return;
      task = std::move(tasks.front());
      tasks.pop_front();
    }
    // An exception from the task is stored in its future by `packaged_task` and does not end the
    // worker.
    task();
  }
}
