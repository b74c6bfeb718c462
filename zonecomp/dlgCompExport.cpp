/*
 * Builds the well and package choices and links them. SetWells fills the wells and clears the
 * packages, and picking a well refills the packages from that well. listedWell records whose
 * packages are shown. Because of this, the two getters give a position in the wells vector and a
 * position in that well's packages.
 */
#include "dlgCompExport.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Well.h"

const long dlgCompExport::ID_STATICTEXT1 = wxNewId();
const long dlgCompExport::ID_CHOICE1 = wxNewId();
const long dlgCompExport::ID_STATICTEXT2 = wxNewId();
const long dlgCompExport::ID_CHOICE2 = wxNewId();
const long dlgCompExport::ID_STATICLINE1 = wxNewId();

dlgCompExport::dlgCompExport(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Export Completion", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, fields, {ID_STATICTEXT1, "Well Name                   ", "ID_STATICTEXT1"}, ID_CHOICE1,
      "ID_CHOICE1", wxSize(200, -1), &StaticText1);
  Choice2 = DialogLayout::AddLabelledListChoice(
      this, fields, {ID_STATICTEXT2, "Completion Package", "ID_STATICTEXT2"}, ID_CHOICE2,
      "ID_CHOICE2", wxDefaultSize, &StaticText2);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);

  // Only the well choice needs a handler; the package choice's selection is read when asked for.
  Choice1->Bind(wxEVT_CHOICE, &dlgCompExport::OnWellSelect, this);
}

void dlgCompExport::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  Choice1->Clear();
  Choice2->Clear();
  // Resetting this makes the first pick after new wells fill the packages, even at the same
  // position as before.
  listedWell = -1;
  // With null wells, both choices stay empty.
  if (!wells) return;
  Choice1->SetEntries(NamesOf(*wells));
}

int dlgCompExport::GetWellIndex() const { return Choice1->GetSelection(); }

int dlgCompExport::GetPackageIndex() const { return Choice2->GetSelection(); }

void dlgCompExport::OnWellSelect(wxCommandEvent& event) {
  const int position = event.GetSelection();
  // The well whose packages are listed picked again keeps the package pick.
  if (position == listedWell) return;
  listedWell = position;
  Choice2->Clear();
  // A position outside the wells, such as -1, leaves the package choice empty while listedWell
  // still records that position.
  if (!wellList || position < 0 || position >= static_cast<int>(wellList->size())) return;
  Choice2->SetEntries(NamesOf((*wellList)[position].packages));
}
