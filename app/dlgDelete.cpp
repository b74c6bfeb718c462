/*
 * Lets the user pick one object to delete: a well and one of its logs, a template, or a well top,
 * each from a labelled list, plus a map row that stays disabled. The caller sets the project and
 * then a mode. The mode empties and disables every list, then enables and fills only the rows that
 * mode uses. The choice handlers store each pick as a position for the caller to read after OK.
 * Only the well list fills another list, the log list, when a different well is picked.
 */
#include "dlgDelete.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Project.h"

const long dlgDelete::ID_STATICTEXT2 = wxNewId();
const long dlgDelete::ID_CHOICE2 = wxNewId();
const long dlgDelete::ID_STATICTEXT3 = wxNewId();
const long dlgDelete::ID_CHOICE3 = wxNewId();
const long dlgDelete::ID_STATICTEXT1 = wxNewId();
const long dlgDelete::ID_CHOICE1 = wxNewId();
const long dlgDelete::ID_STATICTEXT4 = wxNewId();
const long dlgDelete::ID_CHOICE4 = wxNewId();
const long dlgDelete::ID_STATICTEXT5 = wxNewId();
const long dlgDelete::ID_CHOICE5 = wxNewId();
const long dlgDelete::ID_STATICLINE1 = wxNewId();

dlgDelete::dlgDelete(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Delete", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Column 1 holds the lists, so they widen with the dialog while the labels keep their width.
  grid->AddGrowableCol(1);

  Choice2 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT2, "Well name            ", "ID_STATICTEXT2", wxSize(100, -1)},
      ID_CHOICE2, "ID_CHOICE2", wxSize(300, -1), &StaticText2);
  Choice3 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT3, "Log data ", "ID_STATICTEXT3"}, ID_CHOICE3, "ID_CHOICE3",
      wxSize(300, -1), &StaticText3);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT1, "Template ", "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      wxSize(300, -1), &StaticText1);
  Choice4 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT4, "Well top ", "ID_STATICTEXT4"}, ID_CHOICE4, "ID_CHOICE4",
      wxDefaultSize, &StaticText4);
  Choice5 =
      DialogLayout::AddLabelledChoice(this, grid, {ID_STATICTEXT5, "Map ", "ID_STATICTEXT5"},
                                      ID_CHOICE5, "ID_CHOICE5", wxSize(300, -1), &StaticText5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();

  // The map row belongs to no mode.
  StaticText5->Disable();
  Choice5->Disable();

  Choice2->Bind(wxEVT_CHOICE, &dlgDelete::OnWellSelect, this);
  Choice3->Bind(wxEVT_CHOICE, &dlgDelete::OnLogSelect, this);
  Choice1->Bind(wxEVT_CHOICE, &dlgDelete::OnTemplateSelect, this);
  Choice4->Bind(wxEVT_CHOICE, &dlgDelete::OnWellTopSelect, this);
  Choice5->Bind(wxEVT_CHOICE, &dlgDelete::OnMapSelect, this);
}

void dlgDelete::SetProject(Project* newProject) { project = newProject; }

// Mode 1 is well and log, 2 is well top and 4 is template; any other value leaves every row
// disabled and empty. Lists stay empty while no project is set, so SetProject must be called
// first.
void dlgDelete::SetMode(int newMode) {
  wxControlWithItems* choices[] = {Choice1, Choice2, Choice3, Choice4, Choice5};
  wxStaticText* labels[] = {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5};
  for (wxControlWithItems* choice : choices) {
    choice->Clear();
    choice->Disable();
  }
  for (wxStaticText* label : labels) label->Disable();
  mode = newMode;

  if (mode == 1) {
    StaticText2->Enable();
    Choice2->Enable();
    if (project) Choice2->SetEntries(NamesOf(project->wells));
    StaticText3->Enable();
    Choice3->Enable();
  } else if (mode == 4) {
    StaticText1->Enable();
    Choice1->Enable();
    if (project) Choice1->SetEntries(NamesOf(project->templates));
  } else if (mode == 2) {
    StaticText4->Enable();
    Choice4->Enable();
    if (project) Choice4->SetEntries(NamesOf(project->zones));
  }
  // Refits the dialog to the sizes of the lists just filled.
  GetSizer()->Fit(this);
}

void dlgDelete::OnWellSelect(wxCommandEvent&) {
  const int picked = Choice2->GetSelection();
  // The well whose logs are listed picked again keeps its log list and pick.
  if (picked == wellIndex) return;
  wellIndex = picked;
  // With nothing picked, or outside mode 1, the log list is left as it was.
  if (wellIndex == -1 || mode != 1 || !project) return;
  Choice3->Clear();
  // OK deletes only a log the list shows chosen: another well's logs start
  // with none.
  logIndex = -1;
  // A position past the end of the well list leaves the log list empty.
  if (wellIndex >= static_cast<int>(project->wells.size())) return;
  Choice3->SetEntries(NamesOf(project->wells[wellIndex].logs));
}

// Each handler keeps the list's selection, -1 when none, as the position the caller reads.
void dlgDelete::OnLogSelect(wxCommandEvent&) { logIndex = Choice3->GetSelection(); }

void dlgDelete::OnTemplateSelect(wxCommandEvent&) { templateIndex = Choice1->GetSelection(); }

void dlgDelete::OnWellTopSelect(wxCommandEvent&) { wellTopIndex = Choice4->GetSelection(); }

void dlgDelete::OnMapSelect(wxCommandEvent&) { mapIndex = Choice5->GetSelection(); }
