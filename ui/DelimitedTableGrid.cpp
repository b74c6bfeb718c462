#include "DelimitedTableGrid.h"

wxString DelimitedTableGrid::GetColLabelValue(int col) {
  if (!parsedTable) return wxGridTableBase::GetColLabelValue(col);
  return wxString::Format("%d", col + 1);
}
