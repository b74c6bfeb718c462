// "Import Well": a delimited text file split into a table, and the columns
// that hold each well's name, X and Y. The import command creates or updates
// one well per parsed row.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "DelimitedTable.h"
#include "WellCoordRow.h"

class wxButton;
class wxCheckBox;
class wxGrid;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgWellImport : public wxDialog {
 public:
  dlgWellImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Empty for a row outside the parsed rows.
  wxString GetWellName(int row) const;
  const std::vector<WellCoordRow>& GetRows() const { return rows; }
  // Rows of the last parse left out because a coordinate is not a number.
  int GetRowsLeftOut() const { return rowsLeftOut; }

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
  static const long ID_STATICTEXT7;
  static const long ID_STATICLINE4;

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnParseTable(wxCommandEvent& event);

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
  wxStaticText* StaticText7 = nullptr;
  wxStaticLine* StaticLine4 = nullptr;

  // The file that "Parse Table" reads, whatever the path box shows.
  wxString filePath;
  // The chosen file's text, read once at Browse.
  DelimitedText fileText;
  std::vector<WellCoordRow> rows;
  int rowsLeftOut = 0;
};
