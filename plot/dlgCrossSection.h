// The dialog in which the user describes one plot of a cross section: a name,
// a well with one of its logs and optionally a package, a template and an
// optional depth range. The page that shows it checks the choices.
#pragma once

#include "ProgramDialog.h"

class Project;
class wxCheckBox;
class ListChoice;
class wxCommandEvent;
class wxTextCtrl;

class dlgCrossSection : public ProgramDialog {
 public:
  dlgCrossSection(wxWindow* parent, wxWindowID id = wxID_ANY);

  void SetProject(Project* newProject);
  void SelectWellById(int wellId);
  void SelectLogById(int logId);
  void SelectTemplateById(int templateId);
  void SelectPackageById(int packageId);
  void SetTopDepth(double depth);
  void SetBottomDepth(double depth);
  void SetPlotName(const wxString& name);
  void SetUseCustomDepth(bool use);

  wxString GetPlotName() const;
  int GetWellIndex() const { return wellIndex; }
  int GetLogIndex() const { return logIndex; }
  int GetTemplateIndex() const { return templateIndex; }
  int GetPackageIndex() const { return packageIndex; }
  bool GetUseCustomDepth() const;
  double GetTopDepth() const;
  double GetBottomDepth() const;

  void OnWellSelect(wxCommandEvent& event);
  void OnLogSelect(wxCommandEvent& event);
  void OnTemplateSelect(wxCommandEvent& event);
  void OnPackageSelect(wxCommandEvent& event);

  wxTextCtrl* nameText = nullptr;
  ListChoice* wellChoice = nullptr;
  ListChoice* logChoice = nullptr;
  ListChoice* packageChoice = nullptr;
  ListChoice* templateChoice = nullptr;
  wxCheckBox* customDepthBox = nullptr;
  wxTextCtrl* topText = nullptr;
  wxTextCtrl* bottomText = nullptr;

 private:
  // Takes the well at that position and lists its logs and packages.
  void TakeWell(int position);

  Project* project = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
  int templateIndex = -1;
  int packageIndex = -1;
};
