// The part of the screen a window may take, one answer for the dialogs'
// fitting, the drop-down's open list, the file dialog and the tooltips.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The client area of the display the window (or the nearest window above
// it that is on one) lies on; the first display's for a window on none.
wxRect ScreenArea(const wxWindow* window);
