#include "WellTopImport.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "DelimitedTable.h"
#include "Project.h"
#include "function.h"

namespace {

const double kNullDepth = -999.25;

// Where each well's first depth entry sits in one zone's depth list, so a
// table of 100,000 rows for hundreds of wells sets each depth at once instead
// of searching the list. Zone::SetDepth would find the same entries.
class ZoneDepthIndex {
 public:
  explicit ZoneDepthIndex(const Project& project) : wellCount(project.wells.size()) {
    for (size_t i = 0; i < wellCount; ++i) wellPosition.emplace(project.wells[i].GetID(), i);
  }

  void Set(Project& project, int zoneIndex, size_t well, double depth) {
    std::vector<int>& entries = EntriesOf(project, zoneIndex);
    std::vector<ZoneDepth>& depths = project.zones[zoneIndex].depths;
    if (entries[well] < 0) {
      entries[well] = static_cast<int>(depths.size());
      depths.push_back(ZoneDepth{project.wells[well].GetID(), depth});
    } else {
      depths[entries[well]].depth = depth;
    }
  }

 private:
  std::vector<int>& EntriesOf(const Project& project, int zoneIndex) {
    auto found = entriesOfZone.find(zoneIndex);
    if (found != entriesOfZone.end()) return found->second;
    std::vector<int>& entries = entriesOfZone[zoneIndex];
    entries.assign(wellCount, -1);
    const std::vector<ZoneDepth>& depths = project.zones[zoneIndex].depths;
    for (size_t e = 0; e < depths.size(); ++e) {
      const auto well = wellPosition.find(depths[e].wellId);
      if (well != wellPosition.end() && entries[well->second] < 0)
        entries[well->second] = static_cast<int>(e);
    }
    return entries;
  }

  size_t wellCount;
  std::unordered_map<int, size_t> wellPosition;
  std::unordered_map<int, std::vector<int>> entriesOfZone;
};

}  // namespace

int ImportWellTopTable(Project& project, const DelimitedTable& table, int zoneNameColumn,
                       const std::vector<int>& wellColumns, bool createZones,
                       const std::function<void(Zone)>& addZone) {
  // The first zone of each name, as FindZoneByName gives it.
  std::map<wxString, int> zoneByName;
  for (size_t k = 0; k < project.zones.size(); ++k)
    zoneByName.emplace(project.zones[k].GetName(), static_cast<int>(k));

  // Only columns the table has are read: a typed column number sizes nothing.
  const int columnCount = table.GetColumnCount();
  const size_t wellCount = std::min(wellColumns.size(), project.wells.size());
  std::vector<int> usedColumns;
  for (size_t i = 0; i < wellCount; ++i)
    if (wellColumns[i] >= 0 && wellColumns[i] < columnCount) usedColumns.push_back(wellColumns[i]);
  std::sort(usedColumns.begin(), usedColumns.end());
  usedColumns.erase(std::unique(usedColumns.begin(), usedColumns.end()), usedColumns.end());
  std::vector<double> depthOfColumn(usedColumns.empty() ? 0 : usedColumns.back() + 1, kNullDepth);

  ZoneDepthIndex index(project);
  int leftOut = 0;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    const wxString zoneName = Trimmed(table.GetCell(row, zoneNameColumn));
    // Each column is read once per row, however many wells share it; the
    // whole row is checked before anything of it is stored.
    bool numbers = !zoneName.empty();
    for (int column : usedColumns) {
      const wxString& cell = table.GetCell(row, column);
      double depth = kNullDepth;
      if (!Trimmed(cell).empty() && !ReadTypedNumber(cell, depth)) numbers = false;
      depthOfColumn[column] = depth;
    }
    if (!numbers) {
      ++leftOut;
      continue;
    }
    auto zone = zoneByName.find(zoneName);
    if (zone == zoneByName.end()) {
      if (!createZones) continue;
      addZone(Zone(zoneName));
      zone = zoneByName.emplace(zoneName, project.FindZoneByName(zoneName)).first;
    }
    if (zone->second < 0) continue;
    for (size_t i = 0; i < wellCount; ++i) {
      const int column = wellColumns[i];
      if (column < 0) continue;
      index.Set(project, zone->second, i,
                column < columnCount ? depthOfColumn[column] : kNullDepth);
    }
  }
  return leftOut;
}
