/*
 * Builds the upper part of a delimited-text import dialog and runs its two steps: Browse reads the
 * chosen file once into fileText and shows its preview, and Parse Table splits that text into a
 * new DelimitedTableGrid that replaces the grid's table. The dialog hears of each step through
 * onBrowsed and onParsed. After construction it fills spinGrid and columnChoice through the Add...
 * methods, in the order it calls them. filePath and fileText link the two steps, so Parse Table
 * does nothing until Browse has found a file.
 */
#include "DelimitedImportPanel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "BasicUI.h"
#include "DelimitedTableGrid.h"
#include "DialogLayout.h"
#include "NameGrid.h"
#include "NameTips.h"
#include "ParentWindow.h"

// Each id comes from wxNewId during static initialisation, so the ids differ from one another.
const long DelimitedImportPanel::ID_TEXTCTRL1 = wxNewId();
const long DelimitedImportPanel::ID_BUTTON1 = wxNewId();
const long DelimitedImportPanel::ID_TEXTCTRL2 = wxNewId();
const long DelimitedImportPanel::ID_STATICLINE1 = wxNewId();
const long DelimitedImportPanel::ID_STATICTEXT1 = wxNewId();
const long DelimitedImportPanel::ID_CHECKBOX3 = wxNewId();
const long DelimitedImportPanel::ID_CHECKBOX2 = wxNewId();
const long DelimitedImportPanel::ID_CHECKBOX1 = wxNewId();
const long DelimitedImportPanel::ID_CHECKBOX4 = wxNewId();
const long DelimitedImportPanel::ID_TEXTCTRL3 = wxNewId();
const long DelimitedImportPanel::ID_STATICTEXT2 = wxNewId();
const long DelimitedImportPanel::ID_TEXTCTRL4 = wxNewId();
const long DelimitedImportPanel::ID_STATICLINE2 = wxNewId();
const long DelimitedImportPanel::ID_BUTTON2 = wxNewId();
const long DelimitedImportPanel::ID_STATICLINE3 = wxNewId();
const long DelimitedImportPanel::ID_GRID1 = wxNewId();
const long DelimitedImportPanel::ID_STATICTEXT5 = wxNewId();

using DialogLayout::AddLabel;
using DialogLayout::AddSeparator;

DelimitedImportPanel::DelimitedImportPanel(wxWindow* parent, const Options& options)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
              "DelimitedImportPanel"),
      trimCells(options.trimCells) {
  auto* outer = new wxBoxSizer(wxVERTICAL);

  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  // The path box is shown but cannot be typed in; only Browse sets filePath, and filePath is what
  // parsing checks.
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
  StaticLine1 = AddSeparator(this, delimiterColumn, ID_STATICLINE1, "ID_STATICLINE1");
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Delimiters:", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  delimiterColumn->Add(StaticText1, 0, wxALL, 5);
  // Zero rows means rows grow as cells are added: Comma|Tab, Space|Others, the others
  // field|spacer, then label|start line.
  auto* delimiterGrid = new wxFlexGridSizer(0, 2, 0, 0);
  const auto addBox = [&](long id, const char* label, const char* name) {
    auto* box = new wxCheckBox(this, id, label, wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, name);
    delimiterGrid->Add(box, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return box;
  };
  CheckBox3 = addBox(ID_CHECKBOX3, "Comma", "ID_CHECKBOX3");
  // Comma is the only delimiter checked at first.
  CheckBox3->SetValue(true);
  CheckBox2 = addBox(ID_CHECKBOX2, "Tab", "ID_CHECKBOX2");
  CheckBox1 = addBox(ID_CHECKBOX1, "Space", "ID_CHECKBOX1");
  CheckBox4 = addBox(ID_CHECKBOX4, "Others", "ID_CHECKBOX4");
  TextCtrl3 = new wxTextCtrl(this, ID_TEXTCTRL3, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL3");
  delimiterGrid->Add(TextCtrl3, 0, wxALL | wxEXPAND, 5);
  // The empty spacer fills the second cell beside the others field, so the start-line label starts
  // a new row.
  delimiterGrid->Add(0, 0, 0, 0, 0);
  StaticText2 =
      AddLabel(this, delimiterGrid, {ID_STATICTEXT2, "Start at line number   ", "ID_STATICTEXT2"});
  TextCtrl4 =
      new wxTextCtrl(this, ID_TEXTCTRL4, "1", wxDefaultPosition, wxSize(options.startLineWidth, -1),
                     0, wxDefaultValidator, "ID_TEXTCTRL4");
  delimiterGrid->Add(TextCtrl4, 0, wxALL | wxEXPAND, 5);
  delimiterColumn->Add(delimiterGrid, 0, wxALL | wxEXPAND, 0);
  StaticLine2 = AddSeparator(this, delimiterColumn, ID_STATICLINE2, "ID_STATICLINE2");
  Button2 = new wxButton(this, ID_BUTTON2, options.parseLabel, wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  delimiterColumn->Add(Button2, 0, wxALL | wxEXPAND, 5);
  previewRow->Add(delimiterColumn, 0, wxALL | wxEXPAND, 0);
  outer->Add(previewRow, 0, wxALL | wxEXPAND, 0);

  StaticLine3 = AddSeparator(this, outer, ID_STATICLINE3, "ID_STATICLINE3");

  auto* tableRow = new wxBoxSizer(wxHORIZONTAL);
  // The file's names (tools, types, zones, wells) may lie in any column.
  auto* table = new NameGrid(this, ID_GRID1, wxDefaultPosition, wxSize(400, 200), 0, "ID_GRID1");
  table->ShowNamesInEveryColumn();
  Grid1 = table;
  // With ownership passed, the grid deletes this unparsed table, with its emptyColumns columns,
  // when a parse replaces it.
  Grid1->SetTable(new DelimitedTableGrid(options.emptyColumns), true);
  Grid1->EnableEditing(true);
  Grid1->EnableGridLines(true);
  // FitNumberColumns measures with the grid's default cell font, so this font also decides the
  // fitted widths.
  Grid1->SetDefaultCellFont(GetFont());
  Grid1->SetDefaultCellTextColour(GetForegroundColour());
  tableRow->Add(Grid1, 1, wxALL | wxEXPAND, 5);
  columnChoice = new wxBoxSizer(wxVERTICAL);
  StaticText5 = new wxStaticText(this, ID_STATICTEXT5,
                                 "Select the appropriate column for:", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT5");
  columnChoice->Add(StaticText5, 0, wxALL, 5);
  // The grid is empty here. With 2 cells a row holds one label and its spin; with 4, two
  // consecutive AddColumnSpin calls share a row.
  spinGrid = new wxFlexGridSizer(0, options.columnChoiceCells, 0, 0);
  columnChoice->Add(spinGrid, 0, wxALL, 0);
  tableRow->Add(columnChoice, 0, wxALL | wxEXPAND, 0);
  outer->Add(tableRow, 1, wxALL | wxEXPAND, 0);
  SetSizer(outer);

  Button1->Bind(wxEVT_BUTTON, &DelimitedImportPanel::OnBrowse, this);
  Button2->Bind(wxEVT_BUTTON, &DelimitedImportPanel::OnParseTable, this);
}

wxSpinCtrl* DelimitedImportPanel::AddColumnSpin(const wxString& label, const wxString& labelName,
                                                const wxString& spinName, int value, int min,
                                                int max) {
  // The label and the spin take the next two cells of spinGrid, after anything AddBesideColumns
  // put there.
  AddLabel(this, spinGrid, {wxID_ANY, label, labelName});
  auto* spin = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition,
                              wxDefaultSize, wxSP_ARROW_KEYS, min, max, value, spinName);
  spinGrid->Add(spin, 0, wxALL, 5);
  // Controls added after construction change the panel's best size, so it is measured again at the
  // next layout.
  InvalidateBestSize();
  return spin;
}

void DelimitedImportPanel::AddBesideColumns(wxWindow* control) {
  spinGrid->Add(control, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  InvalidateBestSize();
}

void DelimitedImportPanel::AddUnderColumns(wxWindow* control, int proportion, int flags) {
  // The border is always 5 pixels; only proportion and flags vary.
  columnChoice->Add(control, proportion, flags, 5);
  InvalidateBestSize();
}

wxStaticText* DelimitedImportPanel::AddColumnNote(const wxString& text, const wxString& name) {
  auto* note = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, name);
  AddUnderColumns(note);
  return note;
}

wxGrid* DelimitedImportPanel::GetGrid() const { return Grid1; }

const DelimitedTable& DelimitedImportPanel::GetTable() const {
  // The panel only ever sets DelimitedTableGrid tables, so the cast holds while no caller replaces
  // the grid's table. The reference lives only until the next parse replaces the table.
  return static_cast<DelimitedTableGrid*>(Grid1->GetTable())->GetTable();
}

void DelimitedImportPanel::OnBrowse(wxCommandEvent&) {
  // The file chooser and the message box are parented to the dialog that holds the panel, not to
  // the panel.
  wxWindow* dialog = wxGetTopLevelParent(this);
  const wxString chosen =
      BasicUI::ChooseFile(BasicUI::FileChoice::Open("Open file", "Text delimited files (*.*)|*.*")
                              .Parent(ParentWindow(dialog)));
  // An empty choice (the chooser cancelled) leaves the path, preview and table as they were and
  // calls no callback.
  if (chosen.empty()) return;
  // filePath is set before the existence check, so after a missing file OnParseTable finds no file
  // and returns.
  filePath = chosen;
  if (!wxFileExists(filePath)) {
    BasicUI::ShowMessageBox("File doesn't exists.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(dialog)));
    // nullptr tells the dialog that no file exists at the chosen path.
    if (onBrowsed) onBrowsed(nullptr);
    return;
  }
  TextCtrl1->SetValue(filePath);
  // A file that cannot be imported is shown as an error and
  // leaves the text and the preview empty.
  TextCtrl2->Clear();
  // After a failed Read the preview stays cleared, yet onBrowsed below still receives fileText.
  wxString error;
  if (!fileText.Read(filePath, &error))
    BasicUI::ShowError(error);
  else
    TextCtrl2->SetValue(fileText.Preview());
  if (onBrowsed) onBrowsed(&fileText);
}

void DelimitedImportPanel::OnParseTable(wxCommandEvent&) {
  // With no file chosen, or the chosen file gone from disk, the grid keeps its current table.
  if (!wxFileExists(filePath)) return;
  // The arguments go in the order Space, Comma, Tab, Others, then the others text; this differs
  // from the order the boxes were created.
  const wxString delimiters = DelimitedTable::Delimiters(
      CheckBox1->GetValue(), CheckBox3->GetValue(), CheckBox2->GetValue(), CheckBox4->GetValue(),
      TextCtrl3->GetValue());
  // The grid reads and edits the parsed table itself, so large tables show at
  // once.
  auto* shown = new DelimitedTableGrid(DelimitedTable::Parse(
      fileText, delimiters, DelimitedTable::StartLine(TextCtrl4->GetValue()), trimCells));
  // Taking ownership deletes the previous table with all its edits, and any reference to it from
  // GetTable or onParsed then dangles.
  Grid1->SetTable(shown, true);
  // This runs after SetTable because the widths are fitted to the new table's columns, capped at a
  // name column's width in the cell font.
  shown->FitNumberColumns(*Grid1, NameColumnWidth(Grid1->GetDefaultCellFont()));
  Grid1->ForceRefresh();
  // The callback's table is the one inside the new grid table, so it stays valid only until the
  // next parse.
  if (onParsed) onParsed(shown->GetTable());
}
