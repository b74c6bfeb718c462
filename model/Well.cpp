/*
 * Builds wells, each new one taking a fresh id from NewID, and finds their logs and packages by
 * id. Moves hand over the name, logs and packages, and copy the id, tree handles and coordinates.
 */
#include "Well.h"

#include <type_traits>
#include <utility>

#include "function.h"

Well::Well(const wxString& wellName) : name(wellName), id(NewID()) {}

Well::Well(const wxString& wellName, double wellX, double wellY)
    : name(wellName), id(NewID()), x(wellX), y(wellY) {}

Well::Well(Well&& other) noexcept
    : id(other.id),
      treeItem(other.treeItem),
      logFolderItem(other.logFolderItem),
      packageFolderItem(other.packageFolderItem),
      logs(std::move(other.logs)),
      packages(std::move(other.packages)),
      x(other.x),
      y(other.y) {
  name.swap(other.name);
}

// Swapping leaves the source holding this well's former name, logs and packages.
Well& Well::operator=(Well&& other) noexcept {
  name.swap(other.name);
  id = other.id;
  treeItem = other.treeItem;
  logFolderItem = other.logFolderItem;
  packageFolderItem = other.packageFolderItem;
  logs.swap(other.logs);
  packages.swap(other.packages);
  x = other.x;
  y = other.y;
  return *this;
}

// When std::vector grows, it moves its elements only if the move constructor cannot throw;
// otherwise it copies every log.
static_assert(std::is_nothrow_move_constructible<Well>::value &&
                  std::is_nothrow_move_assignable<Well>::value,
              "a growing list of wells must move their logs");

// Linear scan: gives the index of the first log with that id, or -1 if none.
int Well::FindLogById(int logId) const {
  for (size_t i = 0; i < logs.size(); ++i)
    if (logs[i].GetID() == logId) return static_cast<int>(i);
  return -1;
}

int Well::FindPackageById(int packageId) const {
  for (size_t i = 0; i < packages.size(); ++i)
    if (packages[i].GetID() == packageId) return static_cast<int>(i);
  return -1;
}

bool Well::IsValidLogIndex(int logIndex) const {
  return logIndex >= 0 && static_cast<size_t>(logIndex) < logs.size();
}
