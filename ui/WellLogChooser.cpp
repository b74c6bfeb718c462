/*
 * Builds a dialog with two labelled drop-downs, well then log, in a two-column grid with a line
 * below, and tracks the positions chosen in each. SetWells refills the well list and resets both
 * lists and both positions. Choosing a well fills the log list from that well's logs and clears
 * the log choice; choosing a log only records its position. The wells are read through the stored
 * pointer, not copied.
 */
#include "WellLogChooser.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Well.h"

const long WellLogChooser::ID_STATICTEXT1 = wxNewId();
const long WellLogChooser::ID_CHOICE1 = wxNewId();
const long WellLogChooser::ID_STATICTEXT2 = wxNewId();
const long WellLogChooser::ID_CHOICE2 = wxNewId();
const long WellLogChooser::ID_STATICLINE1 = wxNewId();

WellLogChooser::WellLogChooser(wxWindow* parent, const Look& look)
    : ProgramDialog(parent, wxID_ANY, look.title, wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  rows = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Column 1 holds the drop-downs, so they take any width the dialog gains.
  grid->AddGrowableCol(1);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT1, look.wellLabel, "ID_STATICTEXT1"}, ID_CHOICE1, "ID_CHOICE1",
      look.wellSize, &StaticText1);
  Choice2 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT2, look.logLabel, "ID_STATICTEXT2"}, ID_CHOICE2, "ID_CHOICE2",
      look.logSize, &StaticText2);
  rows->Add(grid, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, rows, ID_STATICLINE1, "ID_STATICLINE1");

  Choice1->Bind(wxEVT_CHOICE, &WellLogChooser::OnWellSelect, this);
  Choice2->Bind(wxEVT_CHOICE, &WellLogChooser::OnLogSelect, this);
}

void WellLogChooser::SetWells(const std::vector<Well>* wellList) {
  wells = wellList;
  Choice1->Clear();
  if (wells) Choice1->SetEntries(NamesOf(*wells));
  Choice2->Clear();
  // Both positions go back to -1, so a choice made in an earlier list is never reported for the
  // new one.
  wellIndex = -1;
  logIndex = -1;
}

void WellLogChooser::OnWellSelect(wxCommandEvent&) {
  const int entry = Choice1->GetSelection();
  // Picking the well already chosen keeps its log choice instead of refilling the log list.
  if (entry == wellIndex || entry < 0) return;
  if (!wells || entry >= static_cast<int>(wells->size())) return;
  wellIndex = entry;
  // Another well's logs: none of them is chosen yet, as the list shows.
  Choice2->SetEntries(NamesOf((*wells)[entry].logs));
  logIndex = -1;
}

void WellLogChooser::OnLogSelect(wxCommandEvent&) {
  const int entry = Choice2->GetSelection();
  // A negative selection (nothing chosen) leaves the last recorded log position as it was.
  if (entry >= 0) logIndex = entry;
}
