// Work run in a child process under an address-space limit (ulimit -v, or a
// container's), so a test can see a read refused by the program's own count
// of memory rather than by the allocator, without harm to the test process.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "TestSupport.h"

namespace testsupport {

// The sanitizers reserve terabytes of shadow memory or more: no address limit
// can be set a little above what such a process maps.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kUnderSanitizer = true;
#else
constexpr bool kUnderSanitizer = false;
#endif
#else
constexpr bool kUnderSanitizer = false;
#endif

// The bytes this process maps (VmSize).
inline uint64_t MappedBytes() {
  const std::string status = ReadBytes("/proc/self/status");
  const size_t at = status.find("VmSize:");
  if (at == std::string::npos) return 0;
  return std::strtoull(status.c_str() + at + 7, nullptr, 10) << 10;
}

// What work returns, run in a child process (whose address-space limit it
// may lower without harm to this one); "child failed" when it did not end
// well. The child uses the model only: no window, no toolkit call.
inline std::string InChildProcess(const std::function<std::string()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // A child stuck after its allocator gave up ends, and fails the test.
    alarm(120);
    const std::string result = work();
    size_t written = 0;
    while (written < result.size()) {
      const ssize_t n = write(pipeEnds[1], result.data() + written, result.size() - written);
      if (n <= 0) _exit(2);
      written += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string result;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return "child failed";
  return result;
}

// Lowers this process's address limit to room above what it maps now; false
// when the limit could not be set. For a child process only.
inline bool LimitAddressSpaceTo(uint64_t room) {
  const struct rlimit limit = {MappedBytes() + room, RLIM_INFINITY};
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

// A LAS file of 20 curves whose rows hold one digit each, the rest missing,
// at random: about 80 bytes held per byte of text, and text that packs some
// five times, far from what the archive takes for an entry built to fill the
// disk.
inline std::string DigitRowsLas(size_t rows) {
  std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nNULL. -999.25 :\n~C\n";
  for (int curve = 0; curve < 20; ++curve) text += "C" + std::to_string(curve) + ".M :\n";
  text += "~A\n";
  std::mt19937 random(5);
  std::uniform_int_distribution<int> digit('1', '9');
  text.reserve(text.size() + 2 * rows);
  for (size_t row = 0; row < rows; ++row) {
    text += static_cast<char>(digit(random));
    text += '\n';
  }
  return text;
}

}  // namespace testsupport
