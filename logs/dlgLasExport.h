// Picks one well of the project and one of its logs for a LAS export,
// closed with Export or Cancel (or Escape).
#pragma once

#include "WellLogChooser.h"

class wxButton;

class dlgLasExport : public WellLogChooser {
 public:
  dlgLasExport(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

  static const long ID_BUTTON2;
  static const long ID_BUTTON3;

 private:
  void OnExport(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

  wxButton* Button2 = nullptr;
  wxButton* Button3 = nullptr;
};
