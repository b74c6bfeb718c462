/*
 * Draws each item of a read-only owner-drawn combo box as a 3-pixel horizontal line in the pen
 * style that PenStyleFromCode gives for the item's position, and shades every other list row.
 */
#include "myPenStyleComboBox.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include "PenStyle.h"

const long myPenStyleComboBox::ID_COMBOBOX = wxNewId();

namespace {

const wxString kItems[] = {"0", "1", "2", "3", "4"};

}  // namespace

myPenStyleComboBox::myPenStyleComboBox(wxWindow* parent, wxWindowID)
    : wxOwnerDrawnComboBox(parent, ID_COMBOBOX, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           WXSIZEOF(kItems), kItems, wxCB_READONLY, wxDefaultValidator,
                           "comboBox") {
  // Starts on item 0, so the picker never opens empty.
  SetSelection(0);
}

void myPenStyleComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int) const {
  if (item == wxNOT_FOUND) return;
  wxRect line = rect;
  line.Deflate(3);
  // For a row 20 pixels high, the deflate leaves 14 and this leaves 12, so the line is drawn 9
  // pixels below the row's top.
  line.height -= 2;
  dc.SetPen(wxPen(dc.GetTextForeground(), 3, PenStyleFromCode(item)));
  const int y = line.y + line.height / 2;
  dc.DrawLine(line.x + 5, y, line.x + line.width - 5, y);
}

void myPenStyleComboBox::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // The closed control, the highlighted row and even rows keep the default background; odd rows
  // get a light shade.
  if ((flags & (wxODCB_PAINTING_CONTROL | wxODCB_PAINTING_SELECTED)) || item % 2 == 0) {
    wxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);
    return;
  }
  const wxColour shade(240, 240, 250);
  dc.SetBrush(wxBrush(shade));
  dc.SetPen(wxPen(shade, 1));
  dc.DrawRectangle(rect);
}
