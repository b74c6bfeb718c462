/*
 * Builds a merged LAS file from two LAS files read from disk. Each Browse reads one file into
 * lasFile1 or lasFile2 and then drops every merge column, because a column stores curve positions
 * in both logs. mergeColumns is the one source for the list rows and the key choice, both kept in
 * its order, so a list row, a key choice index, selectedRow and keyColumn all index it. Execute
 * needs both logs loaded and a key; it runs LasMerge under a progress window, asks for a target
 * file, writes it and closes the dialog.
 */
#include "dlgLasMerger.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "BasicUI.h"
#include "DialogLayout.h"
#include "ListChoice.h"
#include "NameTips.h"
#include "ParentWindow.h"
#include "dlgLasMergerAdd.h"
#include "function.h"

const long dlgLasMerger::ID_STATICTEXT4 = wxNewId();
const long dlgLasMerger::ID_STATICTEXT2 = wxNewId();
const long dlgLasMerger::ID_TEXTCTRL3 = wxNewId();
const long dlgLasMerger::ID_BUTTON2 = wxNewId();
const long dlgLasMerger::ID_STATICTEXT1 = wxNewId();
const long dlgLasMerger::ID_TEXTCTRL2 = wxNewId();
const long dlgLasMerger::ID_BUTTON1 = wxNewId();
const long dlgLasMerger::ID_STATICTEXT5 = wxNewId();
const long dlgLasMerger::ID_CHOICE3 = wxNewId();
const long dlgLasMerger::ID_PANEL1 = wxNewId();
const long dlgLasMerger::ID_STATICTEXT3 = wxNewId();
const long dlgLasMerger::ID_LISTBOX1 = wxNewId();
const long dlgLasMerger::ID_BUTTON4 = wxNewId();
const long dlgLasMerger::ID_BUTTON5 = wxNewId();
const long dlgLasMerger::ID_STATICTEXT6 = wxNewId();
const long dlgLasMerger::ID_CHOICE1 = wxNewId();
const long dlgLasMerger::ID_PANEL2 = wxNewId();
const long dlgLasMerger::ID_STATICLINE1 = wxNewId();
const long dlgLasMerger::ID_BUTTON3 = wxNewId();

namespace {

// Bold, underlined 10-point Arial, used for the two section headings.
wxFont HeadingFont() {
  return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true, "Arial");
}

// What the list keeps beside a row's text besides its scroll bar: its
// frame, a row's padding and its focus frame.
constexpr int kListTextInset = 16;

}  // namespace

dlgLasMerger::dlgLasMerger(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "LAS Merger", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);

  StaticText4 =
      DialogLayout::NewLabel(this, "Log Data Input:", "ID_STATICTEXT4", -1, ID_STATICTEXT4);
  StaticText4->SetFont(HeadingFont());
  outer->Add(StaticText4, 0, wxALL, 5);

  Panel1 = new wxPanel(this, ID_PANEL1, wxDefaultPosition, wxDefaultSize,
                       wxBORDER_THEME | wxTAB_TRAVERSAL, "ID_PANEL1");
  // Three columns per row (label, path box, Browse); only the path column grows.
  auto* inputs = new wxFlexGridSizer(0, 3, 0, 0);
  inputs->AddGrowableCol(1);
  StaticText2 =
      DialogLayout::NewLabel(Panel1, "LAS File - 1: ", "ID_STATICTEXT2", -1, ID_STATICTEXT2);
  inputs->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  // Read-only: a path enters only through Browse, after its file was read.
  TextCtrl3 = new wxTextCtrl(Panel1, ID_TEXTCTRL3, wxEmptyString, wxDefaultPosition,
                             wxSize(250, -1), wxTE_READONLY, wxDefaultValidator, "ID_TEXTCTRL3");
  inputs->Add(TextCtrl3, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
  Button2 = DialogLayout::NewButton(Panel1, "Browse", "ID_BUTTON2", wxDefaultSize, ID_BUTTON2);
  inputs->Add(Button2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  StaticText1 =
      DialogLayout::NewLabel(Panel1, "LAS File - 2: ", "ID_STATICTEXT1", -1, ID_STATICTEXT1);
  inputs->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl2 = new wxTextCtrl(Panel1, ID_TEXTCTRL2, wxEmptyString, wxDefaultPosition,
                             wxSize(250, -1), wxTE_READONLY, wxDefaultValidator, "ID_TEXTCTRL2");
  inputs->Add(TextCtrl2, 1, wxALL | wxEXPAND | wxALIGN_CENTER_VERTICAL, 5);
  Button1 = DialogLayout::NewButton(Panel1, "Browse", "ID_BUTTON1", wxDefaultSize, ID_BUTTON1);
  inputs->Add(Button1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  auto* useRow = new wxBoxSizer(wxHORIZONTAL);
  StaticText5 = DialogLayout::NewLabel(Panel1, "In case of data intersection occur, use data of:",
                                       "ID_STATICTEXT5", -1, ID_STATICTEXT5);
  useRow->Add(StaticText5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  // The order of the entries sets useData: index 0 means file 1 wins where both files have data,
  // and index 1 means file 2 does.
  Choice3 = new wxChoice(Panel1, ID_CHOICE3, wxDefaultPosition, wxSize(150, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE3");
  Choice3->Append("LAS File - 1");
  Choice3->Append("LAS File - 2");
  Choice3->SetSelection(0);
  useRow->Add(Choice3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  auto* panel1Sizer = new wxBoxSizer(wxVERTICAL);
  panel1Sizer->Add(inputs, 0, wxEXPAND, 0);
  panel1Sizer->Add(useRow, 0, wxEXPAND, 0);
  Panel1->SetSizer(panel1Sizer);
  panel1Sizer->Fit(Panel1);
  outer->Add(Panel1, 0, wxALL | wxEXPAND, 5);

  StaticText3 =
      DialogLayout::NewLabel(this, "Expected LAS Result:", "ID_STATICTEXT3", -1, ID_STATICTEXT3);
  StaticText3->SetFont(HeadingFont());
  outer->Add(StaticText3, 0, wxALL, 5);

  Panel2 = new wxPanel(this, ID_PANEL2, wxDefaultPosition, wxDefaultSize,
                       wxBORDER_THEME | wxTAB_TRAVERSAL, "ID_PANEL2");
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  ListBox1 = new wxListBox(Panel2, ID_LISTBOX1, wxDefaultPosition, wxSize(300, 300), 0, nullptr, 0,
                           wxDefaultValidator, "ID_LISTBOX1");
  columns->Add(ListBox1, 1, wxALL | wxEXPAND, 5);
  auto* side = new wxBoxSizer(wxVERTICAL);
  Button4 = DialogLayout::NewButton(Panel2, "Add Column", "ID_BUTTON4", wxDefaultSize, ID_BUTTON4);
  side->Add(Button4, 0, wxALL | wxEXPAND, 5);
  Button5 =
      DialogLayout::NewButton(Panel2, "Delete Column", "ID_BUTTON5", wxDefaultSize, ID_BUTTON5);
  side->Add(Button5, 0, wxALL | wxEXPAND, 5);
  side->AddStretchSpacer(1);
  auto* keyRow = new wxBoxSizer(wxHORIZONTAL);
  StaticText6 = DialogLayout::NewLabel(Panel2, "Key Column", "ID_STATICTEXT6", -1, ID_STATICTEXT6);
  keyRow->Add(StaticText6, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = DialogLayout::NewListChoice(Panel2, "ID_CHOICE1", 200, ID_CHOICE1);
  keyRow->Add(Choice1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  side->Add(keyRow, 0, wxEXPAND, 0);
  columns->Add(side, 0, wxEXPAND, 0);
  Panel2->SetSizer(columns);
  columns->Fit(Panel2);
  outer->Add(Panel2, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  Button3 = DialogLayout::NewButton(this, "Execute", "ID_BUTTON3", wxDefaultSize, ID_BUTTON3);
  Button3->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  outer->Add(Button3, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

  DialogLayout::FitToSizer(this, outer);
  Centre();

  Button2->Bind(wxEVT_BUTTON, &dlgLasMerger::OnBrowseFile1, this);
  Button1->Bind(wxEVT_BUTTON, &dlgLasMerger::OnBrowseFile2, this);
  Choice3->Bind(wxEVT_CHOICE, &dlgLasMerger::OnUseDataSelect, this);
  ListBox1->Bind(wxEVT_LISTBOX, &dlgLasMerger::OnColumnSelect, this);
  // A resize recuts the names to the new width; pointer motion updates the tip with the full name
  // of the row under the pointer.
  ListBox1->Bind(wxEVT_SIZE, &dlgLasMerger::OnListSize, this);
  ListBox1->Bind(wxEVT_MOTION, &dlgLasMerger::OnListMotion, this);
  Button4->Bind(wxEVT_BUTTON, &dlgLasMerger::OnAddColumn, this);
  Button5->Bind(wxEVT_BUTTON, &dlgLasMerger::OnDeleteColumn, this);
  Choice1->Bind(wxEVT_CHOICE, &dlgLasMerger::OnKeyColumnSelect, this);
  Button3->Bind(wxEVT_BUTTON, &dlgLasMerger::OnExecute, this);
}

void dlgLasMerger::BrowseFile(const wxString& message, LasLog& log, wxTextCtrl* pathBox) {
  const wxString path = BasicUI::ChooseFile(
      BasicUI::FileChoice::Open(message, "Las File|*.las").Parent(ParentWindow(this)));
  // An empty path means the file dialog was cancelled, so the log, the path box and the columns
  // stay as they were.
  if (path.empty()) return;
  if (!wxFileExists(path)) {
    BasicUI::ShowMessageBox("File doesn't exists.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  // A file that cannot be read leaves no log behind: its curves are gone,
  // so the file counts as not loaded and its box shows no path. The
  // reader's message stands in front of the merger.
  if (log.Import(path, [this](const wxString& message) {
        BasicUI::ShowMessageBox(message, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
      })) {
    pathBox->ChangeValue(path);
  } else {
    log.loaded = false;
    pathBox->Clear();
  }
  // Runs whether or not the file was read, since each merge column holds curve positions in both
  // logs and a new file may put other curves there.
  ForgetColumns();
}

void dlgLasMerger::OnBrowseFile1(wxCommandEvent&) {
  BrowseFile("Open LAS File-1", lasFile1, TextCtrl3);
}

void dlgLasMerger::OnBrowseFile2(wxCommandEvent&) {
  BrowseFile("Open LAS File-2", lasFile2, TextCtrl2);
}

void dlgLasMerger::ForgetColumns() {
  // keyColumn goes back to -1, so Execute refuses until a key is chosen again.
  mergeColumns.clear();
  ListBox1->Clear();
  Choice1->Clear();
  keyColumn = -1;
  ForgetSelectedRow();
}

void dlgLasMerger::ForgetSelectedRow() {
  selectedRow = -1;
  // The list shows no row as selected, so what looks selected is always
  // what "Delete Column" acts on.
  ListBox1->SetSelection(wxNOT_FOUND);
}

void dlgLasMerger::ShowColumnNames() {
  wxScreenDC dc;
  dc.SetFont(ListBox1->GetFont());
  // The room for text is the client width less the inset and the scroll bar: a 300-pixel list with
  // a 17-pixel bar leaves 267 pixels per name.
  const int room = ListBox1->GetClientSize().x - kListTextInset -
                   wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, ListBox1);
  wxArrayString shown;
  shown.reserve(mergeColumns.size());
  for (const MergeColumn& column : mergeColumns) shown.Add(FitName(column.name, dc, room));
  // Unchanged names leave the list alone, so a resize that changes no cut keeps the list exactly
  // as it is.
  if (shown == ListBox1->GetStrings()) return;
  // Set drops the selection, so it is put back by index when that row still exists.
  const int selected = ListBox1->GetSelection();
  ListBox1->Set(shown);
  if (selected != wxNOT_FOUND && selected < static_cast<int>(shown.size()))
    ListBox1->SetSelection(selected);
}

void dlgLasMerger::OnListSize(wxSizeEvent& event) {
  ShowColumnNames();
  // Skipped so the list still does its own resizing.
  event.Skip();
}

void dlgLasMerger::OnListMotion(wxMouseEvent& event) {
  // Skipped first so the list keeps its own mouse handling. HitTest gives wxNOT_FOUND off the
  // rows, and an empty tip is then set.
  event.Skip();
  const int row = ListBox1->HitTest(event.GetPosition());
  SetTipText(ListBox1, row >= 0 && row < static_cast<int>(mergeColumns.size())
                           ? CutNameTip(mergeColumns[row].name, ListBox1->GetString(row), ListBox1)
                           : wxString());
}

void dlgLasMerger::RefillKeyChoice() {
  wxArrayString names;
  names.reserve(mergeColumns.size());
  for (const MergeColumn& column : mergeColumns) names.Add(column.name);
  Choice1->SetEntries(names);
  // Refilling drops the key: after a column is added or deleted, the old index may point at
  // another column, so the user must pick again.
  keyColumn = -1;
}

void dlgLasMerger::OnUseDataSelect(wxCommandEvent&) {
  const int chosen = Choice3->GetSelection();
  // A choice event with no selection keeps the previous value.
  if (chosen >= 0) useData = chosen;
}

// Mirrors the list selection, and is -1 when nothing is selected.
void dlgLasMerger::OnColumnSelect(wxCommandEvent&) { selectedRow = ListBox1->GetSelection(); }

void dlgLasMerger::OnAddColumn(wxCommandEvent&) {
  // Any selection is cleared before adding and stays cleared afterwards, since ShowColumnNames
  // restores only a selection that exists.
  ForgetSelectedRow();
  if (!lasFile1.loaded) {
    BasicUI::ShowMessageBox("LAS File-1 is not ready",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  if (!lasFile2.loaded) {
    BasicUI::ShowMessageBox("LAS File-2 is not ready",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }
  dlgLasMergerAdd add(this);
  add.SetLogs(lasFile1, lasFile2);
  // The same add dialog is shown again after each refused entry; only closing it with anything but
  // OK leaves without adding.
  for (;;) {
    if (add.ShowModal() != wxID_OK) return;
    const int column1 = add.GetColumn1();
    const int column2 = add.GetColumn2();
    const wxString name = add.GetColumnName();
    // The checks run in order: both curves and a name given, then MnemonicProblem on the name,
    // then the name unused among the merge columns. The first failure shows its message.
    if (column1 == -1 || column2 == -1 || name.empty()) {
      BasicUI::ShowMessageBox("Empty data is not allowed!",
                              BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
      continue;
    }
    const wxString problem = MnemonicProblem(name);
    if (!problem.empty()) {
      BasicUI::ShowMessageBox(problem, BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
      continue;
    }
    if (IsMergeColumnNameUsed(mergeColumns, name)) {
      BasicUI::ShowMessageBox("The selected Name is already used. Please give another name.",
                              BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
      continue;
    }
    // The new column goes last, so its list row and its key choice index equal its vector index.
    mergeColumns.push_back({column1, column2, name});
    ShowColumnNames();
    RefillKeyChoice();
    return;
  }
}

void dlgLasMerger::OnDeleteColumn(wxCommandEvent&) {
  // Nothing happens unless a row is selected. The list row and the vector entry are removed at the
  // same index, which the shared order keeps aligned.
  if (selectedRow < 0 || selectedRow >= static_cast<int>(mergeColumns.size())) return;
  ListBox1->Delete(selectedRow);
  mergeColumns.erase(mergeColumns.begin() + selectedRow);
  RefillKeyChoice();
  ForgetSelectedRow();
}

void dlgLasMerger::OnKeyColumnSelect(wxCommandEvent&) {
  const int chosen = Choice1->GetSelection();
  // A choice with no selection or an out-of-range index changes nothing.
  if (chosen < 0 || chosen >= static_cast<int>(mergeColumns.size())) return;
  // Only a column that IsMergeKeyColumn accepts for both logs becomes the key; otherwise keyColumn
  // keeps its value.
  if (IsMergeKeyColumn(mergeColumns[chosen], lasFile1, lasFile2)) {
    keyColumn = chosen;
    return;
  }
  BasicUI::ShowMessageBox("This column cannot be used as key because one of the source is null.",
                          BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
  // The box goes back to the key in use, so it never shows a refused one.
  Choice1->SetSelection(keyColumn >= 0 ? keyColumn : wxNOT_FOUND);
}

void dlgLasMerger::OnExecute(wxCommandEvent&) {
  // Returns without a message when either file is not loaded.
  if (!lasFile1.loaded || !lasFile2.loaded) return;
  // The depth axis is the key: without one there is nothing to merge on.
  if (keyColumn < 0 || keyColumn >= static_cast<int>(mergeColumns.size())) {
    BasicUI::ShowMessageBox("Please choose a Key Column.",
                            BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
    return;
  }

  // MakeProgress hands back the progress window as a sink owned here, and the merge reports into
  // it.
  std::unique_ptr<ProgressSink> progress =
      BasicUI::MakeProgress("Stravik++", "Merging project file...", ParentWindow(this));
  // useData comes as 0 or 1 from Choice3. The merged log and its depth range are kept in the
  // dialog after the merge.
  LasMerge merge(lasFile1, lasFile2, mergeColumns, keyColumn, useData);
  merge.Execute(*progress);
  mergedLog = merge.TakeMergedLog();
  rangeTop = merge.GetRange().top;
  rangeBottom = merge.GetRange().bottom;

  // Progress moves to 70 before the save dialog, then to 100 once the file is written or the
  // dialog is cancelled.
  progress->Update(70, "Saving ...");
  const wxString path =
      BasicUI::ChooseFile(BasicUI::FileChoice::Save("Save Merged LAS File", "LAS File|*.las")
                              .Parent(ParentWindow(this))
                              .DialogAsksToOverwrite());
  const bool chosen = !path.empty();
  // Written beside the target and renamed over it, so a failed write leaves
  // a file that was there as it was.
  const bool written = chosen && WriteMergedLog(mergedLog, path);
  progress->Update(100, wxEmptyString);
  // The progress window is closed before the result message appears.
  progress.reset();
  // A cancelled save shows no message; either way the merger closes with wxID_OK.
  if (chosen)
    BasicUI::ShowMessageBox(
        written ? "The merged LAS file has been saved." : "The merged LAS file could not be saved.",
        BasicUI::MessageBoxOptions().Parent(ParentWindow(this)));
  EndModal(wxID_OK);
}
