#include "dlgWell.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "function.h"

const long dlgWell::ID_STATICTEXT1 = wxNewId();
const long dlgWell::ID_TEXTCTRL1 = wxNewId();
const long dlgWell::ID_STATICTEXT2 = wxNewId();
const long dlgWell::ID_TEXTCTRL2 = wxNewId();
const long dlgWell::ID_STATICTEXT3 = wxNewId();
const long dlgWell::ID_TEXTCTRL3 = wxNewId();
const long dlgWell::ID_STATICLINE1 = wxNewId();

dlgWell::dlgWell(wxWindow* parent, wxWindowID)
    : wxDialog(parent, wxID_ANY, "Well ", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);

  const auto addRow = [&](long labelId, const char* labelName, const wxString& label, long fieldId,
                          const char* fieldName, const wxString& text, const wxSize& size,
                          wxStaticText*& labelOut, wxTextCtrl*& fieldOut) {
    labelOut =
        new wxStaticText(this, labelId, label, wxDefaultPosition, wxDefaultSize, 0, labelName);
    grid->Add(labelOut, 0, wxALL | wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL, 5);
    fieldOut = new wxTextCtrl(this, fieldId, text, wxDefaultPosition, size, 0, wxDefaultValidator,
                              fieldName);
    grid->Add(fieldOut, 1, wxALL | wxEXPAND, 5);
  };
  addRow(ID_STATICTEXT1, "ID_STATICTEXT1", "Well Name         ", ID_TEXTCTRL1, "ID_TEXTCTRL1",
         "NewWell", wxSize(200, -1), StaticText1, TextCtrl1);
  addRow(ID_STATICTEXT2, "ID_STATICTEXT2", "Coord-X", ID_TEXTCTRL2, "ID_TEXTCTRL2", "0",
         wxDefaultSize, StaticText2, TextCtrl2);
  addRow(ID_STATICTEXT3, "ID_STATICTEXT3", "Coord-Y", ID_TEXTCTRL3, "ID_TEXTCTRL3", "0",
         wxDefaultSize, StaticText3, TextCtrl3);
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

void dlgWell::SetWellName(wxString name) { TextCtrl1->SetValue(name); }

wxString dlgWell::GetWellName() const { return TextCtrl1->GetValue(); }

void dlgWell::SetCoords(double x, double y) {
  TextCtrl2->SetValue(DoubleToString(x));
  TextCtrl3->SetValue(DoubleToString(y));
}

std::pair<double, double> dlgWell::GetCoords() const {
  double x = 0, y = 0;
  if (!ReadTypedNumber(TextCtrl2->GetValue(), x)) x = 0;
  if (!ReadTypedNumber(TextCtrl3->GetValue(), y)) y = 0;
  return {x, y};
}

wxString dlgWell::CheckCoords() const {
  double value = 0;
  if (!ReadTypedNumber(TextCtrl2->GetValue(), value))
    return NotANumberMessage("Coord-X", TextCtrl2->GetValue());
  if (!ReadTypedNumber(TextCtrl3->GetValue(), value))
    return NotANumberMessage("Coord-Y", TextCtrl3->GetValue());
  return wxString();
}
