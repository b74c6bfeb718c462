#include "dlgToolPackAdd.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Well.h"

const long dlgToolPackAdd::ID_STATICTEXT3 = wxNewId();
const long dlgToolPackAdd::ID_CHOICE1 = wxNewId();
const long dlgToolPackAdd::ID_STATICTEXT1 = wxNewId();
const long dlgToolPackAdd::ID_TEXTCTRL1 = wxNewId();
const long dlgToolPackAdd::ID_STATICTEXT2 = wxNewId();
const long dlgToolPackAdd::ID_DATEPICKERCTRL1 = wxNewId();
const long dlgToolPackAdd::ID_STATICLINE1 = wxNewId();

dlgToolPackAdd::dlgToolPackAdd(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
    : wxDialog(parent, wxID_ANY, "New Completion Package", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* fields = new wxFlexGridSizer(0, 2, 0, 0);
  StaticText3 = new wxStaticText(this, ID_STATICTEXT3, "Well Name", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT3");
  fields->Add(StaticText3, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  Choice1 = new wxChoice(this, ID_CHOICE1, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                         wxDefaultValidator, "ID_CHOICE1");
  fields->Add(Choice1, 1, wxALL | wxEXPAND, 5);
  StaticText1 = new wxStaticText(this, ID_STATICTEXT1, "Package Name     ", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT1");
  fields->Add(StaticText1, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  TextCtrl1 = new wxTextCtrl(this, ID_TEXTCTRL1, wxEmptyString, wxDefaultPosition, wxSize(200, -1),
                             0, wxDefaultValidator, "ID_TEXTCTRL1");
  fields->Add(TextCtrl1, 1, wxALL | wxEXPAND, 5);
  StaticText2 = new wxStaticText(this, ID_STATICTEXT2, "Completion Date", wxDefaultPosition,
                                 wxDefaultSize, 0, "ID_STATICTEXT2");
  fields->Add(StaticText2, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  DatePickerCtrl1 =
      new wxDatePickerCtrl(this, ID_DATEPICKERCTRL1, wxDateTime::Today(), wxDefaultPosition,
                           wxDefaultSize, wxDP_DROPDOWN, wxDefaultValidator, "ID_DATEPICKERCTRL1");
  fields->Add(DatePickerCtrl1, 1, wxALL | wxEXPAND, 5);
  outer->Add(fields, 0, wxALL | wxEXPAND, 5);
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

void dlgToolPackAdd::SetWells(std::vector<Well>* wells) {
  wellList = wells;
  Choice1->Clear();
  if (!wells) return;
  for (const Well& well : *wells) Choice1->Append(well.GetName());
}

wxString dlgToolPackAdd::GetPackageName() const { return TextCtrl1->GetValue(); }

int dlgToolPackAdd::GetWellIndex() const { return Choice1->GetSelection(); }

wxDateTime dlgToolPackAdd::GetDate() const { return DatePickerCtrl1->GetValue().GetDateOnly(); }
