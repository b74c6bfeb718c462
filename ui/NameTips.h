// Tooltips that show a name whole. A name may be a thousand characters
// without a blank, and GTK wraps a tooltip only at blanks: such a tip would
// be thousands of pixels wide, off the screen and over the menu beneath it.
// These break it into lines so that the whole tip fits the screen the
// window is on (ScreenArea), a name at its bound included.
#pragma once

#include <wx/string.h>

class wxFont;
class wxTreeCtrl;
class wxWindow;

// The text in lines of at most `width` pixels in the window's font, broken
// at a blank where one is near the end of a line and anywhere else
// otherwise; past `maxLines` lines the last one ends with an ellipsis.
wxString WrappedTip(const wxString& text, const wxWindow* window, int width, int maxLines);

// The same within the screen the window is on, and at most eighty
// characters a line: the tip is the one place a name cut in its tree, cell
// or drop-down shows whole, so a name at the bound in the widest letters
// fits a screen of 800 x 600.
wxString ScreenFitTip(const wxString& text, const wxWindow* window);

// The widest a grid's column of names is laid out: about forty characters
// of the font, so that a name at its bound never pushes the
// other columns out of view (its tip shows it whole).
int NameColumnWidth(const wxFont& font);

// The tree shows the whole name of an item it cuts off as the item's
// tooltip, as the toolkit's tree does, but in lines that fit the screen; a
// right click, which opens a menu, takes the tip away.
void KeepTreeTipsOnScreen(wxTreeCtrl* tree);
