/*
 * Builds the dialog that places an imported log: its name, a well choice, a box for a new well's
 * name and a null value. SetProject fills the choice with "Create New Well" followed by the
 * project's wells, and keeps their names and ids in parallel vectors, so entry i maps to
 * wellNames[i] and wellIds[i]. OnWellSelect enables the new-well box only for entry 0. GetWellName
 * and GetWellId turn the current entry into a name or an id through the vectors.
 */
#include "dlgWellLog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "LasLog.h"
#include "ListChoice.h"
#include "Project.h"
#include "function.h"

const long dlgWellLog::ID_STATICTEXT3 = wxNewId();
const long dlgWellLog::ID_TEXTCTRL3 = wxNewId();
const long dlgWellLog::ID_STATICTEXT1 = wxNewId();
const long dlgWellLog::ID_CHOICE1 = wxNewId();
const long dlgWellLog::ID_TEXTCTRL1 = wxNewId();
const long dlgWellLog::ID_STATICTEXT2 = wxNewId();
const long dlgWellLog::ID_TEXTCTRL2 = wxNewId();
const long dlgWellLog::ID_STATICLINE1 = wxNewId();

dlgWellLog::dlgWellLog(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Well Log", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);

  TextCtrl3 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT3, "Log Name", "ID_STATICTEXT3"}, ID_TEXTCTRL3, "", "ID_TEXTCTRL3",
      wxSize(300, -1), &StaticText3);

  Choice1 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT1, "Well Name    ", "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      wxDefaultSize, &StaticText1);

  // A spacer fills the label column, so the new-well box sits under the well choice.
  grid->Add(5, 5, 1, wxALL, 5);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "ID_TEXTCTRL1");
  // The box stays disabled until SetProject selects entry 0 and enables it.
  TextCtrl1->Disable();
  grid->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);

  TextCtrl2 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT2, "Null Number", "ID_STATICTEXT2"}, ID_TEXTCTRL2, "-999.25",
      "ID_TEXTCTRL2", wxDefaultSize, &StaticText2);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();

  Choice1->Bind(wxEVT_CHOICE, &dlgWellLog::OnWellSelect, this);
}

void dlgWellLog::SetProject(const Project& project) {
  wellNames.clear();
  wellIds.clear();
  wxArrayString entries;
  entries.reserve(project.wells.size() + 1);
  entries.push_back("Create New Well");
  // An empty name and id -1 stand for entry 0, so the vectors stay aligned with the choice's
  // entries.
  wellNames.emplace_back();
  wellIds.push_back(-1);
  for (const Well& well : project.wells) {
    entries.push_back(well.GetName());
    wellNames.push_back(well.GetName());
    wellIds.push_back(well.GetID());
  }
  Choice1->SetEntries(entries);
  // Entry 0 matches createNewWell's starting value of true, so the box is enabled to match.
  Choice1->SetSelection(0);
  TextCtrl1->Enable();
}

void dlgWellLog::SetLog(const LasLog& log) {
  TextCtrl3->SetValue(log.GetName());
  TextCtrl1->SetValue("New Well");
  TextCtrl2->SetValue(DoubleToString(log.nullValue));
}

void dlgWellLog::SetNewWellName(const wxString& wellName) { TextCtrl1->SetValue(wellName); }

wxString dlgWellLog::GetLogName() const { return TextCtrl3->GetValue(); }

wxString dlgWellLog::GetWellName() const {
  const int entry = Choice1->GetSelection();
  // Entry 0, or a position outside the vectors (for example -1 when nothing is chosen), reads the
  // new-well box. With wells A and B listed, entry 2 gives "B".
  if (entry <= 0 || entry >= static_cast<int>(wellNames.size())) return TextCtrl1->GetValue();
  return wellNames[entry];
}

int dlgWellLog::GetWellId() const {
  const int entry = Choice1->GetSelection();
  // Entry 0 gives wellIds[0], which is -1; only a position outside the vectors takes this early
  // -1.
  if (entry < 0 || entry >= static_cast<int>(wellIds.size())) return -1;
  return wellIds[entry];
}

void dlgWellLog::OnWellSelect(wxCommandEvent&) {
  // The new-well box keeps its text while disabled, so switching back shows it again.
  createNewWell = Choice1->GetSelection() == 0;
  TextCtrl1->Enable(createNewWell);
}
