// Well tops from a delimited text table: one table row per zone, a column of
// zone names and, for each well of the project, the table column holding its
// top depth. The import command reads the table through the getters after OK,
// so cell edits made after parsing count.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "DelimitedTable.h"

class wxButton;
class wxCheckBox;
class wxGrid;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class Well;

class dlgZoneImport : public wxDialog {
 public:
  // The id, position and size are not used.
  dlgZoneImport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // One column-grid row per well, its name and "0" (no column).
  void SetWells(std::vector<Well>* wells);

  // The text in the zone-name column of a table row; empty when the spin
  // names a column the table lacks.
  wxString GetZoneName(int row) const;
  // Column first; empty for a cell outside the table.
  wxString GetCell(int col, int row) const;
  // The 0-based table column of the well's depths; below 0 ignores the well.
  int GetWellTopColumn(int wellIndex) const;
  int GetRowCount() const;
  // The zone-name column, 0-based.
  int GetZoneNameColumn() const;
  // "Create Zone if zone name doesn't exists".
  bool IsCreateZone() const;
  // The table with the user's edits.
  const DelimitedTable& GetTable() const;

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
  static const long ID_CHECKBOX5;
  static const long ID_GRID2;
  static const long ID_STATICTEXT4;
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
  wxCheckBox* CheckBox5 = nullptr;
  wxGrid* Grid2 = nullptr;
  wxStaticText* StaticText4 = nullptr;
  wxStaticLine* StaticLine4 = nullptr;

  // The file that "Parse Table" reads, whatever the path box shows.
  wxString filePath;
  // The chosen file's text, read once at Browse.
  DelimitedText fileText;
  std::vector<Well>* wellList = nullptr;
};
