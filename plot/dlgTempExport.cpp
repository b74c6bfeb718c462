/*
 * Shows one labelled list of the project's templates with OK and Cancel, and records which entry
 * the user picks. SetProject fills the list and forgets any earlier pick. Only a choice event sets
 * the recorded position, so a dialog closed with OK before anything was picked still reports -1.
 */
#include "dlgTempExport.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Project.h"

// Each id is drawn once, when the program starts, and is shared by every dialog of this kind.
const long dlgTempExport::ID_STATICTEXT1 = wxNewId();
const long dlgTempExport::ID_CHOICE1 = wxNewId();
const long dlgTempExport::ID_STATICLINE1 = wxNewId();

dlgTempExport::dlgTempExport(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, id, "Export Template", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, row, {ID_STATICTEXT1, "Template        ", "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      wxSize(200, -1), &StaticText1);
  outer->Add(row, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer, DialogLayout::ButtonRow::Stretched);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgTempExport::OnTemplateSelect, this);
}

void dlgTempExport::SetProject(Project* newProject) {
  project = newProject;
  Choice1->Clear();
  // Without a project the list stays empty, and no pick can be made.
  if (project) Choice1->SetEntries(NamesOf(project->templates));
  // Forgotten so a pick made against an earlier project is never reported as a position in this
  // one.
  selectedTemplate = -1;
}

void dlgTempExport::OnTemplateSelect(wxCommandEvent&) {
  selectedTemplate = Choice1->GetSelection();
}
