// One well of the project with its LAS logs and completion packages.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

#include "CompPackage.h"
#include "LasLog.h"
#include "TreeLink.h"

class Well {
 public:
  explicit Well(const wxString& wellName);
  Well(const wxString& wellName, double wellX, double wellY);
  Well(const Well&) = default;
  Well& operator=(const Well&) = default;
  // Moves its logs and packages without copying them when the project's
  // list of wells grows.
  Well(Well&& other) noexcept;
  Well& operator=(Well&& other) noexcept;

  wxString GetName() const { return name; }
  void SetName(const wxString& newName) { name = newName; }
  int GetID() const { return id; }
  std::pair<double, double> GetXY() const { return {x, y}; }

  int FindLogById(int logId) const;
  int FindPackageById(int packageId) const;
  bool IsValidLogIndex(int logIndex) const;

  wxString name;
  int id;
  TreeItemHandle treeItem;
  TreeItemHandle logFolderItem;
  TreeItemHandle packageFolderItem;
  std::vector<LasLog> logs;
  std::vector<CompPackage> packages;
  double x = 0.0;
  double y = 0.0;
};
