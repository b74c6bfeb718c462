#include "WellTopImport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include "DelimitedTable.h"
#include "ObjectName.h"
#include "Project.h"
#include "function.h"

namespace {

// White space as Trimmed removes it.
bool IsWhiteByte(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Where each well's first depth entry sits in one zone's depth list, so a
// table of 100,000 rows for hundreds of wells sets each depth at once instead
// of searching the list. Zone::SetDepth would find the same entries.
class ZoneDepthIndex {
 public:
  explicit ZoneDepthIndex(const Project& project) : wellCount(project.wells.size()) {
    for (size_t i = 0; i < wellCount; ++i) wellPosition.emplace(project.wells[i].GetID(), i);
  }

  // The null depth is no depth: it clears the well's entry and adds none.
  void Set(Project& project, int zoneIndex, size_t well, double depth) {
    std::vector<int>& entries = EntriesOf(project, zoneIndex);
    std::vector<ZoneDepth>& depths = project.zones[zoneIndex].depths;
    if (entries[well] < 0) {
      if (depth == kNullDepth) return;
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

WellTopImportResult ImportWellTopTable(Project& project, const DelimitedTable& table,
                                       int zoneNameColumn, const std::vector<int>& wellColumns,
                                       bool createZones, const std::function<void(Zone)>& addZone) {
  WellTopImportResult result;
  // The first zone of each name, as FindZoneByName gives it, keyed by the
  // name's UTF-8 bytes so that the table's names need not become strings.
  std::unordered_map<std::string, int> zoneByName;
  for (size_t k = 0; k < project.zones.size(); ++k) {
    const wxString& name = project.zones[k].GetName();
    const wxScopedCharBuffer utf8 = name.utf8_str();
    // A name UTF-8 cannot hold equals no cell of a table read from a file.
    if (utf8.length() == 0 && !name.empty()) continue;
    zoneByName.emplace(std::string(utf8.data(), utf8.length()), static_cast<int>(k));
  }
  const int zonesBefore = static_cast<int>(project.zones.size());
  // Zones the table names and the project lacks, in the order they first
  // appear; they take the places after the project's zones.
  std::vector<wxString> newZones;
  // What each distinct name of the table does to its rows: a place among
  // the zones, or one of these. A table of 100,000 rows names a few dozen
  // zones, so each name is judged once.
  constexpr int kRefusedName = -1;
  constexpr int kUnknownZone = -2;
  std::unordered_map<std::string, int> targetOfName;
  const auto judge = [&](const std::string& key) {
    const wxString name = wxString::FromUTF8(key.data(), key.size());
    // A zone name the well-tops table cannot hold leaves the row out.
    if (!NameRefusal(NameKind::Zone, name).empty()) return kRefusedName;
    const auto zone = zoneByName.find(key);
    if (zone != zoneByName.end()) return zone->second;
    if (!createZones) return kUnknownZone;
    newZones.push_back(name);
    return zonesBefore + static_cast<int>(newZones.size()) - 1;
  };
  const auto nameOfZone = [&](int target) {
    return target < zonesBefore ? project.zones[target].GetName() : newZones[target - zonesBefore];
  };

  // Only columns the table has are read: a typed column number sizes nothing.
  const int columnCount = table.GetColumnCount();
  const size_t wellCount = std::min(wellColumns.size(), project.wells.size());
  std::vector<int> usedColumns;
  for (size_t i = 0; i < wellCount; ++i)
    if (wellColumns[i] >= 0 && wellColumns[i] < columnCount) usedColumns.push_back(wellColumns[i]);
  std::sort(usedColumns.begin(), usedColumns.end());
  usedColumns.erase(std::unique(usedColumns.begin(), usedColumns.end()), usedColumns.end());
  // How many wells read each column, to count a cell once for each.
  std::vector<int> readersOfColumn(usedColumns.empty() ? 0 : usedColumns.back() + 1, 0);
  for (size_t i = 0; i < wellCount; ++i)
    if (wellColumns[i] >= 0 && wellColumns[i] < columnCount) ++readersOfColumn[wellColumns[i]];

  // Every row is checked whole before anything changes; of the rows kept, a
  // later row of a zone replaces every depth an earlier one set, so a column
  // of a zone is read from the last of its rows only, or from the last before
  // it whose cell is a number when that one's is not.
  std::vector<std::vector<int>> rowsOfZone(zonesBefore);
  std::vector<int> badColumns;
  std::string key;
  std::string scratch;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    const std::string_view cell = table.GetCellBytes(row, zoneNameColumn, scratch);
    const char* first = cell.data();
    const char* last = first + cell.size();
    while (first < last && IsWhiteByte(*first)) ++first;
    while (last > first && IsWhiteByte(last[-1])) --last;
    if (first == last) {
      ++result.rowsLeftOut;
      continue;
    }
    key.assign(first, last);
    auto judged = targetOfName.find(key);
    if (judged == targetOfName.end()) judged = targetOfName.emplace(key, judge(key)).first;
    const int target = judged->second;
    if (target == kRefusedName) {
      ++result.rowsLeftOut;
      continue;
    }
    if (target == kUnknownZone) continue;
    if (static_cast<size_t>(target) >= rowsOfZone.size()) rowsOfZone.resize(target + 1);
    rowsOfZone[target].push_back(row);

    badColumns.clear();
    for (int column : usedColumns)
      if (!table.IsCellBlankOrNumber(row, column)) {
        badColumns.push_back(column);
        result.cellsLeftOut += readersOfColumn[column];
      }
    if (badColumns.empty() || result.firstCellsLeftOut.size() >= WellTopImportResult::kNamedCells)
      continue;
    for (size_t i = 0; i < wellCount; ++i) {
      if (result.firstCellsLeftOut.size() >= WellTopImportResult::kNamedCells) break;
      if (!std::binary_search(badColumns.begin(), badColumns.end(), wellColumns[i])) continue;
      result.firstCellsLeftOut.push_back({nameOfZone(target), project.wells[i].GetName(),
                                          Trimmed(table.GetCell(row, wellColumns[i]))});
    }
  }

  // A project of more zones than its tops table may hold could be saved but
  // never opened again: such a table changes nothing.
  result.zonesWanted = project.zones.size() + newZones.size();
  if (result.zonesWanted > Project::kMaxZones) return result;
  // Zones are created in the order their names first appear.
  std::vector<int> placeOfNew(newZones.size(), -1);
  for (size_t n = 0; n < newZones.size(); ++n) {
    const size_t count = project.zones.size();
    addZone(Zone(newZones[n]));
    if (project.zones.size() == count + 1) placeOfNew[n] = static_cast<int>(count);
  }

  // The depth each column gives the zone, or a column that gives none.
  const double kNoDepth = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> depthOfColumn(readersOfColumn.size(), kNullDepth);
  ZoneDepthIndex index(project);
  for (size_t target = 0; target < rowsOfZone.size(); ++target) {
    const std::vector<int>& rows = rowsOfZone[target];
    if (rows.empty()) continue;
    const int zone = static_cast<int>(target) < zonesBefore ? static_cast<int>(target)
                                                            : placeOfNew[target - zonesBefore];
    if (zone < 0) continue;
    // Each column is read once, however many wells share it.
    for (int column : usedColumns) {
      double depth = kNoDepth;
      for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        bool blank = false;
        if (table.ReadCellTypedNumber(*row, column, depth, &blank)) break;
        if (blank) {
          depth = kNullDepth;
          break;
        }
        depth = kNoDepth;
      }
      depthOfColumn[column] = depth;
    }
    for (size_t i = 0; i < wellCount; ++i) {
      const int column = wellColumns[i];
      if (column < 0) continue;
      const double depth = column < columnCount ? depthOfColumn[column] : kNullDepth;
      if (std::isnan(depth)) continue;
      index.Set(project, zone, i, depth);
    }
  }
  return result;
}

wxString WellTopImportMessage(const WellTopImportResult& result) {
  wxString message;
  if (result.rowsLeftOut > 0)
    message =
        LeftOutRowsMessage(result.rowsLeftOut, "each needs a zone name of at most " +
                                                   IntToString(static_cast<long>(kMaxNameLength)) +
                                                   " characters without \",\".");
  if (result.cellsLeftOut == 0) return message;
  if (!message.empty()) message += "\n\n";
  message += IntToString(result.cellsLeftOut) +
             (result.cellsLeftOut == 1 ? " cell of the table was" : " cells of the table were") +
             " left out: a depth must be one number, such as 1784.5, with \".\" as the decimal "
             "point.";
  for (const LeftOutDepth& cell : result.firstCellsLeftOut)
    message += "\nZone \"" + cell.zone + "\", well \"" + cell.well + "\": \"" + cell.text + "\"";
  const int unnamed = result.cellsLeftOut - static_cast<int>(result.firstCellsLeftOut.size());
  if (unnamed > 0) message += "\nand " + IntToString(unnamed) + " more.";
  return message;
}

bool WellTopImportResult::Refused() const { return zonesWanted > Project::kMaxZones; }

wxString WellTopImportRefusal(const WellTopImportResult& result) {
  return ImportPastLimitMessage("A project", Project::kMaxZones, "zones", result.zonesWanted);
}
