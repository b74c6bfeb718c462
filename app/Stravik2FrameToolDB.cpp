// The tool database command.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"
#include "dlgToolDB.h"
#include "pnlCompEditor.h"

void Stravik2Frame::OnRibbonToolDB(wxRibbonButtonBarEvent&) {
  dlgToolDB manager(this);
  manager.project = &project;
  manager.RefreshGrid();
  manager.ShowModal();
  // A record renamed or changed there changed the items made from it: the
  // Completion Editor shows them as they are now.
  compEditor->RefreshLists(&project);
}
