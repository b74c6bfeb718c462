/*
 * Lets the user pick a curve and type its new mnemonic. SetLog fills the choice in curve order and
 * empties the name. Choosing a curve with the mouse copies its current mnemonic into the name box
 * as a starting point. GetColumn and GetNewName read both back, and the name is returned as typed,
 * without checks.
 */
#include "dlgLasColumnRename.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "LasLog.h"
#include "ListChoice.h"

const long dlgLasColumnRename::ID_STATICTEXT1 = wxNewId();
const long dlgLasColumnRename::ID_CHOICE1 = wxNewId();
const long dlgLasColumnRename::ID_STATICTEXT2 = wxNewId();
const long dlgLasColumnRename::ID_TEXTCTRL1 = wxNewId();
const long dlgLasColumnRename::ID_STATICLINE1 = wxNewId();

dlgLasColumnRename::dlgLasColumnRename(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Column 1 holds the controls, so they widen with the dialog while the labels keep their width.
  grid->AddGrowableCol(1);
  Choice1 =
      DialogLayout::AddLabelledListChoice(this, grid, {ID_STATICTEXT1, "Column", "ID_STATICTEXT1"},
                                          ID_CHOICE1, "ID_CHOICE1", wxDefaultSize, &StaticText1);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT2, "New Column Name", "ID_STATICTEXT2"}, ID_TEXTCTRL1, "",
      "ID_TEXTCTRL1", wxDefaultSize, &StaticText2);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgLasColumnRename::OnColumnSelect, this);
}

void dlgLasColumnRename::SetLog(const LasLog& log) {
  Choice1->SetEntries(log.GetCurveNames());
  // Cleared so a name typed for an earlier log never carries over.
  TextCtrl1->Clear();
}

void dlgLasColumnRename::SetColumn(int position) {
  if (position >= 0 && position < static_cast<int>(Choice1->GetCount()))
    Choice1->SetSelection(position);
  else if (position == -1)
    Choice1->SetSelection(wxNOT_FOUND);
}

int dlgLasColumnRename::GetColumn() const { return Choice1->GetSelection(); }

wxString dlgLasColumnRename::GetNewName() const { return TextCtrl1->GetValue(); }

// Only user choices raise wxEVT_CHOICE, so a curve chosen through SetColumn leaves the name box as
// it was; ChangeValue fills it without raising a text event.
void dlgLasColumnRename::OnColumnSelect(wxCommandEvent&) {
  const int chosen = Choice1->GetSelection();
  if (chosen >= 0) TextCtrl1->ChangeValue(Choice1->GetString(chosen));
}
