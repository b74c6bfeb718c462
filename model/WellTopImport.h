// Well tops from a parsed table into the project's zones: one table row per
// zone, a column of zone names and, per well, the column of its depths.
#pragma once

#include <functional>
#include <vector>

class DelimitedTable;
class Project;
class Zone;

// wellColumns holds one 0-based table column per project well, below 0 for a
// well to leave alone; a column beyond the table gives the null depth
// -999.25, as does an empty cell. A row whose zone name no zone has creates
// the zone through addZone (which must append it to project.zones) when
// createZones is set, and is skipped otherwise. Zone names are trimmed. A row
// without a zone name, with one NameRefusal refuses, or with a depth cell
// that is not one number (see ReadTypedNumber), is left out whole; the result
// is how many were.
int ImportWellTopTable(Project& project, const DelimitedTable& table, int zoneNameColumn,
                       const std::vector<int>& wellColumns, bool createZones,
                       const std::function<void(Zone)>& addZone);
