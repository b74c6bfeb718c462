#include "dlgLasMergerAdd.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "LasLog.h"

const long dlgLasMergerAdd::ID_STATICTEXT1 = wxNewId();
const long dlgLasMergerAdd::ID_CHOICE1 = wxNewId();
const long dlgLasMergerAdd::ID_STATICTEXT2 = wxNewId();
const long dlgLasMergerAdd::ID_CHOICE2 = wxNewId();
const long dlgLasMergerAdd::ID_STATICTEXT3 = wxNewId();
const long dlgLasMergerAdd::ID_TEXTCTRL1 = wxNewId();
const long dlgLasMergerAdd::ID_STATICLINE1 = wxNewId();

namespace {

void FillColumns(wxChoice* choice, const LasLog& log) {
  choice->Clear();
  for (int i = 0; i < static_cast<int>(log.curves.size()); ++i) choice->Append(log.GetCurveName(i));
  choice->Append("NULL");
}

}  // namespace

dlgLasMergerAdd::dlgLasMergerAdd(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Add New Column", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Column in LAS File-1", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  grid->Add(StaticText1, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(150, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  grid->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Column in LAS File-2", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  grid->Add(StaticText2, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  Choice2 = new wxChoice(this, ID_CHOICE2, wxDefaultPosition, wxSize(150, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE2");
  grid->Add(Choice2, 1, wxALL | wxEXPAND, 5);
  StaticText3 = new wxStaticText(this, ID_STATICTEXT3, "Column Name in Merged LAS File",
                                 wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT3");
  grid->Add(StaticText3, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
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

  Choice1->Bind(wxEVT_CHOICE, &dlgLasMergerAdd::OnColumn1Select, this);
  Choice2->Bind(wxEVT_CHOICE, &dlgLasMergerAdd::OnColumn2Select, this);
  TextCtrl1->Bind(wxEVT_TEXT, &dlgLasMergerAdd::OnNameChange, this);
}

void dlgLasMergerAdd::SetLogs(const LasLog& log1, const LasLog& log2) {
  FillColumns(Choice1, log1);
  column1 = -1;
  FillColumns(Choice2, log2);
  column2 = -1;
}

void dlgLasMergerAdd::ProposeName(const wxChoice* choice) {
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
  columnName = wxString(TextCtrl1->GetValue()).Trim(true).Trim(false);
}
