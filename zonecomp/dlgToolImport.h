// First page of the package import: a delimited text file parsed into a
// table and the columns of item names, tool types, top and bottom depths.
// "Next >>" hands the rows, as edited in the table, to the second page; when
// that page is complete this one ends with OK and holds the package.
#pragma once

#include <wx/dialog.h>

#include "CompPackage.h"
#include "DelimitedTable.h"

class wxButton;
class wxCheckBox;
class wxGrid;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class Project;

class dlgToolImport : public wxDialog {
 public:
  // The id, position and size are not used.
  dlgToolImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  void SetProject(Project* newProject) { project = newProject; }
  CompPackage GetPackage() const { return package; }
  // The well chosen on the second page; -1 until it is confirmed.
  int GetWellIndex() const { return wellIndex; }

  static const long ID_TEXTCTRL1;
  static const long ID_BUTTON1;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICLINE1;
  static const long ID_STATICTEXT1;
  static const long ID_CHECKBOX3;
  static const long ID_CHECKBOX2;
  static const long ID_CHECKBOX1;
  static const long ID_CHECKBOX4;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL4;
  static const long ID_STATICLINE2;
  static const long ID_BUTTON2;
  static const long ID_STATICLINE3;
  static const long ID_GRID1;
  static const long ID_STATICTEXT5;
  static const long ID_STATICTEXT3;
  static const long ID_SPINCTRL1;
  static const long ID_STATICTEXT4;
  static const long ID_SPINCTRL2;
  static const long ID_STATICTEXT6;
  static const long ID_SPINCTRL3;
  static const long ID_STATICTEXT8;
  static const long ID_SPINCTRL4;
  static const long ID_STATICTEXT7;
  static const long ID_STATICLINE4;
  static const long ID_BUTTON3;

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnParseTable(wxCommandEvent& event);
  void OnNext(wxCommandEvent& event);

  Project* project = nullptr;
  // The file that "Parse Table >>" reads, whatever the path box shows.
  wxString filePath;
  // The chosen file's text, read once at Browse.
  DelimitedText fileText;
  // The package date the chosen file holds, when it is a completion file.
  wxDateTime fileDate;
  int wellIndex = -1;
  CompPackage package;

  wxTextCtrl* TextCtrl1 = nullptr;
  wxButton* Button1 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
  wxStaticText* StaticText1 = nullptr;
  wxCheckBox* CheckBox3 = nullptr;
  wxCheckBox* CheckBox2 = nullptr;
  wxCheckBox* CheckBox1 = nullptr;
  wxCheckBox* CheckBox4 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl4 = nullptr;
  wxStaticLine* StaticLine2 = nullptr;
  wxButton* Button2 = nullptr;
  wxStaticLine* StaticLine3 = nullptr;
  wxGrid* Grid1 = nullptr;
  wxStaticText* StaticText5 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxSpinCtrl* SpinCtrl1 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  wxSpinCtrl* SpinCtrl2 = nullptr;
  wxStaticText* StaticText6 = nullptr;
  wxSpinCtrl* SpinCtrl3 = nullptr;
  wxStaticText* StaticText8 = nullptr;
  wxSpinCtrl* SpinCtrl4 = nullptr;
  wxStaticText* StaticText7 = nullptr;
  wxStaticLine* StaticLine4 = nullptr;
  wxButton* Button3 = nullptr;
};
