// The "Cross Section" page: several wells side by side.
#pragma once

#include <wx/panel.h>

#include <vector>

#include "PlotSetting.h"

class Project;

class pnlCrossSection : public wxPanel {
 public:
  pnlCrossSection(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void SetProject(Project* newProject) { project = newProject; }
  void RefreshLists(Project* newProject);
  void Reset();
  void UpdatePlot();
  bool IsInUse(int id) const;
  void SetGlobalOptions(bool useGlobalTemplate, bool useGlobalDepth, int templateIndex, double top,
                        double bottom);
  void LoadState(std::vector<PlotSetting> items, int flattening, int flatZoneIndex,
                 std::vector<bool> shownZones, double flatDepth);
  void SetAutoRefresh(bool value) { autoRefresh = value; }
  bool GetAutoRefresh() const { return autoRefresh; }

 private:
  Project* project = nullptr;
  bool autoRefresh = true;
};
