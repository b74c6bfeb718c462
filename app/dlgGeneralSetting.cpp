#include "dlgGeneralSetting.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const long dlgGeneralSetting::ID_STATICTEXT1 = wxNewId();
const long dlgGeneralSetting::ID_TEXTCTRL1 = wxNewId();
const long dlgGeneralSetting::ID_STATICLINE1 = wxNewId();

dlgGeneralSetting::dlgGeneralSetting(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "Setting", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Name               ", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  grid->Add(StaticText1, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxSize(200, -1),
                             0, wxDefaultValidator, "ID_TEXTCTRL1");
  grid->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = new wxStaticLine(this, ID_STATICLINE1, wxDefaultPosition, wxSize(10, -1),
                                 wxLI_HORIZONTAL, "ID_STATICLINE1");
  outer->Add(StaticLine1, 0, wxALL | wxEXPAND, 5);
  auto* buttons = new wxStdDialogButtonSizer();
  buttons->AddButton(new wxButton(this, wxID_OK));
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();
  outer->Add(buttons, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  SetSizer(outer);
  outer->Fit(this);
  outer->SetSizeHints(this);
  Centre();
}

void dlgGeneralSetting::SetName(wxString name) { TextCtrl1->SetValue(name); }

wxString dlgGeneralSetting::GetName() const {
  // The toolkit asks for the window name while the dialog is being built.
  return TextCtrl1 ? TextCtrl1->GetValue() : wxDialog::GetName();
}
