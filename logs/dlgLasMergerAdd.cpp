/*
 * Builds the dialog for one merged column: two lists of curve names taken from the two logs, each
 * ending in "NULL", and a box for the merged column's name. SetLogs fills both lists and clears
 * the chosen positions. Choosing an entry stores its position and, while the name box is empty,
 * copies the entry's text into it. Each edit of the name box stores a trimmed copy, so the getters
 * read stored fields, never the controls.
 */
#include "dlgLasMergerAdd.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "LasLog.h"
#include "ListChoice.h"

const long dlgLasMergerAdd::ID_STATICTEXT1 = wxNewId();
const long dlgLasMergerAdd::ID_CHOICE1 = wxNewId();
const long dlgLasMergerAdd::ID_STATICTEXT2 = wxNewId();
const long dlgLasMergerAdd::ID_CHOICE2 = wxNewId();
const long dlgLasMergerAdd::ID_STATICTEXT3 = wxNewId();
const long dlgLasMergerAdd::ID_TEXTCTRL1 = wxNewId();
const long dlgLasMergerAdd::ID_STATICLINE1 = wxNewId();

namespace {

// "NULL" goes after every curve, so its position equals the log's curve count: for a log of 3
// curves, positions 0 to 2 are curves and 3 is "NULL".
void FillColumns(ListChoice* choice, const LasLog& log) {
  wxArrayString entries = log.GetCurveNames();
  entries.Add("NULL");
  choice->SetEntries(entries);
}

}  // namespace

dlgLasMergerAdd::dlgLasMergerAdd(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Add New Column", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT1, "Column in LAS File-1", "ID_STATICTEXT1"}, ID_CHOICE1,
      "ID_CHOICE1", wxSize(150, -1), &StaticText1);
  Choice2 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT2, "Column in LAS File-2", "ID_STATICTEXT2"}, ID_CHOICE2,
      "ID_CHOICE2", wxSize(150, -1), &StaticText2);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT3, "Column Name in Merged LAS File", "ID_STATICTEXT3"},
      ID_TEXTCTRL1, "", "ID_TEXTCTRL1", wxDefaultSize, &StaticText3);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  // The getters return only what these handlers store, so a choice or a name reaches the caller
  // only through these events.
  Choice1->Bind(wxEVT_CHOICE, &dlgLasMergerAdd::OnColumn1Select, this);
  Choice2->Bind(wxEVT_CHOICE, &dlgLasMergerAdd::OnColumn2Select, this);
  TextCtrl1->Bind(wxEVT_TEXT, &dlgLasMergerAdd::OnNameChange, this);
}

// Each position is reset once its list is refilled, so a position from earlier logs never names an
// entry of the new lists; until a choice is made both getters return -1.
void dlgLasMergerAdd::SetLogs(const LasLog& log1, const LasLog& log2) {
  FillColumns(Choice1, log1);
  column1 = -1;
  FillColumns(Choice2, log2);
  column2 = -1;
}

// A negative selection means nothing is chosen and proposes nothing; a box that already holds text
// is never overwritten.
void dlgLasMergerAdd::ProposeName(const ListChoice* choice) {
  const int chosen = choice->GetSelection();
  // SetValue sends the text event, which keeps the name.
  if (chosen >= 0 && TextCtrl1->IsEmpty()) TextCtrl1->SetValue(choice->GetString(chosen));
}

void dlgLasMergerAdd::OnColumn1Select(wxCommandEvent&) {
  column1 = Choice1->GetSelection();
  ProposeName(Choice1);
}

void dlgLasMergerAdd::OnColumn2Select(wxCommandEvent&) {
  column2 = Choice2->GetSelection();
  ProposeName(Choice2);
}

void dlgLasMergerAdd::OnNameChange(wxCommandEvent&) {
  // Trim(true) cuts the right end and Trim(false) the left, so "  GR " is stored as "GR".
  columnName = wxString(TextCtrl1->GetValue()).Trim(true).Trim(false);
}
