#include "dlgToolImport.h"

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
#include "PackageImport.h"
#include "ParentWindow.h"
#include "Resources.h"
#include "dlgToolImportNext.h"
#include "function.h"

const long dlgToolImport::ID_TEXTCTRL1 = wxNewId();
const long dlgToolImport::ID_BUTTON1 = wxNewId();
const long dlgToolImport::ID_TEXTCTRL2 = wxNewId();
const long dlgToolImport::ID_STATICLINE1 = wxNewId();
const long dlgToolImport::ID_STATICTEXT1 = wxNewId();
const long dlgToolImport::ID_CHECKBOX3 = wxNewId();
const long dlgToolImport::ID_CHECKBOX2 = wxNewId();
const long dlgToolImport::ID_CHECKBOX1 = wxNewId();
const long dlgToolImport::ID_CHECKBOX4 = wxNewId();
const long dlgToolImport::ID_TEXTCTRL3 = wxNewId();
const long dlgToolImport::ID_STATICTEXT2 = wxNewId();
const long dlgToolImport::ID_TEXTCTRL4 = wxNewId();
const long dlgToolImport::ID_STATICLINE2 = wxNewId();
const long dlgToolImport::ID_BUTTON2 = wxNewId();
const long dlgToolImport::ID_STATICLINE3 = wxNewId();
const long dlgToolImport::ID_GRID1 = wxNewId();
const long dlgToolImport::ID_STATICTEXT5 = wxNewId();
const long dlgToolImport::ID_STATICTEXT3 = wxNewId();
const long dlgToolImport::ID_SPINCTRL1 = wxNewId();
const long dlgToolImport::ID_STATICTEXT4 = wxNewId();
const long dlgToolImport::ID_SPINCTRL2 = wxNewId();
const long dlgToolImport::ID_STATICTEXT6 = wxNewId();
const long dlgToolImport::ID_SPINCTRL3 = wxNewId();
const long dlgToolImport::ID_STATICTEXT8 = wxNewId();
const long dlgToolImport::ID_SPINCTRL4 = wxNewId();
const long dlgToolImport::ID_STATICTEXT7 = wxNewId();
const long dlgToolImport::ID_STATICLINE4 = wxNewId();
const long dlgToolImport::ID_BUTTON3 = wxNewId();

dlgToolImport::dlgToolImport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Import Package", wxDefaultPosition, wxDefaultSize,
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
  TextCtrl4 = new wxTextCtrl(this, ID_TEXTCTRL4, "1", wxDefaultPosition, wxSize(120, -1), 0,
                             wxDefaultValidator, "ID_TEXTCTRL4");
  delimiterGrid->Add(TextCtrl4, 0, wxALL | wxEXPAND, 5);
  delimiterColumn->Add(delimiterGrid, 0, wxALL | wxEXPAND, 0);
  StaticLine2 = new wxStaticLine(this, ID_STATICLINE2, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE2");
  delimiterColumn->Add(StaticLine2, 0, wxALL | wxEXPAND, 5);
  Button2 = new wxButton(this, ID_BUTTON2, "Parse Table >>", wxDefaultPosition, wxDefaultSize, 0,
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
  const auto addSpin = [&](wxStaticText*& label, long labelId, const char* labelName,
                           const char* text, wxSpinCtrl*& spin, long spinId, const char* spinName,
                           int value, int width) {
    label = new wxStaticText(this, labelId, text, wxDefaultPosition, wxDefaultSize, 0, labelName);
    spinGrid->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    spin = new wxSpinCtrl(this, spinId, wxString::Format("%d", value), wxDefaultPosition,
                          wxSize(width, -1), wxSP_ARROW_KEYS, 0, 1000000, value, spinName);
    spinGrid->Add(spin, 0, wxALL, 5);
  };
  addSpin(StaticText3, ID_STATICTEXT3, "ID_STATICTEXT3", "Tool Names", SpinCtrl1, ID_SPINCTRL1,
          "ID_SPINCTRL1", 1, 120);
  addSpin(StaticText4, ID_STATICTEXT4, "ID_STATICTEXT4", "Tool Types", SpinCtrl2, ID_SPINCTRL2,
          "ID_SPINCTRL2", 2, -1);
  addSpin(StaticText6, ID_STATICTEXT6, "ID_STATICTEXT6", "Top Depths", SpinCtrl3, ID_SPINCTRL3,
          "ID_SPINCTRL3", 3, -1);
  addSpin(StaticText8, ID_STATICTEXT8, "ID_STATICTEXT8", "Bottom Depths", SpinCtrl4, ID_SPINCTRL4,
          "ID_SPINCTRL4", 4, -1);
  columnChoice->Add(spinGrid, 0, wxALL, 0);
  StaticText7 = new wxStaticText(
      this, ID_STATICTEXT7,
      "Hints:\n- Parse first before continue\n- Select \"0\" column if data is unavailable",
      wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT7");
  columnChoice->Add(StaticText7, 0, wxALL, 5);
  tableRow->Add(columnChoice, 0, wxALL | wxEXPAND, 0);
  outer->Add(tableRow, 1, wxALL | wxEXPAND, 0);

  StaticLine4 = new wxStaticLine(this, ID_STATICLINE4, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE4");
  outer->Add(StaticLine4, 0, wxALL | wxEXPAND, 5);
  Button3 = new wxButton(this, ID_BUTTON3, "Next >>", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON3");
  outer->Add(Button3, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  SetIcons(LoadResourceIconBundle("aaaa"));
  CentreOnScreen();

  Button1->Bind(wxEVT_BUTTON, &dlgToolImport::OnBrowse, this);
  Button2->Bind(wxEVT_BUTTON, &dlgToolImport::OnParseTable, this);
  Button3->Bind(wxEVT_BUTTON, &dlgToolImport::OnNext, this);
}

void dlgToolImport::OnBrowse(wxCommandEvent&) {
  const wxString chosen =
      BasicUI::ChooseFile(BasicUI::FileChoice::Open("Open file", "Text delimited files (*.*)|*.*")
                              .Parent(ParentWindow(this)));
  if (chosen.empty()) return;
  filePath = chosen;
  fileDate = wxDateTime();
  if (!wxFileExists(filePath)) {
    BasicUI::ShowMessageBox("File doesn't exists.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  TextCtrl1->SetValue(filePath);
  ReadImportFile(filePath, fileText, *TextCtrl2);
  fileDate = CompletionFileDate(fileText.GetLines(4));
}

void dlgToolImport::OnParseTable(wxCommandEvent&) {
  if (!wxFileExists(filePath)) return;
  const wxString delimiters = DelimitedTable::Delimiters(
      CheckBox1->GetValue(), CheckBox3->GetValue(), CheckBox2->GetValue(), CheckBox4->GetValue(),
      TextCtrl3->GetValue());
  ShowImportTable(*Grid1, fileText, delimiters, TextCtrl4->GetValue(), true);
}

void dlgToolImport::OnNext(wxCommandEvent&) {
  dlgToolImportNext next(this);
  next.SetProject(project);
  const DelimitedTable& table = static_cast<DelimitedTableGrid*>(Grid1->GetTable())->GetTable();
  for (const PackageImportRow& row :
       PackageImportRows(table, SpinCtrl1->GetValue(), SpinCtrl2->GetValue(), SpinCtrl3->GetValue(),
                         SpinCtrl4->GetValue()))
    next.AddRow(row.name, row.type, row.top, row.bottom);
  next.SetDate(fileDate);
  while (next.ShowModal() == wxID_OK) {
    if (!next.IsInputComplete()) {
      BasicUI::ShowMessageBox(
          "Please complete field of Well Name, Package Name, and each Tool Type!");
      continue;
    }
    wellIndex = next.GetWellIndex();
    package = next.GetPackage();
    const int leftOut = next.CountRowsLeftOut();
    if (leftOut > 0)
      BasicUI::ShowMessageBox(
          LeftOutRowsMessage(leftOut,
                             "a Top Depth or Bottom Depth must be one number, such as "
                             "1784.5, with \".\" as the decimal point."));
    // Shown without a modal loop (a test hook answering for it), the page
    // only records its result.
    if (IsModal())
      EndModal(wxID_OK);
    else
      SetReturnCode(wxID_OK);
    return;
  }
}
