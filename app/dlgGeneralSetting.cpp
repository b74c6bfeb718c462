/*
 * Builds the name prompt: a labelled text field in a two-column grid, then a separator line and OK
 * and Cancel buttons.
 */
#include "dlgGeneralSetting.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"

const long dlgGeneralSetting::ID_STATICTEXT1 = wxNewId();
const long dlgGeneralSetting::ID_TEXTCTRL1 = wxNewId();
const long dlgGeneralSetting::ID_STATICLINE1 = wxNewId();

dlgGeneralSetting::dlgGeneralSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : ProgramDialog(parent, wxID_ANY, "Setting", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  // Only the second column, which holds the field, widens with the dialog.
  grid->AddGrowableCol(1);
  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT1, "Name               ", "ID_STATICTEXT1"}, ID_TEXTCTRL1, "",
      "ID_TEXTCTRL1", wxSize(200, -1), &StaticText1);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();
}

// TextCtrl1 is used without a check, so this must be called only after the constructor has run.
void dlgGeneralSetting::SetName(wxString name) { TextCtrl1->SetValue(name); }

// Until the field exists, this falls back to the dialog's own window name.
wxString dlgGeneralSetting::GetName() const {
  // The toolkit asks for the window name while the dialog is being built.
  return TextCtrl1 ? TextCtrl1->GetValue() : wxDialog::GetName();
}
