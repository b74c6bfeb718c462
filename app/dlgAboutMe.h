// The about box: one picture and an OK button.
#pragma once

#include "ProgramDialog.h"

class wxStaticBitmap;
class wxStaticLine;

class dlgAboutMe : public ProgramDialog {
 public:
  dlgAboutMe(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

  static const long ID_STATICBITMAP1;
  static const long ID_STATICLINE1;

 private:
  wxStaticBitmap* StaticBitmap1 = nullptr;
  wxStaticLine* StaticLine1 = nullptr;
};
