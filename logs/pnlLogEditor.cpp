#include "pnlLogEditor.h"

#include "Project.h"

pnlLogEditor::pnlLogEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  Reset();
}

void pnlLogEditor::RefreshLists(Project* newProject) {
  project = newProject;
  // Find the shown well and log again by id; drop what has gone.
  wellIndex = project ? project->FindWellById(wellId) : -1;
  if (wellIndex < 0) {
    Reset();
    return;
  }
  logIndex = project->wells[wellIndex].FindLogById(logId);
  if (logIndex < 0) logId = -1;
}

void pnlLogEditor::Reset() {
  wellIndex = -1;
  wellId = -1;
  logIndex = -1;
  logId = -1;
}

void pnlLogEditor::SetSelection(int wellPosition, int logPosition) {
  if (!project || wellPosition < 0 || wellPosition >= static_cast<int>(project->wells.size()))
    return;
  wellIndex = wellPosition;
  wellId = project->wells[wellPosition].id;
  project->logEditorWell = wellPosition;
  if (!project->wells[wellPosition].IsValidLogIndex(logPosition)) return;
  logIndex = logPosition;
  logId = project->wells[wellPosition].logs[logPosition].id;
  project->logEditorLas = logPosition;
}
