#include "dlgFindWellLog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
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

  Choice1 = DialogLayout::AddLabelledChoice(
      this, grid, {ID_STATICTEXT1, "Well                  ", "ID_STATICTEXT1"}, ID_CHOICE1,
      "ID_CHOICE1", wxSize(200, -1), &StaticText1);
  Choice2 =
      DialogLayout::AddLabelledChoice(this, grid, {ID_STATICTEXT2, "Log", "ID_STATICTEXT2"},
                                      ID_CHOICE2, "ID_CHOICE2", wxSize(200, -1), &StaticText2);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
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
