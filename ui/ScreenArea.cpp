/*
 * Walks up from the window to the first one on a display and returns that display's client area,
 * or the first display's if none is found.
 */
#include "ScreenArea.h"

#include <wx/display.h>
#include <wx/window.h>

wxRect ScreenArea(const wxWindow* window) {
  int display = wxNOT_FOUND;
  for (const wxWindow* w = window; w && display == wxNOT_FOUND; w = w->GetParent())
    display = wxDisplay::GetFromWindow(w);
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}
