#include "CellEdits.h"

#include <wx/grid.h>

void CommitCellEdits(wxWindow* window) {
  if (auto* grid = dynamic_cast<wxGrid*>(window)) {
    // Ending the edit stores the editor's text through the grid's own
    // change events, which may refuse it.
    if (grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
    return;
  }
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) CommitCellEdits(child);
}
