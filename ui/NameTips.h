// Long names cut where they are shown, and the tooltips that show them
// whole. A name may be a thousand characters: every list, grid and tree
// cuts one that does not fit, in its middle, so names alike but for their
// ends read apart, and shows it whole in a tooltip. GTK wraps a tooltip
// only at blanks, so a tip of such a name would be thousands of pixels
// wide, off the screen and over the menu beneath it: these break it into
// lines so that the whole tip fits the screen the window is on (ScreenArea).
#pragma once

#include <wx/string.h>

class wxDC;
class wxFont;
class wxGraphicsContext;
class wxTreeCtrl;
class wxWindow;

// A name cut in its middle with an ellipsis to fit so many pixels in the
// dc's font; whole where it fits. Names of one field often share their
// start (a field's name, a log's well) and differ at the end.
wxString FitName(const wxString& name, const wxDC& dc, int room);
// The same cut measured in the graphics context's font, for a name drawn on
// one (a plot's curve header); "" where not even the ellipsis fits.
wxString FitName(const wxString& name, wxGraphicsContext& gc, double room);

// The tip of a name shown as `shown` in the window: the whole name in lines
// that fit the screen (ScreenFitTip) where it is shown cut, none where it is
// shown whole.
wxString CutNameTip(const wxString& name, const wxString& shown, const wxWindow* window);

// Gives the window this tooltip, none where it is empty; set again only when
// it changed, since GTK takes a tip set anew for a new one and shows it
// again.
void SetTipText(wxWindow* window, const wxString& tip);

// The text in lines of at most `width` pixels in the window's font, broken
// at a blank where one is near the end of a line and anywhere else
// otherwise; past `maxLines` lines the last one ends with an ellipsis.
wxString WrappedTip(const wxString& text, const wxWindow* window, int width, int maxLines);

// The same within the screen the window is on, and at most 64 average
// characters a line (GTK wraps a tip again past 70): the tip is the one
// place a name cut in its tree, cell or drop-down shows whole, so a name
// at the bound in the widest letters fits a screen of 800 x 600.
wxString ScreenFitTip(const wxString& text, const wxWindow* window);

// The widest a grid's column of names is laid out: about forty characters
// of the font, so that a name at its bound never pushes the
// other columns out of view (its tip shows it whole).
int NameColumnWidth(const wxFont& font);

// The tree shows the whole name of an item it cuts off as the item's
// tooltip, as the toolkit's tree does, but in lines that fit the screen; a
// right click, which opens a menu, takes the tip away.
void KeepTreeTipsOnScreen(wxTreeCtrl* tree);
