#include "dlgZoneImport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "BasicUI.h"
#include "DelimitedTable.h"
#include "DelimitedTableGrid.h"
#include "ParentWindow.h"
#include "Well.h"
#include "function.h"

const long dlgZoneImport::ID_TEXTCTRL1 = wxNewId();
const long dlgZoneImport::ID_BUTTON1 = wxNewId();
const long dlgZoneImport::ID_TEXTCTRL2 = wxNewId();
const long dlgZoneImport::ID_STATICLINE1 = wxNewId();
const long dlgZoneImport::ID_STATICTEXT1 = wxNewId();
const long dlgZoneImport::ID_CHECKBOX3 = wxNewId();
const long dlgZoneImport::ID_CHECKBOX2 = wxNewId();
const long dlgZoneImport::ID_CHECKBOX1 = wxNewId();
const long dlgZoneImport::ID_CHECKBOX4 = wxNewId();
const long dlgZoneImport::ID_TEXTCTRL3 = wxNewId();
const long dlgZoneImport::ID_STATICTEXT2 = wxNewId();
const long dlgZoneImport::ID_TEXTCTRL4 = wxNewId();
const long dlgZoneImport::ID_STATICLINE2 = wxNewId();
const long dlgZoneImport::ID_BUTTON2 = wxNewId();
const long dlgZoneImport::ID_STATICLINE3 = wxNewId();
const long dlgZoneImport::ID_GRID1 = wxNewId();
const long dlgZoneImport::ID_STATICTEXT5 = wxNewId();
const long dlgZoneImport::ID_STATICTEXT3 = wxNewId();
const long dlgZoneImport::ID_SPINCTRL1 = wxNewId();
const long dlgZoneImport::ID_CHECKBOX5 = wxNewId();
const long dlgZoneImport::ID_GRID2 = wxNewId();
const long dlgZoneImport::ID_STATICTEXT4 = wxNewId();
const long dlgZoneImport::ID_STATICLINE4 = wxNewId();

dlgZoneImport::dlgZoneImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Import Well", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);

  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  TextCtrl1->Disable();
  fileRow->Add(TextCtrl1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Button1 = new wxButton(this, ID_BUTTON1, "Browse", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON1");
  fileRow->Add(Button1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(fileRow, 0, wxALL | wxEXPAND, 0);

  auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
  TextCtrl2 = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxSize(400, 100),
                             wxTE_MULTILINE | wxTE_DONTWRAP | wxHSCROLL, wxDefaultValidator,
                             "ID_TEXTCTRL2");
  previewRow->Add(TextCtrl2, 1, wxALL | wxEXPAND, 5);
  auto* delimiterColumn = new wxBoxSizer(wxVERTICAL);
  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  delimiterColumn->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Delimiters:", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  delimiterColumn->Add(StaticText1, 0, wxALL, 5);
  auto* delimiterGrid = new wxFlexGridSizer(0, 2, 0, 0);
  CheckBox3 = new wxCheckBox(this, ID_CHECKBOX3, "Comma", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_CHECKBOX3");
  CheckBox3->SetValue(true);
  delimiterGrid->Add(CheckBox3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  CheckBox2 = new wxCheckBox(this, ID_CHECKBOX2, "Tab", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_CHECKBOX2");
  delimiterGrid->Add(CheckBox2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  CheckBox1 = new wxCheckBox(this, ID_CHECKBOX1, "Space", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_CHECKBOX1");
  delimiterGrid->Add(CheckBox1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  CheckBox4 = new wxCheckBox(this, ID_CHECKBOX4, "Others", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_CHECKBOX4");
  delimiterGrid->Add(CheckBox4, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl3 = new wxTextCtrl(this, ID_TEXTCTRL3, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL3");
  delimiterGrid->Add(TextCtrl3, 0, wxALL | wxEXPAND, 5);
  delimiterGrid->Add(0, 0, 0, 0, 0);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Start at line number   ", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  delimiterGrid->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl4 = new wxTextCtrl(this, ID_TEXTCTRL4, "1", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL4");
  delimiterGrid->Add(TextCtrl4, 0, wxALL | wxEXPAND, 5);
  delimiterColumn->Add(delimiterGrid, 0, wxALL | wxEXPAND, 0);
  StaticLine2 = new wxStaticLine(this, ID_STATICLINE2, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE2");
  delimiterColumn->Add(StaticLine2, 0, wxALL | wxEXPAND, 5);
  Button2 = new wxButton(this, ID_BUTTON2, "Parse Table", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  delimiterColumn->Add(Button2, 0, wxALL | wxEXPAND, 5);
  previewRow->Add(delimiterColumn, 0, wxALL | wxEXPAND, 0);
  outer->Add(previewRow, 0, wxALL | wxEXPAND, 0);

  StaticLine3 = new wxStaticLine(this, ID_STATICLINE3, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE3");
  outer->Add(StaticLine3, 0, wxALL | wxEXPAND, 5);

  auto* tableRow = new wxBoxSizer(wxHORIZONTAL);
  Grid1 = new wxGrid(this, ID_GRID1, wxDefaultPosition, wxSize(400, 200), 0, "ID_GRID1");
  Grid1->SetTable(new DelimitedTableGrid(1), true);
  Grid1->EnableEditing(true);
  Grid1->EnableGridLines(true);
  Grid1->SetDefaultCellFont(GetFont());
  Grid1->SetDefaultCellTextColour(GetForegroundColour());
  tableRow->Add(Grid1, 1, wxALL | wxEXPAND, 5);
  auto* columnChoice = new wxBoxSizer(wxVERTICAL);
  StaticText5 = new wxStaticText(this, ID_STATICTEXT5,
                                 "Select the appropriate column for:", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT5");
  columnChoice->Add(StaticText5, 0, wxALL, 5);
  auto* spinGrid = new wxFlexGridSizer(0, 2, 0, 0);
  StaticText3 = new wxStaticText(this, ID_STATICTEXT3, "Zone Name", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT3");
  spinGrid->Add(StaticText3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  SpinCtrl1 = new wxSpinCtrl(this, ID_SPINCTRL1, "1", wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 1, 100, 1, "ID_SPINCTRL1");
  spinGrid->Add(SpinCtrl1, 0, wxALL, 5);
  columnChoice->Add(spinGrid, 0, wxALL, 0);
  CheckBox5 =
      new wxCheckBox(this, ID_CHECKBOX5, "Create Zone if zone name doesn't exists",
                     wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX5");
  CheckBox5->SetValue(true);
  columnChoice->Add(CheckBox5, 0, wxALL, 5);
  Grid2 = new wxGrid(this, ID_GRID2, wxDefaultPosition, wxSize(311, 200), 0, "ID_GRID2");
  Grid2->CreateGrid(0, 2);
  Grid2->EnableEditing(true);
  Grid2->EnableGridLines(true);
  Grid2->SetRowLabelSize(1);
  Grid2->SetColLabelValue(0, "Well Name");
  Grid2->SetColLabelValue(1, "Column of Well Top");
  Grid2->SetDefaultColSize(140);
  Grid2->SetDefaultCellFont(GetFont());
  Grid2->SetDefaultCellTextColour(GetForegroundColour());
  // The headers are read whole, and the grid shows both columns.
  int gridWidth = Grid2->GetRowLabelSize() + 4;
  for (int col = 0; col < 2; ++col) {
    Grid2->AutoSizeColLabelSize(col);
    Grid2->SetColSize(col, std::max(140, Grid2->GetColSize(col)));
    gridWidth += Grid2->GetColSize(col);
  }
  Grid2->SetMinSize(
      wxSize(std::max(311, gridWidth + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X)), 200));
  columnChoice->Add(Grid2, 1, wxALL | wxEXPAND, 5);
  StaticText4 =
      new wxStaticText(this, ID_STATICTEXT4, "Hints: \nUse 0 to ignore the well top column",
                       wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT4");
  columnChoice->Add(StaticText4, 0, wxALL, 5);
  tableRow->Add(columnChoice, 0, wxALL | wxEXPAND, 0);
  outer->Add(tableRow, 1, wxALL | wxEXPAND, 0);

  StaticLine4 = new wxStaticLine(this, ID_STATICLINE4, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE4");
  outer->Add(StaticLine4, 0, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();

  Button1->Bind(wxEVT_BUTTON, &dlgZoneImport::OnBrowse, this);
  Button2->Bind(wxEVT_BUTTON, &dlgZoneImport::OnParseTable, this);
}

void dlgZoneImport::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  if (Grid2->GetNumberRows() > 0) Grid2->DeleteRows(0, Grid2->GetNumberRows());
  if (!wells || wells->empty()) return;
  Grid2->AppendRows(static_cast<int>(wells->size()));
  for (size_t i = 0; i < wells->size(); ++i) {
    Grid2->SetCellValue(static_cast<int>(i), 0, (*wells)[i].GetName());
    Grid2->SetCellValue(static_cast<int>(i), 1, "0");
  }
}

const DelimitedTable& dlgZoneImport::GetTable() const {
  return static_cast<DelimitedTableGrid*>(Grid1->GetTable())->GetTable();
}

wxString dlgZoneImport::GetZoneName(int row) const { return GetCell(GetZoneNameColumn(), row); }

wxString dlgZoneImport::GetCell(int col, int row) const {
  if (col < 0 || col >= Grid1->GetNumberCols() || row < 0 || row >= Grid1->GetNumberRows())
    return wxString();
  return Grid1->GetCellValue(row, col);
}

int dlgZoneImport::GetWellTopColumn(int wellIndex) const {
  if (wellIndex < 0 || wellIndex >= Grid2->GetNumberRows()) return -1;
  // Only a column of the table counts; anything else leaves the well alone.
  const int column = StringToInt(Grid2->GetCellValue(wellIndex, 1));
  if (column < 1 || column > Grid1->GetNumberCols()) return -1;
  return column - 1;
}

int dlgZoneImport::GetRowCount() const { return Grid1->GetNumberRows(); }

int dlgZoneImport::GetZoneNameColumn() const { return SpinCtrl1->GetValue() - 1; }

bool dlgZoneImport::IsCreateZone() const { return CheckBox5->GetValue(); }

void dlgZoneImport::OnBrowse(wxCommandEvent&) {
  const wxString chosen =
      BasicUI::ChooseFile(BasicUI::FileChoice::Open("Open file", "Text delimited files (*.*)|*.*")
                              .Parent(ParentWindow(this)));
  if (chosen.empty()) return;
  filePath = chosen;
  if (!wxFileExists(filePath)) {
    BasicUI::ShowMessageBox("File doesn't exists.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  TextCtrl1->SetValue(filePath);
  ReadImportFile(filePath, fileText, *TextCtrl2);
}

void dlgZoneImport::OnParseTable(wxCommandEvent&) {
  if (!wxFileExists(filePath)) return;
  const wxString delimiters = DelimitedTable::Delimiters(
      CheckBox1->GetValue(), CheckBox3->GetValue(), CheckBox2->GetValue(), CheckBox4->GetValue(),
      TextCtrl3->GetValue());
  ShowImportTable(*Grid1, fileText, delimiters, TextCtrl4->GetValue(), false);
}
