// Shows the program log. It only reads the file; what is typed into the
// field is thrown away with the dialog.
#pragma once

#include "ProgramDialog.h"

class wxTextCtrl;

class dlgDiagnostic : public ProgramDialog {
 public:
  dlgDiagnostic(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

  // Appends the file's lines to the field; a missing file adds nothing.
  void LoadFile(wxString path);

  static const long ID_TEXTCTRL1;

 private:
  wxTextCtrl* TextCtrl1 = nullptr;
};
