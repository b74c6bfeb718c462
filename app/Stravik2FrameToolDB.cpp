// The tool database command.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"
#include "dlgToolDB.h"

void Stravik2Frame::OnRibbonToolDB(wxRibbonButtonBarEvent&) {
  dlgToolDB manager(this);
  manager.project = &project;
  manager.RefreshGrid();
  manager.ShowModal();
}
