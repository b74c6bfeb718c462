// The "Log Plot" page: one well's logs drawn through a template.
#pragma once

#include <wx/panel.h>

#include <vector>

#include "PlotSetting.h"

class Project;

class pnlLogPlot : public wxPanel {
 public:
  pnlLogPlot(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

  void RefreshLists(Project* project);
  void Reset();
  void LoadState(PlotSetting setting, std::vector<bool> shownZones);

  int GetWellId() const { return wellId; }
  int GetLasId() const { return lasId; }
  int GetTemplateId() const { return templateId; }
  int GetPackageId() const { return packageId; }

 private:
  Project* project = nullptr;
  int wellId = -1;
  int lasId = -1;
  int templateId = -1;
  int packageId = -1;
};
