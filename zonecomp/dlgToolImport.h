// First page of the package import: a delimited text file parsed into a
// table and the columns of item names, tool types, top and bottom depths.
// "Next >>" hands the rows, as edited in the table, to the second page; when
// that page is complete this one ends with OK and holds the package.
#pragma once

#include "CompPackage.h"
#include "ProgramDialog.h"

class DelimitedImportPanel;
class wxSpinCtrl;
class Project;

class dlgToolImport : public ProgramDialog {
 public:
  // The id, position and size are not used.
  dlgToolImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  void SetProject(Project* newProject) { project = newProject; }
  CompPackage GetPackage() const { return package; }
  // The well chosen on the second page; -1 until it is confirmed.
  int GetWellIndex() const { return wellIndex; }

 private:
  void OnNext(wxCommandEvent& event);

  Project* project = nullptr;
  // The package date the chosen file holds, when it is a completion file.
  wxDateTime fileDate;
  int wellIndex = -1;
  CompPackage package;

  DelimitedImportPanel* importPanel = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxSpinCtrl* SpinCtrl2 = nullptr;
  wxSpinCtrl* SpinCtrl3 = nullptr;
  wxSpinCtrl* SpinCtrl4 = nullptr;
};
