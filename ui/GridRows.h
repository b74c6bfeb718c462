// A grid fed by a table of its own whose rows change in place.
#pragma once

class wxGridTableBase;

// Tells the table's grid that its row count went from before to after, the
// rows coming or going at the end, and redraws the rows in view: the grid
// keeps its scroll, cursor and selection where they still fall on a row.
void ShowRowCount(wxGridTableBase& table, int before, int after);
