/*
 * A modal formula editor. SetLog lists the log's curves as variables X0, X1 and so on, and keeps
 * their mnemonics for the name check. The operator, function, variable and history controls each
 * append text to the end of the formula box. Execute refuses an unusable new curve name with a
 * message; otherwise it adds each non-empty formula line to the history, and the dialog closes
 * with wxID_OK. The caller then reads GetVariableName and GetFormula, and it can load or save the
 * history through the formula file functions.
 */
#include "dlgCalculator.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "FormulaCurve.h"
#include "FormulaFile.h"
#include "NameGrid.h"
#include "ParentWindow.h"
#include "dlgHelp.h"
#include "function.h"

// Each id is made once by wxNewId at static initialisation and shared by its control and the Bind
// below.
const long dlgCalculator::ID_STATICTEXT3 = wxNewId();
const long dlgCalculator::ID_LISTBOX1 = wxNewId();
const long dlgCalculator::ID_BUTTON17 = wxNewId();
const long dlgCalculator::ID_BUTTON18 = wxNewId();
const long dlgCalculator::ID_STATICLINE2 = wxNewId();
const long dlgCalculator::ID_STATICTEXT4 = wxNewId();
const long dlgCalculator::ID_GRID1 = wxNewId();
const long dlgCalculator::ID_BUTTON1 = wxNewId();
const long dlgCalculator::ID_STATICLINE3 = wxNewId();
const long dlgCalculator::ID_STATICTEXT5 = wxNewId();
const long dlgCalculator::ID_BUTTON2 = wxNewId();
const long dlgCalculator::ID_BUTTON5 = wxNewId();
const long dlgCalculator::ID_BUTTON4 = wxNewId();
const long dlgCalculator::ID_BUTTON6 = wxNewId();
const long dlgCalculator::ID_BUTTON7 = wxNewId();
const long dlgCalculator::ID_BUTTON8 = wxNewId();
const long dlgCalculator::ID_BUTTON9 = wxNewId();
const long dlgCalculator::ID_BUTTON10 = wxNewId();
const long dlgCalculator::ID_BUTTON12 = wxNewId();
const long dlgCalculator::ID_BUTTON13 = wxNewId();
const long dlgCalculator::ID_BUTTON14 = wxNewId();
const long dlgCalculator::ID_BUTTON15 = wxNewId();
const long dlgCalculator::ID_BUTTON3 = wxNewId();
const long dlgCalculator::ID_STATICTEXT1 = wxNewId();
const long dlgCalculator::ID_TEXTCTRL2 = wxNewId();
const long dlgCalculator::ID_STATICTEXT2 = wxNewId();
const long dlgCalculator::ID_TEXTCTRL3 = wxNewId();
const long dlgCalculator::ID_BUTTON11 = wxNewId();
const long dlgCalculator::ID_STATICLINE1 = wxNewId();
const long dlgCalculator::ID_BUTTON_X = wxNewId();

namespace {

// File dialog filter as label then pattern, so the open and save dialogs list only .FORMULA files.
const char kFormulaFilter[] = "Stravik++ Formula File|*.FORMULA";

// 10-point sans-serif, underlined (the true argument), for the section headings.
wxFont HeadingFont() {
  return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true);
}

// Fixed-width Courier New, used for the history, the name and the formula, so the characters of
// formula text line up.
wxFont CourierFont() {
  return wxFont(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                "Courier New");
}

// The id and name given here are used only to create the control; no handler is bound to them.
wxStaticText* Heading(wxWindow* parent, long id, const wxString& label, const char* name) {
  auto* text = new wxStaticText(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, name);
  text->SetFont(HeadingFont());
  return text;
}

wxStaticLine* Line(wxWindow* parent, long id, const char* name) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(10, -1), wxLI_HORIZONTAL, name);
}

wxButton* Button(wxWindow* parent, long id, const wxString& label, const wxSize& size,
                 const char* name, long style = 0) {
  return new wxButton(parent, id, label, wxDefaultPosition, size, style, wxDefaultValidator, name);
}

}  // namespace

dlgCalculator::dlgCalculator(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);

  outer->Add(Heading(this, ID_STATICTEXT3, "Formula History:", "ID_STATICTEXT3"), 0, wxALL, 5);
  auto* historyRow = new wxBoxSizer(wxHORIZONTAL);
  // Single selection: a double click appends the clicked entry, and Delete removes the selected
  // one.
  ListBox1 = new wxListBox(this, ID_LISTBOX1, wxDefaultPosition, wxSize(-1, 150), 0, nullptr,
                           wxLB_SINGLE, wxDefaultValidator, "ID_LISTBOX1");
  ListBox1->SetFont(CourierFont());
  ListBox1->SetToolTip("Double click to re-load");
  historyRow->Add(ListBox1, 1, wxALL | wxEXPAND, 5);
  auto* historyButtons = new wxBoxSizer(wxVERTICAL);
  historyButtons->Add(Button(this, ID_BUTTON17, "Export\nto\nFile", wxSize(80, -1), "ID_BUTTON17"),
                      0, wxALL | wxEXPAND, 5);
  historyButtons->Add(
      Button(this, ID_BUTTON18, "Delete\nSelected\nFormula", wxDefaultSize, "ID_BUTTON18"), 0,
      wxALL | wxEXPAND, 5);
  historyRow->Add(historyButtons, 0, wxEXPAND, 0);
  outer->Add(historyRow, 0, wxEXPAND, 0);
  outer->Add(Line(this, ID_STATICLINE2, "ID_STATICLINE2"), 0, wxALL | wxEXPAND, 5);

  outer->Add(Heading(this, ID_STATICTEXT4, "Available Variable of Column:", "ID_STATICTEXT4"), 0,
             wxALL, 5);
  auto* variablesRow = new wxBoxSizer(wxHORIZONTAL);
  auto* variables =
      new NameGrid(this, ID_GRID1, wxDefaultPosition, wxSize(100, 150), wxWANTS_CHARS, "ID_GRID1");
  // Curve names alike but for their ends must read apart: a formula would
  // use the wrong curve.
  variables->ShowNamesIn(0);
  Grid1 = variables;
  // Starts with one row; SetLog deletes every row and appends one per curve.
  Grid1->CreateGrid(1, 1);
  Grid1->SetToolTip("Use Xn in the formula instead of using Variable Name");
  Grid1->EnableEditing(true);
  Grid1->EnableGridLines(true);
  Grid1->SetDefaultColSize(360, true);
  Grid1->SetColLabelValue(0, "Variable Name");
  Grid1->SetDefaultCellFont(Grid1->GetFont());
  Grid1->SetDefaultCellTextColour(Grid1->GetForegroundColour());
  // Whole rows are selected, and OnGridSelectCell keeps the row of the chosen cell for Insert
  // Variable.
  Grid1->SetSelectionMode(wxGrid::wxGridSelectRows);
  variablesRow->Add(Grid1, 1, wxALL | wxEXPAND, 5);
  variablesRow->Add(
      Button(this, ID_BUTTON1, "Insert\nVariable\ninto\nFormula", wxDefaultSize, "ID_BUTTON1"), 0,
      wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(variablesRow, 0, wxEXPAND, 0);
  outer->Add(Line(this, ID_STATICLINE3, "ID_STATICLINE3"), 0, wxALL | wxEXPAND, 5);

  outer->Add(Heading(this, ID_STATICTEXT5, "Operators:", "ID_STATICTEXT5"), 0, wxALL, 5);
  struct OperatorButton {
    long id;
    const char* label;
    const char* name;
    int width;
  };
  // Label, id and width of each operator button in left-to-right order; More.. is wider and is the
  // last button.
  const OperatorButton operators[] = {
      {ID_BUTTON2, "*", "ID_BUTTON2", 30},      {ID_BUTTON5, "/", "ID_BUTTON5", 30},
      {ID_BUTTON4, "+", "ID_BUTTON4", 30},      {ID_BUTTON6, "-", "ID_BUTTON6", 30},
      {ID_BUTTON7, "log", "ID_BUTTON7", 35},    {ID_BUTTON8, "x^y", "ID_BUTTON8", 30},
      {ID_BUTTON9, "sin", "ID_BUTTON9", 30},    {ID_BUTTON10, "cos", "ID_BUTTON10", 30},
      {ID_BUTTON12, "tan", "ID_BUTTON12", 30},  {ID_BUTTON13, "if..", "ID_BUTTON13", 30},
      {ID_BUTTON14, "(", "ID_BUTTON14", 30},    {ID_BUTTON15, ")", "ID_BUTTON15", 30},
      {ID_BUTTON3, "More..", "ID_BUTTON3", 50},
  };
  auto* operatorRow = new wxBoxSizer(wxHORIZONTAL);
  for (const OperatorButton& op : operators) {
    // The last button gets proportion 1 and wxEXPAND, so it stretches to fill the rest of the row.
    const bool last = op.id == ID_BUTTON3;
    // The theme's own padding would leave no room for the label in 30 pixels.
    operatorRow->Add(Button(this, op.id, op.label, wxSize(op.width, 30), op.name, wxBU_EXACTFIT),
                     last ? 1 : 0, wxALL | (last ? wxEXPAND : 0), 5);
  }
  outer->Add(operatorRow, 0, wxEXPAND, 0);

  // Two columns of label and field; column 1 grows, so the name and formula fields widen with the
  // dialog.
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  fields->AddGrowableCol(1);
  fields->Add(new wxStaticText(this, ID_STATICTEXT1, "Variable Name", wxDefaultPosition,
                               wxDefaultSize, 0, "ID_STATICTEXT1"),
              0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl2 = new wxTextCtrl(this, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL2");
  TextCtrl2->SetFont(CourierFont());
  fields->Add(TextCtrl2, 1, wxALL | wxEXPAND, 5);
  fields->Add(new wxStaticText(this, ID_STATICTEXT2, "Formula ", wxDefaultPosition, wxDefaultSize,
                               0, "ID_STATICTEXT2"),
              0, wxALL | wxALIGN_TOP, 5);
  auto* formulaRow = new wxBoxSizer(wxHORIZONTAL);
  TextCtrl3 = new wxTextCtrl(this, ID_TEXTCTRL3, wxEmptyString, wxDefaultPosition, wxSize(300, 100),
                             wxTE_MULTILINE, wxDefaultValidator, "ID_TEXTCTRL3");
  TextCtrl3->SetFont(CourierFont());
  formulaRow->Add(TextCtrl3, 1, wxALL | wxEXPAND, 5);
  formulaRow->Add(Button(this, ID_BUTTON11, "Load \nFormula\nFile", wxDefaultSize, "ID_BUTTON11"),
                  0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  fields->Add(formulaRow, 1, wxEXPAND, 0);
  outer->Add(fields, 0, wxEXPAND, 0);
  outer->Add(Line(this, ID_STATICLINE1, "ID_STATICLINE1"), 0, wxALL | wxEXPAND, 5);
  outer->Add(Button(this, ID_BUTTON_X, "<< Execute >>", wxDefaultSize, "ID_BUTTON_X"), 0,
             wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

  DialogLayout::FitToSizer(this, outer);
  Centre();

  // Each button id is tied to its handler here; most of them only append a piece of text to the
  // formula.
  Bind(wxEVT_BUTTON, &dlgCalculator::OnMultiplyClick, this, ID_BUTTON2);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnDivideClick, this, ID_BUTTON5);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnPlusClick, this, ID_BUTTON4);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnMinusClick, this, ID_BUTTON6);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnLogClick, this, ID_BUTTON7);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnPowerClick, this, ID_BUTTON8);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnSinClick, this, ID_BUTTON9);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnCosClick, this, ID_BUTTON10);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnTanClick, this, ID_BUTTON12);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnIfClick, this, ID_BUTTON13);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnOpenParenClick, this, ID_BUTTON14);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnCloseParenClick, this, ID_BUTTON15);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnMoreClick, this, ID_BUTTON3);
  // Bound on the grid itself, because the event is sent by the grid.
  Grid1->Bind(wxEVT_GRID_SELECT_CELL, &dlgCalculator::OnGridSelectCell, this);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnInsertVariableClick, this, ID_BUTTON1);
  Bind(wxEVT_LISTBOX_DCLICK, &dlgCalculator::OnHistoryDoubleClick, this, ID_LISTBOX1);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnExecuteClick, this, ID_BUTTON_X);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnLoadFormulaClick, this, ID_BUTTON11);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnExportClick, this, ID_BUTTON17);
  Bind(wxEVT_BUTTON, &dlgCalculator::OnDeleteFormulaClick, this, ID_BUTTON18);

  // Made once, with this dialog as parent, and shown modally by More...
  help = new dlgHelp(this);
  help->LoadPage("doc/advance_formula.zzo");
  // -1 means no variable row is chosen yet, so Insert Variable does nothing.
  selectedRow = -1;
}

void dlgCalculator::SetLog(LasLog log) {
  // Rows are cleared first, so a second SetLog replaces the variables instead of adding to them.
  if (Grid1->GetNumberRows() > 0) Grid1->DeleteRows(0, Grid1->GetNumberRows());
  // A fresh log that holds only the curve mnemonics, which Execute checks the new name against.
  curveNames = LasLog();
  for (size_t i = 0; i < log.curves.size(); ++i) {
    const int row = static_cast<int>(i);
    Grid1->AppendRows(1);
    // The grid shows GetCurveName, while curveNames keeps the raw mnemonic, and row i is labelled
    // Xi, as Insert Variable writes it.
    Grid1->SetCellValue(row, 0, log.GetCurveName(row));
    Grid1->SetRowLabelValue(row, "X" + IntToString(row));
    curveNames.AddCurve(log.curves[i].mnemonic);
  }
}

void dlgCalculator::SetVariableName(const wxString& name) { TextCtrl2->SetValue(name); }

wxString dlgCalculator::GetVariableName() const { return TextCtrl2->GetValue(); }

wxString dlgCalculator::GetFormula() const { return TextCtrl3->GetValue(); }

void dlgCalculator::LoadHistory(const wxString& path) {
  // Entries are appended after those already listed; nothing is cleared.
  for (const wxString& entry : ReadFormulaHistory(path)) ListBox1->Append(entry);
}

void dlgCalculator::SaveHistory(const wxString& path) const {
  std::vector<wxString> entries;
  // Every entry is written, in list order, whether selected or not.
  for (unsigned i = 0; i < ListBox1->GetCount(); ++i) entries.push_back(ListBox1->GetString(i));
  WriteFormulaFile(entries, path);
}

void dlgCalculator::LoadFormulaFile(const wxString& path) {
  // A missing file leaves the formula as it is; a file that exists replaces the whole formula
  // text.
  if (!wxFileExists(path)) return;
  TextCtrl3->SetValue(ReadFormulaText(path));
}

void dlgCalculator::AppendToFormula(const wxString& piece) {
  // Text is always added at the end, not at the caret.
  TextCtrl3->SetValue(TextCtrl3->GetValue() + piece);
}

void dlgCalculator::OnMultiplyClick(wxCommandEvent&) { AppendToFormula("*"); }
void dlgCalculator::OnDivideClick(wxCommandEvent&) { AppendToFormula("/"); }
void dlgCalculator::OnPlusClick(wxCommandEvent&) { AppendToFormula("+"); }
void dlgCalculator::OnMinusClick(wxCommandEvent&) { AppendToFormula("-"); }
// Function stubs leave spaces inside the parentheses for the user to fill in.
void dlgCalculator::OnLogClick(wxCommandEvent&) { AppendToFormula(" log10( )"); }
void dlgCalculator::OnPowerClick(wxCommandEvent&) { AppendToFormula("^"); }
void dlgCalculator::OnSinClick(wxCommandEvent&) { AppendToFormula(" sin( )"); }
void dlgCalculator::OnCosClick(wxCommandEvent&) { AppendToFormula(" cos( )"); }
void dlgCalculator::OnTanClick(wxCommandEvent&) { AppendToFormula(" tan( )"); }
void dlgCalculator::OnIfClick(wxCommandEvent&) { AppendToFormula(" if( , , )"); }
void dlgCalculator::OnOpenParenClick(wxCommandEvent&) { AppendToFormula(" ("); }
void dlgCalculator::OnCloseParenClick(wxCommandEvent&) { AppendToFormula(" )"); }

void dlgCalculator::OnMoreClick(wxCommandEvent&) { help->ShowModal(); }

void dlgCalculator::OnGridSelectCell(wxGridEvent& event) {
  selectedRow = event.GetRow();
  // Skipped, so the grid still moves its own cursor to the clicked cell.
  event.Skip();
}

void dlgCalculator::OnInsertVariableClick(wxCommandEvent&) {
  if (selectedRow == -1) return;
  // Grid row n becomes "Xn", the label that SetLog put on that row.
  AppendToFormula("X" + IntToString(selectedRow));
}

void dlgCalculator::OnHistoryDoubleClick(wxCommandEvent& event) {
  int entry = event.GetSelection();
  // Falls back to the list's selection when the event carries none; the range check guards against
  // a stale index.
  if (entry == wxNOT_FOUND) entry = ListBox1->GetSelection();
  if (entry == wxNOT_FOUND || entry >= static_cast<int>(ListBox1->GetCount())) return;
  // A history line goes onto a new line of the formula.
  AppendToFormula("\n" + ListBox1->GetString(entry));
}

void dlgCalculator::OnExecuteClick(wxCommandEvent&) {
  // The dialog stays open when Execute refuses the name.
  if (Execute()) EndModal(wxID_OK);
}

bool dlgCalculator::Execute() {
  // The name is refused here, with the dialog still open and the typed name
  // in it, rather than after the formula has run.
  const wxString problem = FormulaCurveNameProblem(curveNames, GetVariableName());
  if (!problem.empty()) {
    BasicUI::ShowMessageBox(problem, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return false;
  }
  for (int i = 0; i < TextCtrl3->GetNumberOfLines(); ++i) {
    const wxString line = TextCtrl3->GetLineText(i);
    // Empty lines are skipped; a line already in the history is appended again.
    if (!line.empty()) ListBox1->Append(line);
  }
  return true;
}

void dlgCalculator::OnLoadFormulaClick(wxCommandEvent&) {
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open("Open Formula File", kFormulaFilter).Parent(ParentWindow(this)));
  // An empty path means the user cancelled the dialog.
  if (path.empty()) return;
  LoadFormulaFile(path);
}

void dlgCalculator::OnExportClick(wxCommandEvent&) {
  // Without its extension the file would not be listed by the Load dialog.
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Save("Save Formula As", kFormulaFilter)
          .Parent(ParentWindow(this))
          .Extension(".FORMULA")
          .AskBeforeReplacing("File already exists. Overwrite file?", "Stravik++"));
  if (path.empty()) return;
  // The old file is replaced only once the new one is written whole.
  SaveHistory(path);
}

void dlgCalculator::OnDeleteFormulaClick(wxCommandEvent&) {
  const int entry = ListBox1->GetSelection();
  // With nothing selected, nothing is deleted.
  if (entry != wxNOT_FOUND) ListBox1->Delete(entry);
}
