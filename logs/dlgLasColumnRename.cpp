#include "dlgLasColumnRename.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "LasLog.h"

const long dlgLasColumnRename::ID_STATICTEXT1 = wxNewId();
const long dlgLasColumnRename::ID_CHOICE1 = wxNewId();
const long dlgLasColumnRename::ID_STATICTEXT2 = wxNewId();
const long dlgLasColumnRename::ID_TEXTCTRL1 = wxNewId();
const long dlgLasColumnRename::ID_STATICLINE1 = wxNewId();

dlgLasColumnRename::dlgLasColumnRename(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Stravik++", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Column", wxDefaultPosition, wxDefaultSize,
                                 0, "ID_STATICTEXT1");
  grid->Add(StaticText1, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  grid->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "New Column Name", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  grid->Add(StaticText2, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  grid->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  outer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxEXPAND, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgLasColumnRename::OnColumnSelect, this);
}

void dlgLasColumnRename::SetLog(const LasLog& log) {
  Choice1->Clear();
  TextCtrl1->Clear();
  for (int i = 0; i < static_cast<int>(log.curves.size()); ++i)
    Choice1->Append(log.GetCurveName(i));
}

void dlgLasColumnRename::SetColumn(int position) {
  if (position >= 0 && position < static_cast<int>(Choice1->GetCount()))
    Choice1->SetSelection(position);
  else if (position == -1)
    Choice1->SetSelection(wxNOT_FOUND);
}

int dlgLasColumnRename::GetColumn() const { return Choice1->GetSelection(); }

wxString dlgLasColumnRename::GetNewName() const { return TextCtrl1->GetValue(); }

void dlgLasColumnRename::OnColumnSelect(wxCommandEvent&) {
  const int chosen = Choice1->GetSelection();
  if (chosen >= 0) TextCtrl1->ChangeValue(Choice1->GetString(chosen));
}
