#include "pnlCrossSection.h"

#include "Project.h"

pnlCrossSection::pnlCrossSection(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                 const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL) {
  Reset();
}

void pnlCrossSection::RefreshLists(Project* newProject) { project = newProject; }

void pnlCrossSection::Reset() {}

void pnlCrossSection::UpdatePlot() {}

bool pnlCrossSection::IsInUse(int) const { return false; }

void pnlCrossSection::SetGlobalOptions(bool, bool, int, double, double) {}

void pnlCrossSection::LoadState(std::vector<PlotSetting>, int, int, std::vector<bool>, double) {}
