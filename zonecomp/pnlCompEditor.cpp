#include "pnlCompEditor.h"

#include "Project.h"

pnlCompEditor::pnlCompEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  Reset();
}

void pnlCompEditor::RefreshLists(Project* newProject) {
  project = newProject;
  wellIndex = project ? project->FindWellById(wellId) : -1;
  if (wellIndex < 0) {
    Reset();
    return;
  }
  packageIndex = project->wells[wellIndex].FindPackageById(packageId);
  if (packageIndex < 0) packageId = -1;
}

void pnlCompEditor::Reset() {
  wellIndex = -1;
  wellId = -1;
  packageIndex = -1;
  packageId = -1;
  itemIndex = -1;
}

void pnlCompEditor::SetSelection(int wellPosition, int packagePosition) {
  if (!project) return;
  if (wellPosition >= static_cast<int>(project->wells.size())) return;
  if (wellPosition >= 0) {
    wellIndex = wellPosition;
    wellId = project->wells[wellPosition].id;
    if (packagePosition >= static_cast<int>(project->wells[wellPosition].packages.size())) return;
    if (packagePosition >= 0) {
      packageIndex = packagePosition;
      packageId = project->wells[wellPosition].packages[packagePosition].id;
      itemIndex = -1;
    }
  }
  project->compEditorWell = wellPosition;
  project->compEditorPackage = packagePosition;
}

bool pnlCompEditor::IsInUse(int id) const { return id != -1 && (id == wellId || id == packageId); }
