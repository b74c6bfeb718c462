#include "Well.h"

#include "function.h"

Well::Well(const wxString& wellName) : name(wellName), id(NewID()) {}

Well::Well(const wxString& wellName, double wellX, double wellY)
    : name(wellName), id(NewID()), x(wellX), y(wellY) {}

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
