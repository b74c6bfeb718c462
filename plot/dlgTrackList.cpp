#include "dlgTrackList.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const long dlgTrackList::ID_STATICTEXT1 = wxNewId();
const long dlgTrackList::ID_CHOICE1 = wxNewId();

dlgTrackList::dlgTrackList(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxDialog(parent, id, "Stravik++", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Selected Track", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  row->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  // Wide enough for the names that are filled in after the dialog is sized.
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(150, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  row->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  outer->Add(row, 1, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxEXPAND, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();
}

void dlgTrackList::SetTrackNames(wxArrayString names) {
  Choice1->Clear();
  if (!names.empty()) Choice1->Append(names);
}

int dlgTrackList::GetSelectedTrack() const { return Choice1->GetSelection(); }
