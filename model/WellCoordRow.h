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

// One row per table row, from the given 0-based columns. Names are trimmed.
// A row without a name (an empty or blank cell, or a column the table lacks),
// with a name NameRefusal refuses, or whose X or Y is not one number (see
// ReadTypedNumber; an empty cell is none), is left out and counted in leftOut.
std::vector<WellCoordRow> BuildWellCoordRows(const DelimitedTable& table, int nameColumn,
                                             int xColumn, int yColumn, int* leftOut = nullptr);
