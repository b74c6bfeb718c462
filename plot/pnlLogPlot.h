// The "Log Plot" page: one well's log drawn through a template, with a
// completion package and well tops, zoomable and exportable as PNG.
#pragma once

#include <wx/panel.h>

#include <vector>

#include "PlotSetting.h"
#include "PlotZoomExport.h"

class Project;
class myStravik;
class wxButton;
class wxCheckBox;
class CheckList;
class ListChoice;
class wxCommandEvent;
class wxTextCtrl;

class pnlLogPlot : public wxPanel, public PlotZoomExport {
 public:
  pnlLogPlot(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

  void Reset();
  void RefreshLists(Project* newProject);
  void LoadState(PlotSetting setting, std::vector<bool> shownZones);
  // Loads the state the project's saved log-plot record holds.
  void RestoreState(const Project& saved);
  // Writes the page's record into the project's saved state.
  void StoreState(Project& target) const;
  void FillLasAndPackageChoices(int wellIndex);
  void UpdateZones();

  int GetWellId() const { return wellId; }
  int GetLasId() const { return lasId; }
  int GetTemplateId() const { return templateId; }
  int GetPackageId() const { return packageId; }

  void OnWellSelect(wxCommandEvent& event);
  void OnLasSelect(wxCommandEvent& event);
  void OnTemplateSelect(wxCommandEvent& event);
  void OnPackageSelect(wxCommandEvent& event);
  void OnWellTopsToggled(wxCommandEvent& event);
  void OnUseCustomDepth(wxCommandEvent& event);
  void OnCustomTopText(wxCommandEvent& event);
  void OnCustomBottomText(wxCommandEvent& event);
  void OnUpdatePlot(wxCommandEvent& event);

  ListChoice* wellChoice = nullptr;
  ListChoice* lasChoice = nullptr;
  ListChoice* templateChoice = nullptr;
  ListChoice* packageChoice = nullptr;
  CheckList* wellTopList = nullptr;
  wxCheckBox* customDepthBox = nullptr;
  wxTextCtrl* topText = nullptr;
  wxTextCtrl* bottomText = nullptr;
  wxButton* updateButton = nullptr;
  myStravik* canvas = nullptr;

 private:
  bool WellInRange() const;
  // Renders the canvas and offers the export only for a plot it shows.
  void RedrawCanvas();
  void SetCanvasDepthRange(bool useCustomDepth, double top, double bottom);

  Project* project = nullptr;
  int wellIndex = -1;
  int lasIndex = -1;
  int templateIndex = -1;
  int packageIndex = -1;
  int wellId = -1;
  int lasId = -1;
  int templateId = -1;
  int packageId = -1;
  double customTop = 0;
  double customBottom = 1000;
  // What the user last made "Use Custom Depth" by clicking it.
  bool boxState = false;
  std::vector<int> tickedZoneIds;
  // The record a save stores: the state last loaded, changed piece by piece
  // by the handlers, so it is not always the selection on show (another
  // well keeps the log position chosen before; typed depths count only from
  // "Update Plot").
  PlotSetting savedSetting;
  std::vector<bool> savedShownZones;

  void ShowZoom(double factor) override;
  bool HasPictureToExport() const override;
  bool WritePicture(const wxString& path) override;
};
