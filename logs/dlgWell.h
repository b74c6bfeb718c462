// The name and X/Y coordinates of a well. The dialog only collects text; the
// well commands check the name and read the coordinates as numbers.
#pragma once

#include <utility>

#include "ProgramDialog.h"

class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgWell : public ProgramDialog {
 public:
  explicit dlgWell(wxWindow* parent, wxWindowID id = wxID_ANY);

  void SetWellName(wxString name);
  // Exactly as typed, not trimmed.
  wxString GetWellName() const;
  void SetCoords(double x, double y);
  // The typed coordinates; one that is not one number (see ReadTypedNumber)
  // reads as 0, and CheckCoords says so.
  std::pair<double, double> GetCoords() const;
  // Why the coordinates cannot be stored, naming the field; empty when they can.
  wxString CheckCoords() const;

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICTEXT2;
  static const long ID_TEXTCTRL2;
  static const long ID_STATICTEXT3;
  static const long ID_TEXTCTRL3;
  static const long ID_STATICLINE1;

 private:
  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticText* StaticText2 = nullptr;
  wxTextCtrl* TextCtrl2 = nullptr;
  wxStaticText* StaticText3 = nullptr;
  wxTextCtrl* TextCtrl3 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
