// A rename that fails: while a RenameFailure lives, the system's rename
// refuses the first move onto a path that ends with the given text, as a
// disk that fails at the last step of a write would. Every other rename of
// the process goes through.
#pragma once

#include <string>

namespace testsupport {

class RenameFailure {
 public:
  explicit RenameFailure(std::string targetEnd);
  ~RenameFailure();
  RenameFailure(const RenameFailure&) = delete;
  RenameFailure& operator=(const RenameFailure&) = delete;

  // How many renames it refused: one once it met its path.
  int Refused() const;
};

}  // namespace testsupport
