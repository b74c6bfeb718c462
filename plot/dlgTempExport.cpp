#include "dlgTempExport.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "Project.h"

const long dlgTempExport::ID_STATICTEXT1 = wxNewId();
const long dlgTempExport::ID_CHOICE1 = wxNewId();
const long dlgTempExport::ID_STATICLINE1 = wxNewId();

dlgTempExport::dlgTempExport(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : wxDialog(parent, id, "Export Template", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Template        ", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  row->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxSize(200, -1), 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  row->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  outer->Add(row, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxEXPAND, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgTempExport::OnTemplateSelect, this);
}

void dlgTempExport::SetProject(Project* newProject) {
  project = newProject;
  Choice1->Clear();
  if (project)
    for (const Template& plotTemplate : project->templates) Choice1->Append(plotTemplate.GetName());
  selectedTemplate = -1;
}

void dlgTempExport::OnTemplateSelect(wxCommandEvent&) {
  selectedTemplate = Choice1->GetSelection();
}
