// The zone dialog's line-style field: a read-only list of the five line
// styles (0 solid, 1 dotted, 2 long dashes, 3 short dashes, 4 dot and dash),
// each drawn as a line rather than as text.
#pragma once

#include <wx/odcombo.h>

class myPenStyleComboBox : public wxOwnerDrawnComboBox {
 public:
  // The id is not used: the picker takes one of its own.
  myPenStyleComboBox(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Public so that a test can draw a row on its own bitmap.
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const override;

  static const long ID_COMBOBOX;
};
