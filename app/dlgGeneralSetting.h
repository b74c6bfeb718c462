// A one-field name prompt. It hands back the text exactly as typed; the
// caller trims and refuses names and shows the same prompt again.
#pragma once

#include "ProgramDialog.h"

class wxStaticLine;
class wxStaticText;
class wxTextCtrl;

class dlgGeneralSetting : public ProgramDialog {
 public:
  dlgGeneralSetting(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // The prompt's name is the typed text; these stand in for the toolkit's
  // window-name accessors.
  void SetName(wxString name);
  wxString GetName() const override;

  static const long ID_STATICTEXT1;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICLINE1;

 private:
  wxStaticText* StaticText1 = nullptr;
  wxTextCtrl* TextCtrl1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
