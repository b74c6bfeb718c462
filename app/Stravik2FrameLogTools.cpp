// Partial log and LAS merge commands.
#include <wx/ribbon/buttonbar.h>

#include <utility>

#include "Stravik2Frame.h"
#include "dlgFindWellLog.h"
#include "dlgLasMerger.h"
#include "dlgPartialLog.h"

void Stravik2Frame::OnRibbonPartialLog(wxRibbonButtonBarEvent&) { CreatePartialLog(); }

void Stravik2Frame::CreatePartialLog() {
  dlgFindWellLog chooser(this);
  chooser.SetWells(&project.wells);
  if (chooser.ShowModal() != wxID_OK) return;
  const int wellIndex = chooser.GetWellIndex();
  const int logIndex = chooser.GetLogIndex();
  if (wellIndex == -1 || logIndex == -1) return;

  // Positions that name no log open the dialog without a source, whose
  // "Create" then only closes it.
  dlgPartialLog dialog(this);
  dialog.SetProject(&project);
  dialog.SetSource(wellIndex, logIndex);
  if (dialog.ShowModal() != wxID_OK) return;
  LasLog partial = dialog.GetLog();
  if (!partial.loaded || wellIndex < 0 || wellIndex >= static_cast<int>(project.wells.size()))
    return;
  const int wellId = project.wells[wellIndex].id;
  const wxString wellName = project.wells[wellIndex].GetName();
  AddLog(wellId, std::move(partial), wellName);
}

void Stravik2Frame::OnRibbonCombineLas(wxRibbonButtonBarEvent&) {
  // The merger works from its own buttons and writes only the file the user
  // names; nothing of it enters the project.
  dlgLasMerger merger(this);
  merger.ShowModal();
}
