#include "dlgWellImport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BasicUI.h"
#include "DelimitedTable.h"
#include "DelimitedTableGrid.h"
#include "ParentWindow.h"
#include "Resources.h"
#include "function.h"

const long dlgWellImport::ID_TEXTCTRL1 = wxNewId();
const long dlgWellImport::ID_BUTTON1 = wxNewId();
const long dlgWellImport::ID_TEXTCTRL2 = wxNewId();
const long dlgWellImport::ID_STATICLINE1 = wxNewId();
const long dlgWellImport::ID_STATICTEXT1 = wxNewId();
const long dlgWellImport::ID_CHECKBOX3 = wxNewId();
const long dlgWellImport::ID_CHECKBOX2 = wxNewId();
const long dlgWellImport::ID_CHECKBOX1 = wxNewId();
const long dlgWellImport::ID_CHECKBOX4 = wxNewId();
const long dlgWellImport::ID_TEXTCTRL3 = wxNewId();
const long dlgWellImport::ID_STATICTEXT2 = wxNewId();
const long dlgWellImport::ID_TEXTCTRL4 = wxNewId();
const long dlgWellImport::ID_STATICLINE2 = wxNewId();
const long dlgWellImport::ID_BUTTON2 = wxNewId();
const long dlgWellImport::ID_STATICLINE3 = wxNewId();
const long dlgWellImport::ID_GRID1 = wxNewId();
const long dlgWellImport::ID_STATICTEXT5 = wxNewId();
const long dlgWellImport::ID_STATICTEXT3 = wxNewId();
const long dlgWellImport::ID_SPINCTRL1 = wxNewId();
const long dlgWellImport::ID_STATICTEXT4 = wxNewId();
const long dlgWellImport::ID_SPINCTRL2 = wxNewId();
const long dlgWellImport::ID_STATICTEXT6 = wxNewId();
const long dlgWellImport::ID_SPINCTRL3 = wxNewId();
const long dlgWellImport::ID_STATICTEXT7 = wxNewId();
const long dlgWellImport::ID_STATICLINE4 = wxNewId();

namespace {

wxSpinCtrl* MakeSpin(wxWindow* parent, long id, int value, const char* name) {
  return new wxSpinCtrl(parent, id, wxString::Format("%d", value), wxDefaultPosition, wxDefaultSize,
                        wxSP_ARROW_KEYS, 1, 100, value, name);
}

}  // namespace

dlgWellImport::dlgWellImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Import Well", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  SetIcons(LoadResourceIconBundle("aaaa"));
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
  Grid1->SetTable(new DelimitedTableGrid(0), true);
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
  StaticText3 = new wxStaticText(this, ID_STATICTEXT3, "Well Name", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT3");
  spinGrid->Add(StaticText3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  SpinCtrl1 = MakeSpin(this, ID_SPINCTRL1, 1, "ID_SPINCTRL1");
  spinGrid->Add(SpinCtrl1, 0, wxALL, 5);
  StaticText4 = new wxStaticText(this, ID_STATICTEXT4, "X-Coord", wxDefaultPosition, wxDefaultSize,
                                 0, "ID_STATICTEXT4");
  spinGrid->Add(StaticText4, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  SpinCtrl2 = MakeSpin(this, ID_SPINCTRL2, 2, "ID_SPINCTRL2");
  spinGrid->Add(SpinCtrl2, 0, wxALL, 5);
  StaticText6 = new wxStaticText(this, ID_STATICTEXT6, "Y-Coord", wxDefaultPosition, wxDefaultSize,
                                 0, "ID_STATICTEXT6");
  spinGrid->Add(StaticText6, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  SpinCtrl3 = MakeSpin(this, ID_SPINCTRL3, 3, "ID_SPINCTRL3");
  spinGrid->Add(SpinCtrl3, 0, wxALL, 5);
  columnChoice->Add(spinGrid, 0, wxALL, 0);
  StaticText7 = new wxStaticText(
      this, ID_STATICTEXT7,
      "Hints:\n- Existing well will be updated.\n- Non-exist well will be created.",
      wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT7");
  columnChoice->Add(StaticText7, 0, wxALL, 5);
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
  CentreOnScreen();

  Button1->Bind(wxEVT_BUTTON, &dlgWellImport::OnBrowse, this);
  Button2->Bind(wxEVT_BUTTON, &dlgWellImport::OnParseTable, this);
}

wxString dlgWellImport::GetWellName(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return wxString();
  return rows[row].name;
}

void dlgWellImport::OnBrowse(wxCommandEvent&) {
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

void dlgWellImport::OnParseTable(wxCommandEvent&) {
  if (!wxFileExists(filePath)) return;
  const wxString delimiters = DelimitedTable::Delimiters(
      CheckBox1->GetValue(), CheckBox3->GetValue(), CheckBox2->GetValue(), CheckBox4->GetValue(),
      TextCtrl3->GetValue());
  const DelimitedTable& table =
      ShowImportTable(*Grid1, fileText, delimiters, TextCtrl4->GetValue(), false);
  rows = BuildWellCoordRows(table, SpinCtrl1->GetValue() - 1, SpinCtrl2->GetValue() - 1,
                            SpinCtrl3->GetValue() - 1, &rowsLeftOut);
}
