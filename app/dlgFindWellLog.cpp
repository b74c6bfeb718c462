#include "dlgFindWellLog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "Well.h"

const long dlgFindWellLog::ID_STATICTEXT1 = wxNewId();
const long dlgFindWellLog::ID_CHOICE1 = wxNewId();
const long dlgFindWellLog::ID_STATICTEXT2 = wxNewId();
const long dlgFindWellLog::ID_CHOICE2 = wxNewId();
const long dlgFindWellLog::ID_STATICLINE1 = wxNewId();

dlgFindWellLog::dlgFindWellLog(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Select Well Log", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);

  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Well                  ", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  grid->Add(StaticText1, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(200, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  grid->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Log", wxDefaultPosition, wxDefaultSize, 0,
                                 "ID_STATICTEXT2");
  grid->Add(StaticText2, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  Choice2 = new wxChoice(this, ID_CHOICE2, wxDefaultPosition, wxSize(200, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE2");
  grid->Add(Choice2, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgFindWellLog::OnWellSelect, this);
  Choice2->Bind(wxEVT_CHOICE, &dlgFindWellLog::OnLogSelect, this);
}

void dlgFindWellLog::SetWells(std::vector<Well>* newWells) {
  wells = newWells;
  Choice1->Clear();
  if (wells)
    for (const Well& well : *wells) Choice1->Append(well.GetName());
  Choice2->Clear();
}

void dlgFindWellLog::OnWellSelect(wxCommandEvent&) {
  wellIndex = Choice1->GetSelection();
  if (wellIndex == -1 || !wells) return;
  Choice2->Clear();
  if (wellIndex >= static_cast<int>(wells->size())) return;
  // The remembered log position stays: the caller checks it against the new well.
  for (const LasLog& log : (*wells)[wellIndex].logs) Choice2->Append(log.GetName());
}

void dlgFindWellLog::OnLogSelect(wxCommandEvent&) { logIndex = Choice2->GetSelection(); }
