/*
 * Builds a two-list dialog: the first lists a layout's tracks as Track-1 to Track-n, and choosing
 * a track fills the second list through FillSecondList. Subclasses override FillSecondList to list
 * other items of the track, calling FillSecondListWith. A caller hands in a layout with SetLayout
 * before showing the dialog and reads back the two selections.
 */
#include "dlgCurveList.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "function.h"

// Each id is taken from wxNewId once, during static initialisation.
const long dlgCurveList::ID_STATICTEXT1 = wxNewId();
const long dlgCurveList::ID_CHOICE1 = wxNewId();
const long dlgCurveList::ID_STATICTEXT2 = wxNewId();
const long dlgCurveList::ID_CHOICE2 = wxNewId();
const long dlgCurveList::ID_STATICLINE1 = wxNewId();

namespace {

// prefix-1 to prefix-count, the entries of either list.
wxArrayString NumberedNames(const wxString& prefix, int count) {
  wxArrayString names;
  // A count of zero or less gives an empty list, e.g. a layout with no tracks.
  if (count <= 0) return names;
  names.reserve(count);
  // Entries are numbered from one; e.g. "Curve-" with count 3 gives Curve-1, Curve-2 and Curve-3.
  for (int i = 0; i < count; ++i) names.Add(prefix + IntToString(i + 1));
  return names;
}

}  // namespace

dlgCurveList::dlgCurveList(wxWindow* parent, wxWindowID id)
    : ProgramDialog(parent, id, "Stravik++", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  // Wide enough for the names that are filled in after the dialog is sized.
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, grid, {ID_STATICTEXT1, "Track               ", "ID_STATICTEXT1"}, ID_CHOICE1,
      "ID_CHOICE1", wxSize(150, -1), &StaticText1);
  Choice2 =
      DialogLayout::AddLabelledListChoice(this, grid, {ID_STATICTEXT2, "Curve", "ID_STATICTEXT2"},
                                          ID_CHOICE2, "ID_CHOICE2", wxSize(150, -1), &StaticText2);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer, DialogLayout::ButtonRow::Stretched);
  Centre();

  // Only the track list is bound; the second list changes only through FillSecondList.
  Choice1->Bind(wxEVT_CHOICE, &dlgCurveList::OnTrackSelect, this);
}

void dlgCurveList::SetLayout(TemplateLayout newLayout) {
  layout = std::move(newLayout);
  // Only the track list is refilled; the second list keeps what it held until a track is chosen.
  Choice1->SetEntries(NumberedNames("Track-", layout.nTrack));
}

int dlgCurveList::GetTrackIndex() const { return Choice1->GetSelection(); }

int dlgCurveList::GetItemIndex() const { return Choice2->GetSelection(); }

void dlgCurveList::OnTrackSelect(wxCommandEvent&) { FillSecondList(); }

void dlgCurveList::FillSecondListWith(const wxString& prefix, int count) {
  Choice2->SetEntries(NumberedNames(prefix, count));
}

void dlgCurveList::FillSecondList() {
  const int t = Choice1->GetSelection();
  // A count the layout does not back with a track lists nothing.
  const bool known = t >= 0 && t < static_cast<int>(layout.tracks.size());
  FillSecondListWith("Curve-", known ? layout.tracks[t].nCurve : 0);
}
