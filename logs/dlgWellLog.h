// Where an imported LAS log goes: its name, and an existing well or a new
// one. The dialog only collects the answers; the import command checks them.
#pragma once

#include <vector>

#include "ProgramDialog.h"

class ListChoice;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class LasLog;
class Project;

class dlgWellLog : public ProgramDialog {
 public:
  dlgWellLog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

  // Fills the well choice with "Create New Well" and then the project's wells.
  void SetProject(const Project& project);
  void SetLog(const LasLog& log);
  void SetNewWellName(const wxString& wellName);

  wxString GetLogName() const;
  // The new-well box for "Create New Well", else the chosen well's name.
  wxString GetWellName() const;
  bool IsNewWell() const { return createNewWell; }
  // -1 for "Create New Well".
  int GetWellId() const;

  static const long ID_STATICTEXT3;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICTEXT1;
  static const long ID_CHOICE1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICLINE1;

 private:
  void OnWellSelect(wxCommandEvent& event);

  wxStaticText* StaticText3 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  ListChoice* Choice1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;

  bool createNewWell = true;
  // Parallel to the well choice's entries; entry 0 is "Create New Well".
  std::vector<wxString> wellNames;
  std::vector<int> wellIds;
};
