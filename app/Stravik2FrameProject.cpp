// The main window's project lifecycle: reset, close and the project commands.
#include "Stravik2Frame.h"
#include "function.h"
#include "pnlCompEditor.h"
#include "pnlCrossSection.h"
#include "pnlLogEditor.h"
#include "pnlLogPlot.h"
#include "pnlTemplateEditor.h"
#include "pnlZoneEditor.h"

// Replaces the project with a fresh one holding only the tool database read from the runtime
// folder. Then it rebuilds the tree's roots and drops the remembered popup link, whose index would
// name an entry of the old link list.
void Stravik2Frame::ResetProject() {
  project.Clear();
  project = Project();
  project.LoadToolDB(RuntimePath("./ToolDB/image.list"), RuntimePath("./ToolDB/db.tdb"));
  BuildTreeRoots();
  popupLink = -1;
  RefreshPanels();
  loading = false;
}

// Logs and packages live inside wells, so these three lists cover everything the project holds.
bool Stravik2Frame::IsProjectEmpty() const {
  return project.templates.empty() && project.zones.empty() && project.wells.empty();
}

// The six pages are reset before the project is replaced, and then all of them are refreshed
// against the new one.
void Stravik2Frame::CloseProject() {
  logEditor->Reset();
  logPlot->Reset();
  crossSection->Reset();
  compEditor->Reset();
  zoneEditor->Reset();
  templateEditor->Reset();
  ResetProject();
  RefreshAllPanels();
}

void Stravik2Frame::OpenProject(wxString) {}

bool Stravik2Frame::SaveProject() { return false; }

bool Stravik2Frame::SaveProjectAs() { return false; }

void Stravik2Frame::LoadProjectSettings(wxString) {}

void Stravik2Frame::OnRibbonClose(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonOpen(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonSave(wxRibbonButtonBarEvent&) {}

void Stravik2Frame::OnRibbonSaveAs(wxRibbonButtonBarEvent&) {}
