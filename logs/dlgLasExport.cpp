#include "dlgLasExport.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "Well.h"

const long dlgLasExport::ID_STATICTEXT1 = wxNewId();
const long dlgLasExport::ID_CHOICE1 = wxNewId();
const long dlgLasExport::ID_STATICTEXT2 = wxNewId();
const long dlgLasExport::ID_CHOICE2 = wxNewId();
const long dlgLasExport::ID_STATICLINE1 = wxNewId();
const long dlgLasExport::ID_BUTTON2 = wxNewId();
const long dlgLasExport::ID_BUTTON3 = wxNewId();

dlgLasExport::dlgLasExport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Export Log", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  Choice1 = DialogLayout::AddLabelledChoice(
      this, grid, {ID_STATICTEXT1, "Well Name         ", "ID_STATICTEXT1"}, ID_CHOICE1,
      "ID_CHOICE1", wxSize(250, -1), &StaticText1);
  Choice2 =
      DialogLayout::AddLabelledChoice(this, grid, {ID_STATICTEXT2, "Log Data", "ID_STATICTEXT2"},
                                      ID_CHOICE2, "ID_CHOICE2", wxDefaultSize, &StaticText2);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer(1);
  Button2 = new wxButton(this, ID_BUTTON2, "Export", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON2");
  Button2->SetDefault();
  buttons->Add(Button2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Button3 = new wxButton(this, ID_BUTTON3, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, "ID_BUTTON3");
  buttons->Add(Button3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  outer->Add(buttons, 0, wxALL | wxEXPAND, 5);
  DialogLayout::FitToSizer(this, outer);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgLasExport::OnWellSelect, this);
  Choice2->Bind(wxEVT_CHOICE, &dlgLasExport::OnLogSelect, this);
  Button2->Bind(wxEVT_BUTTON, &dlgLasExport::OnExport, this);
  Button3->Bind(wxEVT_BUTTON, &dlgLasExport::OnCancel, this);
}

void dlgLasExport::SetWells(const std::vector<Well>* wellList) {
  wells = wellList;
  Choice1->Clear();
  if (wells)
    for (const Well& well : *wells) Choice1->Append(well.GetName());
  Choice2->Clear();
  wellIndex = -1;
  logIndex = -1;
}

void dlgLasExport::OnWellSelect(wxCommandEvent&) {
  const int entry = Choice1->GetSelection();
  if (entry == wellIndex || entry < 0) return;
  if (!wells || entry >= static_cast<int>(wells->size())) return;
  wellIndex = entry;
  Choice2->Clear();
  for (const LasLog& log : (*wells)[entry].logs) Choice2->Append(log.GetName());
  logIndex = -1;
}

void dlgLasExport::OnLogSelect(wxCommandEvent&) {
  const int entry = Choice2->GetSelection();
  if (entry != logIndex && entry >= 0) logIndex = entry;
}

void dlgLasExport::OnExport(wxCommandEvent&) { EndModal(wxID_OK); }

void dlgLasExport::OnCancel(wxCommandEvent&) { EndModal(wxID_CANCEL); }
