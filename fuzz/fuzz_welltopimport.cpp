// The well-top import of any delimited text, with any delimiters, start
// line and column choice, into a project of a few wells and zones: rows
// without a zone name, and depth cells that are no number, are left out (and
// counted); each zone named by the other rows ends with the depth of the last
// of its cells that is a number in each chosen well, one entry per well; an
// empty cell or the null depth adds no entry, and makes one the well had null;
// wells without a column and zones the table does not name keep what they
// had; new zones appear only when creating them is on, once per name.
#include <algorithm>
#include <map>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTable.h"
#include "ObjectName.h"
#include "Project.h"
#include "WellTopImport.h"
#include "function.h"

namespace {

const double kNull = -999.25;

Project SmallProject() {
  Project project;
  for (const char* name : {"W1", "W2", "Well 3", "W4"}) project.wells.push_back(Well(name, 0, 0));
  Zone top("Top");
  top.SetDepth(project.wells[0].GetID(), 1000);
  top.SetDepth(project.wells[3].GetID(), 1200);
  project.zones.push_back(top);
  project.zones.push_back(Zone("Base"));
  project.zones.push_back(Zone(""));
  return project;
}

// The well's depth in the zone, or "none" when the zone holds no entry.
std::vector<ZoneDepth> EntriesOf(const Zone& zone, int wellId) {
  std::vector<ZoneDepth> entries;
  for (const ZoneDepth& depth : zone.depths)
    if (depth.wellId == wellId) entries.push_back(depth);
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzBytes in(data, size);
  const FuzzTableChoice choice = ChooseTableParse(in);
  const bool createZones = choice.flags & 16;
  const int zoneColumn = static_cast<int>(in.Below(5)) - 1;
  Project project = SmallProject();
  std::vector<int> wellColumns;
  for (size_t w = 0; w < project.wells.size(); ++w)
    wellColumns.push_back(static_cast<int>(in.Below(7)) - 2);
  const DelimitedTable table = ParseRest(in, choice, false);

  // What each zone should hold afterwards. A row without a zone name is
  // left out, and so is a depth cell that is not one number; an empty cell
  // or a column beyond the table gives the null depth.
  const Project before = project;
  std::map<wxString, std::map<size_t, double>> expected;
  std::vector<wxString> newZones;
  int rowsLeftOut = 0;
  int cellsLeftOut = 0;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    const wxString name = Trimmed(table.GetCell(row, zoneColumn));
    // A zone name the well-tops table cannot hold leaves its row out too.
    if (name.empty() || !NameRefusal(NameKind::Zone, name).empty()) {
      ++rowsLeftOut;
      continue;
    }
    bool known = false;
    for (const Zone& zone : before.zones) known |= zone.name == name;
    for (const wxString& added : newZones) known |= added == name;
    if (!known) {
      if (!createZones) continue;
      newZones.push_back(name);
    }
    for (size_t w = 0; w < wellColumns.size(); ++w) {
      if (wellColumns[w] < 0) continue;
      const wxString cell = table.GetCell(row, wellColumns[w]);
      double depth = kNull;
      if (!Trimmed(cell).empty() && !ReadTypedNumber(cell, depth)) {
        ++cellsLeftOut;
        continue;
      }
      expected[name][w] = depth;
    }
  }

  const WellTopImportResult result =
      ImportWellTopTable(project, table, zoneColumn, wellColumns, createZones,
                         [&project](Zone zone) { project.zones.push_back(std::move(zone)); });
  FUZZ_CHECK(result.rowsLeftOut == rowsLeftOut);
  FUZZ_CHECK(result.cellsLeftOut == cellsLeftOut);
  FUZZ_CHECK(result.firstCellsLeftOut.size() ==
             std::min<size_t>(cellsLeftOut, WellTopImportResult::kNamedCells));
  FUZZ_CHECK(WellTopImportMessage(result).empty() == (rowsLeftOut == 0 && cellsLeftOut == 0));

  FUZZ_CHECK(project.zones.size() == before.zones.size() + newZones.size());
  for (size_t z = 0; z < project.zones.size(); ++z) {
    const Zone& zone = project.zones[z];
    if (z >= before.zones.size()) FUZZ_CHECK(zone.name == newZones[z - before.zones.size()]);
    // The first zone of a name takes the rows of that name.
    bool first = true;
    for (size_t k = 0; k < z; ++k) first &= project.zones[k].name != zone.name;
    const auto wanted = expected.find(zone.name);
    for (size_t w = 0; w < project.wells.size(); ++w) {
      const int wellId = project.wells[w].GetID();
      const std::vector<ZoneDepth> entries = EntriesOf(zone, wellId);
      const std::vector<ZoneDepth> old =
          z < before.zones.size() ? EntriesOf(before.zones[z], wellId) : std::vector<ZoneDepth>();
      if (first && wanted != expected.end() && wanted->second.count(w)) {
        const double depth = wanted->second.at(w);
        FUZZ_CHECK(depth == kNull || std::isfinite(depth));
        if (depth == kNull && old.empty()) {
          FUZZ_CHECK(entries.empty());
          continue;
        }
        FUZZ_CHECK(entries.size() == 1);
        FUZZ_CHECK(entries[0].depth == depth);
      } else {
        FUZZ_CHECK(entries.size() == old.size());
        for (size_t e = 0; e < entries.size(); ++e) FUZZ_CHECK(entries[e].depth == old[e].depth);
      }
    }
  }
  return 0;
}
