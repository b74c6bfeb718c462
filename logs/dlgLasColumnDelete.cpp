/*
 * Lets the user choose one curve of a log by mnemonic. SetLog fills the list in the log's curve
 * order, so the choice's index is the curve's position, and GetColumn returns that index.
 */
#include "dlgLasColumnDelete.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "LasLog.h"
#include "ListChoice.h"

const long dlgLasColumnDelete::ID_STATICTEXT1 = wxNewId();
const long dlgLasColumnDelete::ID_CHOICE1 = wxNewId();
const long dlgLasColumnDelete::ID_STATICLINE1 = wxNewId();

dlgLasColumnDelete::dlgLasColumnDelete(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  StaticText1 =
      DialogLayout::AddLabel(this, row, {ID_STATICTEXT1, "Delete Column       ", "ID_STATICTEXT1"});
  // Width -1 leaves the list its default size; the row's proportion of 1 then stretches it.
  Choice1 = DialogLayout::NewListChoice(this, "ID_CHOICE1", -1, ID_CHOICE1);
  row->Add(Choice1, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(row, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();
}

void dlgLasColumnDelete::SetLog(const LasLog& log) { Choice1->SetEntries(log.GetCurveNames()); }

void dlgLasColumnDelete::SetColumn(int position) {
  // Only -1 clears the choice; another position outside the list, say 5 in a three-curve log or
  // -2, leaves the previous choice standing.
  if (position >= 0 && position < static_cast<int>(Choice1->GetCount()))
    Choice1->SetSelection(position);
  else if (position == -1)
    Choice1->SetSelection(wxNOT_FOUND);
}

int dlgLasColumnDelete::GetColumn() const { return Choice1->GetSelection(); }
