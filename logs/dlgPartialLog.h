// Collects the name, the row range and the curves of a partial log cut from
// one log of the project, and builds it on "Create".
#pragma once

#include <wx/arrstr.h>

#include <vector>

#include "LasLog.h"
#include "ProgramDialog.h"

class Project;
class wxButton;
class CheckList;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgPartialLog : public ProgramDialog {
 public:
  dlgPartialLog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Read while the dialog is open, never kept after it.
  void SetProject(Project* newProject) { project = newProject; }
  // The log to cut from, by position; positions that name a log fill the
  // name, the curve list (its first curve, the index, checked for good) and
  // "Last Row" from it.
  void SetSource(int wellPosition, int logPosition);
  void SetName(const wxString& name);
  // As typed, not trimmed.
  wxString GetName() const;
  // Lists the names, none checked (SetSource then checks the index).
  void SetCurves(const wxArrayString& names);
  wxArrayString GetCheckedCurves() const;
  // Positions of the checked entries, which are the source's curve positions.
  std::vector<int> GetCheckedPositions() const;
  // The partial log, marked loaded once "Create" has built it.
  LasLog GetLog() const { return result; }

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_SPINCTRL1;
  static const long ID_STATICTEXT3;
  static const long ID_SPINCTRL2;
  static const long ID_STATICTEXT4;
  static const long ID_CHECKLISTBOX1;
  static const long ID_STATICLINE1;
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;

 private:
  void OnCreate(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnCurveToggled(wxCommandEvent& event);
  const LasLog* SourceLog() const;

  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxSpinCtrl* SpinCtrl2 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  CheckList* CheckListBox1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxButton* Button1 = nullptr;
  wxButton* Button2 = nullptr;

  Project* project = nullptr;
  int wellIndex = -1;
  int logIndex = -1;
  LasLog result;
};
