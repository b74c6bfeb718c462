/*
 * Turns a change in a table's row count into one append or delete message for its grid, then
 * redraws it.
 */
#include "GridRows.h"

#include <wx/grid.h>

void ShowRowCount(wxGridTableBase& table, int before, int after) {
  wxGrid* grid = table.GetView();
  if (!grid) return;
  if (after > before) {
    wxGridTableMessage appended(&table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, after - before);
    grid->ProcessTableMessage(appended);
  } else if (after < before) {
    // Rows go from the end: going from 10 to 7 deletes 3 rows starting at row 7.
    wxGridTableMessage deleted(&table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
    grid->ProcessTableMessage(deleted);
  }
  grid->ForceRefresh();
}
