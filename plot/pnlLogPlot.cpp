#include "pnlLogPlot.h"

#include "Project.h"

pnlLogPlot::pnlLogPlot(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  Reset();
}

void pnlLogPlot::RefreshLists(Project* newProject) {
  project = newProject;
  // Forget a selection whose objects have gone.
  if (!project) return;
  const int wellIndex = project->FindWellById(wellId);
  if (wellIndex < 0) {
    Reset();
    return;
  }
  const Well& well = project->wells[wellIndex];
  if (well.FindLogById(lasId) < 0) lasId = -1;
  if (well.FindPackageById(packageId) < 0) packageId = -1;
  if (project->FindTemplateById(templateId) < 0) templateId = -1;
}

void pnlLogPlot::Reset() {
  wellId = -1;
  lasId = -1;
  templateId = -1;
  packageId = -1;
}

void pnlLogPlot::LoadState(PlotSetting setting, std::vector<bool> shownZones) {
  if (!project) return;
  Reset();
  if (setting.wellIndex >= 0 && setting.wellIndex < static_cast<int>(project->wells.size())) {
    const Well& well = project->wells[setting.wellIndex];
    wellId = well.id;
    if (well.IsValidLogIndex(setting.lasIndex)) lasId = well.logs[setting.lasIndex].id;
    if (project->IsValidPackageIndex(setting.wellIndex, setting.packageIndex))
      packageId = well.packages[setting.packageIndex].id;
  }
  if (setting.templateIndex >= 0 &&
      setting.templateIndex < static_cast<int>(project->templates.size()))
    templateId = project->templates[setting.templateIndex].id;
  project->logPlot = setting;
  project->logPlotShownZones = shownZones;
}
