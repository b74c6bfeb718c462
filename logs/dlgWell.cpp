/*
 * Builds a dialog that holds a well's name and X and Y coordinates, all as plain text. SetCoords
 * writes the numbers as text. GetCoords parses them back and reads 0 for any box that does not
 * parse. CheckCoords names the first box that does not parse, so a caller can refuse the input
 * before reading the numbers.
 */
#include "dlgWell.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DialogLayout.h"
#include "function.h"

const long dlgWell::ID_STATICTEXT1 = wxNewId();
const long dlgWell::ID_TEXTCTRL1 = wxNewId();
const long dlgWell::ID_STATICTEXT2 = wxNewId();
const long dlgWell::ID_TEXTCTRL2 = wxNewId();
const long dlgWell::ID_STATICTEXT3 = wxNewId();
const long dlgWell::ID_TEXTCTRL3 = wxNewId();
const long dlgWell::ID_STATICLINE1 = wxNewId();

dlgWell::dlgWell(wxWindow* parent, wxWindowID)
    : ProgramDialog(parent, wxID_ANY, "Well ", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE, "id") {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
  grid->AddGrowableCol(1);

  TextCtrl1 = DialogLayout::AddLabelledText(
      this, grid, {ID_STATICTEXT1, "Well Name         ", "ID_STATICTEXT1"}, ID_TEXTCTRL1, "NewWell",
      "ID_TEXTCTRL1", wxSize(200, -1), &StaticText1);
  TextCtrl2 =
      DialogLayout::AddLabelledText(this, grid, {ID_STATICTEXT2, "Coord-X", "ID_STATICTEXT2"},
                                    ID_TEXTCTRL2, "0", "ID_TEXTCTRL2", wxDefaultSize, &StaticText2);
  TextCtrl3 =
      DialogLayout::AddLabelledText(this, grid, {ID_STATICTEXT3, "Coord-Y", "ID_STATICTEXT3"},
                                    ID_TEXTCTRL3, "0", "ID_TEXTCTRL3", wxDefaultSize, &StaticText3);
  outer->Add(grid, 1, wxALL | wxEXPAND, 5);

  StaticLine1 = DialogLayout::AddSeparator(this, outer, ID_STATICLINE1, "ID_STATICLINE1");
  DialogLayout::AddOkCancel(this, outer);
  Centre();
}

void dlgWell::SetWellName(wxString name) { TextCtrl1->SetValue(name); }

wxString dlgWell::GetWellName() const { return TextCtrl1->GetValue(); }

// DoubleToString gives the text that GetCoords parses back into the coordinates.
void dlgWell::SetCoords(double x, double y) {
  TextCtrl2->SetValue(DoubleToString(x));
  TextCtrl3->SetValue(DoubleToString(y));
}

std::pair<double, double> dlgWell::GetCoords() const {
  double x = 0, y = 0;
  // A failed read stores 0, whatever ReadTypedNumber left in the variable.
  if (!ReadTypedNumber(TextCtrl2->GetValue(), x)) x = 0;
  if (!ReadTypedNumber(TextCtrl3->GetValue(), y)) y = 0;
  return {x, y};
}

// X is checked before Y, so when both boxes are bad only X is reported, and the message quotes the
// typed text.
wxString dlgWell::CheckCoords() const {
  double value = 0;
  if (!ReadTypedNumber(TextCtrl2->GetValue(), value))
    return NotANumberMessage("Coord-X", TextCtrl2->GetValue());
  if (!ReadTypedNumber(TextCtrl3->GetValue(), value))
    return NotANumberMessage("Coord-Y", TextCtrl3->GetValue());
  return wxString();
}
