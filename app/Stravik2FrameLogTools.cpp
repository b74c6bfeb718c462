// Partial log and LAS merge commands.
#include <wx/ribbon/buttonbar.h>

#include "Stravik2Frame.h"
#include "dlgLasMerger.h"

void Stravik2Frame::OnRibbonPartialLog(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonCombineLas(wxRibbonButtonBarEvent&) {
  // The merger works from its own buttons and writes only the file the user
  // names; nothing of it enters the project.
  dlgLasMerger merger(this);
  merger.ShowModal();
}
