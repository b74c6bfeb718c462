/*
 * Shows one labelled list of track names with OK and Cancel. SetTrackNames fills the list.
 * GetSelectedTrack reads the list's own selection each time it is asked, so the dialog keeps no
 * state or handler of its own.
 */
#include "dlgTrackList.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"

const long dlgTrackList::ID_STATICTEXT1 = wxNewId();
const long dlgTrackList::ID_CHOICE1 = wxNewId();

dlgTrackList::dlgTrackList(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, id, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Wide enough for the names that are filled in after the dialog is sized.
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, row, {ID_STATICTEXT1, "Selected Track", "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      wxSize(150, -1), &StaticText1);
  outer->Add(row, 1, wxALL | wxEXPAND, 5);
  DialogLayout::AddOkCancel(this, outer, DialogLayout::ButtonRow::Stretched);
  Centre();
}

void dlgTrackList::SetTrackNames(wxArrayString names) { Choice1->SetEntries(names); }

// Read straight from the list, so it is -1 until the user picks an entry.
int dlgTrackList::GetSelectedTrack() const { return Choice1->GetSelection(); }
