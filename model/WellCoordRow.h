// One row of a well-coordinate table: the well's name and its X and Y.
#pragma once

#include <wx/string.h>

#include <vector>

class DelimitedTable;

struct WellCoordRow {
  wxString name;
  double x = 0.0;
  double y = 0.0;
};

// One row per table row, from the given 0-based columns. A column the table
// lacks, or an empty cell, gives an empty name or 0. Names are trimmed. A
// row whose coordinate is not one number (see ReadTypedNumber), or whose name
// NameRefusal refuses, is left out and counted in leftOut.
std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn, int* leftOut = nullptr);
