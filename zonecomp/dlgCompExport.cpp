#include "dlgCompExport.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "Well.h"

const long dlgCompExport::ID_STATICTEXT1 = wxNewId();
const long dlgCompExport::ID_CHOICE1 = wxNewId();
const long dlgCompExport::ID_STATICTEXT2 = wxNewId();
const long dlgCompExport::ID_CHOICE2 = wxNewId();
const long dlgCompExport::ID_STATICLINE1 = wxNewId();

dlgCompExport::dlgCompExport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Export Completion", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Well Name                   ",
                                 wxDefaultPosition, wxDefaultSize, 0, "ID_STATICTEXT1");
  fields->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(200, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  fields->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Completion Package", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  fields->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice2 = new wxChoice(this, ID_CHOICE2, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE2");
  fields->Add(Choice2, 1, wxALL | wxEXPAND, 5);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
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

  Choice1->Bind(wxEVT_CHOICE, &dlgCompExport::OnWellSelect, this);
}

void dlgCompExport::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  Choice1->Clear();
  Choice2->Clear();
  if (!wells) return;
  for (const Well& well : *wells) Choice1->Append(well.GetName());
}

int dlgCompExport::GetWellIndex() const { return Choice1->GetSelection(); }

int dlgCompExport::GetPackageIndex() const { return Choice2->GetSelection(); }

void dlgCompExport::OnWellSelect(wxCommandEvent& event) {
  Choice2->Clear();
  const int position = event.GetSelection();
  if (!wellList || position < 0 || position >= static_cast<int>(wellList->size())) return;
  for (const CompPackage& package : (*wellList)[position].packages)
    Choice2->Append(package.GetName());
}
