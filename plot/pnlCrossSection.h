// The "Cross Section" page: a list of plot items, each one well with a log
// and a template, drawn side by side with the zones' correlation lines,
// optionally flattened on a depth or a zone, zoomable and exportable as PNG.
#pragma once

#include <wx/panel.h>

#include <vector>

#include "CrossSectionItem.h"
#include "PlotSetting.h"
#include "PlotZoomExport.h"
#include "ZoneFlag.h"

class Project;
class myCrossView;
class CheckList;
class ListChoice;
class wxButton;
class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxTextCtrl;

class pnlCrossSection : public wxPanel, public PlotZoomExport {
 public:
  pnlCrossSection(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
  ~pnlCrossSection() override;

  // Stores the project in the page and in the section model.
  void SetProject(Project* newProject);
  void RefreshLists(Project* newProject);
  void RefreshLists();
  void Reset();
  void UpdatePlot();
  bool IsInUse(int id) const;
  void SetGlobalOptions(bool useGlobalTemplate, bool useGlobalDepth, int templateIndex, double top,
                        double bottom);
  void LoadState(std::vector<PlotSetting> items, int flattening, int flatZoneIndex,
                 std::vector<bool> shownZones, double flatDepth);
  // Loads the items, options and flattening of the project's saved state and
  // draws the section once, with "Auto Refresh" held off meanwhile.
  void RestoreState(const Project& saved);
  // Writes what the page shows into the project's saved state, whether or
  // not the plot was updated since.
  void StoreState(Project& target) const;
  void SetAutoRefresh(bool value) { autoRefresh = value; }
  bool GetAutoRefresh() const { return autoRefresh; }

  void OnPlotListSelect(wxCommandEvent& event);
  void OnPlotListToggled(wxCommandEvent& event);
  void OnAddPlot(wxCommandEvent& event);
  void OnEditPlot(wxCommandEvent& event);
  void OnDeletePlot(wxCommandEvent& event);
  void OnMoveUp(wxCommandEvent& event);
  void OnMoveDown(wxCommandEvent& event);
  void OnUseGlobalTemplate(wxCommandEvent& event);
  void OnGlobalTemplateSelect(wxCommandEvent& event);
  void OnUseGlobalDepth(wxCommandEvent& event);
  void OnGlobalTopText(wxCommandEvent& event);
  void OnGlobalBottomText(wxCommandEvent& event);
  void OnWellTopsToggled(wxCommandEvent& event);
  void OnFlatZoneSelect(wxCommandEvent& event);
  void OnAutoRefresh(wxCommandEvent& event);
  void OnUpdatePlot(wxCommandEvent& event);

  Project* project = nullptr;
  std::vector<CrossSectionItem> items;
  std::vector<ZoneFlag> zoneFlags;
  int selectedItem = -1;
  bool plotEmpty = true;
  bool autoRefresh = true;
  // The flattening last refused and told ("depth 1500", "zone 12"), empty
  // after one that was drawn.
  wxString toldFlatteningRefusal;
  bool useGlobalTemplate = false;
  int globalTemplateIndex = -1;
  int globalTemplateId = -1;
  bool useGlobalDepth = false;
  double globalTop = 0;
  double globalBottom = 1000;
  // Flattening of the last update: 1000 none, 1001 at a depth, 1002 on a zone.
  int flattening = 1000;
  int flatZoneId = -1;

  CheckList* plotList = nullptr;
  wxButton* addButton = nullptr;
  wxButton* editButton = nullptr;
  wxButton* deleteButton = nullptr;
  wxButton* upButton = nullptr;
  wxButton* downButton = nullptr;
  wxCheckBox* globalTemplateBox = nullptr;
  ListChoice* globalTemplateChoice = nullptr;
  wxCheckBox* globalDepthBox = nullptr;
  wxTextCtrl* globalTopText = nullptr;
  wxTextCtrl* globalBottomText = nullptr;
  CheckList* wellTopsList = nullptr;
  wxRadioButton* noFlatRadio = nullptr;
  wxRadioButton* flatDepthRadio = nullptr;
  wxTextCtrl* flatDepthText = nullptr;
  wxRadioButton* flatZoneRadio = nullptr;
  ListChoice* flatZoneChoice = nullptr;
  wxCheckBox* autoRefreshBox = nullptr;
  wxButton* updateButton = nullptr;
  myCrossView* canvas = nullptr;

 private:
  // Shows the item dialog until its input is sound; false on Cancel.
  bool AskItem(class dlgCrossSection& dialog, CrossSectionItem& item);
  // The flattening the controls ask for: mode, depth and zone position.
  void ChosenFlattening(int& mode, double& depth, int& zonePosition) const;
  void UpdateIfAuto();
  void ShowZoom(double factor) override;
  bool HasPictureToExport() const override;
  // A section no PNG file can hold is refused before anything is asked or
  // drawn.
  wxString ExportRefusal() const override;
  bool WritePicture(const wxString& path) override;
};
