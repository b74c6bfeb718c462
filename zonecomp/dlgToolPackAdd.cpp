/*
 * Builds the new-package dialog as a two-column grid of labelled fields (well list, name text,
 * date picker) above a separator and OK/Cancel. The caller fills the well list through SetWells
 * and reads the three answers back after the dialog closes. The well list gets its entries only
 * from SetWells.
 */
#include "dlgToolPackAdd.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "ListChoice.h"
#include "Well.h"

// Each id is drawn from wxNewId once, at static initialisation, so every instance of the dialog
// shares them.
const long dlgToolPackAdd::ID_STATICTEXT3 = wxNewId();
const long dlgToolPackAdd::ID_CHOICE1 = wxNewId();
const long dlgToolPackAdd::ID_STATICTEXT1 = wxNewId();
const long dlgToolPackAdd::ID_TEXTCTRL1 = wxNewId();
const long dlgToolPackAdd::ID_STATICTEXT2 = wxNewId();
const long dlgToolPackAdd::ID_DATEPICKERCTRL1 = wxNewId();
const long dlgToolPackAdd::ID_STATICLINE1 = wxNewId();

dlgToolPackAdd::dlgToolPackAdd(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "New Completion Package", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  Choice1 = DialogLayout::AddLabelledListChoice(
      this, fields, {ID_STATICTEXT3, "Well Name", "ID_STATICTEXT3"}, ID_CHOICE1, "ID_CHOICE1",
      wxDefaultSize, &StaticText3);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, fields, {ID_STATICTEXT1, "Package Name     ", "ID_STATICTEXT1"}, ID_TEXTCTRL1, "",
      "ID_TEXTCTRL1", wxSize(200, -1), &StaticText1);
  StaticText2 =
      DialogLayout::AddLabel(this, fields, {ID_STATICTEXT2, "Completion Date", "ID_STATICTEXT2"});
  // Starts on today; the dropdown style opens a calendar popup instead of spin arrows.
  DatePickerCtrl1 =
      new wxDatePickerCtrl(this, ID_DATEPICKERCTRL1, wxDateTime::Today(), wxDefaultPosition,
                           wxDefaultSize, wxDP_DROPDOWN, wxDefaultValidator, "ID_DATEPICKERCTRL1");
  fields->Add(DatePickerCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();
}

// The list is cleared before the null check, so a null vector leaves an empty list and a null
// stored pointer.
void dlgToolPackAdd::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  Choice1->Clear();
  if (!wells) return;
  Choice1->SetEntries(NamesOf(*wells));
}

wxString dlgToolPackAdd::GetPackageName() const { return TextCtrl1->GetValue(); }

// The selected position matches the position in the vector because the entries are the wells'
// names in vector order.
int dlgToolPackAdd::GetWellIndex() const { return Choice1->GetSelection(); }

wxDateTime dlgToolPackAdd::GetDate() const { return DatePickerCtrl1->GetValue().GetDateOnly(); }
