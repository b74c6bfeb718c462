// Well tops from a parsed table into the project's zones: one table row per
// zone, a column of zone names and, per well, the column of its depths.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

class DelimitedTable;
class Project;
class Zone;

// A depth cell the import left out: the zone of its row, the well whose
// column holds it, and its text.
struct LeftOutDepth {
  wxString zone;
  wxString well;
  wxString text;
};

struct WellTopImportResult {
  // The depths of the first cells left out that a message names.
  static constexpr size_t kNamedCells = 5;
  // Rows without a zone name.
  int rowsLeftOut = 0;
  // Cells that are not one number, once for each well that reads them.
  int cellsLeftOut = 0;
  // The first kNamedCells of them, in the order of the rows and the wells.
  std::vector<LeftOutDepth> firstCellsLeftOut;
  // The zones the project would hold with the new ones the table names.
  size_t zonesWanted = 0;
  // More zones than a project holds: nothing was imported.
  bool Refused() const;
};

// wellColumns holds one 0-based table column per project well, below 0 for a
// well to leave alone. An empty cell, a column beyond the table and the null
// depth -999.25 are no depth: they add no entry for the well, and an entry it
// has becomes the null depth. A row whose zone name no zone has creates
// the zone through addZone (which must append it to project.zones) when
// createZones is set, and is skipped otherwise. Zone names are trimmed. A row
// without a zone name, or with one NameRefusal refuses, is left out. A depth
// cell that is not one number (see ReadTypedNumber) is left out alone: its
// well keeps the depth it had before that cell, and the row's other cells are
// read. A table that would take the project past Project::kMaxZones changes
// nothing (Refused).
WellTopImportResult ImportWellTopTable(Project& project, const DelimitedTable& table,
                                       int zoneNameColumn, const std::vector<int>& wellColumns,
                                       bool createZones, const std::function<void(Zone)>& addZone);

// What the import left out, for the user: the rows, then the cells with the
// first few named; empty when nothing was left out.
wxString WellTopImportMessage(const WellTopImportResult& result);
// Why a refused import changed nothing, for the user.
wxString WellTopImportRefusal(const WellTopImportResult& result);
